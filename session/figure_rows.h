// Generic figures row by row: for a figure kind whose set is a rule on the
// distances from one or two given pixels, the distances of a whole row at
// once from the metric's map row kernel (metrics/map_row.h), which are the
// very doubles DistanciaPixelActual(given, x) gives for every pixel x. A rule
// applied to them paints exactly the pixels that testing each pixel with
// DistanciaPixelActual paints (the way of plane/sampled.h), at the cost of a
// distance map's rows instead of 262,144 calls of the routine per point.
//
// Where the kernel does not apply (a point off the surface, or a context
// whose distance is not the metric's), the rows come from
// DistanciaPixelActual itself, pixel by pixel: the same values, slowly.
#pragma once

#include <cstdint>

#include "metrics/map_row.h"
#include "plane/context.h"
#include "plane/span_writer.h"
#include "plane/types.h"

struct TDescriptorMetrica;

// The rules of the sampled figures (plane/sampled.h) one pixel at a time,
// with a = d(p, x) and b = d(q, x): the same arithmetic, in the same
// precisions, so that a generic drawer reaches the same pixels from rows.
inline constexpr long double ToleranciaMuestreo = 1e-6L;  // world units, extended like the bounds it forms
// The segment's bound from d = d(p, q), and the test: the double sum below it.
inline long double CotaDelSegmento(double d) { return d + ToleranciaMuestreo; }
inline bool EnElSegmento(double a, double b, long double cota)
{
    const double s = a + b;  // the sum rounded to double
    return !(s >= cota);
}
// Beyond p (b = a + d) or beyond q (a = b + d), within the tolerance.
inline bool EnLasProlongaciones(double a, double b, double d)
{
    const double mas1 = a + d;
    if (mas1 < b + ToleranciaMuestreo) return true;
    const double mas2 = b + d;
    return mas2 < a + ToleranciaMuestreo;
}

// The distances from one pixel to each pixel of a row, in the context's frame
// and metric (metrica must be the context's).
class TFilasDesde {
public:
    TFilasDesde(const TContexto& contexto, const TDescriptorMetrica& metrica, TPoint punto);
    // fila[x] = DistanciaPixelActual(punto, (x, y)) for x in 0..511.
    void Fila(int y, double* fila) const;

private:
    const TContexto& contexto_;
    TPoint punto_;
    bool nucleo_;  // the metric's row kernel serves
    TFilaMapa filaMapa_ = nullptr;
    TPeticionMapa peticion_;
};

// Paints in the context's colour, on its surface, every pixel x for which
// pinta(a) holds, a = d(p, x), rows top to bottom.
template <class Regla>
void PintaPorDistancia(const TContexto& contexto, const TDescriptorMetrica& metrica, TPoint p, Regla pinta)
{
    const TFilasDesde desdeP(contexto, metrica, p);
    const TEscritorTramos escritor(contexto);
    double a[512];
    for (std::int32_t y = 0; y < 512; ++y) {
        desdeP.Fila(y, a);
        const TFilaEscrita pixeles = escritor.Fila(y);
        for (std::int32_t x = 0; x < 512; ++x)
            if (pinta(a[x])) pixeles.Pixel(x);
    }
}

// Paints in the context's colour, on its surface, every pixel x for which
// pinta(a, b) holds, a = d(p, x) and b = d(q, x) (the given pixel first, the
// scanned one second), rows top to bottom.
template <class Regla>
void PintaPorDistancias(const TContexto& contexto, const TDescriptorMetrica& metrica, TPoint p, TPoint q, Regla pinta)
{
    const TFilasDesde desdeP(contexto, metrica, p), desdeQ(contexto, metrica, q);
    const TEscritorTramos escritor(contexto);
    double a[512], b[512];
    for (std::int32_t y = 0; y < 512; ++y) {
        desdeP.Fila(y, a);
        desdeQ.Fila(y, b);
        const TFilaEscrita pixeles = escritor.Fila(y);
        for (std::int32_t x = 0; x < 512; ++x)
            if (pinta(a[x], b[x])) pixeles.Pixel(x);
    }
}
