/*
 * Supplies the descriptor of the two-point segment figure. Its drawing routine turns the distance
 * between the two given points into a bound, and PintaPorDistancias applies a predicate with that
 * bound to pairs of distances.
 */
#include "session/figures/segment.h"

#include "session/figure_rows.h"
#include "session/figure_kind.h"
#include "texts/recursoscadenas.h"

namespace {

// SegmentoPorMuestreo's rule row by row; the radius is d = d(p, q).
void SegmentoGenerico(const TContexto& contexto, const TDescriptorMetrica& metrica, const TTrazo& t)
{
    // The bound depends on t.radio alone, so the capture works it out once instead of at each call
    // of the lambda.
    PintaPorDistancias(contexto, metrica, t.p, t.q, [cota = CotaDelSegmento(t.radio)](double a, double b) {
        return EnElSegmento(a, b, cota);
    });
}

}  // namespace

const TDescriptorFigura FiguraSegmento = {
    .tipo = tfSegmento, .item = "Segmento1", .titulo = QT_TRANSLATE_NOOP("Catalogo", "Segmento"), .atajo = "Ctrl+F3",
    .nombre = "segmento", .nombreIngles = "segment", .texto = esegmento,
    .puntos = TPuntosFigura::Dos,
    .nombresPuntos = {QT_TRANSLATE_NOOP("Puntos", "Extremo p"), QT_TRANSLATE_NOOP("Puntos", "Extremo q")},
    .radioEnCampo = false, .muestraDistancia = true, .marcaAlPisar = true,
    .rotulo = eleyendasegmento, .rotuloConRadio = false,
    .generico = SegmentoGenerico,
};
