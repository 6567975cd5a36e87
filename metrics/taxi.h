// The taxi metric: d(p,q) = |p1-q1| + |p2-q2|. Balls are diamonds, segments the
// rectangles two points span, lines add two opposite quadrants.
#pragma once

#include "plane/types.h"

double DistanciaTaxi(const TPuntoReal& p, const TPuntoReal& q);
double DistanciaPixelTaxi(TPoint p, TPoint q);
void DibujaTaxi(TBitmap32& superficie, TPoint p, TPoint q, TTipoFigura tipo, double radio);
