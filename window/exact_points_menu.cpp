// "Puntos exactos..." in the "Imagen" menu of the main window.
#include <QAction>
#include <QMenu>

#include "texts/menus.h"
#include "window/exact_points_dialog.h"
#include "window/main_window.h"
#include "window/translators.h"

void TVentanaPrincipal::CreaPuntosExactos()
{
    itemPuntosExactos_ = imagen_->addAction(QString());
    Rotula([this] { itemPuntosExactos_->setText(TextoMenu(eitempuntosexactos)); });
    itemPuntosExactos_->setObjectName("PuntosExactos1");
    itemPuntosExactos_->setShortcut(QKeySequence(atajopuntosexactos));
    connect(itemPuntosExactos_, &QAction::triggered, this, [this] { AbrePuntosExactos(); });
}

void TVentanaPrincipal::AbrePuntosExactos()
{
    // Made at the first opening and kept, which is how the typed texts last from one opening to
    // the next.
    if (!puntosExactos_)
        puntosExactos_ = new TDialogoPuntosExactos(this, sesion_, [this](TPoint p, TPoint q) { return ArrastraEntre(p, q); });
    puntosExactos_->Prepara();
    // Shows the dialog and returns at once; the drag comes later, through the function given
    // above.
    puntosExactos_->open();
}

// The returned reason goes back to the dialog, which takes an empty one as done and closes.
std::string TVentanaPrincipal::ArrastraEntre(TPoint p, TPoint q)
{
    const TResultadoComando r = sesion_.Ejecuta(TComando::Arrastre(p, q));
    if (r.rechazado) Pita();
    return r.motivo;
}
