/*
 * Looks up a metric's tooltip source in the catalogue, then translates it, skipping Traduce when
 * that source is empty.
 */
#include "session/metric_names.h"

#include "session/catalogue.h"

const char* PistaDeMetrica(TMetrica metrica)
{
    const int m = static_cast<int>(metrica);
    return m >= 0 && m < NumeroDeMetricas ? CatalogoMetricas[m].pista : "";
}

std::string PistaDeMetrica(TMetrica metrica, TIdioma idioma)
{
    const char* fuente = PistaDeMetrica(metrica);
    return *fuente ? Traduce(idioma, "Textos", fuente) : std::string();
}
