// One look for every exclusive choice of the menus: each is an exclusive
// action group (the style draws them all with the same radio indicator),
// and what is only on or off stands alone with its check mark.
#include <QActionGroup>
#include <QMenu>
#include <gtest/gtest.h>

#include <memory>

#include "session/catalogue.h"
#include "window/main_window.h"

namespace {

TEST(AspectoMenus, CadaEleccionExclusivaEsUnGrupoExclusivo)
{
    auto v = std::make_unique<TVentanaPrincipal>();
    v->show();
    struct Grupo {
        const char* que;
        std::vector<QAction*> items;
    };
    std::vector<Grupo> grupos{{"figuras", {}}, {"métricas", {}}, {"colores", {}}, {"idiomas", {}}, {"ampliación", {}}};
    for (const TEntradaFigura& f : CatalogoFiguras) grupos[0].items.push_back(v->ItemFigura(f.tipo));
    for (const TDescriptorMetrica& e : CatalogoMetricas) grupos[1].items.push_back(v->ItemMetrica(e.indice));
    grupos[2].items = {v->ItemColorFigura(), v->ItemAleatorio(), v->ItemColoresFijos()};
    grupos[3].items = {v->ItemIdioma(idEspanol), v->ItemIdioma(idIngles)};
    for (int n = 1; n <= 3; ++n) grupos[4].items.push_back(v->ItemAmpliacion(n));
    for (const Grupo& g : grupos) {
        QActionGroup* grupo = g.items.front()->actionGroup();
        ASSERT_NE(grupo, nullptr) << g.que;
        EXPECT_TRUE(grupo->isExclusive()) << g.que;
        int marcados = 0;
        for (QAction* a : g.items) {
            EXPECT_EQ(a->actionGroup(), grupo) << g.que << ": " << a->objectName().toStdString();
            EXPECT_TRUE(a->isCheckable());
            marcados += a->isChecked();
        }
        EXPECT_EQ(marcados, 1) << g.que;
        EXPECT_EQ(grupo->actions().size(), static_cast<qsizetype>(g.items.size())) << g.que;
    }
    for (QAction* interruptor : {v->ItemConservar(), v->ItemMapa(), v->ItemCuadricula()}) {
        EXPECT_TRUE(interruptor->isCheckable());
        EXPECT_EQ(interruptor->actionGroup(), nullptr) << interruptor->objectName().toStdString();
    }
    // Choosing the checked metric again keeps it the one checked.
    v->ItemMetrica(mTaxi)->trigger();
    v->ItemMetrica(mTaxi)->trigger();
    EXPECT_TRUE(v->ItemMetrica(mTaxi)->isChecked());
    EXPECT_EQ(v->Sesion().Metrica(), mTaxi);
}

}  // namespace
