// The world window shown on the 512 x 512 surface, the conversions between
// pixels and world points, and the current metric's distance routines.
//
// The window is always 10 x 10 world units, so one pixel is 10/512 =
// 0.01953125 units and one unit is 51.2 pixels. Its default is [-5,5]^2 with
// the origin at pixel (256,256); while the hyperbolic metric is chosen it is
// the upper half-plane [-5,5] x [0,10], whose y = 0 row (512) is one past the
// bottom row, so every pixel lies strictly above the boundary.
#pragma once

#include <optional>

#include "plane/pixel.h"
#include "plane/types.h"

extern double Xmin, Xmax, Ymin, Ymax;      // world coordinates of the edges
extern std::int32_t ColumnaOrigen;         // pixel column of x = 0
extern std::int32_t FilaOrigen;            // pixel row of y = 0

extern TDistanciaReal DistanciaActual;        // current metric, exact distance
extern TDistanciaPixel DistanciaPixelActual;  // current metric, pixel distance
extern TColor32 ColorFigura;                  // colour of the figure being drawn

inline constexpr int LadoSuperficie = 512;  // the surface is 512 x 512 pixels

// Sets the default window [-5,5]^2 with the origin at pixel (256,256).
void MarcoPorDefecto();
// Sets the upper half-plane window [-5,5] x [0,10], y = 0 on row 512.
void MarcoSemiplano();

// World point of the top-left corner of pixel (x, y).
TPuntoReal PixelAPunto(std::int32_t x, std::int32_t y);
TPuntoReal PixelAPunto(TPoint p);
// The pixel whose top-left corner is nearest world point w, the inverse of
// PixelAPunto up to rounding: column llrint(ColumnaDeX(w.x)), row
// llrint(FilaDeAltura(w.y)), halves to even (a point halfway between two
// corners goes to the even pixel). nullopt when that pixel is off the
// surface, or a coordinate is not finite. In the half-plane frame y = 0
// rounds to row 512 and is off.
std::optional<TPoint> PuntoAPixel(TPuntoReal w);

// Lengths in world units to lengths in pixels (not a position): X for dx, Y
// for dy, each rounded to nearest with halves to even, low 32 bits kept.
TPoint LongitudAPixeles(double dx, double dy);

// Positions between the frame and fractional pixels, all in double as
// written: a world x to its fractional column and a height to its fractional
// row (0 at the top edge, 512 at the bottom one), and back from a whole column
// or row to the world x or height of its top-left corner.
inline double ColumnaDeX(double x) { return (x - Xmin) * 512 / (Xmax - Xmin); }
inline double FilaDeAltura(double y) { return (y - Ymax) * 512 / (Ymin - Ymax); }
inline double XDeColumna(std::int32_t j) { return (Xmax - Xmin) * j / 512 + Xmin; }
inline double AlturaDeFila(std::int32_t i) { return (Ymin - Ymax) * i / 512 + Ymax; }
