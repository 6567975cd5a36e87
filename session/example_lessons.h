// The example lessons installed with the program: their names, their titles
// in each language, and where their files are.
//
//   LeccionesDeEjemplo()   the catalogue, in menu order
//   TituloEjemplo          a lesson's title in a language (the menu's caption)
//   CarpetaEjemplos        the folder the files are in, "" when none is found
//   LeeEjemplo             a lesson's file bytes in a language
//
// Each lesson is two files in one folder, NAME.es.zelvano and
// NAME.en.zelvano, the same picture with its title and notes in Spanish and
// in English. The folder is looked for, in order: $ZELVANO_LECCIONES; the
// folder "lecciones" beside the program (the build tree); the install
// prefix's share/zelvano/lecciones beside the program's bin/. A name is
// only ever one of the catalogue's, never a path: a caller that takes a
// name from outside (the page) checks it with IndiceEjemplo.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "session/idioma.h"

struct TLeccionEjemplo {
    const char* nombre;  // the files' base name: [a-z0-9-]
    const char* titulo;  // Spanish source, context "Lecciones"
};

const std::vector<TLeccionEjemplo>& LeccionesDeEjemplo();
// The position of the lesson named nombre in the catalogue, or nullopt.
std::optional<int> IndiceEjemplo(std::string_view nombre);
std::string TituloEjemplo(int n, TIdioma idioma);
// "NAME.es.zelvano".
std::string ArchivoEjemplo(int n, TIdioma idioma);
std::string CarpetaEjemplos();
// The bytes of lesson n in idioma: true, or false with a one-line message
// in idioma (no folder found, the file unreadable or too large).
bool LeeEjemplo(int n, TIdioma idioma, std::string& bytes, std::string& motivo);
