// The names a save proposes for a picture and a sheet, in the user's
// language: "taxi-segmento.png" and "hoja-segmento.png" in Spanish, from
// the command line's names of the metric and the figure kind, and
// "taxicab-segment.png" and "metrics-sheet-segment.png" in English. The
// command line keeps its Spanish names in every language.
#pragma once

#include <string>

#include "plane/types.h"
#include "session/idioma.h"

std::string NombreFicheroImagen(TMetrica metrica, TTipoFigura tipo, TIdioma idioma);
std::string NombreFicheroHoja(TTipoFigura tipo, TIdioma idioma);
