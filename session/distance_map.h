// The distance map's numbers: for a press pixel p and the current metric, the
// distance d(p, x) to every pixel x of the surface, with values identical to
// DistanciaPixelActual(p, x) (p first, x second), the routine behind the
// "Distancia" readout.
//
// Calling the routine 262,144 times costs 1,000 to 6,000 times writing the
// surface once, so each metric has its own row kernel, in its own file
// (metrics/descriptor.h), that reaches the same doubles:
//   - tables of the routine's own values indexed by offset, where the routine
//     depends only on the offset (Euclidean, taxi, chess, discrete, torus) or
//     on the offset and which side or level each pixel is on (door, plateau,
//     lost strip, elevator);
//   - the routine's formula on tabulated hypotenuses to the origin pixel
//     (post office, radial, door across the wall);
//   - the routine itself, pixel by pixel, where no table helps (hyperbolic;
//     land-sea, through the metric's world routine, one time for the two
//     pixels at each |dX| from the press pixel).
// The tests compare every kernel with DistanciaPixelActual pixel by pixel.
//
// The rows can be computed on any thread: everything they need is in the
// request (metrics/map_row.h), which captures the metric's context (frame and
// distances).
#pragma once

#include "metrics/map_row.h"
#include "plane/context.h"
#include "plane/types.h"

inline constexpr int PixelesMapa = 512 * 512;

// The request for metric m drawn in frame marco and press pixel centro, as
// the metric prepares it. Builds, the first time a metric asks, the tables
// its rows need (up to a few hundred thousand calls of its routine, once per
// process), then the press pixel's own (a fraction of a millisecond).
TPeticionMapa PreparaPeticionMapa(TMetrica m, const TMarco& marco, TPoint centro);

// The vector instructions a routine runs on: the widest the processor has
// (LaMejor), or one named, as the tests do to compare each with the plain
// loop (Avx2 falls back to Sse2 where Avx2Disponible is false). Every way
// gives the same values: the same operations, lane by lane.
enum class TViaVectorial { LaMejor, Sse2, Avx2 };
bool Avx2Disponible();

// What the colours need of a set of distances: the largest finite one (0
// when there is none), and whether all are finite.
struct TRangoMapa {
    double maximo = 0;
    bool todasFinitas = true;
};
TRangoMapa RangoMapa(const double* d, int n, TViaVectorial via = TViaVectorial::LaMejor);
TRangoMapa Une(TRangoMapa a, TRangoMapa b);

// d(p, x) for every pixel x of rows filaDesde..filaHasta-1, into
// salida[y * 512 + x], and the range of those rows. Touches nothing but the
// request (read only) and salida; the request must come from
// PreparaPeticionMapa.
TRangoMapa FilasDeDistancias(const TPeticionMapa& peticion, int filaDesde, int filaHasta, double* salida);
