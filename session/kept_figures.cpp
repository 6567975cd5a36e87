/*
 * Redraws stored figures on a bitmap, each from its own record and not from what the session has
 * chosen now. The list is drawn in order, so later figures lie over earlier ones. The catalogue
 * entry for a record's kind decides the shape, the markers over it and whether the legend text
 * ends in the radius.
 */
#include "session/kept_figures.h"

#include <utility>

#include "plane/marker.h"
#include "plane/surface.h"
#include "session/catalogue.h"
#include "session/map_halo.h"
#include "session/readouts.h"
#include "texts/recursoscadenas.h"

bool RedibujoConFigura(const TDescriptorFigura& figura, double radio, bool soloInicio, bool conSitios)
{
    switch (figura.puntos) {
    case TPuntosFigura::Centro: return radio > 0;
    case TPuntosFigura::Sitios: return conSitios;
    case TPuntosFigura::Dos: break;
    }
    // Two-point kinds alone get here: at the press there is no second point yet, so nothing but
    // markers is due.
    return !soloInicio;
}

void DibujaFiguraConservada(TBitmap32& s, const TFiguraConservada& f, const TBitmap32* mapa,
                            const TCatalogoFiguras& figuras)
{
    const TDescriptorFigura& figura = figuras.De(f.tipo);
    const TContexto contexto = ContextoDeMetrica(f.metrica, f.color, &s);
    // The order of DibujaEscena: the figure, its halo, then the markers over it.
    std::vector<TColor32> antes;
    // The halo compares against the pixels as they were before this figure, so the copy must
    // precede DibujaFigura. Without a map nothing is copied.
    if (mapa) antes.assign(std::as_const(s).Bits(), std::as_const(s).Bits() + TBitmap32::Ancho * TBitmap32::Alto);
    const TDescriptorMetrica& metrica = CatalogoMetricas[f.metrica];
    DibujaFigura(contexto, metrica, figura, f.inicial, f.final, f.radio, metrica.dibuja, f.sitios);
    if (mapa) HaloSobreMapa(s, antes.data(), *mapa, f.color);
    if (figura.puntos == TPuntosFigura::Sitios) {
        for (TPoint sitio : f.sitios) MarcaPunto(s, sitio);
        return;
    }
    MarcaPunto(s, f.inicial);
    if (figura.puntos == TPuntosFigura::Dos) MarcaPunto(s, f.final);
}

void DibujaFigurasConservadas(TBitmap32& s, const std::vector<TFiguraConservada>& figuras, const TBitmap32* mapa,
                              const TCatalogoFiguras& catalogo)
{
    for (const TFiguraConservada& f : figuras) DibujaFiguraConservada(s, f, mapa, catalogo);
}

std::string RotuloFigura(const TFiguraConservada& f, TIdioma idioma, const TCatalogoFiguras& figuras)
{
    const TDescriptorFigura& figura = figuras.De(f.tipo);
    std::string r = Traduce(idioma, "Textos", figura.rotulo);
    if (figura.rotuloConRadio) r += FormatoLectura(f.radio);
    return r;
}
