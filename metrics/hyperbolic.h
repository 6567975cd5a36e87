// The hyperbolic half-plane y > 0 (Poincare model). Geodesics are vertical
// half-lines and half-circles centred on the x-axis; a hyperbolic ball is a
// Euclidean disk whose Euclidean centre lies above its hyperbolic centre.
//
// The pixel distance and the drawer read the world window and expect the
// half-plane frame (MarcoSemiplano), in which every pixel lies above y = 0.
#pragma once

#include "plane/types.h"

// |ln| of the cross-ratio of p and q with the ends of their geodesic, with a
// guard of 1e-12 on the divisor and on the logarithm's argument: finite for
// any two points above the axis, ~1e-12 (not 0) for a point and itself, and
// not exactly symmetric in its last digits.
double DistanciaHiperbolica(const TPuntoReal& p, const TPuntoReal& q);

// The same formula on integer offsets from the origin pixel (the distance is
// unchanged by scaling, so no conversion to world units is needed); exactly 0
// for a pixel and itself.
double DistanciaPixelHiperbolica(const TMarco& marco, TPoint p, TPoint q);

// Balls as the filled Euclidean disk of centre (P.x, cosh(r) P.y) and radius
// sinh(r) P.y; segments as a 30-chord arc of the half-circle through p and q,
// or a vertical pixel run; lines as that half-circle down to the axis on both
// sides (30 chords each) or the whole pixel column.
void DibujaHiperbolica(const TContexto& contexto, TPoint p, TPoint q, TTipoFigura tipo, double radio);

// The metric whole, for the catalogue (metrics/descriptor.h).
struct TDescriptorMetrica;
extern const TDescriptorMetrica DescriptorHiperbolica;
