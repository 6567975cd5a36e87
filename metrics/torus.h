// The flat torus: the square [-5,5]^2 with opposite sides identified.
#pragma once

#include "plane/types.h"

double DistanciaToro(const TPuntoReal& p, const TPuntoReal& q);
double DistanciaPixelToro(TPoint p, TPoint q);
void DibujaToro(TBitmap32& superficie, TPoint p, TPoint q, TTipoFigura tipo, double radio);
