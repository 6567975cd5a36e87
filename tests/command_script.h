// A short lesson written as the session's commands, touching every kind a
// front end sends, and the check that a front end's session went where a
// bare session applying the same commands goes. The window's and the web's
// tests each replay it through their own input (menu items and mouse
// handlers; JSON orders) and compare after every step.
#pragma once

#include <gtest/gtest.h>

#include <vector>

#include "session/command.h"
#include "session/session.h"
#include "session/view.h"
#include "tests/unit/pixel_compare.h"

namespace guion {

inline std::vector<TComando> Comandos()
{
    using C = TComando;
    return {
        C::Colores(mcFijos),  // colours that do not depend on the run
        C::Metrica(mTaxi),
        C::Pisar({100, 100}), C::Mover({130, 110}, true), C::Mover({150, 130}, true), C::Soltar({150, 130}),
        C::Conservar(true),
        C::Figura(tfSegmento),
        C::Arrastre({200, 200}, {260, 240}),
        C::Mover({300, 310}, false),
        C::Mapa(true),
        C::Radio("2"),
        C::Cuadricula(true),
        C::Figura(tfBolaFijadoRadio),
        C::Pisar({300, 300}), C::Soltar({300, 300}),
        C::Deshacer(), C::Deshacer(), C::Rehacer(),
        C::Metrica(mCorreos),
        C::Colores(mcElegido, 0xFF112233u),
        C::Figura(tfLinea),
        C::Pisar({120, 400}), C::Mover({180, 380}, true), C::Soltar({180, 380}),
        C::Idioma(idIngles),
        C::Deshacer(),
        C::BorrarFiguras(),
        C::Metrica(mHiperbolica),
        C::Figura(tfBolaFijadoRadio),
        C::Radio("abc"),
        C::Pisar({50, 50}),  // refused
        C::Radio("0.5"),
        C::Arrastre({256, 300}, {256, 300}),
        C::Mapa(false),
        C::Cuadricula(false),
        C::Colores(mcAleatorio),
        C::Idioma(idEspanol),
    };
}

// a shows what b shows: the lasting state, the pixels, the readouts and
// what the menus and legends say.
inline void EsComo(const TSesion& a, const TSesion& b)
{
    EXPECT_EQ(a.Estado(), b.Estado());
    EXPECT_EQ(Diferencias(Pixeles(a.Superficie()), Pixeles(b.Superficie())), "");
    EXPECT_EQ(a.TextoCoordenadas(), b.TextoCoordenadas());
    EXPECT_EQ(a.TextoDistancia(), b.TextoDistancia());
    EXPECT_EQ(a.TextoRadioBola(), b.TextoRadioBola());
    EXPECT_EQ(a.TextoInformacion(), b.TextoInformacion());
    EXPECT_EQ(a.Idioma(), b.Idioma());
    EXPECT_TRUE(VistaDeMenus(a) == VistaDeMenus(b));
    EXPECT_TRUE(LeyendaDeFiguras(a) == LeyendaDeFiguras(b));
}

}  // namespace guion
