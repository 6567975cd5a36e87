/*
 * Draws stored figures over a surface one after another, each through the drawer its metric has in
 * CatalogoMetricas, and words their legend entries.
 */
#include "session/kept_figures.h"

#include <utility>

#include "plane/marker.h"
#include "plane/surface.h"
#include "session/catalogue.h"
#include "session/map_halo.h"
#include "session/readouts.h"
#include "texts/recursoscadenas.h"

bool RedibujoConFigura(TTipoFigura tipo, double radio, bool soloInicio)
{
    return tipo == tfBolaFijadoRadio ? radio > 0 : !soloInicio;
}

void DibujaFiguraConservada(TBitmap32& s, const TFiguraConservada& f, const TBitmap32* mapa)
{
    const TContexto contexto = ContextoDeMetrica(f.metrica, f.color, &s);
    // The order of DibujaEscena: the figure, its halo, then the markers over it.
    std::vector<TColor32> antes;
    // HaloSobreMapa finds the figure by comparing with this copy, so it must be taken before the
    // drawing, and the markers must wait until after the halo or they would count as figure.
    if (mapa) antes.assign(std::as_const(s).Bits(), std::as_const(s).Bits() + TBitmap32::Ancho * TBitmap32::Alto);
    CatalogoMetricas[f.metrica].dibuja(contexto, f.inicial, f.final, f.tipo, f.radio);
    if (mapa) HaloSobreMapa(s, antes.data(), *mapa, f.color);
    MarcaPunto(s, f.inicial);
    if (f.tipo != tfBolaFijadoRadio) MarcaPunto(s, f.final);
}

void DibujaFigurasConservadas(TBitmap32& s, const std::vector<TFiguraConservada>& figuras, const TBitmap32* mapa)
{
    // Each figure's copy of the surface already holds the earlier ones, so its halo skips their
    // pixels where they differ from the map.
    for (const TFiguraConservada& f : figuras) DibujaFiguraConservada(s, f, mapa);
}

std::string RotuloFigura(const TFiguraConservada& f, TIdioma idioma)
{
    switch (f.tipo) {
    case tfBolaCentroPunto:
    case tfBolaFijadoRadio:
        return Traduce(idioma, "Textos", eleyendabola) + FormatoLectura(f.radio);
    case tfSegmento:
        return Traduce(idioma, "Textos", eleyendasegmento);
    case tfLinea:
        return Traduce(idioma, "Textos", eleyendalinea);
    }
    return {};
}
