// The window's side of the undo history: "Deshacer" and "Rehacer" at the
// top of "Imagen", their shortcuts, their enabled state and names, and the
// radius field keeping Ctrl+Z for its own typing.
#include <QAction>
#include <QApplication>
#include <QLineEdit>
#include <QMenu>
#include <QMouseEvent>
#include <QTest>
#include <gtest/gtest.h>

#include <memory>

#include "plane/frame.h"
#include "texts/recursoscadenas.h"
#include "window/main_window.h"
#include "window/paint_box.h"

namespace {

struct DeshacerVentanaTest : ::testing::Test {
    std::unique_ptr<TVentanaPrincipal> v;

    void SetUp() override
    {
        v = std::make_unique<TVentanaPrincipal>();
        v->show();
        QApplication::setActiveWindow(v.get());  // window shortcuts need an active window
        ASSERT_TRUE(QTest::qWaitForWindowActive(v.get()));
    }
    void TearDown() override
    {
        v.reset();
    }

    void Evento(QEvent::Type tipo, int x, int y, Qt::MouseButton boton, Qt::MouseButtons botones)
    {
        const QPointF local(x + 0.5, y + 0.5);
        QMouseEvent e(tipo, local, v->Dibujo()->mapToGlobal(local), boton, botones, Qt::NoModifier);
        QApplication::sendEvent(v->Dibujo(), &e);
    }
    void Arrastra(int x1, int y1, int x2, int y2)
    {
        Evento(QEvent::MouseButtonPress, x1, y1, Qt::LeftButton, Qt::LeftButton);
        Evento(QEvent::MouseMove, x2, y2, Qt::NoButton, Qt::LeftButton);
        Evento(QEvent::MouseButtonRelease, x2, y2, Qt::LeftButton, {});
    }
    size_t Conservadas() const { return v->Sesion().FigurasConservadas().size(); }
    void Teclea(QWidget* foco, Qt::Key tecla, Qt::KeyboardModifiers mod)
    {
        foco->setFocus();
        ASSERT_TRUE(foco->hasFocus()) << foco->objectName().toStdString();
        QTest::keyClick(foco, tecla, mod);
    }
};

TEST_F(DeshacerVentanaTest, ItemsAlPrincipioDeImagenConSusAtajosYSuEstado)
{
    QAction* deshacer = v->ItemDeshacer();
    QAction* rehacer = v->ItemRehacer();
    const QList<QAction*> items = v->findChild<QMenu*>("Imagen1")->actions();
    ASSERT_GE(items.size(), 4);
    EXPECT_EQ(items[0], deshacer);
    EXPECT_EQ(items[1], rehacer);
    EXPECT_TRUE(items[2]->isSeparator());
    EXPECT_EQ(items[3]->objectName(), "GuardarImagen1");
    EXPECT_EQ(deshacer->objectName(), "Deshacer1");
    EXPECT_EQ(rehacer->objectName(), "Rehacer1");
    EXPECT_EQ(deshacer->shortcuts(), QList<QKeySequence>{QKeySequence("Ctrl+Z")});
    EXPECT_EQ(rehacer->shortcuts(), (QList<QKeySequence>{QKeySequence("Ctrl+Y"), QKeySequence("Ctrl+Shift+Z")}));

    // Nothing to undo or redo at the start.
    EXPECT_FALSE(deshacer->isEnabled());
    EXPECT_FALSE(rehacer->isEnabled());
    EXPECT_EQ(deshacer->text(), edeshacer);

    v->ItemConservar()->trigger();
    Arrastra(200, 200, 240, 200);
    ASSERT_EQ(Conservadas(), 1u);
    EXPECT_TRUE(deshacer->isEnabled());
    EXPECT_EQ(deshacer->text(), "Deshacer conservar figura");

    // Each shortcut from the surface; the window follows the session.
    Teclea(v->Dibujo(), Qt::Key_Z, Qt::ControlModifier);
    EXPECT_EQ(Conservadas(), 0u);
    EXPECT_FALSE(v->ItemBorrarFiguras()->isEnabled());
    EXPECT_TRUE(rehacer->isEnabled());
    EXPECT_EQ(rehacer->text(), "Rehacer conservar figura");
    EXPECT_EQ(deshacer->text(), "Deshacer activar Conservar figuras");
    Teclea(v->Dibujo(), Qt::Key_Y, Qt::ControlModifier);
    EXPECT_EQ(Conservadas(), 1u);
    Teclea(v->Dibujo(), Qt::Key_Z, Qt::ControlModifier);
    Teclea(v->Dibujo(), Qt::Key_Z, Qt::ControlModifier | Qt::ShiftModifier);
    EXPECT_EQ(Conservadas(), 1u);
    EXPECT_FALSE(rehacer->isEnabled());

    v->ItemMetrica(mTaxi)->trigger();
    EXPECT_EQ(Conservadas(), 1u);
    Teclea(v->Dibujo(), Qt::Key_Z, Qt::ControlModifier);
    EXPECT_TRUE(v->ItemMetrica(mEuclidea)->isChecked());
    EXPECT_FALSE(v->ItemMetrica(mTaxi)->isChecked());
    EXPECT_EQ(TVentanaPrincipal::Texto(v->Informacion()), emetricaeuclidea);

    v->ItemConservar()->trigger();  // off: the figure goes
    EXPECT_EQ(Conservadas(), 0u);
    EXPECT_FALSE(rehacer->isEnabled());  // the metric's redo went with the new step
    v->ItemDeshacer()->trigger();
    EXPECT_EQ(Conservadas(), 1u);
    EXPECT_TRUE(v->ItemConservar()->isChecked());
}

// In the radius field Ctrl+Z undoes the typing and leaves the picture; the
// menu item still undoes the picture from there.
TEST_F(DeshacerVentanaTest, ElCampoDelRadioDeshaceSuPropioTexto)
{
    v->ItemConservar()->trigger();
    Arrastra(200, 200, 240, 200);
    const THistoria& historia = v->Sesion().Historia();
    const int paso = historia.Hechos();

    QLineEdit* radio = v->RadioBola();
    const QString antes = radio->text();
    radio->setFocus();
    radio->selectAll();
    QTest::keyClicks(radio, "3");
    ASSERT_EQ(radio->text(), "3");
    Teclea(radio, Qt::Key_Z, Qt::ControlModifier);
    EXPECT_EQ(radio->text(), antes);
    EXPECT_EQ(historia.Hechos(), paso);
    EXPECT_EQ(Conservadas(), 1u);

    v->ItemDeshacer()->trigger();
    EXPECT_EQ(Conservadas(), 0u);
    EXPECT_EQ(historia.Hechos(), paso - 1);
}

}  // namespace
