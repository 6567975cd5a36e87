// What one redraw of the surface paints, free of any window: the metric's grey
// reference lines, then the figure and its markers. The main window, the
// command-line renderer and the benchmarks all draw through these.
//
// A redraw does not clear the whole surface: it restores only the spans the
// previous figure and markers wrote to the clean picture (the background, or
// white, with the grey lines over it), then draws the new figure. The first
// redraw after a Clear, or after the metric's lines or the background change,
// restores everything. The spans that changed are then
// superficie.TomaZonaCambiada(), for the widget's update.
#pragma once

#include <span>

#include "metrics/axes.h"
#include "plane/context.h"
#include "plane/surface.h"
#include "plane/types.h"

struct TDescriptorFigura;

// The grey lines that suit the metric in the frame, as its descriptor gives
// them (metrics/axes.h).
TEjesMetrica EjesMetrica(TMetrica metrica, const TMarco& marco);

// The clean picture of a redraw of the metric in its frame: the background raster
// (nullptr: white) with the metric's grey lines over it.
TFondo FondoMetrica(TMetrica metrica, const TMarco& marco, const TBitmap32* raster = nullptr);

// The grey lines that suit the metric: both axes, one of them, the plateau's
// square, or nothing. Leaves the pen grey, where drawing the lines one after
// another would leave it.
void PintaEjesMetrica(TBitmap32& superficie, TMetrica metrica, const TMarco& marco);

// Restores the context's surface to the clean picture of the metric, in the
// context's frame, over fondo
// (nullptr: white) where it is not already, with the pen as the axes leave
// it, then draws the figure of kind tipo with the drawer, and the
// red markers. The picture is exactly that of clearing to fondo, drawing the
// axes and then the figure. The figure is drawn by DibujaFigura
// (session/catalogue.h), with dibuja for the kinds the metric draws itself;
// its points and markers are as the kind says (session/figure_kind.h): for a
// kind of one point the centre follows the pointer, inicial := final; a kind
// of sites draws the figure of sitios (none when empty) and a marker at each. With
// mapa, the picture of the distance map that fondo shows, the figure gets
// its halo where it lies on the map (session/map_halo.h), before the markers.
void DibujaEscena(const TContexto& contexto, TMetrica metrica, TDibujaFigura dibuja, const TDescriptorFigura& figura,
                  TPoint& inicial, TPoint final, double radio, bool soloInicio, const TBitmap32* fondo = nullptr,
                  const TBitmap32* mapa = nullptr, std::span<const TPoint> sitios = {});
// The same for a kind of the program's catalogue.
void DibujaEscena(const TContexto& contexto, TMetrica metrica, TDibujaFigura dibuja, TTipoFigura tipo,
                  TPoint& inicial, TPoint final, double radio, bool soloInicio, const TBitmap32* fondo = nullptr,
                  const TBitmap32* mapa = nullptr, std::span<const TPoint> sitios = {});
