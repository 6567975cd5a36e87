// "Deshacer" and "Rehacer" in the "Imagen" menu: the session's undo history,
// enabled only when there is a step to undo or redo, and naming it:
// "Deshacer conservar figura". They follow the session's history after every
// change it tells, and the window's language too.
//
// Their shortcuts are window-wide, but a focused text field that takes the
// same keys for its own typing (the radius field) overrides them: there
// Ctrl+Z undoes the typing, and the menu items still undo the picture.
#include <QAction>
#include <QKeySequence>
#include <QMenu>

#include "texts/menus.h"
#include "session/view.h"
#include "window/main_window.h"

void TVentanaPrincipal::CreaDeshacer()
{
    deshacer_ = new QAction(this);
    deshacer_->setObjectName("Deshacer1");
    deshacer_->setShortcut(QKeySequence(atajodeshacer));
    rehacer_ = new QAction(this);
    rehacer_->setObjectName("Rehacer1");
    rehacer_->setShortcuts({QKeySequence(atajorehacer), QKeySequence(atajorehacer2)});
    connect(deshacer_, &QAction::triggered, this, [this] { sesion_.Ejecuta(TComando::Deshacer()); });
    connect(rehacer_, &QAction::triggered, this, [this] { sesion_.Ejecuta(TComando::Rehacer()); });
    ActualizaDeshacer();
    imagen_->addAction(deshacer_);
    imagen_->addAction(rehacer_);
}

void TVentanaPrincipal::ActualizaDeshacer()
{
    const TVistaMenus v = VistaDeMenus(sesion_);
    deshacer_->setText(QString::fromStdString(v.deshacer));
    deshacer_->setEnabled(v.puedeDeshacer);
    rehacer_->setText(QString::fromStdString(v.rehacer));
    rehacer_->setEnabled(v.puedeRehacer);
}
