// The surface's damage books: which pixels may differ from the clean
// picture it was last restored to (the written zone, and the same finer as
// blocks of eight columns: a ring's row is two short runs, not one span
// across it), which may have changed since a widget last asked (the changed
// zone), and a version that moves whenever anything may have been written. They hold no pixels: the surface
// (plane/surface.h) keeps them beside its raster and enters every write.
#pragma once

#include <algorithm>
#include <array>
#include <cstdint>
#include <memory>

#include "plane/zone.h"

class TLibrosDanos {
public:
    // A new surface: nothing is known, so everything counts as written.
    TLibrosDanos() { EscribeTodo(); }

    // The rectangle [x1, x2) x [y1, y2) (clipped) or one pixel (on the
    // surface) was written.
    void Escribe(std::int64_t x1, std::int64_t y1, std::int64_t x2, std::int64_t y2)
    {
        EscribeSinCambio(x1, y1, x2, y2);
        modificada_.AnotaRectangulo(x1, y1, x2, y2);
        Toca();
    }
    void EscribePixel(std::int32_t x, std::int32_t y)
    {
        escrita_.Anota(y, x, x + 1);
        modificada_.Anota(y, x, x + 1);
    }
    // Pixels are about to be written one by one (EscribePixel): entered once
    // for all of them, not at each.
    void EscribeSueltos() { sueltos_ = true; }
    // Pixels x[0] < ... < x[n-1] (n > 0) of row y (all on the surface) were written.
    void EscribePixelesFila(std::int32_t y, const std::int32_t* x, std::size_t n)
    {
        escrita_.Anota(y, x[0], x[n - 1] + 1);
        modificada_.Anota(y, x[0], x[n - 1] + 1);
        Toca();
        if (!conBloques_) return;
        std::uint64_t b = 0;
        for (std::size_t i = 0; i < n; ++i) b |= std::uint64_t{1} << (x[i] >> 3);
        (*bloques_)[static_cast<std::size_t>(y)] |= b;
    }
    void EscribeTodo()
    {
        escrita_.Llena();
        if (conBloques_) bloques_->fill(~std::uint64_t{0});
        modificada_.Llena();
        Toca();
    }
    // The rectangle (clipped) joins the written zone alone: its changes are
    // entered apart, with Cambia.
    void EscribeSinCambio(std::int64_t x1, std::int64_t y1, std::int64_t x2, std::int64_t y2)
    {
        escrita_.AnotaRectangulo(x1, y1, x2, y2);
        if (!conBloques_) return;
        x1 = std::max<std::int64_t>(x1, 0);
        x2 = std::min<std::int64_t>(x2, TZonaFilas::Columnas);
        y1 = std::max<std::int64_t>(y1, 0);
        y2 = std::min<std::int64_t>(y2, TZonaFilas::Filas);
        if (x1 >= x2) return;
        // Blocks x1 / 8 .. (x2 - 1) / 8.
        const int b1 = static_cast<int>(x1 >> 3), b2 = static_cast<int>((x2 - 1) >> 3);
        const std::uint64_t mascara = (~std::uint64_t{0} >> (63 - b2)) & (~std::uint64_t{0} << b1);
        for (std::int64_t y = y1; y < y2; ++y) (*bloques_)[static_cast<std::size_t>(y)] |= mascara;
    }
    // Bit b of row y's word: columns 8b..8b+7 may have been written since the
    // written zone was last emptied (every pixel of the written zone that
    // was written lies in a block; a block may hold columns outside it).
    // Kept only while asked for (ConBloques), and for spans and rectangles
    // alone: after a pixel written by itself, or when not asked for, every
    // block counts as written.
    std::uint64_t BloquesEscritos(std::int32_t y) const
    {
        return conBloques_ && !sueltos_ ? (*bloques_)[static_cast<std::size_t>(y)] : ~std::uint64_t{0};
    }
    void ConBloques(bool si)
    {
        if (si && !bloques_) bloques_ = std::make_unique<std::array<std::uint64_t, TZonaFilas::Filas>>();
        if (si && !conBloques_) bloques_->fill(~std::uint64_t{0});  // what came before is not known
        conBloques_ = si;
    }
    // The blocks emptied, with the written zone (a restore has taken it).
    void VaciaBloques()
    {
        if (conBloques_) bloques_->fill(0);
        sueltos_ = false;
    }
    // Where the surface may differ from its clean picture, to enter and
    // clear on a restore.
    TZonaFilas& Escrita() { return escrita_; }
    const TZonaFilas& Escrita() const { return escrita_; }
    // Columns desde..hasta-1 of row y (on the surface) changed, by a write
    // already in the written zone or by a restore.
    void Cambia(std::int32_t y, std::int32_t desde, std::int32_t hasta) { modificada_.Anota(y, desde, hasta); }
    void CambiaRectangulo(std::int64_t x1, std::int64_t y1, std::int64_t x2, std::int64_t y2)
    {
        modificada_.AnotaRectangulo(x1, y1, x2, y2);
    }
    // The changed zone since the last call, emptied.
    TZonaFilas TomaCambiada()
    {
        TZonaFilas r = modificada_;
        modificada_.Vacia();
        return r;
    }

    // The version moves: something may have been written.
    void Toca() { tocada_ = true; }
    // A number that changes whenever the surface may have been written, drawn
    // from one counter shared by all surfaces, so two surfaces never give the
    // same number.
    std::uint64_t Version();

private:
    TZonaFilas escrita_;
    TZonaFilas modificada_;
    bool tocada_ = true;  // written since version_ was drawn
    bool conBloques_ = false;
    bool sueltos_ = true;  // a pixel written by itself since the blocks were emptied
    std::uint64_t version_ = 0;
    // Made when first asked for: most surfaces never keep blocks.
    std::unique_ptr<std::array<std::uint64_t, TZonaFilas::Filas>> bloques_;
};
