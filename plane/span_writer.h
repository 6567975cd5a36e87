// Writing one colour on a surface within a clip rectangle: spans of a row,
// rectangles, single pixels, and rows opened for writing pixel by pixel.
// Every write goes through the surface's own operations, which record what
// they write in its damage books (plane/surface.h): a drawer says what it
// paints and never keeps the books itself.
//
// The clip is passed to the writer when it is made, as a blitter is given
// its clip: every write is cut to it, so a drawer does not choose between a
// clipped and an unclipped form of each operation. It is the whole surface
// unless told otherwise, and is always within the surface.
//
// The writer holds a reference to the surface, the colour and the clip,
// nothing more; it is made on the stack for one drawing and costs no more
// than the calls it forwards and a few comparisons (its per-span writes are
// forced inline, as they were written in the drawers' loops).
#pragma once

#include <algorithm>
#include <cstddef>
#include <cstdint>

#include "plane/context.h"
#include "plane/fill.h"
#include "plane/surface.h"
#include "plane/types.h"

// A row open for writing: columns Desde()..Hasta()-1 of it, already recorded
// as written; a write outside them is dropped.
class TFilaEscrita {
public:
    TFilaEscrita(TColor32* fila, TColor32 color, std::int32_t desde, std::int32_t hasta)
        : fila_(fila), color_(color), desde_(desde), hasta_(hasta)
    {
    }
    std::int32_t Desde() const { return desde_; }
    std::int32_t Hasta() const { return hasta_; }
    // Column x := the colour.
    [[gnu::always_inline]] void Pixel(std::int32_t x) const
    {
        // One unsigned comparison for desde_ <= x < hasta_.
        if (static_cast<std::uint32_t>(x - desde_) < static_cast<std::uint32_t>(hasta_ - desde_)) fila_[x] = color_;
    }
    // Columns desde..hasta-1 := the colour; nothing when none is left.
    [[gnu::always_inline]] void Tramo(std::int32_t desde, std::int32_t hasta) const
    {
        desde = std::max(desde, desde_);
        hasta = std::min(hasta, hasta_);
        if (hasta > desde) LlenaPixeles(fila_ + desde, static_cast<std::size_t>(hasta - desde), color_);
    }

private:
    TColor32* fila_;  // row y's first pixel; unused when the span is empty
    TColor32 color_;
    std::int32_t desde_, hasta_;
};

// A row whose spans are written first and recorded when it is closed (when it
// goes out of scope): as one span, from the first column written to the
// last, for a row painted in several pieces found as it goes. Columns
// outside desde..hasta-1 (the clip's, or none off its rows) are dropped.
class TFilaPorTramos {
public:
    TFilaPorTramos(TBitmap32& superficie, std::int32_t y, TColor32 color, std::int32_t desde, std::int32_t hasta)
        : superficie_(superficie), fila_(desde < hasta ? superficie.PixelRow(y, 0, 0) : nullptr), y_(y),
          color_(color), desde_(desde), hasta_(hasta)
    {
    }
    TFilaPorTramos(const TFilaPorTramos&) = delete;
    TFilaPorTramos& operator=(const TFilaPorTramos&) = delete;
    ~TFilaPorTramos()
    {
        if (ultima_ >= primera_) superficie_.PixelRow(y_, primera_, ultima_ + 1);
    }
    // Columns a..b := the colour; nothing when none is left.
    [[gnu::always_inline]] void Columnas(std::int32_t a, std::int32_t b)
    {
        a = std::max(a, desde_);
        b = std::min(b, hasta_ - 1);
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
    std::int32_t desde_, hasta_;
    std::int32_t primera_ = TBitmap32::Ancho, ultima_ = -1;
};

class TEscritorTramos {
public:
    // Writes in colour within clip (cut to the surface).
    TEscritorTramos(TBitmap32& superficie, TColor32 color, const TRect& clip = RectSuperficie)
        : superficie_(superficie), color_(color), clip_(Interseccion(clip, RectSuperficie))
    {
    }
    // The context's surface, in the figure colour.
    explicit TEscritorTramos(const TContexto& contexto, const TRect& clip = RectSuperficie)
        : TEscritorTramos(contexto.Superficie(), contexto.ColorFigura, clip)
    {
    }

