// The window's side of the figure colours: three exclusive items of
// "Imagen", the colour dialog (a stub here) and its cancel, and the choice
// remembered by the next window.
#include <QAction>
#include <QActionGroup>
#include <QApplication>
#include <QMenu>
#include <QMouseEvent>
#include <QSettings>
#include <gtest/gtest.h>

#include <memory>

#include "plane/frame.h"
#include "session/figure_colours.h"
#include "window/main_window.h"
#include "window/paint_box.h"

namespace {

struct MenuColoresTest : ::testing::Test {
    std::unique_ptr<TVentanaPrincipal> v;
    QList<QColor> pedidos;  // what the dialog was opened with
    QColor respuesta;       // what it answers; invalid: cancelled

    void SetUp() override
    {
        Olvida();
        Abre();
    }
    void TearDown() override
    {
        v.reset();
        Olvida();
    }
    static void Olvida()
    {
        QSettings ajustes("Zelvano", "Zelvano");
        ajustes.remove("Imagen/colores");
        ajustes.remove("Imagen/colorElegido");
    }
    void Abre()
    {
        v = std::make_unique<TVentanaPrincipal>();
        v->PideColor = [this](const QColor& actual) {
            pedidos << actual;
            return respuesta;
        };
    }
    void Pulsa(int x, int y)
    {
        const QPointF local(x + 0.5, y + 0.5);
        QMouseEvent e(QEvent::MouseButtonPress, local, v->Dibujo()->mapToGlobal(local), Qt::LeftButton,
                      Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(v->Dibujo(), &e);
    }
    // Which of the three is checked: 'e', 'a', 'f', or '?' for none or more.
    char Marcado() const
    {
        const bool e = v->ItemColorFigura()->isChecked(), a = v->ItemAleatorio()->isChecked(),
                   f = v->ItemColoresFijos()->isChecked();
        return e + a + f != 1 ? '?' : e ? 'e' : a ? 'a' : 'f';
    }
};

TEST_F(MenuColoresTest, TresItemsExclusivosTrasLosPuntosExactos)
{
    const QList<QAction*> imagen = v->findChild<QMenu*>("Imagen1")->actions();
    const qsizetype puntos = imagen.indexOf(v->ItemPuntosExactos());
    ASSERT_GT(puntos, imagen.indexOf(v->ItemMapa()));
    ASSERT_GE(imagen.size(), puntos + 5);
    EXPECT_TRUE(imagen[puntos + 1]->isSeparator());
    EXPECT_EQ(imagen[puntos + 2], v->ItemColorFigura());
    EXPECT_EQ(imagen[puntos + 3], v->ItemAleatorio());
    EXPECT_EQ(imagen[puntos + 4], v->ItemColoresFijos());
    EXPECT_EQ(v->ItemColorFigura()->text(), "Color de figura...");
    EXPECT_EQ(v->ItemAleatorio()->text(), "Aleatorio");
    EXPECT_EQ(v->ItemColoresFijos()->text(), "Colores fijos");
    for (QAction* a : {v->ItemColorFigura(), v->ItemAleatorio(), v->ItemColoresFijos()}) {
        EXPECT_TRUE(a->isCheckable());
        ASSERT_NE(a->actionGroup(), nullptr);
        EXPECT_TRUE(a->actionGroup()->isExclusive());
        EXPECT_EQ(a->actionGroup(), v->ItemAleatorio()->actionGroup());
    }
    EXPECT_EQ(Marcado(), 'a');  // random, as always, until chosen otherwise
    EXPECT_EQ(v->Sesion().ModoColor(), mcAleatorio);

    v->ItemColoresFijos()->trigger();
    EXPECT_EQ(v->Sesion().ModoColor(), mcFijos);
    EXPECT_EQ(Marcado(), 'f');
    Pulsa(100, 100);
    EXPECT_EQ(v->Sesion().Contexto().ColorFigura, ColoresFijos[0]);
    v->ItemAleatorio()->trigger();
    EXPECT_EQ(v->Sesion().ModoColor(), mcAleatorio);
    EXPECT_EQ(Marcado(), 'a');
}

// The dialog opens on the colour chosen last; its colour is used from the
// next press on; a cancel changes nothing, and the check stays where it was.
TEST_F(MenuColoresTest, ElDialogoEligeYCancelarNoCambiaNada)
{
    respuesta = QColor();
    v->ItemColorFigura()->trigger();
    ASSERT_EQ(pedidos.size(), 1);
    EXPECT_EQ(pedidos[0], QColor::fromRgb(ColoresFijos[0]));
    EXPECT_EQ(v->Sesion().ModoColor(), mcAleatorio);
    EXPECT_EQ(Marcado(), 'a');

    respuesta = QColor(0x12, 0x80, 0x40);
    v->ItemColorFigura()->trigger();
    EXPECT_EQ(v->Sesion().ModoColor(), mcElegido);
    EXPECT_EQ(v->Sesion().ColorElegido(), 0xFF128040u);
    EXPECT_EQ(Marcado(), 'e');
    Pulsa(200, 200);
    EXPECT_EQ(v->Sesion().Contexto().ColorFigura, 0xFF128040u);

    v->ItemColoresFijos()->trigger();
    respuesta = QColor();
    v->ItemColorFigura()->trigger();
    ASSERT_EQ(pedidos.size(), 3);
    EXPECT_EQ(pedidos[2], QColor(0x12, 0x80, 0x40));
    EXPECT_EQ(v->Sesion().ModoColor(), mcFijos);
    EXPECT_EQ(Marcado(), 'f');
}

// The next window starts with the last choice and its colour.
TEST_F(MenuColoresTest, LaEleccionSeRecuerda)
{
    respuesta = QColor(0x80, 0x20, 0x60);
    v->ItemColorFigura()->trigger();
    v->ItemColoresFijos()->trigger();
    Abre();
    EXPECT_EQ(v->Sesion().ModoColor(), mcFijos);
    EXPECT_EQ(v->Sesion().ColorElegido(), 0xFF802060u);
    EXPECT_EQ(Marcado(), 'f');

    v->ItemColorFigura()->trigger();
    Abre();
    EXPECT_EQ(v->Sesion().ModoColor(), mcElegido);
    EXPECT_EQ(Marcado(), 'e');

    // A setting that cannot be read leaves the default.
    QSettings("Zelvano", "Zelvano").setValue("Imagen/colores", "turquesa");
    Abre();
    EXPECT_EQ(v->Sesion().ModoColor(), mcAleatorio);
    EXPECT_EQ(Marcado(), 'a');
}

}  // namespace
