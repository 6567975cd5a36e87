// The tools the metrics' distance map rows share: tables of a routine's own
// values indexed by pixel offset, rows read from them symmetrically about the
// press pixel's column, and the post office's way through the origin pixel
// (also the radial's and the door's).
#pragma once

#include <algorithm>
#include <cstddef>
#include <memory>

#ifdef __SSE2__
#include <emmintrin.h>
#endif

#include "metrics/map_row.h"
#include "plane/types.h"

inline constexpr int LadoMapa = 512;  // pixels per row and per column

// A table of rows x columns values, on the heap (several are megabytes).
template <class T, int Filas, int Columnas>
struct TTabla {
    std::unique_ptr<T[]> v{new T[std::size_t{Filas} * Columnas]};
    T* operator[](int fila) { return v.get() + std::size_t(fila) * Columnas; }
    const T* operator[](int fila) const { return v.get() + std::size_t(fila) * Columnas; }
};

// [|dY|][|dX|] for every offset of two surface pixels.
using TTablaDesfases = TTabla<double, LadoMapa, LadoMapa>;

inline int AbsMapa(int v) { return v < 0 ? -v : v; }

// Fills t[|dY|][|dX|] with distanciaPixel(MarcoPorDefecto, origen, origen +
// (dX, dY)) for dX, dY in 0..511: the routine's values for a metric whose
// pixel distance depends only on the offset (and, for those placed with
// care, on the sides they lie on).
void LlenaDesfases(TTablaDesfases& t, TDistanciaPixel distanciaPixel, TPoint origen);

// fila[x] = tabla[|x - cx|] for x in desde..hasta-1: the table row read
// backwards left of cx, forwards from it.
inline void Simetrica(const double* tabla, int cx, int desde, int hasta, double* fila)
{
    const int corte = std::clamp(cx, desde, hasta);
    int x = desde;
#ifdef __SSE2__
    for (; x + 2 <= corte; x += 2) {  // two at a time, swapped
        const __m128d v = _mm_loadu_pd(tabla + (cx - x - 1));
        _mm_storeu_pd(fila + x, _mm_shuffle_pd(v, v, 1));
    }
#endif
    for (; x < corte; ++x) fila[x] = tabla[cx - x];
    std::copy(tabla + (corte - cx), tabla + (hasta - cx), fila + corte);
}
inline void FilaSimetrica(const double* tabla, int cx, double* fila) { Simetrica(tabla, cx, 0, LadoMapa, fila); }

// Columns desde..hasta-1 of a row from the press pixel's table of ways
// through the origin pixel, row |y - F|: the post office (p != x), the radial
// off the line through the origin and p, and the door across the wall all
// take (double)(hypotl(p - o) + hypotl(x - o)) * 10/512.
inline void PorElOrigen(const TPeticionMapa& r, int y, int desde, int hasta, double* fila)
{
    const TMarco& marco = r.contexto.marco;
    Simetrica(r.porElOrigen.get() + std::size_t(AbsMapa(y - marco.FilaOrigen)) * r.anchoPorElOrigen,
              marco.ColumnaOrigen, desde, hasta, fila);
}

// Builds r.porElOrigen for r's press pixel and frame.
void PreparaPorElOrigen(TPeticionMapa& r);

// For a metric whose rows need nothing worked out beforehand.
inline void SinPreparacion(TPeticionMapa&) {}
