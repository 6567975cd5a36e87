// The gallery of snapshots as one picture: the surfaces side by side, four to
// a row, in the order given, each copied pixel for pixel (no scaling, no
// caption: the gallery is anonymous), with a white gap of HuecoInstantaneas
// pixels around and between them.
#pragma once

#include <QImage>
#include <vector>

inline constexpr int HuecoInstantaneas = 8;
inline constexpr int InstantaneasPorFila = 4;

// A null image for none.
QImage HojaDeInstantaneas(const std::vector<QImage>& imagenes);
