// The elevator metric: free up and down any vertical, sideways only along the
// x-axis: d(p,q) = |p2-q2| if p1 = q1, else |p2| + |q1-p1| + |q2|.
#pragma once

#include "plane/types.h"

double DistanciaAscensor(const TPuntoReal& p, const TPuntoReal& q);
double DistanciaPixelAscensor(TPoint p, TPoint q);
void DibujaAscensor(TBitmap32& superficie, TPoint p, TPoint q, TTipoFigura tipo, double radio);
