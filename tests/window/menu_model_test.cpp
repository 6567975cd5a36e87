// The window's menu bar is the menu model: every menu and item the model
// gives the window is there, in the model's order, with its id as the
// objectName, its caption, shortcuts, check mark, enabled state and
// tooltip; and it stays so as the session changes, in either language.
#include <QAction>
#include <QApplication>
#include <QMenu>
#include <QMenuBar>
#include <QUndoStack>
#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <memory>
#include <set>

#include "session/menu_model.h"
#include "window/main_window.h"
#include "window/translators.h"

namespace {

// Builds the menu model anew from the window's present session and view, then walks it beside the
// real QMenuBar and compares the two place by place. Compara pairs the top-level menus and hands
// each to ComparaItems, which calls itself for submenus. The tests drive the window and its
// session between comparisons, so a menu that missed a refresh shows up as a mismatch. The
// language outlives a single window here, so TearDown puts Spanish back both before and after the
// window is destroyed.
struct MenuModeloVentanaTest : ::testing::Test {
    std::unique_ptr<TVentanaPrincipal> v;
    void SetUp() override
    {
        v = std::make_unique<TVentanaPrincipal>();
        v->show();
    }
    void TearDown() override
    {
        v->PonIdioma(idEspanol);
        v.reset();
        InstalaTraductores(idEspanol);
    }

    // The model of this moment, with the window's own view scale.
    std::vector<TMenu> Modelo() const
    {
        TVistaFrente frente;
        frente.idioma = v->Idioma();
        frente.ampliacion = v->Ampliacion();
        // Slot n - 1 answers for scale n. The loop starts above the present scale, so at scale 1
        // it fills from slot 1 on, and the lower slots keep the defaults of TVistaFrente.
        for (int n = frente.ampliacion + 1; n <= AmpliacionMaximaMenu; ++n) frente.cabe[n - 1] = v->CabeAmpliacion(n);
        return ModeloMenus(VistaDeMenus(v->Sesion()), frente);
    }

    // Each model item against the QAction in the same place.
    void ComparaItems(const QMenu* menu, const std::vector<TItemMenu>& items, const std::string& ruta)
    {
        // The model also holds items for other front ends. Filtering by the feVentana bit first
        // makes index k mean the same place in the model and in the QMenu.
        std::vector<const TItemMenu*> propios;
        for (const TItemMenu& i : items)
            if (i.frentes & feVentana) propios.push_back(&i);
        const QList<QAction*> acciones = menu->actions();
        // The loop below indexes acciones by k, so a differing count must stop here. The ASSERT
        // leaves this call only: after a bad submenu the caller goes on with the next item.
        ASSERT_EQ(acciones.size(), static_cast<qsizetype>(propios.size())) << ruta;
        for (std::size_t k = 0; k < propios.size(); ++k) {
            const TItemMenu& i = *propios[k];
            const QAction* a = acciones[static_cast<qsizetype>(k)];
            const std::string donde = ruta + "/" + i.id;
            if (i.accion == TAccionMenu::Separador) {
                EXPECT_TRUE(a->isSeparator()) << donde;
                if (!i.id.empty()) {
                    EXPECT_EQ(a->objectName().toStdString(), i.id) << donde;
                }
                continue;
            }
            // A submenu keeps its id and title on the QMenu, not on the action that opens it, so
            // it is handled before the action checks below.
            if (i.accion == TAccionMenu::Submenu) {
                ASSERT_NE(a->menu(), nullptr) << donde;
                EXPECT_EQ(a->menu()->objectName().toStdString(), i.id) << donde;
                EXPECT_EQ(a->menu()->title().toStdString(), i.titulo) << donde;
                ComparaItems(a->menu(), i.items, donde);
                continue;
            }
            EXPECT_EQ(a->objectName().toStdString(), i.id) << donde;
            // findChild returns one match by name, so a second action sharing the id could be
            // returned in place of this one.
            EXPECT_EQ(v->findChild<QAction*>(QString::fromStdString(i.id)), a) << donde << ": ids are unique";
            // The edit actions' captions are Qt's own, in its translation.
            EXPECT_EQ(a->text(), i.rotuloDeQt ? QCoreApplication::translate("QLineEdit", i.titulo.c_str())
                                              : QString::fromStdString(i.titulo))
                << donde;
            QStringList atajos;
            // PortableText spells shortcuts the same on every platform and in either language, as
            // the model's strings need.
            for (const QKeySequence& s : a->shortcuts()) atajos << s.toString(QKeySequence::PortableText);
            QStringList esperados;
            for (const std::string& s : i.atajos) esperados << QString::fromStdString(s);
            EXPECT_EQ(atajos, esperados) << donde;
            EXPECT_EQ(a->isCheckable(), i.marcable) << donde;
            if (i.marcable) {
                EXPECT_EQ(a->isChecked(), i.marcado) << donde;
            }
            EXPECT_EQ(a->actionGroup() != nullptr, !i.grupo.empty()) << donde;
            const bool edicion = i.accion == TAccionMenu::Cortar || i.accion == TAccionMenu::Copiar ||
                                 i.accion == TAccionMenu::Pegar;  // enabled by the focus, the window's own
            if (!edicion) {
                EXPECT_EQ(a->isEnabled(), i.activo) << donde;
            }
            if (!i.pista.empty()) {
                EXPECT_EQ(a->toolTip().toStdString(), i.pista) << donde;
            }
            EXPECT_EQ(!a->icon().isNull(), i.muestra.has_value()) << donde;
        }
    }

