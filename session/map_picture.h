// The distance map's picture: every pixel coloured by its distance from the
// press pixel on a perceptually uniform, colour-blind-safe scale (viridis:
// dark blue-violet near, yellow far), level lines in dark grey where
// floor(d / paso) changes, and a neutral grey where the distance is infinite
// or not a number.
//
// The scale runs from 0 to the largest finite distance on the surface, so
// every map uses all of it. Level lines are the boundaries of the balls of
// radius paso, 2 paso, ...: pixel x is painted when floor(d / paso) differs
// between x and its right or its lower neighbour, both distances finite (a
// neutral region's edge shows by its colour).
//
// The painting runs on SSE2, or on AVX2 where the processor has it (chosen
// when the program runs); both give the plain painting's pixels, and the
// tests compare each with it over random distances and every metric's maps.
#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string_view>

#include "plane/types.h"
#include "session/distance_map.h"

class TBitmap32;

inline constexpr int ColoresEscalaMapa = 256;
extern const std::array<TColor32, ColoresEscalaMapa> EscalaMapa;  // near to far
inline constexpr TColor32 clNeutroMapa = 0xFFA0A0A0u;  // infinite or not a number
inline constexpr TColor32 clLineaNivel = 0xFF404040u;  // the level lines


// The scale colour of distance d when the scale ends at maximo: floor(256 d
// / maximo), the top end in the last colour; -1 for an infinite or NaN d.
// A maximo of 0 (every finite distance 0) gives colour 0.
int IndiceColorMapa(double d, double maximo);
inline TColor32 ColorMapa(int indice) { return indice < 0 ? clNeutroMapa : EscalaMapa[indice]; }

// floor(d / paso), for a finite d >= 0 and a finite paso > 0.
double NivelMapa(double d, double paso);

// The level step of the radius field's text: its value (read as typed, with
// "." or "," as the decimal separator) when it is a finite number above 0,
// else 1.
double PasoDeTexto(std::string_view textoRadio);

// Paints rows filaDesde..filaHasta-1 of the picture of the 512 x 512
// distances d (row after row), whose range is rango, with level step paso.
// Each row reads its own distances and the next row's. The painting takes
// the widest vector instructions the processor has (via, as for RangoMapa);
// every way gives the pixels of the plain painting.
void PintaFilasMapa(const double* d, TRangoMapa rango, double paso, int filaDesde, int filaHasta, TBitmap32& imagen,
                    TViaVectorial via = TViaVectorial::LaMejor);
