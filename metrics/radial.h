// The radial metric: travel only along lines through the origin: e(p,q) when
// p, q and 0 are collinear, else e(p,0) + e(0,q).
#pragma once

#include "plane/types.h"

double DistanciaRadial(const TPuntoReal& p, const TPuntoReal& q);
double DistanciaPixelRadial(TPoint p, TPoint q);
void DibujaRadial(TBitmap32& superficie, TPoint p, TPoint q, TTipoFigura tipo, double radio);