    void Compara(const char* cuando)
    {
        SCOPED_TRACE(cuando);
        std::vector<const TMenu*> propios;
        // propios points into this vector, and Modelo returns by value, so the model needs a named
        // local that lives to the end of the comparison.
        const std::vector<TMenu> modelo = Modelo();
        for (const TMenu& m : modelo)
            if (m.frentes & feVentana) propios.push_back(&m);
        const QList<QAction*> barra = v->menuBar()->actions();
        ASSERT_EQ(barra.size(), static_cast<qsizetype>(propios.size()));
        for (std::size_t k = 0; k < propios.size(); ++k) {
            const QMenu* menu = barra[static_cast<qsizetype>(k)]->menu();
            ASSERT_NE(menu, nullptr);
            EXPECT_EQ(menu->objectName().toStdString(), propios[k]->id);
            EXPECT_EQ(menu->title().toStdString(), propios[k]->titulo);
            ComparaItems(menu, propios[k]->items, propios[k]->id);
        }
    }
};

TEST_F(MenuModeloVentanaTest, CadaItemDelModeloEsUnaAccionConSuRotuloAtajoYMarca)
{
    Compara("at the start");
    // Every choice the model's checks and enabled states follow.
    v->ItemMetrica(mTaxi)->trigger();
    v->ItemFigura(tfSegmento)->trigger();
    v->ItemConservar()->trigger();
    // This drag goes to the session directly, not through the window's mouse handlers, so the
    // menus must follow changes the window did not start. With keeping switched on, it leaves a
    // figure to erase and a step to undo.
    v->Sesion().AlPisar({100, 100});
    v->Sesion().AlMover({180, 140}, true);
    v->Sesion().AlSoltar({180, 140});
    v->ItemMapa()->trigger();
    v->ItemCuadricula()->trigger();
    v->ItemColoresFijos()->trigger();
    Compara("after choices and a kept figure");
    EXPECT_TRUE(v->ItemBorrarFiguras()->isEnabled());
    EXPECT_TRUE(v->ItemDeshacer()->isEnabled());
    v->ItemDeshacer()->trigger();
    v->ItemDeshacer()->trigger();
    Compara("after two undos");
    EXPECT_TRUE(v->ItemRehacer()->isEnabled());
    v->PonIdioma(idIngles);
    Compara("in English");
    // A literal caption, because Compara would also pass if the model and the window were wrong in
    // the same way.
    EXPECT_EQ(v->ItemMetrica(mTaxi)->text(), "Taxicab");
}

TEST_F(MenuModeloVentanaTest, ElModeloTieneIdsUnicosYUnaMarcaPorGrupo)
{
    std::set<std::string> ids;
    std::map<std::string, int> marcados;
    const std::vector<TMenu> modelo = Modelo();
    for (const TItemMenu* i : ItemsDelModelo(modelo)) {
        if (i->id.empty()) continue;
        EXPECT_TRUE(ids.insert(i->id).second) << i->id;
        // Adding 0 still creates the map entry, so a group with nothing checked is reported as 0
        // instead of going unnoticed.
        if (!i->grupo.empty()) marcados[i->grupo] += i->marcado;
    }
    for (const auto& [grupo, n] : marcados) EXPECT_EQ(n, 1) << grupo;
    // Fixed names that callers look up as strings, as other window tests do. The list mixes menus
    // and actions, hence QObject.
    for (const char* id : {"Metricas1", "MetricaDelAjedrez1", "Imagen1", "GuardarImagen1", "Salir1", "EditCut1"})
        EXPECT_NE(v->findChild<QObject*>(id), nullptr) << id;
}

}  // namespace
