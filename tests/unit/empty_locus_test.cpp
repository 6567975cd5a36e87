// An ellipse with k below d(p, q) and a hyperbola with k above it are empty:
// the information box says why while the drag makes them so, in the
// session's language, and gives the kind's explanation back when it does not.
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "session/catalogue.h"
#include "session/figures/ellipse.h"
#include "session/figures/hyperbola.h"
#include "session/session.h"

namespace {

TEST(LugarVacioTest, ElArrastreDiceCuandoYPorQueLaFiguraEstaVacia)
{
    // Taxicab, focus p at the centre; pixel 51.2 is one unit.
    const struct {
        TTipoFigura tipo;
        const char* k;
        TPoint lleno, vacio;  // pointer pixels that make the figure not empty, and empty
        const char* dice;
        const char* diceEn;
    } casos[] = {
        {tfElipse, "3", {300, 256}, {300, 380}, "La elipse está vacía: k es menor que d(p,q)",
         "The ellipse is empty: k is less than d(p,q)"},
        {tfHiperbola, "1", {400, 256}, {280, 256}, "La hipérbola está vacía: k es mayor que d(p,q)",
         "The hyperbola is empty: k is greater than d(p,q)"},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(EntradaFigura(c.tipo).nombre);
        TSesion s;
        s.CambiaMetrica(mTaxi);
        s.EligeFigura(c.tipo);
        s.PonTextoRadioBola(c.k);
        const std::string explicacion = s.TextoInformacion();
        ASSERT_TRUE(s.AlPisar({256, 256}));
        s.AlMover(c.lleno, true);
        EXPECT_EQ(s.TextoInformacion(), explicacion);
        s.AlMover(c.vacio, true);
        EXPECT_EQ(s.TextoInformacion().rfind(c.dice, 0), 0u) << s.TextoInformacion();
        s.PonIdioma(idIngles);
        EXPECT_EQ(s.TextoInformacion().rfind(c.diceEn, 0), 0u) << s.TextoInformacion();
        s.AlMover({c.vacio.X, c.vacio.Y + 1}, true);  // still empty: the same text
        EXPECT_EQ(s.TextoInformacion().rfind(c.diceEn, 0), 0u) << s.TextoInformacion();
        // A move without the button draws nothing and says nothing new.
        s.AlMover(c.lleno, false);
        EXPECT_EQ(s.TextoInformacion().rfind(c.diceEn, 0), 0u) << s.TextoInformacion();
        s.AlMover(c.lleno, true);
        s.PonIdioma(idEspanol);
        EXPECT_EQ(s.TextoInformacion(), explicacion);
        s.AlSoltar(c.lleno);
    }
}

// k = d(p, q) exactly is not empty: the degenerate ellipse is the segment's
// region, the degenerate hyperbola the rays beyond the foci.
TEST(LugarVacioTest, ConKIgualADNoEstaVacia)
{
    const TDescriptorFigura& elipse = EntradaFigura(tfElipse);
    const TDescriptorFigura& hiperbola = EntradaFigura(tfHiperbola);
    EXPECT_EQ(elipse.vacia(2, 2), nullptr);
    EXPECT_EQ(hiperbola.vacia(2, 2), nullptr);
    EXPECT_NE(elipse.vacia(2, std::nextafter(2.0, 0.0)), nullptr);
    EXPECT_NE(hiperbola.vacia(2, std::nextafter(2.0, 3.0)), nullptr);
    EXPECT_EQ(elipse.vacia(0, 0), nullptr);        // p = q, k = 0: the point itself
    EXPECT_NE(hiperbola.vacia(0, 0.5), nullptr);   // p = q: only k = 0 draws
    for (const TDescriptorFigura& f : CatalogoFiguras)
        if (&f != &elipse && &f != &hiperbola) {
            EXPECT_EQ(f.vacia, nullptr) << f.nombre;
        }
}

}  // namespace
