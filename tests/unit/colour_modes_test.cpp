// The three ways a session colours its figures: random (the default), the
// fixed sequence a worksheet can rely on, and one chosen colour; and that the
// random and fixed colours of many kept figures stay apart.
#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "plane/frame.h"
#include "plane/marker.h"
#include "session/figure_colours.h"
#include "session/session.h"

namespace {

struct ModosColorTest : ::testing::Test {

    // n fixed-radius balls in a row, each kept: the colour of every press.
    static std::vector<TColor32> Dibuja(TSesion& s, int n)
    {
        s.PonConservar(true);
        s.EligeFigura(tfBolaFijadoRadio);
        s.PonTextoRadioBola("0.1");
        std::vector<TColor32> colores;
        for (int i = 0; i < n; ++i) {
            const TPoint p{12 + (i % 20) * 25, 100 + (i / 20) * 40};
            EXPECT_TRUE(s.AlPisar(p));
            s.AlSoltar(p);
            colores.push_back(s.FigurasConservadas().back().color);
        }
        return colores;
    }

    // The least difference from c to the markers' red and to every colour of otros.
    static double Cercania(TColor32 c, const std::vector<TColor32>& otros)
    {
        double d = DiferenciaColor(c, clRojo32);
        for (TColor32 o : otros) d = std::min(d, DiferenciaColor(c, o));
        return d;
    }
};

TEST_F(ModosColorTest, AleatorioPorOmisionComoElElectorLegible)
{
    TSesion s;
    EXPECT_EQ(s.ModoColor(), mcAleatorio);
    s.Colores().SiembraColores(99);
    ASSERT_TRUE(s.AlPisar({100, 100}));
    TGeneradorColores mismo;
    mismo.SiembraColores(99);
    EXPECT_EQ(s.Contexto().ColorFigura, mismo.NuevoColorLegible());
}

// Two sessions, two runs: the same worksheet gets the same colours, the
// sequence first, then colours far from it, whatever the random generator
// was seeded with.
TEST_F(ModosColorTest, ColoresFijosSeRepitenDeUnaSesionAOtra)
{
    std::vector<TColor32> hojas[2];
    for (int vez = 0; vez < 2; ++vez) {
        TSesion s;
        s.PonModoColor(mcFijos);
        s.Colores().SiembraColores(vez);  // no part in it
        hojas[vez] = Dibuja(s, 12);
    }
    EXPECT_EQ(hojas[0], hojas[1]);
    for (std::size_t i = 0; i < NumeroColoresFijos; ++i) EXPECT_EQ(hojas[0][i], ColoresFijos[i]) << i;
    for (std::size_t i = 0; i < hojas[0].size(); ++i) {
        const std::vector<TColor32> antes(hojas[0].begin(), hojas[0].begin() + i);
        EXPECT_GE(Cercania(hojas[0][i], antes), kDiferenciaFiguras) << i;
        EXPECT_GE(Contraste(hojas[0][i], clBlanco32), kContrasteFiguras) << i;
    }
}

// The colour follows the figures kept under it: with none kept every figure
// takes the first; clearing them starts the sequence again; a kept colour
// the sequence would repeat is passed over.
TEST_F(ModosColorTest, LaSecuenciaSigueALasFigurasConservadas)
{
    TSesion s;
    s.PonModoColor(mcFijos);
    for (TPoint p : {TPoint{50, 50}, TPoint{300, 200}}) {
        ASSERT_TRUE(s.AlPisar(p));
        s.AlSoltar(p);
        EXPECT_EQ(s.Contexto().ColorFigura, ColoresFijos[0]);
    }
    Dibuja(s, 3);
    ASSERT_TRUE(s.AlPisar({400, 400}));
    EXPECT_EQ(s.Contexto().ColorFigura, ColoresFijos[3]);
    s.BorraConservadas();
    ASSERT_TRUE(s.AlPisar({400, 400}));
    EXPECT_EQ(s.Contexto().ColorFigura, ColoresFijos[0]);

    // A figure kept in the second colour: the second figure takes the third.
    TSesion fija;
    fija.PonConservar(true);
    fija.EligeFigura(tfBolaFijadoRadio);
    fija.PonColorElegido(ColoresFijos[1]);
    ASSERT_TRUE(fija.AlPisar({50, 50}));
    fija.AlSoltar({50, 50});
    fija.PonModoColor(mcFijos);
    ASSERT_TRUE(fija.AlPisar({90, 50}));
    EXPECT_EQ(fija.Contexto().ColorFigura, ColoresFijos[2]);
}

// A chosen colour is used as it is, even one the other ways would never
// take (too light on white, the same as a kept figure's); the random way
// comes back when asked for.
TEST_F(ModosColorTest, ElColorElegidoTalCualYVuelveElAzar)
{
    TSesion s;
    std::vector<unsigned> avisos;
    s.AlCambiar = [&](unsigned c) { avisos.push_back(c); };
    ASSERT_TRUE(s.AlPisar({100, 100}));
    s.AlMover({140, 120}, true);
    const std::vector<TColor32> antes(s.Superficie().Bits(), s.Superficie().Bits() + 512 * 512);
    avisos.clear();
    s.PonColorElegido(0x00FFFF00u);  // no alpha given: made opaque
    EXPECT_EQ(s.ModoColor(), mcElegido);
    EXPECT_EQ(s.ColorElegido(), 0xFFFFFF00u);
    EXPECT_EQ(avisos, std::vector<unsigned>{cColores});
    // The figure already drawn keeps its colour.
    EXPECT_EQ(std::vector<TColor32>(s.Superficie().Bits(), s.Superficie().Bits() + 512 * 512), antes);

    EXPECT_EQ(Dibuja(s, 3), std::vector<TColor32>(3, 0xFFFFFF00u));

    s.PonModoColor(mcFijos);
    EXPECT_EQ(s.ColorElegido(), 0xFFFFFF00u);  // kept for the next time it is chosen
    s.PonModoColor(mcAleatorio);
    avisos.clear();
    s.PonModoColor(mcAleatorio);
    EXPECT_TRUE(avisos.empty());  // nothing changed, nobody told
    std::vector<TColor32> kept;
    for (const TFiguraConservada& f : s.FigurasConservadas()) kept.push_back(f.color);
    s.Colores().SiembraColores(7);
    ASSERT_TRUE(s.AlPisar({300, 300}));
    TGeneradorColores mismo;
    mismo.SiembraColores(7);
    EXPECT_EQ(s.Contexto().ColorFigura, mismo.NuevoColorLegible(kept));
}

// Forty kept figures, random and fixed: every colour readable on white and
// at least kDiferenciaFiguras from the earlier ones and the markers' red,
// except when no candidate of the chooser's fallback is that far either.
// The first thirty always are.
TEST_F(ModosColorTest, CuarentaFigurasConservadasSeDistinguen)
{
    std::vector<TColor32> candidatos;
    for (TColor32 r = 0; r < 255; r += kPasoCandidatos)
        for (TColor32 g = 0; g < 255; g += kPasoCandidatos)
            for (TColor32 b = 0; b < 255; b += kPasoCandidatos) {
                const TColor32 c = 0xFF000000u | r << 16 | g << 8 | b;
                if (Contraste(c, clBlanco32) >= kContrasteFiguras) candidatos.push_back(c);
            }
    const struct { TModoColor modo; std::uint64_t semilla; } casos[] = {{mcAleatorio, 1}, {mcFijos, 2}};
    for (const auto [modo, semilla] : casos) {
        TSesion s;
        s.PonModoColor(modo);
        s.Colores().SiembraColores(semilla);
        const std::vector<TColor32> colores = Dibuja(s, 40);
        int cerca = 0;
        for (std::size_t i = 0; i < colores.size(); ++i) {
            ASSERT_GE(Contraste(colores[i], clBlanco32), kContrasteFiguras) << modo << " " << i;
            const std::vector<TColor32> antes(colores.begin(), colores.begin() + i);
            const double d = Cercania(colores[i], antes);
            if (d >= kDiferenciaFiguras) continue;
            ++cerca;
            EXPECT_GE(i, 30u) << modo;
            for (TColor32 k : candidatos) ASSERT_LE(Cercania(k, antes), d) << modo << " " << i << " " << std::hex << k;
        }
        EXPECT_LT(cerca, 10) << modo;
    }
}

}  // namespace
