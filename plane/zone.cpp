/*
 * Grows, merges and measures a zone held as one column span per row. Adding only widens a row's
 * span, so two distant writes on one row also take in the gap between them, and Area, Limites and
 * Rectangulos count that gap as covered.
 */
#include "plane/zone.h"

#include <algorithm>

void TZonaFilas::Vacia()
{
    for (TTramo& t : filas_) t = {Columnas, 0};
}

void TZonaFilas::Llena()
{
    for (TTramo& t : filas_) t = {0, Columnas};
}

void TZonaFilas::AnotaRectangulo(std::int64_t x1, std::int64_t y1, std::int64_t x2, std::int64_t y2)
{
    x1 = std::max<std::int64_t>(x1, 0);
    y1 = std::max<std::int64_t>(y1, 0);
    x2 = std::min<std::int64_t>(x2, Columnas);
    y2 = std::min<std::int64_t>(y2, Filas);
    // Anota would accept an inverted span: 600 to 512 on an empty row would set Hasta to 512, and
    // a later 10 to 20 would become 10 to 512.
    if (x1 >= x2) return;
    for (std::int64_t y = y1; y < y2; ++y)
        Anota(static_cast<std::int32_t>(y), static_cast<std::int32_t>(x1), static_cast<std::int32_t>(x2));
}

void TZonaFilas::Une(const TZonaFilas& otra)
{
    // An empty row of otra is stored as 512, 0, which widens nothing.
    for (int y = 0; y < Filas; ++y) Anota(y, otra.filas_[y].Desde, otra.filas_[y].Hasta);
}

bool TZonaFilas::EstaVacia() const
{
    return std::all_of(std::begin(filas_), std::end(filas_), [](const TTramo& t) { return t.Vacio(); });
}

bool TZonaFilas::EstaLlena() const
{
    return std::all_of(std::begin(filas_), std::end(filas_),
                       [](const TTramo& t) { return t.Desde <= 0 && t.Hasta >= Columnas; });
}

std::int64_t TZonaFilas::Area() const
{
    std::int64_t n = 0;
    for (const TTramo& t : filas_)
        if (!t.Vacio()) n += t.Hasta - t.Desde;
    return n;
}

TRect TZonaFilas::Limites() const
{
    TRect r{Columnas, Filas, 0, 0};
    for (int y = 0; y < Filas; ++y) {
        const TTramo& t = filas_[y];
        if (t.Vacio()) continue;
        r.Left = std::min(r.Left, t.Desde);
        r.Right = std::max(r.Right, t.Hasta);
        r.Top = std::min(r.Top, y);
        r.Bottom = y + 1;
    }
    // Left stays at 512 and Right at 0 when no row holds a span.
    return r.Left < r.Right ? r : TRect{};
}

std::vector<TRect> TZonaFilas::Rectangulos() const
{
    std::vector<TRect> r;
    for (int y = 0; y < Filas; ++y) {
        const TTramo t = Tramo(y);
        if (t.Vacio()) continue;
        // Without the Bottom test, equal spans on rows 3 and 5 would merge across an empty row 4.
        if (!r.empty() && r.back().Bottom == y && r.back().Left == t.Desde && r.back().Right == t.Hasta)
            r.back().Bottom = y + 1;
        else
            r.push_back({t.Desde, y, t.Hasta, y + 1});
    }
    return r;
}
