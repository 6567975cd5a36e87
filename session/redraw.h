// What one redraw of the surface paints, free of any window: the metric's grey
// reference lines, then the figure and its markers. The main window, the
// command-line renderer and the benchmarks all draw through these.
#pragma once

#include "plane/types.h"

class TBitmap32;

// The grey lines that suit the metric: both axes, one of them, the plateau's
// square, or nothing. Leaves the pen grey.
void PintaEjesMetrica(TBitmap32& superficie, TMetrica metrica, bool opaco);

// Clears the surface (to white, or to a copy of fondo when one is given),
// draws the axes (blended), the figure of kind tipo with the drawer, and the
// red markers. For the fixed-radius ball the centre follows the pointer:
// inicial := final. Inside one Begin/EndUpdate, then Changed.
void DibujaEscena(TBitmap32& superficie, TMetrica metrica, TDibujaFigura dibuja, TTipoFigura tipo,
                  TPoint& inicial, TPoint final, double radio, bool soloInicio,
                  const TBitmap32* fondo = nullptr);
