// The "Imagen" menu's figure colours: one colour chosen in Qt's colour
// dialog, random colours (the default) or the fixed sequence, as one
// exclusive choice kept between runs. The session does the choosing.
#include <QAction>
#include <QActionGroup>
#include <QColorDialog>
#include <QIcon>
#include <QMenu>
#include <QPixmap>
#include <QSettings>

#include "session/view.h"
#include "texts/menus.h"
#include "window/main_window.h"
#include "window/translators.h"

namespace {

// Kept in ~/.config/Zelvano/Zelvano.conf with the other choices of "Imagen".
constexpr char kOrganizacion[] = "Zelvano";
constexpr char kClaveModo[] = "Imagen/colores";          // "aleatorio", "fijos" or "elegido"
constexpr char kClaveElegido[] = "Imagen/colorElegido";  // "#rrggbb"

}  // namespace

void TVentanaPrincipal::CreaMenuColores()
{
    PideColor = [this](const QColor& actual) { return QColorDialog::getColor(actual, this, TextoMenu(etitulocolorfigura)); };

    auto* grupo = new QActionGroup(this);
    grupo->setExclusive(true);
    auto item = [&](const char* nombre, const char* titulo) {
        QAction* a = imagen_->addAction(QString());
        a->setObjectName(nombre);
        Rotula([a, titulo] { a->setText(TextoMenu(titulo)); });
        a->setCheckable(true);
        grupo->addAction(a);
        return a;
    };
    colorFigura_ = item("ColorDeFigura1", eitemcolorfigura);
    aleatorio_ = item("Aleatorio1", eitemaleatorio);
    coloresFijos_ = item("ColoresFijos1", eitemcoloresfijos);
    connect(colorFigura_, &QAction::triggered, this, [this] { EligeColorFigura(); });
    connect(aleatorio_, &QAction::triggered, this, [this] {
        sesion_.Ejecuta(TComando::Colores(mcAleatorio));
        GuardaColores();
    });
    connect(coloresFijos_, &QAction::triggered, this, [this] {
        sesion_.Ejecuta(TComando::Colores(mcFijos));
        GuardaColores();
    });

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
    MuestraColores();
}

void TVentanaPrincipal::EligeColorFigura()
{
    const QColor c = PideColor(QColor::fromRgb(sesion_.ColorElegido()));
    if (c.isValid()) {
        sesion_.Ejecuta(TComando::Colores(mcElegido, c.rgb()));
        GuardaColores();
    }
    MuestraColores();  // cancelled: the check goes back where it was
}

void TVentanaPrincipal::MuestraColores()
{
    const TVistaMenus v = VistaDeMenus(sesion_);
    colorFigura_->setChecked(v.modoColor == mcElegido);
    aleatorio_->setChecked(v.modoColor == mcAleatorio);
    coloresFijos_->setChecked(v.modoColor == mcFijos);
    // The chosen colour as a swatch beside its item.
    QPixmap muestra(16, 16);
    muestra.fill(QColor::fromRgb(v.colorElegido));
    colorFigura_->setIcon(QIcon(muestra));
}

void TVentanaPrincipal::GuardaColores() const
{
    QSettings ajustes(kOrganizacion, "Zelvano");
    ajustes.setValue(kClaveModo, NombreModoColor(sesion_.ModoColor()));
    ajustes.setValue(kClaveElegido, QColor::fromRgb(sesion_.ColorElegido()).name());
}
