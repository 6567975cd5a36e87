// The "Imagen" menu's figure colours: one colour chosen in Qt's colour
// dialog, random colours (the default) or the fixed sequence, as one
// exclusive choice kept between runs. The session does the choosing.
#include <QColorDialog>
#include <QSettings>

#include "texts/menus.h"
#include "window/main_window.h"
#include "window/translators.h"

namespace {

// Kept in ~/.config/Zelvano/Zelvano.conf with the other choices of "Imagen".
constexpr char kOrganizacion[] = "Zelvano";
constexpr char kClaveModo[] = "Imagen/colores";          // "aleatorio", "fijos" or "elegido"
constexpr char kClaveElegido[] = "Imagen/colorElegido";  // "#rrggbb"

}  // namespace

void TVentanaPrincipal::RecuperaColores()
{
    PideColor = [this](const QColor& actual) { return QColorDialog::getColor(actual, this, TextoMenu(etitulocolorfigura)); };

    // The last choice; anything unreadable leaves the default.
    const QSettings ajustes(kOrganizacion, "Zelvano");
    const QColor elegido = QColor::fromString(ajustes.value(kClaveElegido).toString());
    const QString modo = ajustes.value(kClaveModo).toString();
    TModoColor m = mcAleatorio;
    if (modo == NombreModoColor(mcFijos))
        m = mcFijos;
    else if (modo == NombreModoColor(mcElegido) && elegido.isValid())
        m = mcElegido;
    sesion_.Ejecuta(elegido.isValid() ? TComando::Colores(m, elegido.rgb()) : TComando::Colores(m));
}

void TVentanaPrincipal::EligeModoColor(TModoColor modo)
{
    sesion_.Ejecuta(TComando::Colores(modo));
    GuardaColores();
}

void TVentanaPrincipal::EligeColorFigura()
{
    const QColor c = PideColor(QColor::fromRgb(sesion_.ColorElegido()));
    if (c.isValid()) {
        sesion_.Ejecuta(TComando::Colores(mcElegido, c.rgb()));
        GuardaColores();
    }
    MuestraMenus();  // cancelled: the check goes back where it was
}

void TVentanaPrincipal::GuardaColores() const
{
    QSettings ajustes(kOrganizacion, "Zelvano");
    ajustes.setValue(kClaveModo, NombreModoColor(sesion_.ModoColor()));
    ajustes.setValue(kClaveElegido, QColor::fromRgb(sesion_.ColorElegido()).name());
}
