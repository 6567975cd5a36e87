// The "Ver" menu: the surface shown at 2x and 3x by whole pixels, the
// pointer divided back to surface pixels, the repaint of changed zones at
// scale, the layout around a larger surface, the shortcuts and the scale
// remembered between runs.
#include <QAction>
#include <QApplication>
#include <QLineEdit>
#include <QMenu>
#include <QMouseEvent>
#include <QPaintEvent>
#include <QPlainTextEdit>
#include <QScreen>
#include <QSettings>
#include <QTest>
#include <gtest/gtest.h>

#include <map>
#include <memory>

#include "plane/frame.h"
#include "session/catalogue.h"
#include "session/surface_image.h"
#include "window/main_window.h"
#include "window/map_legend.h"
#include "window/paint_box.h"

namespace {

constexpr TColor32 kColor = 0xFF3366CCu;

// Every pixel of imagen in zona (in the paint box's pixels), read at
// desde + its position, is the surface's pixel under it at scale n.
::testing::AssertionResult BloquesDe(const QImage& imagen, QPoint desde, const QImage& superficie, int n,
                                     QRect zona)
{
    const QImage s = superficie.convertToFormat(QImage::Format_RGB32);
    const QImage r = imagen.convertToFormat(QImage::Format_RGB32);
    if (!r.rect().contains(zona.translated(desde)))
        return ::testing::AssertionFailure() << "image too small: " << r.width() << " x " << r.height();
    for (int y = zona.top(); y <= zona.bottom(); ++y)
        for (int x = zona.left(); x <= zona.right(); ++x) {
            const QRgb visto = r.pixel(desde.x() + x, desde.y() + y), debido = s.pixel(x / n, y / n);
            if (visto != debido)
                return ::testing::AssertionFailure()
                       << "screen pixel " << x << "," << y << " is " << QString::number(visto, 16).toStdString()
                       << ", not " << QString::number(debido, 16).toStdString();
        }
    return ::testing::AssertionSuccess();
}

struct AmpliacionTest : ::testing::Test {
    std::unique_ptr<TVentanaPrincipal> v;
    QSize pantalla{4000, 4000};  // the offscreen screen is small: the window is given room

    void SetUp() override { QSettings("Zelvano", "Zelvano").clear(); }
    void TearDown() override
    {
        v.reset();
        QSettings("Zelvano", "Zelvano").clear();
    }
    // A window as a new run opens it.
    void Abre()
    {
        v = std::make_unique<TVentanaPrincipal>();
        v->Sesion().EligeColor = [] { return kColor; };
        v->AreaDisponible = [this] { return QRect(QPoint(0, 0), pantalla); };
        v->show();
    }
    void Activa()
    {
        QApplication::setActiveWindow(v.get());  // window shortcuts need an active window
        ASSERT_TRUE(QTest::qWaitForWindowActive(v.get()));
    }
    TPaintBox32* Dibujo() const { return v->Dibujo(); }
    QImage Superficie() const { return ImagenDeSuperficie(v->Sesion().Superficie()); }

