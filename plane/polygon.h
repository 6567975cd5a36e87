// Antialiased polygons on the surface, and the stamp that repeats the last
// one a surface drew.
#pragma once

#include <cstdint>
#include <vector>

#include "plane/types.h"

class TBitmap32;

// A closed polygon drawn antialiased: even-odd fill, then outline, both blended
// source-over. Vertices are in pixel units with 16 fractional bits.
class TPolygon32 {
public:
    explicit TPolygon32(bool antialiased = false) : Antialiased(antialiased) {}
    bool Antialiased;
    void Add(std::int64_t x, std::int64_t y) { puntos_.push_back({x, y}); }
    void AddPixel(TPoint p) { Add(std::int64_t{p.X} * 65536, std::int64_t{p.Y} * 65536); }
    void Clear() { puntos_.clear(); }
    // Fills when the fill colour's alpha is not 0, then outlines when the
    // outline colour's alpha is not 0.
    void Draw(TBitmap32& superficie, TColor32 contorno, TColor32 relleno) const;

private:
    struct Vertice {
        std::int64_t x, y;
    };
    std::vector<Vertice> puntos_;
};

// The last polygon drawn on a surface away from the surface's edges, as a
// stamp: its vertices relative to its zone's corner, its colours, and the
// zone's pixels before and after. Whole-pixel vertices move QPainter's
// antialiased rasterizer by whole steps of its fixed-point grid, so the same
// polygon over the same pixels anywhere inside the surface comes out the
// same (the polygon tests check this everywhere a stamp applies). The
// fixed-radius ball follows the pointer over a clean background: each move
// then copies the stamp instead of filling and outlining a path, which costs
// QPainter some 250,000 instructions for a ball of radius one.
struct TSelloPoligono {
    std::vector<std::int64_t> vertices;  // x, y, x, y, ... from the zone's corner
    TColor32 contorno = 0, relleno = 0;
    std::int32_t ancho = 0, alto = 0;
    std::vector<TColor32> antes, despues;
};
