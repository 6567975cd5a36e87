// "Cuadrícula" in the "Imagen" menu: the grid of whole units with numbered
// ticks under the figures; the session draws it into its background.
#include <QAction>
#include <QMenu>

#include "texts/menus.h"
#include "window/main_window.h"
#include "window/translators.h"

void TVentanaPrincipal::CreaCuadricula()
{
    itemCuadricula_ = imagen_->addAction(QString());
    Rotula([this] { itemCuadricula_->setText(TextoMenu(eitemcuadricula)); });
    itemCuadricula_->setObjectName("Cuadricula1");
    itemCuadricula_->setCheckable(true);
    itemCuadricula_->setChecked(sesion_.Cuadricula());
    connect(itemCuadricula_, &QAction::triggered, this, [this](bool si) { sesion_.Ejecuta(TComando::Cuadricula(si)); });
}
