// The sites of the Voronoi diagram in a session: each press adds one and its
// drag moves it; the picture is the diagram of all of them with a marker at
// each; 64 at most; undo takes back the last, "Borrar figuras" all; kept
// figures keep theirs.
#include <gtest/gtest.h>

#include <vector>

#include "plane/surface.h"
#include "session/catalogue.h"
#include "session/figures/segment.h"
#include "session/figures/voronoi.h"
#include "session/readouts.h"
#include "session/redraw.h"
#include "session/session.h"
#include "session/view.h"
#include "texts/recursoscadenas.h"
#include "tests/unit/pixel_compare.h"

namespace {

constexpr TColor32 kColor = 0xFF2E7D32u;

struct VoronoiSesionTest : ::testing::Test {
    TSesion s;
    void SetUp() override
    {
        s.EligeColor = [] { return kColor; };
        s.CambiaMetrica(mTaxi);
        s.EligeFigura(tfVoronoi);
    }
    void Sitio(TPoint p, TPoint hasta)
    {
        ASSERT_TRUE(s.AlPisar(p));
        s.AlMover({(p.X + hasta.X) / 2, (p.Y + hasta.Y) / 2}, true);
        s.AlMover(hasta, true);
        s.AlSoltar(hasta);
    }
    // The redraw of the diagram of sitios, from white, in the session's metric.
    TPixeles Diagrama(const std::vector<TPoint>& sitios) const
    {
        TBitmap32 r;
        TPoint p = sitios.back();
        DibujaEscena(ContextoDeMetrica(s.Metrica(), kColor, &r), s.Metrica(), CatalogoMetricas[s.Metrica()].dibuja,
                     tfVoronoi, p, p, 0, false, nullptr, nullptr, sitios);
        return Pixeles(r);
    }
};

TEST_F(VoronoiSesionTest, CadaPulsacionAnadeUnSitioYElArrastreLoMueve)
{
    Sitio({100, 100}, {100, 100});
    EXPECT_EQ(Diferencias(Pixeles(s.Superficie()), Diagrama({{100, 100}})), "");
    Sitio({300, 300}, {320, 280});
    EXPECT_EQ(s.Sitios(), (std::vector<TPoint>{{100, 100}, {320, 280}}));
    EXPECT_EQ(Diferencias(Pixeles(s.Superficie()), Diagrama(s.Sitios())), "");
    // Every site has its red marker, the boundary is drawn.
    EXPECT_EQ(s.Superficie().Pixel(100, 100), clRojo32);
    EXPECT_EQ(s.Superficie().Pixel(320, 280), clRojo32);
    // The distance readout is the drag's, d(press, pointer), as for the segment.
    EXPECT_EQ(s.TextoDistancia(), FormatoLectura(s.Contexto().DistanciaPixelActual({300, 300}, {320, 280})));
    // A move without the button moves no site.
    s.AlMover({400, 50}, false);
    EXPECT_EQ(s.Sitios().back(), (TPoint{320, 280}));
}

TEST_F(VoronoiSesionTest, ElSitio65SeRechazaConSuMensaje)
{
    for (int i = 0; i < SitiosMaximos; ++i) Sitio({(i * 37) % 512, (i * 91) % 512}, {(i * 37) % 512, (i * 91) % 512});
    ASSERT_EQ(s.Sitios().size(), 64u);
    const TPixeles antes = Pixeles(s.Superficie());
    const TResultadoComando r = s.Ejecuta(TComando::Pisar({5, 5}));
    EXPECT_TRUE(r.rechazado);
    EXPECT_EQ(r.motivo, esitiosmaximos);
    EXPECT_EQ(s.TextoInformacion(), esitiosmaximos);
    // Its drag moves nothing either.
    s.Ejecuta(TComando::Mover({9, 9}, true));
    s.Ejecuta(TComando::Soltar({9, 9}));
    EXPECT_EQ(s.Sitios().size(), 64u);
    EXPECT_EQ(s.Sitios().back(), (TPoint{(63 * 37) % 512, (63 * 91) % 512}));
    EXPECT_EQ(Diferencias(Pixeles(s.Superficie()), antes), "");
}

TEST_F(VoronoiSesionTest, DeshacerQuitaElUltimoSitioYBorrarFigurasTodos)
{
    s.OlvidaHistoria();
    Sitio({100, 100}, {120, 110});
    Sitio({300, 300}, {310, 330});
    Sitio({400, 100}, {400, 100});
    // One step a site, whatever the drag's moves.
    EXPECT_EQ(s.Historia().Cuantos(), 3);
    EXPECT_EQ(s.Historia().TextoDeshacer(), epasositio);
    EXPECT_TRUE(VistaDeMenus(s).puedeBorrarFiguras);
    s.Deshaz();
    EXPECT_EQ(s.Sitios(), (std::vector<TPoint>{{120, 110}, {310, 330}}));
    EXPECT_EQ(Diferencias(Pixeles(s.Superficie()), Diagrama(s.Sitios())), "");
    s.Rehaz();
    EXPECT_EQ(s.Sitios().size(), 3u);
    EXPECT_EQ(Diferencias(Pixeles(s.Superficie()), Diagrama(s.Sitios())), "");
    // Onto an erased surface, undo brings back the diagram of the sites left.
    s.Borra();
    s.Deshaz();
    EXPECT_EQ(s.Sitios().size(), 2u);
    EXPECT_EQ(Diferencias(Pixeles(s.Superficie()), Diagrama(s.Sitios())), "");
    s.Rehaz();
    EXPECT_EQ(Diferencias(Pixeles(s.Superficie()), Diagrama(s.Sitios())), "");
    s.Deshaz();
    s.Deshaz();
    s.Deshaz();  // no site left: the surface erased
    EXPECT_TRUE(s.Sitios().empty());
    EXPECT_EQ(s.Estado().muestra, msBorrado);
    s.Rehaz();
    s.Rehaz();

    s.BorraConservadas();
    EXPECT_TRUE(s.Sitios().empty());
    EXPECT_EQ(s.Estado().muestra, msBorrado);
    EXPECT_FALSE(VistaDeMenus(s).puedeBorrarFiguras);
    EXPECT_EQ(s.Historia().TextoDeshacer(), epasoborrar);
    s.Deshaz();
    EXPECT_EQ(s.Sitios().size(), 2u);
    // The next press starts a diagram again from its site.
    s.BorraConservadas();
    Sitio({256, 256}, {256, 256});
    EXPECT_EQ(s.Sitios(), (std::vector<TPoint>{{256, 256}}));
}

TEST_F(VoronoiSesionTest, LosSitiosDuranEntreMetricasYTiposYLasConservadasGuardanLosSuyos)
{
    s.PonConservar(true);
    Sitio({100, 300}, {100, 300});
    Sitio({400, 200}, {380, 220});
    Sitio({250, 60}, {250, 60});
    // One diagram kept, each site's in place of the one before, in one colour.
    ASSERT_EQ(s.FigurasConservadas().size(), 1u);
    EXPECT_EQ(s.FigurasConservadas()[0].sitios, s.Sitios());
    EXPECT_EQ(s.FigurasConservadas()[0].color, kColor);
    EXPECT_EQ(LeyendaDeFiguras(s)[0].rotulo, "diagrama de Voronoi");
    EXPECT_EQ(s.Historia().TextoDeshacer(), epasositio);
    // No trace of the two-site diagram under it: the picture is the kept one's.
    TBitmap32 uno;
    uno.Clear(clBlanco32);
    PintaEjesMetrica(uno, mTaxi, s.Contexto().marco);
    DibujaFigurasConservadas(uno, s.FigurasConservadas());
    EXPECT_EQ(Diferencias(Pixeles(s.Superficie()), Pixeles(uno)), "");
    // Another kind and another metric of the same frame keep the sites; the
    // next site's diagram is drawn in the new metric over the kept ones.
    s.EligeFigura(tfSegmento);
    s.CambiaMetrica(mEuclidea);
    EXPECT_EQ(s.Sitios().size(), 3u);
    s.EligeFigura(tfVoronoi);
    Sitio({250, 450}, {250, 450});
    ASSERT_EQ(s.FigurasConservadas().size(), 2u);
    EXPECT_EQ(s.FigurasConservadas().back().metrica, mEuclidea);
    EXPECT_EQ(s.FigurasConservadas().back().sitios.size(), 4u);
    // What the session shows is what its kept figures draw.
    TBitmap32 r;
    r.Clear(clBlanco32);
    PintaEjesMetrica(r, mEuclidea, s.Contexto().marco);
    DibujaFigurasConservadas(r, s.FigurasConservadas());
    EXPECT_EQ(Diferencias(Pixeles(s.Superficie()), Pixeles(r)), "");
    // Undo takes the site back, and its diagram with it.
    s.Deshaz();
    EXPECT_EQ(s.Sitios().size(), 3u);
    EXPECT_EQ(s.FigurasConservadas().size(), 1u);
}

// The first site chooses the diagram's colour, the later ones keep it.
TEST_F(VoronoiSesionTest, ElDiagramaTomaSuColorEnElPrimerSitio)
{
    TColor32 siguiente = 0xFF000001u;
    s.EligeColor = [&siguiente] { return siguiente++; };
    Sitio({100, 100}, {100, 100});
    Sitio({200, 300}, {200, 300});
    EXPECT_EQ(s.Contexto().ColorFigura, 0xFF000001u);
    s.BorraConservadas();
    Sitio({100, 100}, {100, 100});
    EXPECT_EQ(s.Contexto().ColorFigura, 0xFF000002u);
}

}  // namespace
