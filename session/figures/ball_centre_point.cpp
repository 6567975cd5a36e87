#include "session/figures/ball_centre_point.h"

#include "plane/sampled.h"
#include "session/figure_kind.h"
#include "texts/recursoscadenas.h"

namespace {

// The closed ball of the sampled rule.
void BolaGenerica(const TContexto& contexto, const TDescriptorMetrica&, const TTrazo& t)
{
    BolaPorMuestreo(contexto, t.p, t.radio);
}

}  // namespace

const TDescriptorFigura FiguraBolaCentroPunto = {
    .tipo = tfBolaCentroPunto, .item = "BolaCentroPunto1", .titulo = QT_TRANSLATE_NOOP("Catalogo", "Bola Centro-Punto"),
    .atajo = "Ctrl+F2", .nombre = "bolacentropunto", .texto = ebolacentropunto,
    .puntos = TPuntosFigura::Dos,
    .nombresPuntos = {QT_TRANSLATE_NOOP("Puntos", "Centro"), QT_TRANSLATE_NOOP("Puntos", "Punto")},
    .radioEnCampo = true, .muestraDistancia = true, .marcaAlPisar = true,
    .rotulo = eleyendabola, .rotuloConRadio = true,
    .generico = BolaGenerica,
};
