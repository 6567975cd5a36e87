// The system's reason for a failed call (an errno value) in the user's
// language, whatever the process's locale: the C library translates its
// messages only under a locale of that language, which a machine may not
// have installed (or not have chosen: a Spanish window on an English
// desktop). The reasons a save meets are the program's own texts, marked in
// the context "Sistema" in the C library's Spanish words and translated like
// every other text; any other reason is the C library's (strerror).
#pragma once

#include <string>

#include "session/idioma.h"

std::string RazonDelSistema(int error, TIdioma idioma);
