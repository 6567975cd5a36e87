// The paint box driven from the keyboard: arrows move a pointer, Space
// presses and releases. It must draw exactly what the mouse draws along the
// same pixels.
#include <QTest>
#include <gtest/gtest.h>

#include <utility>

#include "tests/window/drag_window.h"

namespace {

using arrastre::Diferencia;
using arrastre::Estado;
using arrastre::Ventana;

// The keyboard pointer: arrows move it (Shift: ten pixels), clamped to the
// surface, and Space presses and, again, releases the left button.
struct TecladoTest : ::testing::Test {
    void Teclas(TPaintBox32* caja, const std::vector<std::pair<int, Qt::KeyboardModifiers>>& teclas)
    {
        for (const auto& [tecla, mods] : teclas) QTest::keyClick(caja, static_cast<Qt::Key>(tecla), mods);
    }
};

TEST_F(TecladoTest, ArrastraComoElRatonPorLosMismosPixeles)
{
    const auto sin = Qt::NoModifier;
    const auto mayus = Qt::ShiftModifier;
    for (TTipoFigura tipo : {tfSegmento, tfBolaCentroPunto}) {
        Ventana raton(mTaxi, tipo, true);
        // The mouse clicked at (250, 250) first, so the keyboard starts there.
        raton.Arrastra({{250, 250}});
        raton.Arrastra({{250, 250}, {251, 250}, {252, 250}, {252, 260}, {242, 260}, {242, 259}});
        const Estado esperado = raton.Lee();

        Ventana teclado(mTaxi, tipo, true);
        teclado.Arrastra({{250, 250}});
        TPaintBox32* caja = teclado.Dibujo();
        caja->setFocus();
        Teclas(caja, {{Qt::Key_Space, sin}, {Qt::Key_Right, sin}, {Qt::Key_Right, sin}, {Qt::Key_Down, mayus},
                      {Qt::Key_Left, mayus}, {Qt::Key_Up, sin}});
        EXPECT_TRUE(caja->PulsadoTeclado());
        EXPECT_TRUE(teclado.v->Sesion().FigurasConservadas().empty());  // not released yet
        Teclas(caja, {{Qt::Key_Space, sin}});
        EXPECT_FALSE(caja->PulsadoTeclado());
        EXPECT_EQ(Diferencia(teclado.Lee(), esperado), "");
        EXPECT_EQ(teclado.v->Sesion().FigurasConservadas().size(), 1u);
    }
}

TEST_F(TecladoTest, ElPunteroNoSaleDeLaSuperficieYSinPulsarSoloMueveLasLecturas)
{
    Ventana w(mEuclidea, tfBolaCentroPunto, false);
    w.Arrastra({{3, 508}});
    const std::vector<TColor32> dibujo = w.Lee().superficie;
    TPaintBox32* caja = w.Dibujo();
    caja->setFocus();
    Teclas(caja, {{Qt::Key_Left, Qt::ShiftModifier}, {Qt::Key_Down, Qt::ShiftModifier}});
    EXPECT_EQ(caja->PunteroTeclado(), QPoint(0, 511));
    EXPECT_EQ(w.v->Sesion().PuntoFinal(), (TPoint{0, 511}));
    EXPECT_EQ(TVentanaPrincipal::Texto(w.v->Coordenadas()), "-5.000\r\n-4.980");
    EXPECT_EQ(w.Lee().superficie, dibujo);  // no button: the figure stays
    // Against the edge nothing moves, so nothing is sent.
    w.v->Sesion().AlMover({5, 5}, false);
    Teclas(caja, {{Qt::Key_Left, Qt::NoModifier}, {Qt::Key_Down, Qt::NoModifier}});
    EXPECT_EQ(w.v->Sesion().PuntoFinal(), (TPoint{5, 5}));
    Teclas(caja, {{Qt::Key_Up, Qt::NoModifier}});
    EXPECT_EQ(w.v->Sesion().PuntoFinal(), (TPoint{0, 510}));
}

// The pointer is drawn over the surface while the box has the focus and the
// keyboard drives it, never into the surface; losing the focus to another box
// releases a held Space; the mouse sees the surface alone.
TEST_F(TecladoTest, ElPunteroSeVeSoloConElFocoYNoEntraEnLaImagen)
{
    Ventana w(mEuclidea, tfSegmento, false);
    w.v->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(w.v.get()));
    TPaintBox32* caja = w.Dibujo();
    caja->setFocus();
    ASSERT_TRUE(caja->hasFocus());
    QTest::keyClick(caja, Qt::Key_Space);
    QTest::keyClick(caja, Qt::Key_Right, Qt::ShiftModifier);
    const QImage superficie = caja->Imagen();
    const QImage vista = caja->grab().toImage().convertToFormat(QImage::Format_ARGB32);
    EXPECT_EQ(vista.pixel(266 - 5, 253), 0xFF000000u);  // the dark outer ring
    EXPECT_EQ(vista.pixel(266 + 4, 253), 0xFFFF8C00u);  // the inner ring, orange: held
    EXPECT_EQ(superficie.pixel(266 - 5, 253), 0xFFFFFFFFu);
    EXPECT_EQ(superficie.pixel(266 + 4, 253), 0xFFFFFFFFu);
    EXPECT_EQ(vista.copy(263, 253, 7, 7), superficie.copy(263, 253, 7, 7));  // the pixel and its cross stay visible

    w.v->RadioBola()->setFocus();
    EXPECT_FALSE(caja->PulsadoTeclado());
    EXPECT_EQ(caja->grab().toImage().convertToFormat(QImage::Format_ARGB32), superficie);
    EXPECT_EQ(caja->Imagen(), superficie);  // released: the segment stays

    caja->setFocus(Qt::TabFocusReason);  // Tab brings the keyboard back
    EXPECT_TRUE(caja->MuestraPunteroTeclado());
    w.Arrastra({{100, 100}, {140, 120}});
    EXPECT_TRUE(caja->hasFocus());
    EXPECT_FALSE(caja->MuestraPunteroTeclado());
    EXPECT_EQ(caja->grab().toImage().convertToFormat(QImage::Format_ARGB32), caja->Imagen());
    QTest::keyClick(caja, Qt::Key_Up);
    EXPECT_EQ(caja->PunteroTeclado(), QPoint(140, 119));  // from where the mouse let go
    EXPECT_TRUE(caja->MuestraPunteroTeclado());
}

}  // namespace
