// The door metric: a wall along the y-axis with a door at the origin; points on
// different sides are at e(p,0) + e(q,0).
#pragma once

#include "plane/types.h"

double DistanciaPuerta(const TPuntoReal& p, const TPuntoReal& q);
double DistanciaPixelPuerta(const TMarco& marco, TPoint p, TPoint q);
void DibujaPuerta(const TContexto& contexto, TPoint p, TPoint q, TTipoFigura tipo, double radio);

// The metric whole, for the catalogue (metrics/descriptor.h).
struct TDescriptorMetrica;
extern const TDescriptorMetrica DescriptorPuerta;

// The closed ball of the pixel distance, centre c: every pixel x with
// DistanciaPixelPuerta(c, x) <= radio. Drawn row by row from the tables of
// lengths, the centre's side and the other side each a span found at its end.
void BolaPuerta(const TContexto& contexto, TPoint c, double radio);

