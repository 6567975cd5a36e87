// "Puntos exactos...": the drag's points typed in world coordinates. It must
// leave the window exactly as the mouse drag through the pixels they round to.
#include <QLabel>
#include <QMenu>
#include <QPushButton>
#include <QTest>
#include <gtest/gtest.h>

#include "texts/recursoscadenas.h"
#include "tests/window/drag_window.h"
#include "window/exact_points_dialog.h"

namespace {

using arrastre::Diferencia;
using arrastre::Estado;
using arrastre::Ventana;

// Goes through the menu item, as a user would, and comes back with the dialog already up. It can
// only EXPECT, because ASSERT needs a function that returns void, so each caller asserts the
// pointer before using it.
TDialogoPuntosExactos* AbreDialogo(const Ventana& w)
{
    w.v->ItemPuntosExactos()->trigger();
    TDialogoPuntosExactos* d = w.v->PuntosExactos();
    EXPECT_TRUE(d && d->isVisible());
    return d;
}

// Point 0 is the press or the centre, point 1 the other end of the drag. The dialog reads the text
// again as it changes: the tests look at its message and pixels right after this, with no event
// loop in between.
void Escribe(TDialogoPuntosExactos* d, int i, const char* x, const char* y)
{
    d->X(i)->setText(QString::fromUtf8(x));
    d->Y(i)->setText(QString::fromUtf8(y));
}

// The position is checked relative to the map's item, so items added elsewhere in the menu do not
// disturb the test.
TEST(PuntosExactosTest, ElItemSigueAlMapaTrasUnSeparador)
{
    Ventana w(mEuclidea, tfBolaCentroPunto, false);
    QAction* item = w.v->ItemPuntosExactos();
    EXPECT_EQ(item->text(), "Puntos exactos...");
    EXPECT_EQ(item->objectName(), "PuntosExactos1");
    EXPECT_EQ(item->shortcut(), QKeySequence("Ctrl+E"));
    const QList<QAction*> imagen = w.v->findChild<QMenu*>("Imagen1")->actions();
    const qsizetype i = imagen.indexOf(item);
    // Also stops here when indexOf finds nothing and gives -1; the lines below index with i - 1
    // and i - 2.
    ASSERT_GE(i, 2);
    EXPECT_TRUE(imagen[i - 1]->isSeparator());
    EXPECT_EQ(imagen[i - 2], w.v->ItemMapa());
}

// The dialog's drag against the mouse's through the pixels the points round
// to: surface, readouts and, with "Conservar figuras" on, the kept figure.
TEST(PuntosExactosTest, DibujaLoMismoQueElArrastreDelRaton)
{
    struct Caso {
        TMetrica m;
        TTipoFigura tipo;
        const char *px, *py, *qx, *qy;
        TPoint p, q;  // what they round to
    };
    // In these frames a unit is 51.2 pixels: x = 1 is 256 + 51.2 = 307.2, pixel 307, and y = 2 is
    // 256 - 102.4 = 153.6, pixel 154. In the half-plane y counts up from the bottom edge, so 0,5
    // is 512 - 25.6 = 486.4, pixel 486. The row of halves falls on 358.5 and 256.5 exactly and
    // expects 358 and 256. Comma and point both serve as decimal sign.
    const Caso casos[] = {
        {mTaxi, tfBolaCentroPunto, "1", "2", "3", "-1", {307, 154}, {410, 307}},
        {mEuclidea, tfSegmento, "-4,5", "0,25", "2.001953125", "-0.009765625", {26, 243}, {358, 256}},  // halves
        {mHiperbolica, tfLinea, "-1", "0,5", "1,5", "2", {205, 486}, {333, 410}},
        {mAjedrez, tfBolaFijadoRadio, "0.5", "-0.5", "", "", {282, 282}, {282, 282}},
        {mCorreos, tfSegmento, "1", "1", "1", "1", {307, 205}, {307, 205}},
    };
    for (bool conservar : {false, true}) {
        for (const Caso& c : casos) {
            SCOPED_TRACE(std::to_string(c.m) + " kind " + std::to_string(c.tipo) + (conservar ? " kept" : ""));
            // The mouse and the dialog each get a window of their own, built the same way, so
            // neither drag can inherit readouts or kept figures from the other.
            Ventana raton(c.m, c.tipo, conservar);
            // A ball of fixed radius needs only its centre: one pixel, pressed and released. That
            // is why its row repeats the same pixel in p and q and leaves the second pair of texts
            // blank.
            raton.Arrastra(c.tipo == tfBolaFijadoRadio ? std::vector<TPoint>{c.q} : std::vector<TPoint>{c.p, c.q});
            const Estado esperado = raton.Lee();

            Ventana teclado(c.m, c.tipo, conservar);
            TDialogoPuntosExactos* d = AbreDialogo(teclado);
            ASSERT_TRUE(d);
            Escribe(d, 0, c.px, c.py);
            if (c.tipo == tfBolaFijadoRadio) {
                EXPECT_FALSE(d->X(1)->isVisible());  // the centre only
                EXPECT_EQ(d->Nombre(0)->text(), "Centro:");
            } else {
                Escribe(d, 1, c.qx, c.qy);
            }
            EXPECT_EQ(d->Mensaje()->text(), "");
            ASSERT_TRUE(d->Dibujar()->isEnabled());
            QTest::mouseClick(d->Dibujar(), Qt::LeftButton);
            // A drag that is accepted closes the dialog; the test of the refused radius below has
            // it stay open.
            EXPECT_FALSE(d->isVisible());
            EXPECT_EQ(teclado.v->Sesion().PuntoInicial(), c.tipo == tfBolaFijadoRadio ? c.q : c.p);
            EXPECT_EQ(teclado.v->Sesion().PuntoFinal(), c.q);
            EXPECT_EQ(Diferencia(teclado.Lee(), esperado), "");
            // A drag that ends where it began keeps nothing, except for the fixed radius, which
            // has a single point anyway. The mCorreos row, (307, 205) twice, therefore expects 0
            // kept figures even with "Conservar figuras" on.
            const bool figura = c.tipo == tfBolaFijadoRadio || c.p != c.q;
            EXPECT_EQ(teclado.v->Sesion().FigurasConservadas().size(), conservar && figura ? 1u : 0u);
        }
    }
}

TEST(PuntosExactosTest, MuestraLosPixelesMientrasSeEscribeYNoDibujaConUnFallo)
{
    Ventana w(mEuclidea, tfBolaCentroPunto, false);
    w.Arrastra({{100, 100}, {120, 110}});
    // Taken after a real drag, so a bad text that cleared or redrew anything would show as a
    // difference.
    const Estado antes = w.Lee();
    TDialogoPuntosExactos* d = AbreDialogo(w);
    ASSERT_TRUE(d);
    Escribe(d, 0, "1", "2");
    Escribe(d, 1, "1,0", "2,0");
    // The pixel is followed by the coordinates of that pixel, not the ones typed: (307 - 256) /
    // 51.2 = 0.996 and (256 - 154) / 51.2 = 1.992.
    EXPECT_EQ(d->Pixel(0)->text(), "→ píxel (307, 154) = (0.996, 1.992)");
    EXPECT_EQ(d->Pixel(1)->text(), d->Pixel(0)->text());
    EXPECT_TRUE(d->Dibujar()->isEnabled());

    struct Mal {
        const char *x, *y, *mensaje;
    };
    // One case for each way to fail: not a number, missing, and outside the frame. The first point
    // stays valid throughout, so the message can only come from the second.
    for (const Mal& m : {Mal{"abc", "1", "La x del punto no es un número: 'abc'."},
                         Mal{"1", "", "Falta la y del punto."},
                         Mal{"5", "0", "El punto (5, 0) cae fuera del dibujo: x de -5 a 5, y de -5 a 5."}}) {
        Escribe(d, 1, m.x, m.y);
        EXPECT_EQ(d->Mensaje()->text(), QString::fromUtf8(m.mensaje));
        EXPECT_EQ(d->Pixel(1)->text(), "");
        EXPECT_FALSE(d->Dibujar()->isEnabled());
        QTest::keyClick(d, Qt::Key_Return);  // Enter does not draw either
        EXPECT_TRUE(d->isVisible());
        EXPECT_EQ(Diferencia(w.Lee(), antes), "");
    }
    d->reject();

    // Opened again in the half-plane it keeps the texts and reads them in
    // the new frame: y = 0 is off it.
    w.v->ItemMetrica(mHiperbolica)->trigger();
    d = AbreDialogo(w);
    // The text left by the last bad case above.
    EXPECT_EQ(d->X(1)->text(), "5");
    Escribe(d, 0, "0", "0");
    EXPECT_EQ(d->Mensaje()->text(), "El centro (0, 0) cae fuera del dibujo: x de -5 a 5, y de 0 a 10 "
                                    "(y = 0 es el borde del semiplano, fuera de él).");
    d->reject();
}

TEST(PuntosExactosTest, UnRadioRechazadoSeDiceEnElDialogo)
{
    Ventana w(mEuclidea, tfBolaFijadoRadio, false);
    w.v->RadioBola()->setText("-1");
    const std::vector<TColor32> antes = w.Lee().superficie;
    TDialogoPuntosExactos* d = AbreDialogo(w);
    ASSERT_TRUE(d);
    Escribe(d, 0, "0", "0");
    QTest::mouseClick(d->Dibujar(), Qt::LeftButton);
    EXPECT_TRUE(d->isVisible());
    // The radius comes from the main window, so the points alone leave the button enabled and the
    // refusal arrives only with the click. The dialog shows it and stays open, and the surface is
    // untouched.
    EXPECT_EQ(d->Mensaje()->text(), QString::fromUtf8(ermayorquecero));
    EXPECT_EQ(w.Lee().superficie, antes);
    d->reject();
}

}  // namespace
