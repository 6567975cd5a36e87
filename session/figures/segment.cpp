#include "session/figures/segment.h"

#include "plane/sampled.h"
#include "session/figure_kind.h"
#include "texts/recursoscadenas.h"

namespace {

// The segment of the sampled rule; the radius is d(p, q).
void SegmentoGenerico(const TContexto& contexto, const TDescriptorMetrica&, const TTrazo& t)
{
    SegmentoPorMuestreo(contexto, t.p, t.q, t.radio);
}

}  // namespace

const TDescriptorFigura FiguraSegmento = {
    .tipo = tfSegmento, .item = "Segmento1", .titulo = QT_TRANSLATE_NOOP("Catalogo", "Segmento"), .atajo = "Ctrl+F3",
    .nombre = "segmento", .texto = esegmento,
    .puntos = TPuntosFigura::Dos,
    .nombresPuntos = {QT_TRANSLATE_NOOP("Puntos", "Extremo p"), QT_TRANSLATE_NOOP("Puntos", "Extremo q")},
    .radioEnCampo = false, .muestraDistancia = true, .marcaAlPisar = true,
    .rotulo = eleyendasegmento, .rotuloConRadio = false,
    .generico = SegmentoGenerico,
};
