#include "session/file_names.h"

#include "session/catalogue.h"

namespace {

std::string Figura(const TDescriptorFigura& figura, TIdioma idioma)
{
    return idioma == idIngles ? figura.nombreIngles : figura.nombre;
}

}  // namespace

std::string NombreFicheroImagen(TMetrica metrica, TTipoFigura tipo, TIdioma idioma)
{
    return NombreFicheroImagen(metrica, EntradaFigura(tipo), idioma);
}

std::string NombreFicheroHoja(TTipoFigura tipo, TIdioma idioma) { return NombreFicheroHoja(EntradaFigura(tipo), idioma); }

std::string NombreFicheroImagen(TMetrica metrica, const TDescriptorFigura& figura, TIdioma idioma)
{
    const int m = static_cast<int>(metrica);
    const std::string nombre = m < 0 || m >= NumeroDeMetricas ? "zelvano"
                               : idioma == idIngles           ? CatalogoMetricas[m].nombreIngles
                                                              : CatalogoMetricas[m].nombre;
    return nombre + "-" + Figura(figura, idioma) + ".png";
}

std::string NombreFicheroHoja(const TDescriptorFigura& figura, TIdioma idioma)
{
    return (idioma == idIngles ? "metrics-sheet-" : "hoja-") + Figura(figura, idioma) + ".png";
}
