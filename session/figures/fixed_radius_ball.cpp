/*
 * Describes the closed ball of a given radius as constant data, whose drawer hands
 * PintaPorDistancia the centre t.p and a test of distance against t.radio.
 */
#include "session/figures/fixed_radius_ball.h"

#include "session/figure_rows.h"
#include "session/figure_kind.h"
#include "texts/recursoscadenas.h"

namespace {

// The closed ball of BolaPorMuestreo, d(p, x) <= radio, row by row.
void BolaGenerica(const TContexto& contexto, const TDescriptorMetrica& metrica, const TTrazo& t)
{
    // The boundary belongs to the ball: radius 5 accepts 5 and rejects 5.5. A NaN distance also
    // passes this negated test, though a <= radio would reject it.
    PintaPorDistancia(contexto, metrica, t.p, [radio = t.radio](double a) { return !(a > radio); });
}

}  // namespace

// Members not named here, such as vacia, keep their defaults.
const TDescriptorFigura FiguraBolaFijadoRadio = {
    .tipo = tfBolaFijadoRadio, .item = "BolaFijadoElRadio1",
    .titulo = QT_TRANSLATE_NOOP("Catalogo", "Bola Fijado el Radio"), .atajo = "Ctrl+F1", .nombre = "bolafijadoradio", .nombreIngles = "fixed-radius-ball",
    .texto = ebolafijadoradio,
    .puntos = TPuntosFigura::Centro,
    .nombresPuntos = {QT_TRANSLATE_NOOP("Puntos", "Centro"), QT_TRANSLATE_NOOP("Puntos", "Centro")},
    .leeConstante = ComprobacionRadio, .radioEnCampo = false, .muestraDistancia = false, .marcaAlPisar = true,
    .rotulo = eleyendabola, .rotuloConRadio = true,
    .generico = BolaGenerica,
};
