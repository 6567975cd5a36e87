/*
 * Measures Euclidean distance between world points and between pixels, draws the metric's figures
 * and fills rows of its distance map. The map goes through one table of distances by pixel offset,
 * built from the same pixel function that answers single queries, so both agree. The descriptor at
 * the end hands these functions to the catalogue.
 */
#include "metrics/euclidean.h"

#include <cmath>

#include "metrics/descriptor.h"
#include "metrics/map_tables.h"
#include "metrics/euclidean_raster.h"
#include "plane/context.h"
#include "plane/pixel.h"
#include "plane/sampled.h"
#include "plane/surface.h"
#include "texts/metric_names.h"
#include "texts/recursoscadenas.h"

double DistanciaEuclidea(const TPuntoReal& p, const TPuntoReal& q)
{
    const long double dx = p.x - q.x;  // differences in double, the rest extended
    const long double dy = p.y - q.y;
    return static_cast<double>(sqrtl(dx * dx + dy * dy));
}

double DistanciaPixelEuclidea(const TMarco&, TPoint p, TPoint q)
{
    // Widened to 64 bits before subtracting, so that far-apart 32-bit coordinates cannot overflow.
    const long double dX = static_cast<long double>(std::int64_t{p.X} - q.X);
    const long double dY = static_cast<long double>(std::int64_t{p.Y} - q.Y);
    // Offsets 3 and 4 give 5 pixels, 5 * 10/512 = 0.09765625 world units.
    return static_cast<double>(hypotl(dX, dY) * AnchoPixelL);
}

void DibujaEuclidea(const TContexto& contexto, TPoint p, TPoint q, TTipoFigura tipo, double radio)
{
    TBitmap32& superficie = contexto.Superficie();
    // For the segment and the line only: the disk reads ColorFigura from the context itself.
    superficie.PenColor = contexto.ColorFigura;
    switch (tipo) {
    case tfBolaCentroPunto:
    case tfBolaFijadoRadio:
        // 51.2 pixels per world unit, a double like the product.
        DiscoPixel(contexto, p, TRect{0, 0, 512, 512}, radio * 51.2);
        break;
    case tfSegmento:
        superficie.MoveTo(p.X, p.Y);
        superficie.LineTo(q.X, q.Y);
        break;
    case tfLinea:
        // Equal points fix no direction, and RectaRecortada would draw nothing for them.
        if (p == q)
            superficie.Clear(clBlanco32);
        else
            RectaRecortada(superficie, p, q, 0, 512, 0, 512);
        break;
    }
}

// --- The metric whole ---

namespace {

// hypotl of the 64-bit differences, times 10/512 in extended. hypotl takes
// absolute values, so the sign of either offset changes nothing.
const TTablaDesfases& TablaEuclidea()
{
    // Built on the first call only; later calls share it read-only.
    static const auto t = [] {
        TTablaDesfases e;
        LlenaDesfases(e, DistanciaPixelEuclidea, {0, 0});
        return e;
    }();
    return t;
}

// Forces the table to exist before any row is asked for.
void PreparaMapaEuclidea(TPeticionMapa&) { TablaEuclidea(); }

void FilaMapaEuclidea(const TPeticionMapa& r, int y, double* fila)
{
    // With the centre on row 200, rows 190 and 210 both read table row 10.
    FilaSimetrica(TablaEuclidea()[AbsMapa(y - r.centro.Y)], r.centro.X, fila);
}

}  // namespace

const TDescriptorMetrica DescriptorEuclidea = {
    .indice = mEuclidea, .item = "MetricaEuclidea1", .titulo = QT_TRANSLATE_NOOP("Catalogo", "Euclídea"), .nombre = "euclidea",
    .marco = &MarcoPorDefecto, .distancia = DistanciaEuclidea, .distanciaPixel = DistanciaPixelEuclidea,
    .dibuja = DibujaEuclidea, .ejes = SinEjes, .preparaMapa = PreparaMapaEuclidea, .filaMapa = FilaMapaEuclidea,
    .texto = emetricaeuclidea,
    .pista = epistaeuclidea, .nombreIngles = "euclidean",
};
