// The land-sea metric: least travel time between two points when one moves
// at speed 2 on land (y <= 0) and 1 at sea (y > 0). The travel time and the
// balls have units of their own beside this one, which holds the figure
// drawer of the metric interface and the drawing of segments and lines.
//
// A segment is the fastest route itself (both routes when two tie). A line
// adds the two extensions: straight lines refracted at the shore, direct sea
// routes continued while they stay at least as fast as the shore route, the
// 30-degree legs of a shore route continued to where the straight route from
// the other point catches up, and, for a shore point and a sea point joined
// along the shore, a region of the sea found by testing each pixel.
//
// In the routines below a is the pixel with the larger row (lower on the
// screen) and b the other one.
#pragma once

#include "metrics/land_sea/balls.h"
#include "metrics/land_sea/travel_time.h"
#include "plane/types.h"

// The metric's figure drawer: balls, segments and lines; orders p and q itself.
void DibujaTierraMar(const TContexto& contexto, TPoint p, TPoint q, TTipoFigura tipo, double radio);

// The metric whole, for the catalogue (metrics/descriptor.h).
struct TDescriptorMetrica;
extern const TDescriptorMetrica DescriptorTierraMar;

// The fastest route from a to b (a.Y >= b.Y), as one-pixel lines.
void SegmentoTierraMar(const TContexto& contexto, TPoint a, TPoint b);

// The line through a and b (a.Y >= b.Y): the segment and its extensions.
void LineaTierraMar(const TContexto& contexto, TPoint a, TPoint b);

// The straight line through a and b (a.Y > b.Y) across the surface, bent at
// the shore by Snell's law (land sine twice the sea sine). Not for two sea
// pixels joined by a shallow route.
void RectaRefractada(const TContexto& contexto, TPoint a, TPoint b);

// The line of a shore pixel a and a sea pixel b joined along the shore: the
// shore from the foot of b's 30-degree leg through a to the edge, that leg's
// ray up to row 0, and the sea pixels beyond the 30-degree line through a
// that lie on the line, tested one by one with the distance.
void LineaDesdeOrilla(const TContexto& contexto, TPoint a, TPoint b);

// Extensions of a direct route between two sea pixels: each straight
// continuation, as far as it stays at least as fast as the shore route and
// no further than the shore.
void ProlongacionesMarDirecto(const TContexto& contexto, TPoint a, TPoint b);

// Extensions of a shore route between two sea pixels: each 30-degree leg
// continued beyond its pixel to where the straight route from the other pixel
// becomes as fast.
void ProlongacionesPorOrilla(const TContexto& contexto, TPoint a, TPoint b);
