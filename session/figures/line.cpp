#include "session/figures/line.h"

#include "plane/sampled.h"
#include "session/figure_kind.h"
#include "texts/recursoscadenas.h"

namespace {

// The extensions and the segment of the sampled rule; the radius is d(p, q).
void LineaGenerica(const TContexto& contexto, const TDescriptorMetrica&, const TTrazo& t)
{
    ProlongacionesPorMuestreo(contexto, t.p, t.q, t.radio);
    SegmentoPorMuestreo(contexto, t.p, t.q, t.radio);
}

}  // namespace

const TDescriptorFigura FiguraLinea = {
    .tipo = tfLinea, .item = "Linea1", .titulo = QT_TRANSLATE_NOOP("Catalogo", "Línea"), .atajo = "", .nombre = "linea",
    .texto = elinea,
    .puntos = TPuntosFigura::Dos,
    .nombresPuntos = {QT_TRANSLATE_NOOP("Puntos", "Punto p"), QT_TRANSLATE_NOOP("Puntos", "Punto q")},
    .radioEnCampo = false, .muestraDistancia = true, .marcaAlPisar = false,
    .rotulo = eleyendalinea, .rotuloConRadio = false,
    .generico = LineaGenerica,
};
