#include "metrics/discrete.h"

#include <cmath>

#include "metrics/descriptor.h"
#include "metrics/map_tables.h"
#include "plane/context.h"
#include "plane/marker.h"
#include "plane/span_writer.h"
#include "plane/surface.h"
#include "texts/metric_names.h"
#include "texts/recursoscadenas.h"

namespace {
// Points closer than this in both coordinates count as the same point.
constexpr long double kMismoPunto = 1e-10L;
}  // namespace

double DistanciaDiscreta(const TPuntoReal& p, const TPuntoReal& q)
{
    const double dx = p.x - q.x;  // differences in double, compared in extended
    const double dy = p.y - q.y;
    if (fabsl(dx) < kMismoPunto && fabsl(dy) < kMismoPunto) return 0;
    return 1;
}

double DistanciaPixelDiscreta(const TMarco&, TPoint p, TPoint q) { return p == q ? 0 : 1; }

void DibujaDiscreta(const TContexto& contexto, TPoint p, TPoint q, TTipoFigura tipo, double radio)
{
    TBitmap32& superficie = contexto.Superficie();
    switch (tipo) {
    case tfBolaCentroPunto:
    case tfBolaFijadoRadio:
        // Below 1 the ball is its centre, which only the marker shows: the
        // surface keeps what it holds (the kept figures, the map). From 1 on
        // it is everything: a fill recorded as written, so that the next
        // redraw puts back what lay under it.
        if (radio < 1) break;
        TEscritorTramos(contexto).Rectangulo(0, 0, TBitmap32::Ancho, TBitmap32::Alto);
        break;
    case tfSegmento:
        MarcaPunto(superficie, p);
        MarcaPunto(superficie, q);
        break;
    case tfLinea:
        if (p == q) break;  // the line of a point with itself: the point, shown by the marker
        MarcaPunto(superficie, p);
        MarcaPunto(superficie, q);
        break;
    }
}

// --- The metric whole ---

namespace {

void FilaMapaDiscreta(const TPeticionMapa& r, int y, double* fila)
{
    static const double cero = DistanciaPixelDiscreta(MarcoPorDefecto, {0, 0}, {0, 0}),
                        uno = DistanciaPixelDiscreta(MarcoPorDefecto, {0, 0}, {1, 0});
    std::fill(fila, fila + LadoMapa, uno);
    if (y == r.centro.Y) fila[r.centro.X] = cero;
}

void PreparaMapaDiscreta(TPeticionMapa& r)
{
    double fila[LadoMapa];
    FilaMapaDiscreta(r, 0, fila);  // its two values
}

}  // namespace

const TDescriptorMetrica DescriptorDiscreta = {
    .indice = mDiscreta, .item = "MetricaDiscreta1", .titulo = QT_TRANSLATE_NOOP("Catalogo", "Discreta"), .nombre = "discreta",
    .marco = &MarcoPorDefecto, .distancia = DistanciaDiscreta, .distanciaPixel = DistanciaPixelDiscreta,
    .dibuja = DibujaDiscreta, .ejes = SinEjes, .preparaMapa = PreparaMapaDiscreta, .filaMapa = FilaMapaDiscreta,
    .texto = emetricadiscreta,
    .pista = epistadiscreta, .nombreIngles = "discrete",
};
