// The surface's damage books: which pixels may differ from the clean
// picture it was last restored to (the written zone), which may have changed
// since a widget last asked (the changed zone), and a version that moves
// whenever anything may have been written. They hold no pixels: the surface
// (plane/surface.h) keeps them beside its raster and enters every write.
#pragma once

#include <cstdint>

#include "plane/zone.h"

class TLibrosDanos {
public:
    // A new surface: nothing is known, so everything counts as written.
    TLibrosDanos() { EscribeTodo(); }

    // The rectangle [x1, x2) x [y1, y2) (clipped) or one pixel (on the
    // surface) was written.
    void Escribe(std::int64_t x1, std::int64_t y1, std::int64_t x2, std::int64_t y2)
    {
        escrita_.AnotaRectangulo(x1, y1, x2, y2);
        modificada_.AnotaRectangulo(x1, y1, x2, y2);
        Toca();
    }
    void EscribePixel(std::int32_t x, std::int32_t y)
    {
        escrita_.Anota(y, x, x + 1);
        modificada_.Anota(y, x, x + 1);
    }
    void EscribeTodo()
    {
        escrita_.Llena();
        modificada_.Llena();
        Toca();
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
    std::uint64_t version_ = 0;
};
