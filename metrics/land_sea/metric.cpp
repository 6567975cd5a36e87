// The land-sea metric as the catalogue lists it, and its distance map rows.
#include "metrics/land_sea/routes.h"

#include <algorithm>

#include "metrics/descriptor.h"
#include "metrics/land_sea/travel_time.h"
#include "metrics/map_tables.h"
#include "plane/frame.h"
#include "texts/metric_names.h"
#include "texts/recursoscadenas.h"

namespace {

void FilaMapaTierraMar(const TPeticionMapa& r, int y, double* fila)
{
    // The pixel routine itself, on the captured frame (with its own
    // hypotenuse, exact for offsets on the surface, in place of hypotl's).
    // Pixel abscissas are multiples of 5/256, so their differences are
    // exact and the routine takes only their absolute value: each time
    // serves both pixels at that distance from the centre's column.
    const TMarco& marco = r.contexto.marco;
    const int cx = r.centro.X;
    const int alcance = std::max(cx, LadoMapa - 1 - cx);
    for (int a = 0; a <= alcance; ++a) {
        const int x = cx + a <= LadoMapa - 1 ? cx + a : cx - a;
        const double d = DistanciaPixelTierraMar(marco, r.centro, {x, y});
        if (cx + a <= LadoMapa - 1) fila[cx + a] = d;
        if (cx - a >= 0) fila[cx - a] = d;
    }
}

}  // namespace

const TDescriptorMetrica DescriptorTierraMar = {
    .indice = mTierraMar, .item = "MetricaTierraMar1", .titulo = QT_TRANSLATE_NOOP("Catalogo", "Tierra-Mar"), .nombre = "tierramar",
    .marco = &MarcoPorDefecto, .distancia = DistanciaTierraMar, .distanciaPixel = DistanciaPixelTierraMar,
    .dibuja = DibujaTierraMar, .ejes = EjeHorizontal, .preparaMapa = SinPreparacion,
    .filaMapa = FilaMapaTierraMar, .texto = emetricatierramar,
    .pista = epistatierramar, .nombreIngles = "land-sea",
};
