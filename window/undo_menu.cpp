// "Deshacer" and "Rehacer" in the "Imagen" menu: the session's undo history,
// enabled only when there is a step to undo or redo, and naming it:
// "Deshacer conservar figura". They follow the session's history after every
// change it tells, and the window's language too.
//
// Their shortcuts are window-wide, but a focused text field that takes the
// same keys for its own typing (the radius field) overrides them: there
// Ctrl+Z undoes the typing, and the menu items still undo the picture.
#include <QAction>
#include <QCoreApplication>
#include <QKeySequence>
#include <QMenu>

#include "texts/recursoscadenas.h"
#include "texts/menus.h"
#include "window/main_window.h"

void TVentanaPrincipal::CreaDeshacer()
{
    deshacer_ = new QAction(this);
    deshacer_->setObjectName("Deshacer1");
    deshacer_->setShortcut(QKeySequence(atajodeshacer));
    rehacer_ = new QAction(this);
    rehacer_->setObjectName("Rehacer1");
    rehacer_->setShortcuts({QKeySequence(atajorehacer), QKeySequence(atajorehacer2)});
    connect(deshacer_, &QAction::triggered, this, [this] { sesion_.Deshaz(); });
    connect(rehacer_, &QAction::triggered, this, [this] { sesion_.Rehaz(); });
    ActualizaDeshacer();
    imagen_->addAction(deshacer_);
    imagen_->addAction(rehacer_);
}

void TVentanaPrincipal::ActualizaDeshacer()
{
    const THistoria& historia = sesion_.Historia();
    // The item's word, then the step's name when there is one.
    const auto texto = [](const char* palabra, const std::string& paso) {
        QString t = QCoreApplication::translate("Textos", palabra);
        if (!paso.empty()) t += u' ' + QString::fromStdString(paso);
        return t;
    };
    deshacer_->setText(texto(edeshacer, historia.TextoDeshacer()));
    deshacer_->setEnabled(historia.PuedeDeshacer());
    rehacer_->setText(texto(erehacer, historia.TextoRehacer()));
    rehacer_->setEnabled(historia.PuedeRehacer());
}
