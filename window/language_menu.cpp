// General > Idioma: Español or English (each named in its own language in
// the menu model, so that either can be found whatever the window speaks).
// The choice is the session's language and the application's translators,
// and is remembered for the next run.
#include <QAction>

#include "window/main_window.h"
#include "window/translators.h"

void TVentanaPrincipal::PonIdioma(TIdioma idioma)
{
    InstalaTraductores(idioma);
    sesion_.Ejecuta(TComando::Idioma(idioma));
    itemsIdioma_[idioma]->setChecked(true);
    Retraduce();
}
