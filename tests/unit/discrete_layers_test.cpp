// The discrete ball over what a redraw starts from (kept figures, the
// distance map). Below radius 1 the ball is its centre alone, shown by the
// marker: nothing under it may go, now or at any later redraw. From 1 on it
// is the whole plane and covers the surface, but only while it is drawn: the
// next redraw brings back everything under it.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "plane/frame.h"
#include "plane/marker.h"
#include "plane/surface.h"
#include "session/map_picture.h"
#include "session/session.h"
#include "tests/unit/pixel_compare.h"

namespace {

// p with red crosses on the given points, as MarcaPunto draws them.
TPixeles ConCruces(const TPixeles& p, std::initializer_list<TPoint> puntos)
{
    TBitmap32 b;
    std::copy(p.begin(), p.end(), b.Bits());
    for (const TPoint q : puntos) MarcaPunto(b, q);
    return Pixeles(b);
}

int Cuenta(const TPixeles& p, TColor32 c) { return static_cast<int>(std::count(p.begin(), p.end(), c)); }

struct DiscretaSobreCapasTest : ::testing::Test {
    TSesion s;
    // One colour per press: each figure can be told apart.
    TColor32 colores[4] = {0xFF3366CCu, 0xFF2E7D32u, 0xFF7B1FA2u, 0xFFC05800u};
    int pulsaciones = 0;

    void SetUp() override { s.EligeColor = [this] { return colores[pulsaciones++ % 4]; }; }

