// A zone of the 512 x 512 surface kept as one span of columns per row: what
// the surface records of the pixels its operations wrote, so that a redraw
// restores and the screen updates only those. One span per row (rather than
// one bounding box) keeps long diagonal figures cheap.
#pragma once

#include <cstdint>
#include <vector>

#include "plane/types.h"

// Columns Desde..Hasta-1 of one row; empty when Desde >= Hasta.
struct TTramo {
    std::int32_t Desde = 0;
    std::int32_t Hasta = 0;
    bool Vacio() const { return Desde >= Hasta; }
    friend bool operator==(const TTramo&, const TTramo&) = default;
};

class TZonaFilas {
public:
    static constexpr int Filas = 512;
    static constexpr int Columnas = 512;

    TZonaFilas() { Vacia(); }

    // No pixel.
    void Vacia();
    // Every pixel of the surface.
    void Llena();
    // Adds columns desde..hasta-1 of row fila; the caller keeps them on the
    // surface (0 <= fila < 512, 0 <= desde < hasta <= 512).
    void Anota(std::int32_t fila, std::int32_t desde, std::int32_t hasta)
    {
        TTramo& t = filas_[fila];
        if (desde < t.Desde) t.Desde = desde;
        if (hasta > t.Hasta) t.Hasta = hasta;
    }
    // Adds the rectangle [x1, x2) x [y1, y2), clipped to the surface.
    void AnotaRectangulo(std::int64_t x1, std::int64_t y1, std::int64_t x2, std::int64_t y2);
    // Adds every span of the other zone.
    void Une(const TZonaFilas& otra);
    // Row fila's span becomes t (empty or within 0..512).
    void Fija(std::int32_t fila, TTramo t) { filas_[fila] = t.Vacio() ? TTramo{Columnas, 0} : t; }

    // The span of row fila (0..511), empty or within 0..512.
    TTramo Tramo(std::int32_t fila) const
    {
        const TTramo& t = filas_[fila];
        return t.Vacio() ? TTramo{} : t;
    }
    bool EstaVacia() const;
    bool EstaLlena() const;
    // Pixels covered.
    std::int64_t Area() const;
    // The smallest rectangle holding the zone; all zero when it is empty.
    TRect Limites() const;
    // The zone as rectangles, top to bottom: each run of consecutive rows
    // with the same span is one rectangle (the form a widget's update region
    // takes).
    std::vector<TRect> Rectangulos() const;

private:
    // An empty span is kept as Desde = 512, Hasta = 0, so that Anota needs
    // no test for it.
    TTramo filas_[Filas];
};
