/*
 * Tests the surface's pixels one at a time with the context's distance function and paints those
 * that pass. The routines share no state: each copies the function and its frame from the context,
 * opens a row through the writer, which records the whole row, then stores pixels straight into
 * it. The caller supplies d.
 */
#include "plane/sampled.h"

#include "plane/span_writer.h"
#include "plane/surface.h"

namespace {
// The betweenness tolerance in world units (a pixel is 0.0195 units wide),
// held in extended like the bounds it forms.
constexpr long double kTolerancia = 1e-6L;
}  // namespace

void BolaPorMuestreo(const TContexto& contexto, TPoint centro, double radio)
{
    const TEscritorTramos escritor(contexto);
    const TDistanciaPixel d = contexto.distanciaPixel;
    const TMarco marco = contexto.marco;
    for (std::int32_t fila = 0; fila < 512; ++fila) {
        const TFilaEscrita pixeles = escritor.Fila(fila);
        for (std::int32_t col = 0; col < 512; ++col) {
            const double r = d(marco, centro, TPoint{col, fila});
            // Negated so that a NaN distance is painted too.
            if (!(r > radio)) pixeles.Pixel(col);  // closed: r = radio is painted
        }
    }
}

void SegmentoPorMuestreo(const TContexto& contexto, TPoint p, TPoint q, double d)
{
    const TDistanciaPixel dist = contexto.distanciaPixel;
    const TMarco marco = contexto.marco;
    const TEscritorTramos escritor(contexto);
    // The bound stays in extended: for d = 1, a sum of 1.0000005 is painted and 1.00001 is not.
    const long double cota = d + kTolerancia;
    for (std::int32_t fila = 0; fila < 512; ++fila) {
        const TFilaEscrita pixeles = escritor.Fila(fila);
        for (std::int32_t col = 0; col < 512; ++col) {
            const TPoint x{col, fila};
            const double a = dist(marco, p, x);
            const double b = dist(marco, q, x);
            const double s = a + b;  // the sum rounded to double
            if (!(s >= cota)) pixeles.Pixel(col);
        }
    }
}

void ProlongacionesPorMuestreo(const TContexto& contexto, TPoint p, TPoint q, double d)
{
    TBitmap32& superficie = contexto.Superficie();
    // With d = 0 and a = b everywhere, the tests below would paint the whole surface.
    if (p == q) {
        superficie.Clear(clBlanco32);
        return;
    }
    const TDistanciaPixel dist = contexto.distanciaPixel;
    const TMarco marco = contexto.marco;
    const TEscritorTramos escritor(contexto);
    for (std::int32_t fila = 0; fila < 512; ++fila) {
        const TFilaEscrita pixeles = escritor.Fila(fila);
        for (std::int32_t col = 0; col < 512; ++col) {
            const TPoint x{col, fila};
            const double a = dist(marco, p, x);
            const double b = dist(marco, q, x);
            // By the triangle inequality b cannot exceed a + d, so a one-sided test is enough.
            // With d = 2, a = 1, b = 3 passes, while the midpoint a = b = 1 fails both tests.
            const double mas1 = a + d;  // x beyond p: b = a + d
            if (mas1 < b + kTolerancia) {
                pixeles.Pixel(col);
                continue;
            }
            const double mas2 = b + d;  // x beyond q: a = b + d
            if (mas2 < a + kTolerancia) pixeles.Pixel(col);
        }
    }
}
