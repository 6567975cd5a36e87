// The application-wide language of the windows: Qt's translators installed
// for it, and the choice remembered between runs.
//
// The windows' own texts are tr() of their Spanish sources, and the
// session's texts (the information box) follow the session's language
// (session/idioma.h); this installs, for the language chosen, the program's
// translation and Qt's own (qtbase_xx from the system's translations), so
// that the menus, the dialogs and the text fields' context menus all speak it.
// Installing sends every widget a LanguageChange event.
#pragma once

#include "session/idioma.h"

// Also makes the language's locale the default one (QLocale()), which Qt
// follows for the names of file types and the dialogs' numbers.
void InstalaTraductores(TIdioma idioma);

// Qt's own file dialog writes the files' dates as the system's locale does;
// this has dialogo (a non-native one) write them in the default locale's,
// the language chosen.
class QFileDialog;
void FechasEnIdioma(QFileDialog& dialogo);

// The language last chosen in General > Idioma, or, when none was,
// the environment's (IdiomaDelEntorno).
TIdioma IdiomaPreferido();
void GuardaIdioma(TIdioma idioma);

// A caption of texts/menus.h (marked in the context "Menus") in the
// windows' language.
QString TextoMenu(const char* fuente);
