// Figures found by testing every pixel of the surface with the context's
// pixel distance (DistanciaPixelActual), for metrics whose balls, segments or
// lines have no simple closed shape. Each routine tests all 262,144 pixels,
// rows top to bottom and columns left to right, and writes the context's
// ColorFigura straight into the rows of its surface of the pixels that pass. The given pixel
// is always the first argument of the distance, the scanned pixel the second.
#pragma once

#include <cstdint>

#include "plane/frontier.h"
#include "plane/context.h"
#include "plane/types.h"

// The closed ball: pixels x with d(centro, x) <= radio.
void BolaPorMuestreo(const TContexto& contexto, TPoint centro, double radio);

// The segment: pixels x with d(p, x) + d(q, x) < d + 1e-6, d = d(p, q).
void SegmentoPorMuestreo(const TContexto& contexto, TPoint p, TPoint q, double d);

// The two extensions of the line through p and q beyond its ends: pixels x
// with p on the segment from q to x, or q on the one from p to x, within 1e-6.
// For p = q it clears the surface to white instead.
void ProlongacionesPorMuestreo(const TContexto& contexto, TPoint p, TPoint q, double d);

// How many leading entries of fila[0..n) are within the radius (not greater
// than it, so a ball is closed), for a row of distances that never falls
// along it: then these are exactly the entries a ball of that radius takes.
// The search starts from the guess (the count of the row before, say), so
// that it touches few of the table's cache lines.
inline std::int64_t DentroDelRadio(const double* fila, std::int64_t n, double radio, std::int64_t guia)
{
    return UltimoDentro([fila, radio](std::int64_t i) { return !(fila[i] > radio); }, 0, n - 1, guia - 1) + 1;
}
