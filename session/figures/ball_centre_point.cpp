/*
 * Defines the ball through a point as a figure record, with a generic drawer that tests each
 * pixel's distance from the press pixel against the drag's radius.
 */
#include "session/figures/ball_centre_point.h"

#include "session/figure_rows.h"
#include "session/figure_kind.h"
#include "texts/recursoscadenas.h"

namespace {

// The closed ball of BolaPorMuestreo, d(p, x) <= radio, row by row.
void BolaGenerica(const TContexto& contexto, const TDescriptorMetrica& metrica, const TTrazo& t)
{
    // The negated test keeps the boundary: with radius 2, a distance of exactly 2 is painted. A
    // NaN distance would be painted too, unlike with a <= radio.
    PintaPorDistancia(contexto, metrica, t.p, [radio = t.radio](double a) { return !(a > radio); });
}

}  // namespace

const TDescriptorFigura FiguraBolaCentroPunto = {
    .tipo = tfBolaCentroPunto, .item = "BolaCentroPunto1", .titulo = QT_TRANSLATE_NOOP("Catalogo", "Bola Centro-Punto"),
    .atajo = "Ctrl+F2", .nombre = "bolacentropunto", .nombreIngles = "ball-through-point", .texto = ebolacentropunto,
    .puntos = TPuntosFigura::Dos,
    .nombresPuntos = {QT_TRANSLATE_NOOP("Puntos", "Centro"), QT_TRANSLATE_NOOP("Puntos", "Punto")},
    .radioEnCampo = true, .muestraDistancia = true, .marcaAlPisar = true,
    .rotulo = eleyendabola, .rotuloConRadio = true,
    .generico = BolaGenerica,
};
