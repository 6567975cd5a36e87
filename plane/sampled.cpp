#include "plane/sampled.h"

#include "plane/fill.h"
#include "plane/surface.h"

namespace {
// The betweenness tolerance in world units (a pixel is 0.0195 units wide),
// held in extended like the bounds it forms.
constexpr long double kTolerancia = 1e-6L;
}  // namespace

void BolaPorMuestreo(const TContexto& contexto, TPoint centro, double radio)
{
    TBitmap32& superficie = contexto.Superficie();
    const TDistanciaPixel d = contexto.distanciaPixel;
    const TMarco marco = contexto.marco;
    const TColor32 color = contexto.ColorFigura;
    for (std::int32_t fila = 0; fila < 512; ++fila) {
        TColor32* pixeles = superficie.PixelRow(fila);
        for (std::int32_t col = 0; col < 512; ++col) {
            const double r = d(marco, centro, TPoint{col, fila});
            if (!(r > radio)) pixeles[col] = color;  // closed: r = radio is painted
        }
    }
}

void SegmentoPorMuestreo(const TContexto& contexto, TPoint p, TPoint q, double d)
{
    const TDistanciaPixel dist = contexto.distanciaPixel;
    const TMarco marco = contexto.marco;
    const TColor32 color = contexto.ColorFigura;
    TBitmap32& superficie = contexto.Superficie();
    const long double cota = d + kTolerancia;
    for (std::int32_t fila = 0; fila < 512; ++fila) {
        TColor32* pixeles = superficie.PixelRow(fila);
        for (std::int32_t col = 0; col < 512; ++col) {
            const TPoint x{col, fila};
            const double a = dist(marco, p, x);
            const double b = dist(marco, q, x);
            const double s = a + b;  // the sum rounded to double
            if (!(s >= cota)) pixeles[col] = color;
        }
    }
}

void ProlongacionesPorMuestreo(const TContexto& contexto, TPoint p, TPoint q, double d)
{
    TBitmap32& superficie = contexto.Superficie();
    if (p == q) {
        superficie.Clear(clBlanco32);
        return;
    }
    const TDistanciaPixel dist = contexto.distanciaPixel;
    const TMarco marco = contexto.marco;
    const TColor32 color = contexto.ColorFigura;
    // Rows come straight from the surface's storage, which cannot fail here,
    // so there is nothing to guard around obtaining them.
    for (std::int32_t fila = 0; fila < 512; ++fila) {
        TColor32* pixeles = superficie.PixelRow(fila);
        for (std::int32_t col = 0; col < 512; ++col) {
            const TPoint x{col, fila};
            const double a = dist(marco, p, x);
            const double b = dist(marco, q, x);
            const double mas1 = a + d;  // x beyond p: b = a + d
            if (mas1 < b + kTolerancia) {
                pixeles[col] = color;
                continue;
            }
            const double mas2 = b + d;  // x beyond q: a = b + d
            if (mas2 < a + kTolerancia) pixeles[col] = color;
        }
    }
}

void PintaTramoFila(TBitmap32& superficie, std::int32_t fila, std::int64_t desde, std::int64_t hasta, TColor32 color)
{
    desde = std::max<std::int64_t>(desde, 0);
    hasta = std::min<std::int64_t>(hasta, 511);
    if (desde > hasta) return;
    TColor32* pixeles = superficie.PixelRow(fila, static_cast<std::int32_t>(desde), static_cast<std::int32_t>(hasta + 1));
    LlenaPixeles(pixeles + desde, static_cast<std::size_t>(hasta - desde + 1), color);
}
