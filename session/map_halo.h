// The halo that keeps a figure visible on the distance map. The map runs
// from dark violet to yellow over the whole surface, so no colour stands out
// against all of it; where a figure meets the map with a contrast below
// kContrasteFiguras (WCAG, 3:1), the map's pixels that touch the figure
// (the eight around each of its pixels) are painted black or white,
// whichever stands out more from the figure's colour. Where the contrast is
// enough, or the figure meets the axes, another figure or the markers, the
// picture is left as it is; without the map nothing is done at all.
//
// A figure's pixels are those its drawing changed: different from the
// picture before it. The figure's own colour is never painted over.
#pragma once

#include "plane/types.h"

class TBitmap32;
struct TFondo;

// Black or white: the one with the higher contrast against color (at least
// 4.58:1, the square root of 21).
TColor32 ColorHalo(TColor32 color);

// The halo of the figure just drawn in color on the surface of a redraw,
// which was restored to the clean picture antes: the figure's pixels lie
// in superficie.ZonaEscrita(), and are read back only in the blocks the
// surface says were written (when it keeps them: TBitmap32::ConBloques) and
// not at all in a row's one-colour span whose colour the raster of antes
// lacks. mapa is the map's picture under the redraw.
void HaloSobreMapa(TBitmap32& superficie, const TFondo& antes, const TBitmap32& mapa, TColor32 color);

// The same for a figure drawn over any picture: antes is that picture (512
// x 512, row after row), and the figure may lie anywhere.
void HaloSobreMapa(TBitmap32& superficie, const TColor32* antes, const TBitmap32& mapa, TColor32 color);
