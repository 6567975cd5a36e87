/*
 * Builds proposed file names for pictures, sheets and lessons. The overloads that take a figure
 * kind look up its descriptor and pass it on to those that take one, and a lesson whose title
 * leaves no usable letter or digit borrows the picture's name.
 */
#include "session/file_names.h"

#include <QString>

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
    // The index is checked because a value cast from outside the table would read past
    // CatalogoMetricas; such a value gets a fixed name instead.
    const std::string nombre = m < 0 || m >= NumeroDeMetricas ? "zelvano"
                               : idioma == idIngles           ? CatalogoMetricas[m].nombreIngles
                                                              : CatalogoMetricas[m].nombre;
    return nombre + "-" + Figura(figura, idioma) + ".png";
}

std::string NombreFicheroHoja(const TDescriptorFigura& figura, TIdioma idioma)
{
    return (idioma == idIngles ? "metrics-sheet-" : "hoja-") + Figura(figura, idioma) + ".png";
}

std::string NombreFicheroLeccion(const std::string& titulo, TMetrica metrica, const TDescriptorFigura& figura, TIdioma idioma)
{
    // Decomposed, the accents are marks of their own, which are dropped.
    const QString letras = QString::fromStdString(titulo).normalized(QString::NormalizationForm_KD).toLower();
    std::string nombre;
    for (const QChar c : letras) {
        if (c.isMark()) continue;
        // toLatin1 gives 0 for a character outside Latin-1, which then counts as a separator like
        // a space or a comma.
        const char a = c.toLatin1();
        const bool buena = (a >= 'a' && a <= 'z') || (a >= '0' && a <= '9');
        if (buena)
            nombre += a;
        else if (!nombre.empty() && nombre.back() != '-')
            nombre += '-';
    }
    // Cut at a word's end when one lies within the 60 characters.
    constexpr std::size_t kMaximo = 60;
    if (nombre.size() > kMaximo) {
        // With hyphens at 55 and 63 the name is cut to 55; with one exactly at 60 the word before
        // it fits whole and all 60 characters stay.
        const std::size_t guion = nombre.rfind('-', kMaximo);
        nombre.resize(nombre[kMaximo] == '-' ? kMaximo : guion != std::string::npos ? guion : kMaximo);
    }
    while (!nombre.empty() && nombre.back() == '-') nombre.pop_back();
    if (nombre.empty()) {
        nombre = NombreFicheroImagen(metrica, figura, idioma);
        // NombreFicheroImagen ends its names in these four characters, so "taxi-bola.png" leaves
        // "taxi-bola".
        nombre.resize(nombre.size() - 4);  // ".png"
    }
    return nombre + ".zelvano";
}
