// The names a save proposes for a picture and a sheet, in the user's
// language: "taxi-segmento.png" and "hoja-segmento.png" in Spanish, from
// the command line's names of the metric and the figure kind, and
// "taxicab-segment.png" and "metrics-sheet-segment.png" in English. The
// command line keeps its Spanish names in every language.
#pragma once

#include <string>

#include "plane/types.h"
#include "session/idioma.h"

struct TDescriptorFigura;

// For a kind of the program's catalogue, or for the kind's descriptor.
std::string NombreFicheroImagen(TMetrica metrica, TTipoFigura tipo, TIdioma idioma);
std::string NombreFicheroHoja(TTipoFigura tipo, TIdioma idioma);
std::string NombreFicheroImagen(TMetrica metrica, const TDescriptorFigura& figura, TIdioma idioma);
std::string NombreFicheroHoja(const TDescriptorFigura& figura, TIdioma idioma);

// A lesson's file: its title in lower-case letters and digits, the rest as
// single hyphens, accents dropped ("Bolas del taxi" -> "bolas-del-taxi.zelvano",
// at most 60 characters before .zelvano, cut at a word's end where one lies
// within them); without a title that leaves
// anything, the picture's name ("taxi-bola.zelvano").
std::string NombreFicheroLeccion(const std::string& titulo, TMetrica metrica, const TDescriptorFigura& figura, TIdioma idioma);
