#include "session/figures/line.h"

#include "plane/surface.h"
#include "session/figure_rows.h"
#include "session/figure_kind.h"
#include "texts/recursoscadenas.h"

namespace {

// ProlongacionesPorMuestreo's and SegmentoPorMuestreo's rules row by row;
// the radius is d = d(p, q). Of one point, the surface is cleared to white
// first, as ProlongacionesPorMuestreo does, and only the segment's rule is left.
void LineaGenerica(const TContexto& contexto, const TDescriptorMetrica& metrica, const TTrazo& t)
{
    const double d = t.radio;
    const long double cota = CotaDelSegmento(d);
    if (t.p == t.q) {
        contexto.Superficie().Clear(clBlanco32);
        PintaPorDistancias(contexto, metrica, t.p, t.q, [cota](double a, double b) { return EnElSegmento(a, b, cota); });
        return;
    }
    PintaPorDistancias(contexto, metrica, t.p, t.q, [d, cota](double a, double b) {
        return EnLasProlongaciones(a, b, d) || EnElSegmento(a, b, cota);
    });
}

}  // namespace

const TDescriptorFigura FiguraLinea = {
    .tipo = tfLinea, .item = "Linea1", .titulo = QT_TRANSLATE_NOOP("Catalogo", "Línea"), .atajo = "", .nombre = "linea", .nombreIngles = "line",
    .texto = elinea,
    .puntos = TPuntosFigura::Dos,
    .nombresPuntos = {QT_TRANSLATE_NOOP("Puntos", "Punto p"), QT_TRANSLATE_NOOP("Puntos", "Punto q")},
    .radioEnCampo = false, .muestraDistancia = true, .marcaAlPisar = false,
    .rotulo = eleyendalinea, .rotuloConRadio = false,
    .generico = LineaGenerica,
};
