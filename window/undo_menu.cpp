// "Deshacer" and "Rehacer" in the "Imagen" menu: the session's undo history,
// through the actions Qt makes for an undo stack, which follow it by
// themselves (enabled only when there is a step to undo or redo, and
// naming it: "Deshacer conservar figura").
//
// Their shortcuts are window-wide, but a focused text field that takes the
// same keys for its own typing (the radius field) overrides them: there
// Ctrl+Z undoes the typing, and the menu items still undo the picture.
#include <QAction>
#include <QKeySequence>
#include <QMenu>
#include <QUndoStack>

#include "texts/recursoscadenas.h"
#include "texts/menus.h"
#include "window/main_window.h"

void TVentanaPrincipal::CreaDeshacer()
{
    QUndoStack& historia = sesion_.Historia();
    deshacer_ = historia.createUndoAction(this, QString::fromUtf8(edeshacer));
    deshacer_->setObjectName("Deshacer1");
    deshacer_->setShortcut(QKeySequence(atajodeshacer));
    rehacer_ = historia.createRedoAction(this, QString::fromUtf8(erehacer));
    rehacer_->setObjectName("Rehacer1");
    rehacer_->setShortcuts({QKeySequence(atajorehacer), QKeySequence(atajorehacer2)});
    imagen_->addAction(deshacer_);
    imagen_->addAction(rehacer_);
}
