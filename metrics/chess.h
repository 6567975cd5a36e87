// The chess metric: sqrt(2) * max(|p1-q1|, |p2-q2|). Balls are squares, segments
// 45-degree parallelograms, lines are found by sampling.
#pragma once

#include "plane/types.h"

double DistanciaAjedrez(const TPuntoReal& p, const TPuntoReal& q);
double DistanciaPixelAjedrez(TPoint p, TPoint q);
void DibujaAjedrez(TBitmap32& superficie, TPoint p, TPoint q, TTipoFigura tipo, double radio);
