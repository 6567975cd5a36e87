// The information box shows every text whole at the window's default size,
// without a scroll bar: the introduction, every formula and explanation, and
// the longest of all, the hyperbolic formula after the notice that the kept
// figures went, in both languages.
#include <QApplication>
#include <QPlainTextEdit>
#include <QScrollBar>
#include <gtest/gtest.h>

#include "session/catalogue.h"
#include "window/main_window.h"

namespace {

TEST(CajaDeInformacion, CadaTextoCabeEnteroSinBarraEnAmbosIdiomas)
{
    for (TIdioma idioma : {idEspanol, idIngles}) {
        TVentanaPrincipal v;
        v.show();
        v.PonIdioma(idioma);
        const auto cabe = [&v](const char* que) {
            QApplication::processEvents();
            const QPlainTextEdit* caja = v.Informacion();
            EXPECT_EQ(caja->verticalScrollBar()->maximum(), 0) << que << ": " << caja->toPlainText().toStdString();
            EXPECT_EQ(caja->horizontalScrollBar()->maximum(), 0) << que;
        };
        cabe("the introduction");
        for (const TEntradaFigura& f : CatalogoFiguras) {
            v.ItemFigura(f.tipo)->trigger();
            cabe(f.nombre);
        }
        for (const TDescriptorMetrica& e : CatalogoMetricas) {
            v.ItemMetrica(e.indice)->trigger();
            cabe(e.nombre);
        }
        // A kept figure, then the half-plane: the notice and the formula.
        v.ItemMetrica(mTaxi)->trigger();
        v.Sesion().PonConservar(true);
        v.Sesion().AlPisar({100, 100});
        v.Sesion().AlMover({150, 120}, true);
        v.Sesion().AlSoltar({150, 120});
        v.ItemMetrica(mHiperbolica)->trigger();
        ASSERT_EQ(v.Informacion()->document()->lineCount(), 8) << "the notice and seven lines of formula";
        cabe("the notice and the hyperbolic formula");
    }
}

}  // namespace
