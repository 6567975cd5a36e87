// The chess metric: sqrt(2) * max(|p1-q1|, |p2-q2|). Balls are squares, segments
// 45-degree parallelograms, lines are found by sampling.
#pragma once

#include <cstdint>

#include "plane/types.h"

// The larger of |p.x-q.x| and |p.y-q.y| times 1.41421356237309, in extended.
double DistanciaAjedrez(const TPuntoReal& p, const TPuntoReal& q);
// The larger pixel offset m times 1.41421356237309 times the pixel width, both
// products in extended from left to right, rounded to double.
double DistanciaPixelAjedrez(const TMarco& marco, TPoint p, TPoint q);
// Where the 45-degree lines through p meet those through q: at p + (o, o) and
// q - (o, o), with o = ((q.X + q.Y) - p.X - p.Y) / 2 truncated towards zero.
// The segment's corners are p, p + (o, o), q, q - (o, o), in that order.
std::int64_t DesplazamientoParalelogramo(TPoint p, TPoint q);

// The sampled line of two pixels at distance d, as thresholds on the chess
// offsets m1 (from p) and m2 (from q) of a pixel: it lies on the line when
// m2 < hasta[m1] or m2 >= desde[m1]. For pixels of the surface these are
// exactly ProlongacionesPorMuestreo's and SegmentoPorMuestreo's tests.
struct TUmbralesLineaAjedrez {
    static constexpr int Desfases = 512;  // the offsets of two pixels of the surface
    std::int32_t hasta[Desfases];
    std::int32_t desde[Desfases];
};
void UmbralesLineaAjedrez(double d, TUmbralesLineaAjedrez& umbrales);

// The line through p and q of the pixel distance d: the pixels of the sampled
// extensions and segment, found from the thresholds without a distance call,
// row by row as runs of columns (no pixel is visited that is not written).
void LineaAjedrez(const TContexto& contexto, TPoint p, TPoint q, double d);

// Balls: the square of half side radio/sqrt(2) in pixels around p, one pixel
// wider to the left and above than to the right and below. Segment: the
// antialiased parallelogram with 45-degree sides and opposite corners p and q.
// Line: the pixels of the surface that pass the sampled line's tests with
// DistanciaPixelActual (LineaAjedrez).
void DibujaAjedrez(const TContexto& contexto, TPoint p, TPoint q, TTipoFigura tipo, double radio);

// The metric whole, for the catalogue (metrics/descriptor.h).
struct TDescriptorMetrica;
extern const TDescriptorMetrica DescriptorAjedrez;
