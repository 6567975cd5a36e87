// The post-office metric: every trip goes through the origin, so
// d(p,q) = e(0,p) + e(0,q) for p != q.
#pragma once

#include "plane/types.h"

double DistanciaCorreos(const TPuntoReal& p, const TPuntoReal& q);
double DistanciaPixelCorreos(TPoint p, TPoint q);
void DibujaCorreos(TBitmap32& superficie, TPoint p, TPoint q, TTipoFigura tipo, double radio);
