// The red cross that marks the defining points of a figure, and the choice of
// a new figure colour at each press.
#pragma once

#include <cstdint>

#include "plane/types.h"

class TBitmap32;

// A red cross on p: columns p.X-3..p.X+2 of row p.Y and rows p.Y-3..p.Y+2 of
// column p.X (LineTo leaves out the ends), clipped. Leaves the pen red.
void MarcaPunto(TBitmap32& superficie, TPoint p, bool opaco);

// Seeds the generator behind NuevoColorFigura.
void SiembraColores(std::uint64_t semilla);
// An opaque colour with each channel uniform in 0..254, never white: blue is
// drawn first, then green, then red.
TColor32 NuevoColorFigura();
