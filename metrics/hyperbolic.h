// The hyperbolic half-plane y > 0 (Poincare model).
#pragma once

#include "plane/types.h"

double DistanciaHiperbolica(const TPuntoReal& p, const TPuntoReal& q);
double DistanciaPixelHiperbolica(TPoint p, TPoint q);
void DibujaHiperbolica(TBitmap32& superficie, TPoint p, TPoint q, TTipoFigura tipo, double radio);
