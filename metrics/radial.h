// The radial metric: travel only along lines through the origin: e(p,q) when
// p, q and 0 are collinear, else e(p,0) + e(0,q).
//
// Its ball is a disk about the origin plus a piece of the line through the
// origin and the centre; a segment is straight, or two pieces meeting at the
// origin; a line is two rays from the origin, or the whole plane (p and q on
// one side of the origin on a line through it, or one of them the origin).
#pragma once

#include "plane/types.h"

// Exact distance; p and q count as collinear with the origin when their cross
// product is under 1e-12 in absolute value.
double DistanciaRadial(const TPuntoReal& p, const TPuntoReal& q);
// Distance of two pixels in world units; collinearity with the origin pixel
// is decided exactly on the integer offsets.
double DistanciaPixelRadial(const TMarco& marco, TPoint p, TPoint q);
// Balls, segments and lines, in ColorFigura; the pen is left in that colour.
// Segments and lines take p, q and the origin pixel as collinear when the
// straight line through p and q passes within 0.3 pixel of the origin pixel.
void DibujaRadial(const TContexto& contexto, TPoint p, TPoint q, TTipoFigura tipo, double radio);

// The metric whole, for the catalogue (metrics/descriptor.h).
struct TDescriptorMetrica;
extern const TDescriptorMetrica DescriptorRadial;
