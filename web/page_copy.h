// What one page shows: a copy of the surface as last sent to it, so that a
// pixels frame carries only what differs. The session's changed zone keeps
// one span per row, so a ring's row runs from its left edge to its right
// and a moving ball sends its whole inside; most of those pixels are what
// the page already has.
//
// Invariant: after each frame made of Distintos' rectangles, the page's
// picture equals the copy, and the copy equals the surface wherever the
// surface has not changed since.
#pragma once

#include <cstdint>
#include <vector>

#include "plane/types.h"

class TBitmap32;

class TCopiaPagina {
public:
    // The rectangles where superficie differs from the copy within zona
    // (which holds every pixel changed since the last call); the copy takes
    // their pixels. The first call, before the page has anything, is the
    // whole surface. Within a row, runs of differing pixels closer than a
    // few pixels are one; runs of consecutive rows with the same columns are
    // one rectangle.
    std::vector<TRect> Distintos(const TBitmap32& superficie, const std::vector<TRect>& zona);

private:
    std::vector<TColor32> pixeles_;  // 512 x 512, row after row; empty until the first frame
};
