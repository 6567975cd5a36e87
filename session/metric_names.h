// The tooltip of each metric's menu item (texts/metric_names.h): its other
// names and what it measures, for every front end to show.
#pragma once

#include <string>

#include "plane/types.h"
#include "session/idioma.h"

// The Spanish source, marked in the context "Textos"; "" for a value off
// the enumeration.
const char* PistaDeMetrica(TMetrica metrica);
// The same in idioma.
std::string PistaDeMetrica(TMetrica metrica, TIdioma idioma);
