// What the surface knows of its pixels' colours: per row, the last span a
// filled rectangle left in one colour, cut back by every later write and
// restore that touches it. A fill of that colour then writes only what lies
// outside it: during a drag a quadrant that moves by a pixel costs a column,
// not the quadrant. Only rows Desde()..Hasta()-1 may hold a span, so that a
// surface without fills pays nothing.
#pragma once

#include <algorithm>
#include <cstdint>

#include "plane/types.h"
#include "plane/zone.h"

class TTramosSolidos {
public:
    static constexpr int Filas = 512;

    bool Hay() const { return desde_ < hasta_; }
    // No row of y1..y2-1 may hold a span.
    bool Ninguno(std::int64_t y1, std::int64_t y2) const { return y2 <= desde_ || y1 >= hasta_; }
    // Row y's span (empty when nothing is known) and its colour, to read and
    // set; a row set beyond Desde()..Hasta()-1 is entered with Incluye.
    TTramo& Tramo(std::int64_t y) { return tramos_[y]; }
    TColor32& Color(std::int64_t y) { return colores_[y]; }
    // Rows y1..y2-1 may now hold spans.
    void Incluye(std::int32_t y1, std::int32_t y2)
    {
        if (!Hay()) {
            desde_ = y1;
            hasta_ = y2;
        } else {
            desde_ = std::min(desde_, y1);
            hasta_ = std::max(hasta_, y2);
        }
    }
    // Rows y1..y2-1, columns x1..x2-1 (any values) are about to change: each
    // row's span keeps its larger part outside them.
    void Descubre(std::int64_t y1, std::int64_t y2, std::int64_t x1, std::int64_t x2)
    {
        y1 = std::max<std::int64_t>(y1, desde_);
        y2 = std::min<std::int64_t>(y2, hasta_);
        for (std::int64_t y = y1; y < y2; ++y) {
            TTramo& s = tramos_[y];
            if (s.Vacio() || x2 <= s.Desde || x1 >= s.Hasta) continue;
            const std::int64_t izquierda = x1 - s.Desde, derecha = s.Hasta - x2;
            if (izquierda <= 0 && derecha <= 0)
                s = {};
            else if (izquierda >= derecha)
                s.Hasta = static_cast<std::int32_t>(x1);
            else
                s.Desde = static_cast<std::int32_t>(x2);
        }
    }
    // Nothing is known any more.
    void Olvida()
    {
        for (std::int32_t y = desde_; y < hasta_; ++y) tramos_[y] = {};
        desde_ = hasta_ = 0;
    }

private:
    TTramo tramos_[Filas] = {};
    TColor32 colores_[Filas] = {};
    std::int32_t desde_ = 0, hasta_ = 0;
};
