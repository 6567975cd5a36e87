// The world window shown on the 512 x 512 surface and the conversions between
// pixels and world points.
//
// The window is always 10 x 10 world units, so one pixel is 10/512 =
// 0.01953125 units and one unit is 51.2 pixels. Its default is [-5,5]^2 with
// the origin at pixel (256,256); while the hyperbolic metric is chosen it is
// the upper half-plane [-5,5] x [0,10], whose y = 0 row (512) is one past the
// bottom row, so every pixel lies strictly above the boundary.
//
// A frame is a plain value: whoever draws holds one (see plane/context.h).
#pragma once

#include <optional>

#include "plane/pixel.h"
#include "plane/types.h"

inline constexpr int LadoSuperficie = 512;  // the surface is 512 x 512 pixels

struct TMarco {
    double Xmin = -5, Xmax = 5, Ymin = -5, Ymax = 5;  // world coordinates of the edges
    std::int32_t ColumnaOrigen = 256;                 // pixel column of x = 0
    std::int32_t FilaOrigen = 256;                    // pixel row of y = 0

    // World point of the top-left corner of pixel (x, y).
    TPuntoReal PixelAPunto(std::int32_t x, std::int32_t y) const
    {
        // The scale is the constant 10/512 (equal to the window's in both
        // states); x*10 is an exact integer, then divided and shifted in double.
        const double wx = static_cast<double>(static_cast<std::int64_t>(x) * 10) / 512.0 + Xmin;
        const double wy = Ymax - static_cast<double>(static_cast<std::int64_t>(y) * 10) / 512.0;
        return {wx, wy};
    }
    TPuntoReal PixelAPunto(TPoint p) const { return PixelAPunto(p.X, p.Y); }

    // The pixel whose top-left corner is nearest world point w, the inverse
    // of PixelAPunto up to rounding: column llrint(ColumnaDeX(w.x)), row
    // llrint(FilaDeAltura(w.y)), halves to even (a point halfway between two
    // corners goes to the even pixel). nullopt when that pixel is off the
    // surface, or a coordinate is not finite. In the half-plane frame y = 0
    // rounds to row 512 and is off.
    std::optional<TPoint> PuntoAPixel(TPuntoReal w) const
    {
        const double columna = ColumnaDeX(w.x), fila = FilaDeAltura(w.y);
        // Only values that round onto the surface reach llrint; NaN fails too.
        auto cerca = [](double v) { return v > -1 && v < LadoSuperficie; };
        if (!cerca(columna) || !cerca(fila)) return std::nullopt;
        const TPoint p{static_cast<std::int32_t>(std::llrint(columna)), static_cast<std::int32_t>(std::llrint(fila))};
        if (!EnLaSuperficie(p)) return std::nullopt;
        return p;
    }

    // Lengths in world units to lengths in pixels (not a position): X for dx,
    // Y for dy, each rounded to nearest with halves to even, low 32 bits kept.
    TPoint LongitudAPixeles(double dx, double dy) const
    {
        const double px = (dx * 512) / (Xmax - Xmin);
        const double py = ((-dy) * 512) / (Ymin - Ymax);
        return {Redondea(px), Redondea(py)};
    }

    // Positions between the frame and fractional pixels, all in double as
    // written: a world x to its fractional column and a height to its
    // fractional row (0 at the top edge, 512 at the bottom one), and back
    // from a whole column or row to the world x or height of its top-left
    // corner.
    double ColumnaDeX(double x) const { return (x - Xmin) * 512 / (Xmax - Xmin); }
    double FilaDeAltura(double y) const { return (y - Ymax) * 512 / (Ymin - Ymax); }
    double XDeColumna(std::int32_t j) const { return (Xmax - Xmin) * j / 512 + Xmin; }
    double AlturaDeFila(std::int32_t i) const { return (Ymin - Ymax) * i / 512 + Ymax; }

    friend bool operator==(const TMarco&, const TMarco&) = default;
};

// The default window [-5,5]^2 with the origin at pixel (256,256).
inline constexpr TMarco MarcoPorDefecto{};
// The upper half-plane window [-5,5] x [0,10], y = 0 on row 512.
inline constexpr TMarco MarcoSemiplano{-5, 5, 0, 10, 256, 512};
