// The flat torus: the square [-5,5]^2 with opposite sides identified, period
// 10 world units (512 pixels) both ways. The distance is the Euclidean length
// of the shortest straight route when a route may leave through one side and
// come back through the opposite one. The period is fixed, not read from the
// frame.
//
// Wraps: a pixel difference d >= 256 takes wrap k = -1, d < -256 takes k = +1,
// any other k = 0, and d + 512 k lies in -256..255. A difference of exactly
// +-256 is a tie: both ways round are shortest.
#pragma once

#include <cstdint>

#include "plane/types.h"

// The exact distance: each difference of coordinates reduced once into
// [-5, 5) (5 becomes -5, -5 stays), then the Euclidean length.
double DistanciaToro(const TPuntoReal& p, const TPuntoReal& q);
// The distance of two pixels in world units: the differences reduced by their
// wraps, then hypot times the pixel width.
double DistanciaPixelToro(const TMarco& marco, TPoint p, TPoint q);
// Balls are sampled and wrap round the edges by themselves; segments are all
// the shortest routes; lines are the segment with its two extensions, each
// running until it is half a period from the far end point.
void DibujaToro(const TContexto& contexto, TPoint p, TPoint q, TTipoFigura tipo, double radio);

// The metric whole, for the catalogue (metrics/descriptor.h).
struct TDescriptorMetrica;
extern const TDescriptorMetrica DescriptorToro;

// The closed ball of the pixel distance, centre c: every pixel x with
// DistanciaPixelToro(c, x) <= radio, wrapped round the edges. Drawn row by row
// from the table of lengths (plane/pixel.h), each row's span found at its end.
void BolaToro(const TContexto& contexto, TPoint c, double radio);


// The pixel distance of a and b, as DistanciaPixelToro, and the wraps kx, ky
// of b - a.
double SaltosToro(TPoint a, TPoint b, std::int32_t& kx, std::int32_t& ky);

// Replaces b by its copy nearest to a, (b.X + 512 kx, b.Y + 512 ky), and
// hands out the wraps used.
void CopiaCercana(TPoint a, TPoint& b, std::int32_t& kx, std::int32_t& ky);

// The straight segment from a to the copy (b.X + 512 kx, b.Y + 512 ky) of b,
// cut where it leaves the surface and continued from the opposite edge, so it
// ends at b itself. kx, ky in -1..1 are the wraps of b - a or, on a tie, the
// other way round; they must not bring the copy onto a's column or row. Up
// to three pieces, in the pen colour; the end pixel b is left out.
void SegmentoToroConSaltos(TBitmap32& superficie, TPoint a, TPoint b, std::int32_t kx, std::int32_t ky);

// Every shortest segment from a to b: one, two on a tie in one direction,
// four on a tie in both. Nothing visible for a = b.
void SegmentoToro(TBitmap32& superficie, TPoint a, TPoint b);

// The line through a and b: the straight line through a and the copy b' of b
// nearest to it, from the point behind a half a period (on the major axis)
// from b' to the point beyond b' half a period from a, wrapped round the
// edges. On a tie it is only the segments; nothing for a = b.
void LineaToro(TBitmap32& superficie, TPoint a, TPoint b);

// The straight pixel line from s to e with both coordinates taken modulo 512:
// s is brought onto the surface, e moved with it, and each chord is cut at
// the edge it meets and continued from the opposite one. Lines spanning under
// 512 pixels on each axis wrap at most once per axis; lines many periods long
// are cut short after a few wraps.
void LineaModular(TBitmap32& superficie, TPoint s, TPoint e);
