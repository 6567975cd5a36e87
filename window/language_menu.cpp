// "Idioma" in the "General" menu: Español or English, each named in its own
// language so that either can be found whatever the window speaks. The
// choice is the session's language and the application's translators, and
// is remembered for the next run.
#include <QAction>
#include <QActionGroup>
#include <QMenu>

#include "window/main_window.h"
#include "window/translators.h"

void TVentanaPrincipal::CreaMenuIdioma(QMenu* general)
{
    QMenu* idioma = general->addMenu(QString());
    idioma->setObjectName("Idioma1");
    Rotula([idioma] { idioma->setTitle(tr("Idioma")); });
    auto* grupo = new QActionGroup(this);
    // Each language's own name for itself: these two are never translated.
    const struct {
        TIdioma idioma;
        const char* item;
        const char* titulo;
    } idiomas[] = {{idEspanol, "Espanol1", "Español"}, {idIngles, "English1", "English"}};
    for (const auto& i : idiomas) {
        QAction* a = idioma->addAction(QString::fromUtf8(i.titulo));
        a->setObjectName(i.item);
        a->setCheckable(true);
        a->setChecked(i.idioma == sesion_.Idioma());
        grupo->addAction(a);
        connect(a, &QAction::triggered, this, [this, i = i.idioma] {
            PonIdioma(i);
            GuardaIdioma(i);
        });
        itemsIdioma_[i.idioma] = a;
    }
}

void TVentanaPrincipal::PonIdioma(TIdioma idioma)
{
    InstalaTraductores(idioma);
    sesion_.Ejecuta(TComando::Idioma(idioma));
    itemsIdioma_[idioma]->setChecked(true);
    Retraduce();
}
