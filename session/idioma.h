// The languages the program speaks and the translation of its texts.
//
// Every text a user sees is written in Spanish in the sources, the source
// language, and marked for Qt's translation tools (QT_TRANSLATE_NOOP with a
// context, or tr()). A translation is a file translations/zelvano_xx.ts,
// built into the programs; English is the only one so far.
//
// The language is a choice of each caller, not of the process: a session
// holds its own (TSesion::PonIdioma), so sessions in different languages
// live side by side. The translators are loaded once, on first use, and
// never change after that, so Traduce may be called from any thread.
// Spanish is the source itself: nothing is looked up, and every text stays
// byte for byte as written.
#pragma once

#include <QString>
#include <initializer_list>
#include <optional>
#include <string>
#include <string_view>

enum TIdioma { idEspanol, idIngles };
inline constexpr int NumeroDeIdiomas = 2;

// "es" or "en": the language's code, which names its translation files and
// the command line's --idioma values.
const char* CodigoIdioma(TIdioma idioma);
// The language of a code ("es", "en"), or nullopt.
std::optional<TIdioma> IdiomaDeCodigo(std::string_view codigo);

// The language the environment asks for: the first of LANGUAGE, LC_ALL,
// LC_MESSAGES and LANG that is set and not empty decides (for LANGUAGE, the
// first entry of its list): English when it names English ("en",
// "en_GB.UTF-8"), Spanish for anything else, and when none is set.
TIdioma IdiomaDelEntorno();
// The same rule on one value of such a variable.
TIdioma IdiomaDeLocale(std::string_view valor);

// The text fuente of context contexto (both as marked in the sources) in
// idioma, UTF-8: fuente itself in Spanish, and wherever a translation lacks it.
std::string Traduce(TIdioma idioma, const char* contexto, const char* fuente);
QString TraduceQ(TIdioma idioma, const char* contexto, const char* fuente);

// plantilla with %1, %2, ... replaced by the values in order, as QString::arg
// does for a translated message whose words move around its values.
std::string Rellena(std::string_view plantilla, std::initializer_list<std::string_view> valores);
