// The post-office metric: every trip goes through the origin, so
// d(p,q) = e(0,p) + e(0,q) for p != q, and 0 for p = q.
//
// Its ball of centre p and radius r is p itself together with the disk about
// the origin of radius r - e(0,p); the segment of two distinct points is the
// two points and the origin; their line is those three points, or the whole
// plane when one of them is the origin.
#pragma once

#include "plane/types.h"

// Exact distance; points closer than 1e-12 (in |dx| + |dy|) count as one.
double DistanciaCorreos(const TPuntoReal& p, const TPuntoReal& q);
// Distance of two pixels in world units, measured through the origin pixel
// (ColumnaOrigen, FilaOrigen).
double DistanciaPixelCorreos(const TMarco& marco, TPoint p, TPoint q);
// Balls: the disk about the origin pixel of what remains of the radius after
// the trip from p to the origin (nothing if nothing remains; the centre is
// shown by its marker). Segments and lines: a red cross on the origin, or the
// whole surface in the figure colour for a line through the origin.
void DibujaCorreos(const TContexto& contexto, TPoint p, TPoint q, TTipoFigura tipo, double radio);

// The metric whole, for the catalogue (metrics/descriptor.h).
struct TDescriptorMetrica;
extern const TDescriptorMetrica DescriptorCorreos;
