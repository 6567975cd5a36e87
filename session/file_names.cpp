#include "session/file_names.h"

#include "session/catalogue.h"

namespace {

// The English name of each figure kind: lower case, words joined by
// hyphens, like the metrics' (TDescriptorMetrica::nombreIngles).
const char* FiguraEnIngles(TTipoFigura tipo)
{
    switch (tipo) {
    case tfBolaFijadoRadio: return "fixed-radius-ball";
    case tfBolaCentroPunto: return "ball-through-point";
    case tfSegmento: return "segment";
    case tfLinea: return "line";
    }
    return "figure";
}

std::string Figura(TTipoFigura tipo, TIdioma idioma)
{
    return idioma == idIngles ? FiguraEnIngles(tipo) : EntradaFigura(tipo).nombre;
}

}  // namespace

std::string NombreFicheroImagen(TMetrica metrica, TTipoFigura tipo, TIdioma idioma)
{
    const int m = static_cast<int>(metrica);
    const std::string nombre = m < 0 || m >= NumeroDeMetricas ? "zelvano"
                               : idioma == idIngles           ? CatalogoMetricas[m].nombreIngles
                                                              : CatalogoMetricas[m].nombre;
    return nombre + "-" + Figura(tipo, idioma) + ".png";
}

std::string NombreFicheroHoja(TTipoFigura tipo, TIdioma idioma)
{
    return (idioma == idIngles ? "metrics-sheet-" : "hoja-") + Figura(tipo, idioma) + ".png";
}
