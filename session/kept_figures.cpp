#include "session/kept_figures.h"

#include "plane/marker.h"
#include "session/catalogue.h"
#include "session/readouts.h"
#include "texts/recursoscadenas.h"

bool RedibujoConFigura(TTipoFigura tipo, double radio, bool soloInicio)
{
    return tipo == tfBolaFijadoRadio ? radio > 0 : !soloInicio;
}

void DibujaFiguraConservada(TBitmap32& s, const TFiguraConservada& f)
{
    const TContexto contexto = ContextoDeMetrica(f.metrica, f.color, &s);
    // The order of DibujaEscena: the figure, then the markers over it.
    CatalogoMetricas[f.metrica].dibuja(contexto, f.inicial, f.final, f.tipo, f.radio);
    MarcaPunto(s, f.inicial);
    if (f.tipo != tfBolaFijadoRadio) MarcaPunto(s, f.final);
}

void DibujaFigurasConservadas(TBitmap32& s, const std::vector<TFiguraConservada>& figuras)
{
    for (const TFiguraConservada& f : figuras) DibujaFiguraConservada(s, f);
}

std::string RotuloFigura(const TFiguraConservada& f)
{
    switch (f.tipo) {
    case tfBolaCentroPunto:
    case tfBolaFijadoRadio:
        return eleyendabola + FormatoLectura(f.radio);
    case tfSegmento:
        return eleyendasegmento;
    case tfLinea:
        return eleyendalinea;
    }
    return {};
}
