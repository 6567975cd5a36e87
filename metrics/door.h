// The door metric: a wall along the y-axis with a door at the origin; points on
// different sides are at e(p,0) + e(q,0).
#pragma once

#include "plane/types.h"

double DistanciaPuerta(const TPuntoReal& p, const TPuntoReal& q);
double DistanciaPixelPuerta(TPoint p, TPoint q);
void DibujaPuerta(TBitmap32& superficie, TPoint p, TPoint q, TTipoFigura tipo, double radio);
