// The lost-strip metric: the plane is cut along the y-axis and its right half
// (x >= 0, the axis included) is moved 2 units to the right, losing the strip
// between. Points on one side are at their Euclidean distance; points on
// opposite sides are 2 further apart horizontally:
// d(p, q) = sqrt((|q1 - p1| + 2)^2 + (q2 - p2)^2).
// It works in the default frame: column ColumnaOrigen is x = 0 and the lost
// strip is 102.4 pixels wide.
#pragma once

#include "plane/types.h"

// The exact distance of two world points.
double DistanciaTiraPerdida(const TPuntoReal& p, const TPuntoReal& q);
// The distance of two pixels in world units: whole-pixel offsets, plus 102.4
// pixels across column ColumnaOrigen, scaled by the pixel width.
double DistanciaPixelTiraPerdida(const TMarco& marco, TPoint p, TPoint q);
// Balls are sampled with the pixel distance; segments and lines are straight
// in the plane with the strip put back, so they break at column ColumnaOrigen
// and go on at another height. A horizontal line has no break.
void DibujaTiraPerdida(const TContexto& contexto, TPoint p, TPoint q, TTipoFigura tipo, double radio);

// The metric whole, for the catalogue (metrics/descriptor.h).
struct TDescriptorMetrica;
extern const TDescriptorMetrica DescriptorTiraPerdida;

// The closed ball of the pixel distance, centre c: every pixel x with
// DistanciaPixelTiraPerdida(c, x) <= radio. Drawn row by row from tables of
// the distances on one side and across the strip, each side's part of a row
// a span found at its end.
void BolaTiraPerdida(const TContexto& contexto, TPoint c, double radio);

