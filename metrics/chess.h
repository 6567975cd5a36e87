// The chess metric: sqrt(2) * max(|p1-q1|, |p2-q2|). Balls are squares, segments
// 45-degree parallelograms, lines are found by sampling.
#pragma once

#include <cstdint>

#include "plane/types.h"

class TPolygon32;

// The antialiased polygon the parallelograms are drawn with; empty between drawings.
extern TPolygon32 PoligonoAjedrez;

// The larger of |p.x-q.x| and |p.y-q.y| times 1.41421356237309, in extended.
double DistanciaAjedrez(const TPuntoReal& p, const TPuntoReal& q);
// The larger pixel offset m times 1.41421356237309 times the pixel width, both
// products in extended from left to right, rounded to double.
double DistanciaPixelAjedrez(TPoint p, TPoint q);
// Where the 45-degree lines through p meet those through q: at p + (o, o) and
// q - (o, o), with o = ((q.X + q.Y) - p.X - p.Y) / 2 truncated towards zero.
// The segment's corners are p, p + (o, o), q, q - (o, o), in that order.
std::int64_t DesplazamientoParalelogramo(TPoint p, TPoint q);

// Balls: the square of half side radio/sqrt(2) in pixels around p, one pixel
// wider to the left and above than to the right and below. Segment: the
// antialiased parallelogram with 45-degree sides and opposite corners p and q.
// Line: sampled over the whole surface with DistanciaPixelActual.
void DibujaAjedrez(TBitmap32& superficie, TPoint p, TPoint q, TTipoFigura tipo, double radio);
