// Writing one colour on a surface: spans of a row, rectangles, single
// pixels, and rows opened for writing pixel by pixel. Every write goes
// through the surface's own operations, which record what they write in its
// damage zones (plane/surface.h): a drawer says what it paints and never
// keeps the books itself.
//
// The writer holds a reference to the surface and the colour, nothing more;
// it is made on the stack for one drawing and costs no more than the calls
// it forwards.
#pragma once

#include <cstddef>
#include <cstdint>

#include "plane/context.h"
#include "plane/fill.h"
#include "plane/surface.h"
#include "plane/types.h"

// A row open for writing: the span it was opened for is already recorded, so
// writes must stay within it.
class TFilaEscrita {
public:
    TFilaEscrita(TColor32* fila, TColor32 color) : fila_(fila), color_(color) {}
    // Column x := the colour.
    void Pixel(std::int32_t x) const { fila_[x] = color_; }
    // Columns desde..hasta-1 := the colour; nothing when hasta <= desde.
    void Tramo(std::int32_t desde, std::int32_t hasta) const
    {
        if (hasta > desde) LlenaPixeles(fila_ + desde, static_cast<std::size_t>(hasta - desde), color_);
    }

private:
    TColor32* fila_;
    TColor32 color_;
};

// A row whose spans are written first and recorded when it is closed (when it
// goes out of scope): as one span, from the first column written to the
// last, for a row painted in several pieces found as it goes.
class TFilaPorTramos {
public:
    TFilaPorTramos(TBitmap32& superficie, std::int32_t y, TColor32 color)
        : superficie_(superficie), fila_(superficie.PixelRow(y, 0, 0)), y_(y), color_(color)
    {
    }
    TFilaPorTramos(const TFilaPorTramos&) = delete;
    TFilaPorTramos& operator=(const TFilaPorTramos&) = delete;
    ~TFilaPorTramos()
    {
        if (ultima_ >= primera_) superficie_.PixelRow(y_, primera_, ultima_ + 1);
    }
    // Columns a..b (on the surface) := the colour; nothing when a > b.
    void Columnas(std::int32_t a, std::int32_t b)
    {
        if (a > b) return;
        LlenaPixeles(fila_ + a, static_cast<std::size_t>(b - a + 1), color_);
        if (a < primera_) primera_ = a;
        if (b > ultima_) ultima_ = b;
    }

private:
    TBitmap32& superficie_;
    TColor32* fila_;
    std::int32_t y_;
    TColor32 color_;
    std::int32_t primera_ = TBitmap32::Ancho, ultima_ = -1;
};

class TEscritorTramos {
public:
    TEscritorTramos(TBitmap32& superficie, TColor32 color) : superficie_(superficie), color_(color) {}
    // The context's surface, in the figure colour.
    explicit TEscritorTramos(const TContexto& contexto) : TEscritorTramos(contexto.Superficie(), contexto.ColorFigura) {}

    TBitmap32& Superficie() const { return superficie_; }
    TColor32 Color() const { return color_; }

    // Columns desde..hasta-1 of row y, which the caller keeps on the surface;
    // nothing when hasta <= desde.
    void Tramo(std::int32_t y, std::int32_t desde, std::int32_t hasta) const
    {
        if (hasta <= desde) return;
        LlenaPixeles(superficie_.PixelRow(y, desde, hasta) + desde, static_cast<std::size_t>(hasta - desde), color_);
    }
    // Columns a..b of row y (on the surface), clipped to the surface's
    // columns; nothing when none is left.
    void Columnas(std::int32_t y, std::int64_t a, std::int64_t b) const
    {
        if (a < 0) a = 0;
        if (b > TBitmap32::Ancho - 1) b = TBitmap32::Ancho - 1;
        if (a > b) return;
        Tramo(y, static_cast<std::int32_t>(a), static_cast<std::int32_t>(b + 1));
    }
    // Rows y1..y2-1, columns x1..x2-1, on the surface; and the same clipped
    // to it. Nothing for an empty rectangle.
    void Rectangulo(std::int32_t x1, std::int32_t y1, std::int32_t x2, std::int32_t y2) const
    {
        superficie_.FillRect(x1, y1, x2, y2, color_);
    }
    void RectanguloRecortado(std::int32_t x1, std::int32_t y1, std::int32_t x2, std::int32_t y2) const
    {
        superficie_.FillRectS(x1, y1, x2, y2, color_);
    }
    // Pixel (x, y), and each of n pixels, where on the surface.
    void Pixel(std::int32_t x, std::int32_t y) const { superficie_.SetPixelClipped(x, y, color_); }
    void Pixeles(const TPoint* pixeles, std::size_t n) const { superficie_.SetPixelsClipped(pixeles, n, color_); }

    // Row y (on the surface) for writes anywhere in it, the whole row
    // recorded; and for writes within columns desde..hasta-1 only.
    TFilaEscrita Fila(std::int32_t y) const { return {superficie_.PixelRow(y), color_}; }
    TFilaEscrita Fila(std::int32_t y, std::int32_t desde, std::int32_t hasta) const
    {
        return {superficie_.PixelRow(y, desde, hasta), color_};
    }
    // Row y (on the surface) painted in pieces, recorded when closed.
    TFilaPorTramos FilaPorTramos(std::int32_t y) const { return {superficie_, y, color_}; }

private:
    TBitmap32& superficie_;
    TColor32 color_;
};
