// The window's side of kept figures: the two items of "Imagen" and their
// shortcuts from any box, the legend, and the information box that wraps
// long texts but not the formulas.
#include <QAction>
#include <QApplication>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QMouseEvent>
#include <QPlainTextEdit>
#include <QScrollBar>
#include <QTest>
#include <QTextBlock>
#include <QTextLayout>
#include <gtest/gtest.h>

#include <memory>

#include "plane/frame.h"
#include "session/catalogue.h"
#include "texts/recursoscadenas.h"
#include "window/legend.h"
#include "window/main_window.h"
#include "window/paint_box.h"

namespace {

struct ConservarVentanaTest : ::testing::Test {
    std::unique_ptr<TVentanaPrincipal> v;
    TColor32 colores[3] = {0xFF3366CCu, 0xFF2E7D32u, 0xFFC05800u};
    int pulsaciones = 0;

    void SetUp() override
    {
        v = std::make_unique<TVentanaPrincipal>();
        v->Sesion().EligeColor = [this] { return colores[pulsaciones++ % 3]; };
        v->show();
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

    // Lines the box lays a block out on (its layout is made when shown).
    static int Renglones(const QPlainTextEdit* caja, int bloque)
    {
        const QTextBlock b = caja->document()->findBlockByNumber(bloque);
        return b.layout() ? b.layout()->lineCount() : -1;
    }
};

TEST_F(ConservarVentanaTest, ItemsDeImagenConSusAtajos)
{
    QAction* conservar = v->ItemConservar();
    QAction* borrar = v->ItemBorrarFiguras();
    EXPECT_EQ(conservar->text(), "Conservar figuras");
    EXPECT_EQ(conservar->objectName(), "ConservarFiguras1");
    EXPECT_TRUE(conservar->isCheckable());
    EXPECT_FALSE(conservar->isChecked());  // off by default
    EXPECT_EQ(conservar->shortcut(), QKeySequence("Ctrl+R"));
    EXPECT_EQ(borrar->text(), "Borrar figuras");
    EXPECT_EQ(borrar->objectName(), "BorrarFiguras1");
    EXPECT_EQ(borrar->shortcut(), QKeySequence("Ctrl+L"));
    EXPECT_FALSE(borrar->isEnabled());  // nothing to clear yet
    const QList<QAction*> imagen = v->findChild<QMenu*>("Imagen1")->actions();
    EXPECT_TRUE(imagen.contains(conservar));
    EXPECT_TRUE(imagen.contains(borrar));

    conservar->trigger();
    EXPECT_TRUE(v->Sesion().Conservando());
    Arrastra(100, 100, 130, 100);
    EXPECT_TRUE(borrar->isEnabled());
    borrar->trigger();
    EXPECT_EQ(Conservadas(), 0u);
    EXPECT_FALSE(borrar->isEnabled());
    EXPECT_TRUE(conservar->isChecked());
}

// The shortcuts work with the focus in any box, and the radius field keeps
// its own editing keys.
TEST_F(ConservarVentanaTest, LosAtajosFuncionanConCualquierFocoSinQuitarLasTeclasDelCampo)
{
    QApplication::setActiveWindow(v.get());  // window shortcuts need an active window
    ASSERT_TRUE(QTest::qWaitForWindowActive(v.get()));
    QLineEdit* radio = v->RadioBola();
    radio->setFocus();
    ASSERT_TRUE(radio->hasFocus());
    QTest::keyClick(radio, Qt::Key_R, Qt::ControlModifier);
    EXPECT_TRUE(v->Sesion().Conservando());
    EXPECT_TRUE(v->ItemConservar()->isChecked());
    Arrastra(200, 200, 240, 200);
    Arrastra(300, 300, 320, 300);
    ASSERT_EQ(Conservadas(), 2u);

    radio->setFocus();
    QTest::keyClick(radio, Qt::Key_L, Qt::ControlModifier);
    EXPECT_EQ(Conservadas(), 0u);

    // The field's own keys do what they do in a line edit on its own (Ctrl+K
    // deletes to the end where the platform's key scheme binds it), and Supr
    // deletes the next character.
    QLineEdit suelto;
    for (QLineEdit* l : {&suelto, radio}) {
        l->setText("12345");
        l->setCursorPosition(2);
        QTest::keyClick(l, Qt::Key_K, Qt::ControlModifier);
    }
    EXPECT_EQ(radio->text(), suelto.text());
    radio->setText("12345");
    radio->setCursorPosition(0);
    QTest::keyClick(radio, Qt::Key_Delete);
    EXPECT_EQ(radio->text(), "2345");
    EXPECT_TRUE(v->Sesion().Conservando());
    EXPECT_EQ(Conservadas(), 0u);

    // From the information box and from the surface too.
    for (QWidget* foco : {static_cast<QWidget*>(v->Informacion()), static_cast<QWidget*>(v->Dibujo())}) {
        foco->setFocus();
        ASSERT_TRUE(foco->hasFocus()) << foco->objectName().toStdString();
        QTest::keyClick(foco, Qt::Key_R, Qt::ControlModifier);
        EXPECT_FALSE(v->Sesion().Conservando()) << foco->objectName().toStdString();
        QTest::keyClick(foco, Qt::Key_R, Qt::ControlModifier);
        EXPECT_TRUE(v->Sesion().Conservando()) << foco->objectName().toStdString();
    }
}

TEST_F(ConservarVentanaTest, LaLeyendaMuestraLasConservadas)
{
    TLeyenda* leyenda = v->Leyenda();
    EXPECT_FALSE(leyenda->isVisible());
    v->ItemConservar()->trigger();
    EXPECT_FALSE(leyenda->isVisible());  // on, but nothing kept yet

    Arrastra(256, 256, 300, 256);
    v->ItemMetrica(mTaxi)->trigger();
    v->ItemFigura(tfSegmento)->trigger();
    Arrastra(100, 100, 150, 180);
    ASSERT_TRUE(leyenda->isVisible());
    ASSERT_EQ(leyenda->count(), 2);
    EXPECT_EQ(leyenda->item(0)->text(), QString::fromUtf8("Euclídea\nbola r=0.859"));
    EXPECT_EQ(leyenda->item(1)->text(), QString::fromUtf8("Del Taxi\nsegmento"));
    for (int i = 0; i < 2; ++i) {
        const QImage muestra = leyenda->item(i)->icon().pixmap(12, 12).toImage();
        EXPECT_EQ(muestra.pixel(6, 6), colores[i]) << i;
    }

    // Beside the surface, in the free part of the right column.
    const QRect r = leyenda->geometry();
    EXPECT_GE(r.left(), 512);
    EXPECT_LE(r.right(), 662);
    EXPECT_GT(r.top(), v->RadioBola()->geometry().bottom());
    EXPECT_LT(r.bottom(), 500);
    EXPECT_EQ(v->centralWidget()->size(), QSize(663, 637));

    v->ItemBorrarFiguras()->trigger();
    EXPECT_FALSE(leyenda->isVisible());
    EXPECT_EQ(leyenda->count(), 0);
}

TEST_F(ConservarVentanaTest, ElSemiplanoLasBorraConUnaLineaDeAviso)
{
    v->ItemConservar()->trigger();
    Arrastra(100, 100, 130, 100);
    v->ItemMetrica(mHiperbolica)->trigger();
    EXPECT_EQ(Conservadas(), 0u);
    EXPECT_FALSE(v->Leyenda()->isVisible());
    const QString texto = TVentanaPrincipal::Texto(v->Informacion());
    EXPECT_TRUE(texto.startsWith(QString::fromUtf8(efigurasborradasmarco) + "\r\n")) << texto.toStdString();
    EXPECT_EQ(Renglones(v->Informacion(), 0), 1);  // one line, before the formula
}

// Long texts wrap at the box's width without a horizontal scroll bar; the
// formulas, laid out for the fixed-width font, keep every line whole.
TEST_F(ConservarVentanaTest, LosTextosLargosSePartenYLasFormulasNo)
{
    QPlainTextEdit* caja = v->Informacion();
    EXPECT_EQ(caja->geometry(), QRect(8, 521, 653, 108));
    EXPECT_EQ(caja->font().pixelSize(), 11);

    v->ItemFigura(tfBolaCentroPunto)->trigger();  // the longest text, 139 characters
    QApplication::processEvents();
    EXPECT_EQ(caja->document()->blockCount(), 1);
    EXPECT_GE(Renglones(caja, 0), 2);
    EXPECT_EQ(caja->horizontalScrollBar()->maximum(), 0);
    // At a space: every line but the last ends with one (the layout keeps it).
    const QTextBlock b = caja->document()->firstBlock();
    for (int i = 0; i + 1 < b.layout()->lineCount(); ++i) {
        const QTextLine l = b.layout()->lineAt(i);
        EXPECT_EQ(b.text().at(l.textStart() + l.textLength() - 1), ' ') << i;
    }

    // The torus text is one sentence of prose: it wraps too. Every other
    // metric's text is a formula, or prose that fits.
    for (const TDescriptorMetrica& e : CatalogoMetricas) {
        v->ItemMetrica(e.indice)->trigger();
        QApplication::processEvents();
        EXPECT_EQ(TVentanaPrincipal::Texto(caja), QString::fromUtf8(e.texto)) << e.nombre;
        EXPECT_EQ(caja->horizontalScrollBar()->maximum(), 0) << e.nombre;
        for (int i = 0; i < caja->document()->blockCount(); ++i) {
            if (e.indice == mToro)
                EXPECT_GE(Renglones(caja, i), 2) << e.nombre;
            else
                EXPECT_EQ(Renglones(caja, i), 1) << e.nombre << " line " << i;
        }
    }
    // Also beside the vertical scroll bar that a long formula brings: the
    // half-plane's, after the line that says the kept figures went.
    v->ItemMetrica(mEuclidea)->trigger();
    v->ItemConservar()->trigger();
    Arrastra(100, 100, 130, 100);
    v->ItemMetrica(mHiperbolica)->trigger();
    QApplication::processEvents();
    ASSERT_EQ(caja->document()->blockCount(), 8);
    for (int i = 0; i < 8; ++i) EXPECT_EQ(Renglones(caja, i), 1) << "line " << i;
}

}  // namespace
