// Euclidean disks and clipped straight lines, for every metric whose figures
// are, in part, Euclidean.
#pragma once

#include <cstdint>

#include "plane/types.h"

// Pixels (j, i) of the clip rectangle with (cx-j)^2 + (cy-i)^2 < radio^2
// (strict), radio in pixels. The rectangle must lie on the surface.
void DiscoPixel(const TContexto& contexto, TPoint centro, TRect recorte, double radio);

// Pixels whose world point (top-left corner) lies strictly inside the disk of
// world centre and world radius, within the clip rectangle.
void DiscoReal(const TContexto& contexto, TPuntoReal centro, TRect recorte, double radio);

// The straight line through pixels p and q from border to border of the clip
// box (xmin, xmax, ymin, ymax), drawn in the pen colour from p's side to q's;
// the last border pixel is left out. Nothing for p = q.
void RectaRecortada(TBitmap32& superficie, TPoint p, TPoint q, std::int32_t xmin, std::int32_t xmax,
                    std::int32_t ymin, std::int32_t ymax);

// The same for points with fractional pixel coordinates (x = column, y = row).
void RectaRecortadaReal(TBitmap32& superficie, TPuntoReal p, TPuntoReal q, std::int32_t xmin,
                        std::int32_t xmax, std::int32_t ymin, std::int32_t ymax);
