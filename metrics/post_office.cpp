#include "metrics/post_office.h"

#include <cmath>
#include <cstdint>

#include "metrics/descriptor.h"
#include "metrics/map_tables.h"
#include "metrics/euclidean_raster.h"
#include "plane/context.h"
#include "plane/pixel.h"
#include "plane/marker.h"
#include "plane/surface.h"
#include "texts/metric_names.h"
#include "texts/recursoscadenas.h"

namespace {

// Two world points this close (|dx| + |dy|) are the same point: no trip at all.
constexpr long double kMismoPunto = 1e-12L;

// Euclidean length in pixels of p's offset from the origin pixel; the integer
// offsets are exact in extended.
long double PixelesAlOrigen(const TMarco& marco, TPoint p)
{
    const long double dx = static_cast<long double>(std::int64_t{p.X} - marco.ColumnaOrigen);
    const long double dy = static_cast<long double>(std::int64_t{p.Y} - marco.FilaOrigen);
    return hypotl(dx, dy);
}

}  // namespace

double DistanciaCorreos(const TPuntoReal& p, const TPuntoReal& q)
{
    const double dx = p.x - q.x;  // differences in double, compared in extended
    const double dy = p.y - q.y;
    if (fabsl(dx) + fabsl(dy) < kMismoPunto) return 0;
    return static_cast<double>(hypotl(p.x, p.y) + hypotl(q.x, q.y));
}

double DistanciaPixelCorreos(const TMarco& marco, TPoint p, TPoint q)
{
    if (p == q) return 0;
    const double s = static_cast<double>(PixelesAlOrigen(marco, p) + PixelesAlOrigen(marco, q));
    return s * AnchoPixel;  // 10/512 world units a pixel, in double
}

void DibujaCorreos(const TContexto& contexto, TPoint p, TPoint q, TTipoFigura tipo, double radio)
{
    TBitmap32& superficie = contexto.Superficie();
    const TMarco& marco = contexto.marco;
    const TPoint o{marco.ColumnaOrigen, marco.FilaOrigen};
    switch (tipo) {
    case tfBolaCentroPunto:
    case tfBolaFijadoRadio: {
        // What is left of the radius once the trip from p reaches the origin.
        const double resto = static_cast<double>(radio - PixelesAlOrigen(marco, p) * AnchoPixelL);
        if (resto <= 0) return;  // the ball is the centre alone: its marker shows it
        const std::int32_t n = marco.LongitudAPixeles(resto, resto).X;
        DiscoPixel(contexto, o, TRect{0, 0, 512, 512}, n);
        break;
    }
    case tfSegmento:
        // p, the origin and q: the caller marks p and q, the origin is ours.
        MarcaPunto(superficie, o);
        break;
    case tfLinea:
        // A line through the origin (or of a point with itself) is the whole
        // plane; any other is just p, the origin and q.
        if (p == q || p == o || q == o)
            superficie.Clear(contexto.ColorFigura);
        else
            MarcaPunto(superficie, o);
        break;
    }
}

// --- The metric whole ---

namespace {

void PreparaMapaCorreos(TPeticionMapa& r) { PreparaPorElOrigen(r); }

void FilaMapaCorreos(const TPeticionMapa& r, int y, double* fila)
{
    PorElOrigen(r, y, 0, LadoMapa, fila);
    if (y == r.centro.Y) fila[r.centro.X] = 0;
}

}  // namespace

const TDescriptorMetrica DescriptorCorreos = {
    .indice = mCorreos, .item = "MetricadeCorreos1", .titulo = QT_TRANSLATE_NOOP("Catalogo", "De Correos"), .nombre = "correos",
    .marco = &MarcoPorDefecto, .distancia = DistanciaCorreos, .distanciaPixel = DistanciaPixelCorreos,
    .dibuja = DibujaCorreos, .ejes = AmbosEjes, .preparaMapa = PreparaMapaCorreos, .filaMapa = FilaMapaCorreos,
    .texto = emetricacorreos,
    .pista = epistacorreos, .nombreIngles = "post-office",
};
