// The lost-strip metric: a strip of width 2 is lost along the y-axis, so
// trips across it are 2 longer in x.
#pragma once

#include "plane/types.h"

double DistanciaTiraPerdida(const TPuntoReal& p, const TPuntoReal& q);
double DistanciaPixelTiraPerdida(TPoint p, TPoint q);
void DibujaTiraPerdida(TBitmap32& superficie, TPoint p, TPoint q, TTipoFigura tipo, double radio);