    TBitmap32& Superficie() const { return superficie_; }
    TColor32 Color() const { return color_; }
    const TRect& Clip() const { return clip_; }

    // Columns desde..hasta-1 of row y, within the clip; nothing when none is
    // left.
    [[gnu::always_inline]] void Tramo(std::int32_t y, std::int32_t desde, std::int32_t hasta) const
    {
        if (y < clip_.Top || y >= clip_.Bottom) return;
        desde = std::max(desde, clip_.Left);
        hasta = std::min(hasta, clip_.Right);
        if (hasta <= desde) return;
        superficie_.LlenaTramo(y, desde, hasta, color_);
    }
    // Columns a..b of row y (any values), within the clip.
    [[gnu::always_inline]] void Columnas(std::int32_t y, std::int64_t a, std::int64_t b) const
    {
        if (y < clip_.Top || y >= clip_.Bottom) return;
        a = std::max<std::int64_t>(a, clip_.Left);
        b = std::min<std::int64_t>(b, std::int64_t{clip_.Right} - 1);
        if (a > b) return;
        // Cut to the clip already: written as Tramo writes, without its cuts.
        superficie_.LlenaTramo(y, static_cast<std::int32_t>(a), static_cast<std::int32_t>(b + 1), color_);
    }
    // The pixels of r, or of rows y1..y2-1 and columns x1..x2-1, within the
    // clip; nothing for an empty rectangle.
    void Rectangulo(const TRect& r) const
    {
        const TRect c = Interseccion(r, clip_);
        if (!c.Vacio()) superficie_.FillRect(c.Left, c.Top, c.Right, c.Bottom, color_);
    }
    void Rectangulo(std::int32_t x1, std::int32_t y1, std::int32_t x2, std::int32_t y2) const
    {
        Rectangulo(TRect{x1, y1, x2, y2});
    }
    // Pixel (x, y), and each of n pixels, where within the clip.
    void Pixel(std::int32_t x, std::int32_t y) const
    {
        if (clip_.Contiene(TPoint{x, y})) superficie_.SetPixelClipped(x, y, color_);
    }
    void Pixeles(const TPoint* pixeles, std::size_t n) const
    {
        if (clip_ == RectSuperficie) {  // the surface's own clip: one call
            superficie_.SetPixelsClipped(pixeles, n, color_);
            return;
        }
        for (std::size_t i = 0; i < n; ++i) Pixel(pixeles[i].X, pixeles[i].Y);
    }

    // Row y for writes anywhere in the clip's columns, all of them recorded;
    // and for writes within columns desde..hasta-1 (and the clip) only. Off
    // the clip's rows every write is dropped.
    TFilaEscrita Fila(std::int32_t y) const
    {
        if (y < clip_.Top || y >= clip_.Bottom) return {nullptr, color_, 0, 0};
        if (clip_.Left == 0 && clip_.Right == TBitmap32::Ancho) return {superficie_.PixelRow(y), color_, 0, TBitmap32::Ancho};
        return Fila(y, clip_.Left, clip_.Right);
    }
    TFilaEscrita Fila(std::int32_t y, std::int32_t desde, std::int32_t hasta) const
    {
        if (y < clip_.Top || y >= clip_.Bottom) return {nullptr, color_, 0, 0};
        desde = std::max(desde, clip_.Left);
        hasta = std::min(hasta, clip_.Right);
        if (hasta <= desde) return {nullptr, color_, 0, 0};
        return {superficie_.PixelRow(y, desde, hasta), color_, desde, hasta};
    }
    // Row y painted in pieces within the clip, recorded when closed.
    TFilaPorTramos FilaPorTramos(std::int32_t y) const
    {
        const bool dentro = y >= clip_.Top && y < clip_.Bottom;
        return {superficie_, y, color_, dentro ? clip_.Left : 0, dentro ? clip_.Right : 0};
    }

private:
    TBitmap32& superficie_;
    TColor32 color_;
    TRect clip_;
};
