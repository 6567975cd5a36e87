// The taxi metric: d(p,q) = |p1-q1| + |p2-q2|. Balls are diamonds, segments the
// rectangles two points span, lines add two opposite quadrants.
#pragma once

#include "plane/types.h"

// |p.x-q.x| + |p.y-q.y|, the differences in double, the sum in extended.
double DistanciaTaxi(const TPuntoReal& p, const TPuntoReal& q);
// The pixel steps |dX| + |dY| times the pixel width AnchoPixel, in double.
double DistanciaPixelTaxi(const TMarco& marco, TPoint p, TPoint q);
// Balls: the antialiased diamond of centre p whose half diagonals are radio in
// pixels. Segment: the rectangle p and q span (right column and bottom row
// left out), or the straight run between them on one row or column. Line: the
// segment plus the quadrants beyond both points, or the half-planes beyond
// them on one row or column.
void DibujaTaxi(const TContexto& contexto, TPoint p, TPoint q, TTipoFigura tipo, double radio);

// The metric whole, for the catalogue (metrics/descriptor.h).
struct TDescriptorMetrica;
extern const TDescriptorMetrica DescriptorTaxi;