    TPixeles Ahora() const { return Pixeles(s.Superficie()); }
    void BolaFija(const char* radio, TPoint centro)
    {
        s.EligeFigura(tfBolaFijadoRadio);
        s.PonTextoRadioBola(radio);
        ASSERT_TRUE(s.AlPisar(centro));
        s.AlSoltar(centro);
    }
    // A Euclidean ball of radius 1.5 kept at the centre: the picture it leaves.
    TPixeles ConservaBolaEuclidea()
    {
        s.PonConservar(true);
        s.CambiaMetrica(mEuclidea);
        BolaFija("1.5", {256, 256});
        EXPECT_EQ(s.FigurasConservadas().size(), 1u);
        return Ahora();
    }
    // The map of the session's press, at its step.
    TPixeles Mapa() const
    {
        TBitmap32 b;
        PintaFilasMapa(s.Mapa()->distancias.data(), s.Mapa()->rango, s.PasoMapa(), 0, 512, b);
        return Pixeles(b);
    }
};

TEST_F(DiscretaSobreCapasTest, LaBolaDeSoloElCentroDejaLasConservadasAhoraYDespues)
{
    const TPixeles bola = ConservaBolaEuclidea();
    const int azules = Cuenta(bola, colores[0]);
    ASSERT_GT(azules, 15000);

    s.CambiaMetrica(mDiscreta);  // no axes: the kept ball alone
    EXPECT_EQ(Diferencias(Ahora(), bola), "");
    s.EligeFigura(tfBolaFijadoRadio);
    s.PonTextoRadioBola("0.5");
    ASSERT_TRUE(s.AlPisar({100, 100}));
    const TPixeles conCruz = ConCruces(bola, {{100, 100}});
    EXPECT_EQ(Diferencias(Ahora(), conCruz), "") << "while pressed";
    s.AlMover({60, 450}, true);  // the ball follows the pointer
    EXPECT_EQ(Diferencias(Ahora(), ConCruces(bola, {{60, 450}})), "") << "dragged";
    s.AlMover({100, 100}, true);
    s.AlSoltar({100, 100});
    ASSERT_EQ(s.FigurasConservadas().size(), 2u);  // kept: its marker joins the background
    EXPECT_EQ(Diferencias(Ahora(), conCruz), "") << "released";

    // Every later redraw, in this metric and others, starts from both.
    s.EligeFigura(tfSegmento);
    ASSERT_TRUE(s.AlPisar({400, 60}));
    EXPECT_EQ(Diferencias(Ahora(), ConCruces(conCruz, {{400, 60}})), "") << "next press";
    s.AlSoltar({400, 60});
    for (const TMetrica m : {mEuclidea, mTaxi, mDiscreta, mAjedrez}) {
        s.CambiaMetrica(m);
        EXPECT_EQ(Diferencias(Ahora(), conCruz), "") << "metric " << m;
    }
    // The background rebuilt from the whole kept list (the map on and off
    // again) draws the ball below 1 as its marker alone.
    s.PonMapa(true);
    s.PonMapa(false);
    EXPECT_EQ(Diferencias(Ahora(), conCruz), "") << "background rebuilt";
    EXPECT_EQ(Cuenta(Ahora(), colores[0]), azules);
}

TEST_F(DiscretaSobreCapasTest, LaBolaDeTodoElPlanoCubreMientrasSeDibujaYLuegoVuelveLoDeDebajo)
{
    const TPixeles bola = ConservaBolaEuclidea();
    s.CambiaMetrica(mDiscreta);

    // Centre and point: radius 1 as soon as the pointer leaves the press.
    s.EligeFigura(tfBolaCentroPunto);
    ASSERT_TRUE(s.AlPisar({100, 100}));
    s.AlMover({300, 320}, true);
    const TColor32 color = colores[1];
    const TPixeles todo = ConCruces(TPixeles(512 * 512, color), {{100, 100}, {300, 320}});
    EXPECT_EQ(Diferencias(Ahora(), todo), "") << "the whole plane";
    s.AlMover({301, 320}, true);
    EXPECT_EQ(Diferencias(Ahora(), ConCruces(TPixeles(512 * 512, color), {{100, 100}, {301, 320}})), "");
    s.AlMover({100, 100}, true);  // back to the press: only the marker
    EXPECT_EQ(Diferencias(Ahora(), ConCruces(bola, {{100, 100}})), "") << "back at the press";
    s.AlSoltar({100, 100});
    EXPECT_EQ(s.FigurasConservadas().size(), 1u);  // nothing drawn at the release: nothing kept

    // A fixed radius of 1 or more, then another figure: the kept ball is back.
    for (const char* radio : {"1", "7.5"}) {
        s.PonConservar(false);  // this time the Euclidean ball is the only kept figure
        const TPixeles debajo = ConservaBolaEuclidea();
        s.CambiaMetrica(mDiscreta);
        s.EligeFigura(tfBolaFijadoRadio);
        s.PonTextoRadioBola(radio);
        ASSERT_TRUE(s.AlPisar({40, 40}));
        s.AlMover({50, 45}, true);
        EXPECT_EQ(Cuenta(Ahora(), s.FigurasConservadas()[0].color), 0) << radio;
        s.EligeFigura(tfSegmento);
        ASSERT_TRUE(s.AlPisar({40, 40}));  // another press before the release: not kept
        EXPECT_EQ(Diferencias(Ahora(), ConCruces(debajo, {{40, 40}})), "") << radio;
        s.AlSoltar({40, 40});
        ASSERT_EQ(s.FigurasConservadas().size(), 1u);
    }

    // Kept, the whole plane covers the figures kept before it, as any figure
    // covers what it is drawn over; "Borrar figuras" takes it away.
    s.EligeFigura(tfBolaFijadoRadio);
    s.PonTextoRadioBola("2");
    ASSERT_TRUE(s.AlPisar({40, 40}));
    s.AlSoltar({40, 40});
    ASSERT_EQ(s.FigurasConservadas().size(), 2u);
    const TColor32 plano = s.FigurasConservadas().back().color;
    s.CambiaMetrica(mTaxi);
    EXPECT_EQ(Diferencias(Ahora(), ConCruces(TPixeles(512 * 512, plano), {{40, 40}})), "");
    s.BorraConservadas();
    EXPECT_EQ(Cuenta(Ahora(), clBlanco32), 512 * 512);
}

TEST_F(DiscretaSobreCapasTest, ElMapaQuedaBajoLaBolaYVuelveTrasElla)
{
    s.PonMapa(true);
    s.CambiaMetrica(mDiscreta);

    // Below 1: the map and the marker, at every redraw (a new step redraws).
    s.EligeFigura(tfBolaFijadoRadio);
    s.PonTextoRadioBola("0.5");
    ASSERT_TRUE(s.AlPisar({200, 150}));
    ASSERT_NE(s.Mapa(), nullptr);
    const TPixeles mapa = Mapa();
    ASSERT_LT(Cuenta(mapa, clBlanco32), 512 * 512 / 2);  // a map, not a white surface
    EXPECT_EQ(Diferencias(Ahora(), ConCruces(mapa, {{200, 150}})), "");
    s.AlSoltar({200, 150});
    s.PonTextoRadioBola("0.25");
    EXPECT_EQ(Diferencias(Ahora(), ConCruces(Mapa(), {{200, 150}})), "") << "new step";

    // From 1 on it covers the map, until the next redraw without it.
    s.PonTextoRadioBola("3");
    ASSERT_TRUE(s.AlPisar({200, 150}));
    const TColor32 color = s.Contexto().ColorFigura;
    EXPECT_EQ(Diferencias(Ahora(), ConCruces(TPixeles(512 * 512, color), {{200, 150}})), "");
    s.AlSoltar({200, 150});
    s.EligeFigura(tfSegmento);
    ASSERT_TRUE(s.AlPisar({200, 150}));
    EXPECT_EQ(Diferencias(Ahora(), ConCruces(Mapa(), {{200, 150}})), "") << "after the whole plane";

    // And the map of another metric, after one more ball below 1.
    s.EligeFigura(tfBolaFijadoRadio);
    s.PonTextoRadioBola("0.5");
    ASSERT_TRUE(s.AlPisar({300, 300}));
    s.AlSoltar({300, 300});
    s.CambiaMetrica(mTaxi);
    EXPECT_EQ(Diferencias(Ahora(), Mapa()), "") << "taxi map";
}

}  // namespace
