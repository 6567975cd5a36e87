// The window's handlers send the session's commands: the lesson of
// tests/command_script.h, made through the menu items, the radius field and
// the pointer handlers, leaves the window's session where a bare session
// applying the commands goes, after every step; and the items show the view
// the session works out.
#include <gtest/gtest.h>

#include <QAction>
#include <QCoreApplication>
#include <QLineEdit>
#include <QTest>
#include <memory>

#include "session/view.h"
#include "tests/command_script.h"
#include "window/main_window.h"

namespace {

void Alterna(QAction* a, bool si)
{
    if (a->isChecked() != si) a->trigger();
}

// What the user does in the window for command c.
void Haz(TVentanaPrincipal& v, const TComando& c)
{
    switch (c.tipo) {
    case coPisar: v.AlPisar(Qt::LeftButton, Qt::LeftButton, c.p.X, c.p.Y); break;
    case coMover: v.AlMover(c.boton ? Qt::LeftButton : Qt::NoButton, c.p.X, c.p.Y); break;
    case coSoltar: v.AlSoltar(Qt::LeftButton, Qt::NoButton, c.p.X, c.p.Y); break;
    case coMetrica: v.ItemMetrica(c.metrica)->trigger(); break;
    case coFigura: v.ItemFigura(c.figura)->trigger(); break;
    case coRadio: v.RadioBola()->setText(QString::fromStdString(c.texto)); break;
    case coConservar: Alterna(v.ItemConservar(), c.si); break;
    case coBorrarFiguras: v.ItemBorrarFiguras()->trigger(); break;
    case coMapa: Alterna(v.ItemMapa(), c.si); break;
    case coCuadricula: Alterna(v.ItemCuadricula(), c.si); break;
    case coColores:
        if (c.modoColor == mcElegido) {
            v.PideColor = [color = c.color](const QColor&) { return QColor::fromRgb(color); };
            v.ItemColorFigura()->trigger();
        } else {
            (c.modoColor == mcFijos ? v.ItemColoresFijos() : v.ItemAleatorio())->trigger();
        }
        break;
    case coDeshacer: v.ItemDeshacer()->trigger(); break;
    case coRehacer: v.ItemRehacer()->trigger(); break;
    case coArrastre: v.ArrastraEntre(c.p, c.q); break;
    case coIdioma: v.ItemIdioma(c.idioma)->trigger(); break;
    case coAbrirLeccion:
    case coAbrirEnlace:
    case coNuevaLeccion:
    case coTextosLeccion:
    case coNotas: FAIL() << "not in the script yet"; break;
    case coBorrar:
    case coRecogeMapa: FAIL() << "not a user's action in the window"; break;
    }
    // The map is computed in the background: its timer takes it.
    for (int i = 0; i < 2000 && v.Sesion().MapaPendiente(); ++i) QTest::qWait(5);
    QCoreApplication::processEvents();
}

TEST(ComandosVentana, LaVentanaEnviaLosComandosYMuestraLaVistaDeLaSesion)
{
    auto v = std::make_unique<TVentanaPrincipal>();
    v->show();
    TSesion directa;
    int paso = 0;
    for (const TComando& c : guion::Comandos()) {
        SCOPED_TRACE("step " + std::to_string(paso++) + ", command " + std::to_string(c.tipo));
        Haz(*v, c);
        directa.Ejecuta(c);
        guion::EsComo(v->Sesion(), directa);

        const TVistaMenus vista = VistaDeMenus(directa);
        EXPECT_TRUE(v->ItemMetrica(vista.metrica)->isChecked());
        EXPECT_TRUE(v->ItemFigura(vista.figura)->isChecked());
        EXPECT_EQ(v->ItemConservar()->isChecked(), vista.conservar);
        EXPECT_EQ(v->ItemBorrarFiguras()->isEnabled(), vista.puedeBorrarFiguras);
        EXPECT_EQ(v->ItemMapa()->isChecked(), vista.mapa);
        EXPECT_EQ(v->ItemCuadricula()->isChecked(), vista.cuadricula);
        EXPECT_EQ(v->ItemColoresFijos()->isChecked(), vista.modoColor == mcFijos);
        EXPECT_EQ(v->ItemDeshacer()->text().toStdString(), vista.deshacer);
        EXPECT_EQ(v->ItemDeshacer()->isEnabled(), vista.puedeDeshacer);
        EXPECT_EQ(v->ItemRehacer()->text().toStdString(), vista.rehacer);
        EXPECT_EQ(v->ItemRehacer()->isEnabled(), vista.puedeRehacer);
        EXPECT_EQ(v->NombreImagen().toStdString(), NombreImagen(directa));
        EXPECT_EQ(TVentanaPrincipal::Texto(v->Informacion()).toStdString(), directa.TextoInformacion());
    }
}

}  // namespace
