// Figures found by testing every pixel of the surface with the current
// metric's pixel distance (DistanciaPixelActual), for metrics whose balls,
// segments or lines have no simple closed shape. Each routine tests all
// 262,144 pixels, rows top to bottom and columns left to right, and writes
// ColorFigura straight into the rows of the pixels that pass. The given pixel
// is always the first argument of the distance, the scanned pixel the second.
#pragma once

#include "plane/types.h"

// The closed ball: pixels x with d(centro, x) <= radio.
void BolaPorMuestreo(TBitmap32& superficie, TPoint centro, double radio);

// The segment: pixels x with d(p, x) + d(q, x) < d + 1e-6, d = d(p, q).
void SegmentoPorMuestreo(TBitmap32& superficie, TPoint p, TPoint q, double d);

// The two extensions of the line through p and q beyond its ends: pixels x
// with p on the segment from q to x, or q on the one from p to x, within 1e-6.
// For p = q it clears the surface to white instead.
void ProlongacionesPorMuestreo(TBitmap32& superficie, TPoint p, TPoint q, double d);
