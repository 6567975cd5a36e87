// The Euclidean metric: the ordinary distance of the plane. Balls are filled
// disks, segments one-pixel lines, lines run from border to border.
#pragma once

#include "plane/types.h"

double DistanciaEuclidea(const TPuntoReal& p, const TPuntoReal& q);
double DistanciaPixelEuclidea(TPoint p, TPoint q);
// mapa[y * 512 + x] := DistanciaPixelEuclidea(p, (x, y)) for every pixel.
void MapaDistanciasEuclidea(TPoint p, double* mapa);
void DibujaEuclidea(TBitmap32& superficie, TPoint p, TPoint q, TTipoFigura tipo, double radio);
