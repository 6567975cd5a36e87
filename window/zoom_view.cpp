// The "Ver" menu of the main window: the surface shown larger, for a
// projector, at 1x, 2x or 3x by whole pixels, with the controls and the
// window laid out around it. A scale whose window would not fit the screen
// is refused: its item is disabled (and says why), and "Ampliar" beeps.
#include <QAction>
#include <QApplication>
#include <QLayout>
#include <QMenu>
#include <QMenuBar>
#include <QPlainTextEdit>
#include <QScreen>
#include <QSettings>
#include <algorithm>

#include "plane/frame.h"
#include "texts/menus.h"
#include "window/legend.h"
#include "window/main_window.h"
#include "window/map_legend.h"
#include "window/paint_box.h"
#include "window/translators.h"

namespace {

// The scale last chosen is kept between runs in ~/.config/Zelvano/Zelvano.conf.
constexpr char kOrganizacion[] = "Zelvano";
constexpr char kClaveAmpliacion[] = "Ver/ampliacion";

// The client area at 1x (the surface is at its top left corner).
constexpr int kAnchoCliente = 663, kAltoCliente = 637;

}  // namespace

void TVentanaPrincipal::PreparaAmpliacion()
{
    AreaDisponible = [this] {
        const QScreen* s = screen();
        return s ? s->availableGeometry() : QRect();  // no screen: nothing above 1x fits
    };

    // Where the controls sit at 1x, and which way each follows a larger
    // surface; the legends are placed by ColocaLeyendas.
    for (QWidget* w : centralWidget()->findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
        if (w == dibujo_ || w == leyenda_ || w == leyendaMapa_) continue;
        const bool abajo = w == informacion_ || w->objectName() == "Label6";  // the box and "Información"
        colocacion_.push_back({w, w->geometry(), w->geometry().left() >= LadoSuperficie, abajo});
    }
}

int TVentanaPrincipal::Ampliacion() const { return dibujo_->Ampliacion(); }

int TVentanaPrincipal::Crecimiento() const { return LadoSuperficie * (Ampliacion() - 1); }

bool TVentanaPrincipal::CabeAmpliacion(int n) const
{
    if (n < 1 || n > AmpliacionMaxima) return false;
    // The window's size now, with its frame once it has one, grown or shrunk
    // with the surface.
    const int d = LadoSuperficie * (n - Ampliacion());
    const QSize marco = frameGeometry().size() - geometry().size();
    const QSize tamano = sizeHint() + marco + QSize(d, d);
    const QSize area = AreaDisponible().size();
    return tamano.width() <= area.width() && tamano.height() <= area.height();
}

bool TVentanaPrincipal::PonAmpliacion(int n)
{
    if (n != Ampliacion()) {
        if (!CabeAmpliacion(n)) return false;
        dibujo_->PonAmpliacion(n);
        ColocaControles();
    }
    MuestraMenus();
    return true;
}

void TVentanaPrincipal::EligeAmpliacion(int n)
{
    if (!PonAmpliacion(n)) {
        QApplication::beep();
        MuestraMenus();  // the item clicked is unchecked again
        return;
    }
    QSettings(kOrganizacion, "Zelvano").setValue(kClaveAmpliacion, n);
}

void TVentanaPrincipal::ColocaControles()
{
    const int d = Crecimiento();
    centralWidget()->setFixedSize(kAnchoCliente + d, kAltoCliente + d);
    for (const TColocacion& c : colocacion_) {
        QRect r = c.base.translated(c.derecha ? d : 0, c.abajo ? d : 0);
        if (c.control == informacion_) r.setWidth(r.width() + d);  // it spans the bottom
        c.control->setGeometry(r);
    }
    ColocaLeyendas();

    // The window takes the size of its contents, and a window that grew past
    // the screen's edge comes back onto it.
    if (QLayout* l = layout()) l->activate();
    resize(sizeHint());
    if (!isVisible()) return;
    const QRect area = AreaDisponible();
    const QRect marco = frameGeometry();
    const QPoint esquina(std::max(area.left(), std::min(marco.left(), area.right() + 1 - marco.width())),
                         std::max(area.top(), std::min(marco.top(), area.bottom() + 1 - marco.height())));
    if (esquina != marco.topLeft()) move(esquina);
}

void TVentanaPrincipal::showEvent(QShowEvent* event)
{
    // The scale last chosen, or the largest below it that fits this screen;
    // a scale that does not fit is not forgotten, for the next run.
    if (!ampliacionRecuperada_) {
        ampliacionRecuperada_ = true;
        int n = QSettings(kOrganizacion, "Zelvano").value(kClaveAmpliacion, 1).toInt();
        if (n < 1 || n > AmpliacionMaxima) n = 1;
        while (n > 1 && !PonAmpliacion(n)) --n;
    }
    MuestraMenus();  // the screen is known now
    QMainWindow::showEvent(event);
}
