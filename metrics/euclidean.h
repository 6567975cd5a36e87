// The Euclidean metric: the ordinary distance of the plane. Balls are filled
// disks, segments one-pixel lines, lines run from border to border.
#pragma once

#include "plane/types.h"

double DistanciaEuclidea(const TPuntoReal& p, const TPuntoReal& q);
double DistanciaPixelEuclidea(const TMarco& marco, TPoint p, TPoint q);
void DibujaEuclidea(const TContexto& contexto, TPoint p, TPoint q, TTipoFigura tipo, double radio);

// The metric whole, for the catalogue (metrics/descriptor.h).
struct TDescriptorMetrica;
extern const TDescriptorMetrica DescriptorEuclidea;