    // Mouse events at a position of the paint box's own (screen) pixels.
    void Evento(QEvent::Type tipo, QPointF local, Qt::MouseButton boton, Qt::MouseButtons botones)
    {
        QMouseEvent e(tipo, local, Dibujo()->mapToGlobal(local), boton, botones, Qt::NoModifier);
        QApplication::sendEvent(Dibujo(), &e);
    }
    void Pisa(QPointF p) { Evento(QEvent::MouseButtonPress, p, Qt::LeftButton, Qt::LeftButton); }
    void Mueve(QPointF p) { Evento(QEvent::MouseMove, p, Qt::NoButton, Qt::LeftButton); }
    void Suelta(QPointF p) { Evento(QEvent::MouseButtonRelease, p, Qt::LeftButton, {}); }
    void Arrastra(QPointF p, QPointF q)
    {
        Pisa(p);
        Mueve((p + q) / 2);
        Mueve(q);
        Suelta(q);
    }
    // Lets the window repaint what changed, as the event loop would.
    static void Repinta()
    {
        for (int i = 0; i < 3; ++i) QApplication::processEvents();
    }
};

TEST_F(AmpliacionTest, ElMenuVerConSusAmpliacionesYAtajos)
{
    Abre();
    const QMenu* ver = v->findChild<QMenu*>("Ver1");
    ASSERT_TRUE(ver);
    QStringList items;
    for (const QAction* a : ver->actions()) items << (a->isSeparator() ? "-" : a->text());
    EXPECT_EQ(items, (QStringList{"Ampliación 1x", "Ampliación 2x", "Ampliación 3x", "-", "Ampliar", "Reducir"}));
    EXPECT_EQ(v->ItemAmpliar()->shortcuts(), (QList<QKeySequence>{QKeySequence("Ctrl++"), QKeySequence("Ctrl+=")}));
    EXPECT_EQ(v->ItemReducir()->shortcut(), QKeySequence("Ctrl+-"));
    EXPECT_EQ(v->Ampliacion(), 1);

    // The items are exclusive; the shortcuts step through them from any box
    // and stop at the ends.
    v->ItemAmpliacion(3)->trigger();
    v->ItemAmpliacion(1)->trigger();
    Activa();
    v->Informacion()->setFocus();
    struct Paso { Qt::Key tecla; int ampliacion; };
    for (const Paso& p : {Paso{Qt::Key_Equal, 2}, Paso{Qt::Key_Plus, 3}, Paso{Qt::Key_Plus, 3},
                          Paso{Qt::Key_Minus, 2}, Paso{Qt::Key_Minus, 1}, Paso{Qt::Key_Minus, 1}}) {
        QTest::keyClick(QApplication::focusWidget(), p.tecla, Qt::ControlModifier);
        EXPECT_EQ(v->Ampliacion(), p.ampliacion);
        EXPECT_EQ(Dibujo()->size(), QSize(512, 512) * p.ampliacion);
        for (int n = 1; n <= TVentanaPrincipal::AmpliacionMaxima; ++n)
            EXPECT_EQ(v->ItemAmpliacion(n)->isChecked(), n == p.ampliacion) << n;
        EXPECT_EQ(v->ItemReducir()->isEnabled(), p.ampliacion > 1);
    }
}

TEST_F(AmpliacionTest, LaAmpliacionSeRecuerdaYLaQueNoCabeNoSeOfrece)
{
    Abre();
    v->ItemAmpliacion(3)->trigger();
    Abre();  // the next run
    EXPECT_EQ(v->Ampliacion(), 3);
    EXPECT_TRUE(v->ItemAmpliacion(3)->isChecked());

    // A smaller screen: 2x fits (1175 x 1149 and the menu bar), 3x does not.
    pantalla = QSize(1280, 1250);
    Abre();
    EXPECT_EQ(v->Ampliacion(), 2);
    EXPECT_TRUE(v->ItemAmpliacion(2)->isEnabled());
    EXPECT_FALSE(v->ItemAmpliacion(3)->isEnabled());
    EXPECT_EQ(v->ItemAmpliacion(3)->toolTip(), "No cabe en esta pantalla");
    EXPECT_TRUE(QRect(QPoint(0, 0), pantalla).contains(v->frameGeometry()));  // brought back onto the screen
    v->ItemAmpliar()->trigger();
    EXPECT_EQ(v->Ampliacion(), 2);
    EXPECT_FALSE(v->PonAmpliacion(3));
    EXPECT_FALSE(v->PonAmpliacion(0));
    EXPECT_EQ(Dibujo()->size(), QSize(1024, 1024));

    pantalla = QSize(4000, 4000);
    Abre();  // the choice was not forgotten on the small screen
    EXPECT_EQ(v->Ampliacion(), 3);

    v.reset();
    QSettings("Zelvano", "Zelvano").setValue("Ver/ampliacion", "7");
    Abre();  // a value that is no scale: 1x
    EXPECT_EQ(v->Ampliacion(), 1);
}

// What the screen shows is the surface, each pixel an n x n block: the whole
// paint box, a rectangle that cuts blocks, and what reached the window
// through the repaints of the changed zones alone.
TEST_F(AmpliacionTest, CadaPixelDeLaSuperficieEsUnBloqueEnLaPantalla)
{
    for (int n : {2, 3}) {
        SCOPED_TRACE(n);
        Abre();
        ASSERT_TRUE(v->PonAmpliacion(n));
        v->CambiaMetrica(v->ItemMetrica(mTaxi));  // axes, a diamond and crosses
        Repinta();
        Arrastra(QPointF(n * 100 + 1, n * 120 + 1), QPointF(n * 160 + 0.5, n * 90 + 0.5));
        Repinta();
        Arrastra(QPointF(n * 400, n * 430), QPointF(n * 470 + n - 1, n * 500 + n - 1));
        Repinta();
        const QImage superficie = Superficie();
        ASSERT_EQ(superficie.pixel(470, 500), QColor::fromRgb(0xFFFF0000u).rgb());  // the cross at the end
        const QRect todo(0, 0, 512 * n, 512 * n);
        EXPECT_TRUE(BloquesDe(Dibujo()->grab().toImage(), {}, superficie, n, todo));
        const QRect trozo(400 * n + 1, 430 * n - 1, 5 * n + 1, 4 * n - 1);
        EXPECT_TRUE(BloquesDe(Dibujo()->grab(trozo).toImage(), -trozo.topLeft(), superficie, n, trozo));
        const QImage ventana = v->screen()->grabWindow(v->winId()).toImage();
        EXPECT_TRUE(BloquesDe(ventana, Dibujo()->mapTo(v.get(), QPoint(0, 0)), superficie, n, todo));
    }
}

TEST_F(AmpliacionTest, ElPunteroVaAlPixelDeSuperficieQueLoContiene)
{
    Abre();
    struct Caso { int n; QPointF pantalla; TPoint pixel; };
    for (const Caso& c : {Caso{2, {2 * 100 + 1, 2 * 37 + 1}, {100, 37}}, Caso{2, {0, 0}, {0, 0}},
                          Caso{2, {201.99, 75.5}, {100, 37}}, Caso{2, {1023.5, 1023.5}, {511, 511}},
                          Caso{3, {3 * 7, 3 * 8 + 2.5}, {7, 8}}, Caso{3, {1535.9, 1535}, {511, 511}}}) {
        SCOPED_TRACE(c.n);
        ASSERT_TRUE(v->PonAmpliacion(c.n));
        Pisa(c.pantalla);
        EXPECT_EQ(v->Sesion().PuntoInicial(), c.pixel) << c.pantalla.x() << "," << c.pantalla.y();
        Suelta(c.pantalla);
    }

    // Off the surface, as at 1x: a position just left of or below it is no
    // pixel of it, and the drag keeps its last point.
    Pisa(QPointF(600, 600));
    Mueve(QPointF(900, 903));
    for (QPointF fuera : {QPointF(-1, 300), QPointF(-0.25, 300), QPointF(300, 1536), QPointF(1536, 0)}) {
        Mueve(fuera);
        EXPECT_EQ(v->Sesion().PuntoFinal(), (TPoint{300, 301})) << fuera.x() << "," << fuera.y();
    }
}

// The changed zones of the surface are repainted, scaled, and nothing else.
TEST_F(AmpliacionTest, LasZonasCambiadasSeRepintanAmpliadas)
{
    struct Pintado : QObject {
        QRegion region;
        bool eventFilter(QObject*, QEvent* e) override
        {
            if (e->type() == QEvent::Paint) region += static_cast<QPaintEvent*>(e)->region();
            return false;
        }
    } pintado;
    Abre();
    ASSERT_TRUE(v->PonAmpliacion(3));
    Repinta();
    Dibujo()->installEventFilter(&pintado);
    pintado.region = {};
    Dibujo()->ActualizaZona({TRect{10, 20, 13, 25}, TRect{40, 20, 41, 25}, TRect{5, 25, 6, 26}});
    Repinta();
    const QRegion esperada = QRegion(30, 60, 9, 15) + QRegion(120, 60, 3, 15) + QRegion(15, 75, 3, 3);
    EXPECT_EQ(pintado.region.intersected(esperada), esperada);
    EXPECT_TRUE(esperada.boundingRect().contains(pintado.region.boundingRect()));
}

TEST_F(AmpliacionTest, A2xLosControlesSiguenALaSuperficieSinSolaparse)
{
    Abre();
    v->ItemConservar()->trigger();
    Arrastra(QPointF(100, 100), QPointF(140, 120));  // a kept figure: its legend shows
    QWidget* cliente = v->centralWidget();
    std::map<QWidget*, QRect> a1x;
    for (QWidget* w : cliente->findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) a1x[w] = w->geometry();

    auto sinSolapes = [&] {
        for (auto [w, r] : a1x) {
            if (!w->isVisible()) continue;
            EXPECT_TRUE(cliente->rect().contains(w->geometry())) << w->objectName().toStdString();
            for (auto [otro, r1x] : a1x) {
                if (otro == w || !otro->isVisible() || r.intersects(r1x)) continue;  // Label1 and Label2 touch at 1x
                EXPECT_FALSE(w->geometry().intersects(otro->geometry()))
                    << w->objectName().toStdString() << " / " << otro->objectName().toStdString();
            }
        }
    };
    ASSERT_TRUE(v->PonAmpliacion(2));
    EXPECT_EQ(cliente->size(), QSize(663 + 512, 637 + 512));
    EXPECT_EQ(v->size(), v->sizeHint());  // the window grew with it
    EXPECT_EQ(Dibujo()->geometry(), QRect(0, 0, 1024, 1024));
    EXPECT_EQ(v->Coordenadas()->geometry(), a1x[v->Coordenadas()].translated(512, 0));
    EXPECT_EQ(v->RadioBola()->geometry(), a1x[v->RadioBola()].translated(512, 0));
    EXPECT_EQ(v->Informacion()->geometry(), QRect(8, 521 + 512, 653 + 512, 108));  // along the whole bottom
    EXPECT_EQ(cliente->findChild<QWidget*>("Label6")->geometry(), QRect(544 + 512, 500 + 512, 88, 17));
    sinSolapes();
    v->ItemMapa()->trigger();  // both legends
    ASSERT_TRUE(v->LeyendaMapa()->isVisible());
    sinSolapes();
    v->ItemMapa()->trigger();

    // Back at 1x everything is where it was, the window too.
    ASSERT_TRUE(v->PonAmpliacion(1));
    for (auto [w, r] : a1x) EXPECT_EQ(w->geometry(), r) << w->objectName().toStdString();
    EXPECT_EQ(cliente->size(), QSize(663, 637));
    EXPECT_EQ(v->size(), v->sizeHint());
}

}  // namespace
