// The grid of whole world units ("Cuadrícula"): a light line on the pixel
// column of every whole x and the pixel row of every whole y strictly inside
// the world window, short dark ticks across the axes x = 0 and y = 0 at each
// unit, and each unit's number beside its tick in the pixel font of
// plane/digits.h.
//
// A line's pixel is the frame's fractional column or row of the unit rounded
// to nearest, halves to even (std::llrint): one unit is 51.2 pixels, so the
// lines are 51 or 52 pixels apart. In the default frame x = -4..4 fall on
// columns 51, 102, 154, 205, 256, 307, 358, 410, 461 and y = 4..-4 on the
// same rows; in the half-plane y = 9..1 fall on rows 51 .. 461. The window's
// edges (x = ±5, y = ±5, y = 10, y = 0) are the surface's own edges or lie
// past them, and have no line.
//
// Numbers: those of x under the x axis, centred on their column (above the
// surface's bottom edge when the x axis is the half-plane's boundary, one
// row past the bottom); those of y left of the y axis, centred on their row;
// one "0" at the origin, below and left of it (above and left of it in the
// half-plane). Each number sits on a white box one pixel wider all round,
// so the grid's lines and the distance map never run through its digits.
//
// The grid is a layer of the session's background: drawn once over the map
// (or white), under the kept figures, the metric's grey lines and the figure.
#pragma once

#include <cstdint>
#include <vector>

#include "plane/types.h"

class TBitmap32;

// Light blue-grey, 1.2:1 against white: clearly lighter than the axes' grey
// (luminance 0.82 against 0.60), so figures (at least 3:1 on white, drawn
// over it) and the axes stand out from it.
inline constexpr TColor32 clCuadricula32 = 0xFFE4EAF2u;
// The ticks and numbers: mid grey, 3.9:1 on white, quieter than any figure.
inline constexpr TColor32 clRotulosCuadricula32 = 0xFF808080u;
// A tick runs this many pixels to each side of its axis.
inline constexpr int MediaMarcaCuadricula = 2;
// From an axis to the nearest column or row of a number's digits: one blank
// pixel between a tick's end and the number's white box.
inline constexpr int SeparacionRotulo = 5;

// A whole unit of the grid and the pixel column or row of its line.
struct TLineaCuadricula {
    int unidad = 0;
    std::int32_t pixel = 0;
};

// The vertical lines (whole x) and the horizontal ones (whole y) of the
// frame, left to right and top to bottom.
std::vector<TLineaCuadricula> ColumnasCuadricula(const TMarco& marco);
std::vector<TLineaCuadricula> FilasCuadricula(const TMarco& marco);

// Where a number's digits go: columns Left..Right-1, rows Top..Bottom-1.
struct TRotuloCuadricula {
    int numero = 0;
    TRect cifras{};
};
// Every number of the grid in the frame, the origin's "0" first.
std::vector<TRotuloCuadricula> RotulosCuadricula(const TMarco& marco);

// Draws the grid of the frame over the surface: lines, ticks, then the
// numbers on their white boxes.
void PintaCuadricula(TBitmap32& superficie, const TMarco& marco);
