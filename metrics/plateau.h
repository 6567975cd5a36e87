// The plateau metric: the unit square around the origin is raised, so a trip
// in or out of it costs 2 more than the Euclidean distance.
#pragma once

#include "plane/types.h"

double DistanciaMeseta(const TPuntoReal& p, const TPuntoReal& q);
double DistanciaPixelMeseta(TPoint p, TPoint q);
void DibujaMeseta(TBitmap32& superficie, TPoint p, TPoint q, TTipoFigura tipo, double radio);
