// The discrete metric: d(p,q) = 0 if p = q, else 1. Balls are the centre alone or
// the whole plane; the segment and line of two points are the two points.
#pragma once

#include "plane/types.h"

double DistanciaDiscreta(const TPuntoReal& p, const TPuntoReal& q);
double DistanciaPixelDiscreta(TPoint p, TPoint q);
void DibujaDiscreta(TBitmap32& superficie, TPoint p, TPoint q, TTipoFigura tipo, double radio);
