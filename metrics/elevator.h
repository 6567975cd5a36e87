// The elevator metric: free up and down any vertical, sideways only along the
// x-axis: d(p,q) = |p2-q2| if p1 = q1, else |p2| + |q1-p1| + |q2|.
//
// Its ball is a diamond standing on the x-axis (what the radius leaves on
// reaching the axis) plus a vertical piece through the centre; a segment is a
// path down or up to the axis, along it and back; a line is such a path taken
// on to the border, or a half-plane or the whole plane in particular positions.
#pragma once

#include "plane/types.h"

// Exact distance; abscissas closer than 1e-12 count as one vertical.
double DistanciaAscensor(const TPuntoReal& p, const TPuntoReal& q);
// Distance of two pixels in world units, through the axis row FilaOrigen.
double DistanciaPixelAscensor(const TMarco& marco, TPoint p, TPoint q);
// Balls, segments and lines, in ColorFigura; the pen is left in that colour.
void DibujaAscensor(const TContexto& contexto, TPoint p, TPoint q, TTipoFigura tipo, double radio);

// The metric whole, for the catalogue (metrics/descriptor.h).
struct TDescriptorMetrica;
extern const TDescriptorMetrica DescriptorAscensor;
