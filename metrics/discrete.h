// The discrete metric: d(p,q) = 0 if p = q, else 1. Balls are the centre alone or
// the whole plane; the segment and line of two points are the two points.
#pragma once

#include "plane/types.h"

// 0 when both coordinates differ by less than 1e-10, otherwise 1.
double DistanciaDiscreta(const TPuntoReal& p, const TPuntoReal& q);
// 0 for the same pixel, otherwise 1: not scaled by the pixel width, so two
// neighbouring pixels are as far apart as any two.
double DistanciaPixelDiscreta(const TMarco& marco, TPoint p, TPoint q);
// Balls: radio < 1 draws nothing (the centre alone, shown by the caller's
// marker), radio >= 1 fills the whole surface with ColorFigura (the whole
// plane). Segment and line: red markers on p and q; a line with p = q draws
// nothing. What lies on the surface below the figure is never cleared.
void DibujaDiscreta(const TContexto& contexto, TPoint p, TPoint q, TTipoFigura tipo, double radio);

// The metric whole, for the catalogue (metrics/descriptor.h).
struct TDescriptorMetrica;
extern const TDescriptorMetrica DescriptorDiscreta;
