// The land-sea metric: least travel time between two points when one moves
// at speed 2 on land (y <= 0) and 1 at sea (y > 0). This unit holds the three
// routines of the metric interface; the travel time and the balls have units
// of their own beside it.
#pragma once

#include "plane/types.h"

double DistanciaTierraMar(const TPuntoReal& p, const TPuntoReal& q);
double DistanciaPixelTierraMar(TPoint p, TPoint q);
void DibujaTierraMar(TBitmap32& superficie, TPoint p, TPoint q, TTipoFigura tipo, double radio);
