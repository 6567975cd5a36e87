// The figure menu comes from the figure catalogue the window is given: a
// kind registered only in a test's catalogue has its item after the
// program's, behind its separator, and choosing it chooses the kind.
#include <QAction>
#include <QMenu>
#include <QPlainTextEdit>
#include <gtest/gtest.h>

#include <memory>

#include "session/catalogue.h"
#include "session/sheet.h"
#include "session/surface_image.h"
#include "tests/unit/pixel_compare.h"
#include "tests/unit/test_figure_kind.h"
#include "window/main_window.h"

namespace {

TEST(MenuDeFiguras, LaFiguraDelCatalogoDePruebaTieneSuItem)
{
    auto v = std::make_unique<TVentanaPrincipal>(CatalogoDePrueba);
    QStringList items;
    for (QAction* a : v->findChild<QMenu*>("Preferencias1")->actions()) items << (a->isSeparator() ? "-" : a->text());
    EXPECT_EQ(items, (QStringList{"Bola Fijado el Radio", "Bola Centro-Punto", "Segmento", "Línea", "-",
                                  "Mediatriz", "Elipse", "Hipérbola", "Voronoi", "-", "Lente de prueba", "-"}));

    QAction* lente = v->ItemFigura(tfLentePrueba);
    ASSERT_NE(lente, nullptr);
    EXPECT_EQ(lente->objectName(), "LentePrueba1");
    EXPECT_TRUE(lente->isCheckable());
    EXPECT_FALSE(lente->isChecked());
    EXPECT_EQ(v->ItemFigura(tfBolaFijadoRadio)->shortcut(), QKeySequence("Ctrl+F1"));

    lente->trigger();
    EXPECT_EQ(v->Sesion().TipoFigura(), tfLentePrueba);
    EXPECT_TRUE(lente->isChecked());
    for (const TDescriptorFigura& f : CatalogoFiguras) EXPECT_FALSE(v->ItemFigura(f.tipo)->isChecked()) << f.nombre;
    EXPECT_EQ(v->Informacion()->toPlainText().toStdString(), FiguraLentePrueba.texto);

    // A drag through the window draws what a session of the same catalogue draws.
    v->Sesion().EligeColor = [] { return 0xFF2E7D32u; };
    TSesion directa(CatalogoDePrueba);
    directa.EligeColor = [] { return 0xFF2E7D32u; };
    directa.EligeFigura(tfLentePrueba);
    v->AlPisar(Qt::LeftButton, Qt::LeftButton, 200, 300);
    v->AlMover(Qt::LeftButton, 260, 280);
    ASSERT_TRUE(directa.AlPisar({200, 300}));
    directa.AlMover({260, 280}, true);
    EXPECT_EQ(Diferencias(Pixeles(v->Sesion().Superficie()), Pixeles(directa.Superficie())), "");

    // The sheet draws each cell with the window's kinds: the Euclidean cell is the window's picture.
    QImage hoja;
    std::string motivo;
    ASSERT_TRUE(HojaDeMetricas(v->Sesion(), {mTaxi, mEuclidea}, 1, hoja, motivo)) << motivo;
    EXPECT_EQ(hoja.copy(CeldaDeHoja(1, 2, 1)), ImagenDeSuperficie(v->Sesion().Superficie()));

    // The program's window has no such item.
    TVentanaPrincipal programa;
    EXPECT_EQ(programa.ItemFigura(tfLentePrueba), nullptr);
}

}  // namespace
