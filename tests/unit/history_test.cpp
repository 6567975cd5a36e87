// The undo history: each step undone and redone gives back the picture and
// the kept figures of its state, as a session brought straight to that state
// draws them; a new step after an undo drops what could be redone; calls
// that change nothing lasting add no step.
#include <gtest/gtest.h>

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "plane/frame.h"
#include "session/catalogue.h"
#include "session/session.h"
#include "texts/recursoscadenas.h"
#include "tests/unit/pixel_compare.h"

namespace {

// A figure's colour follows from its press pixel, so that a session that
// draws the same figures in another order, or after other presses, gives
// them the same colours.
void ColoresPorPixel(TSesion& s)
{
    s.EligeColor = [&s] {
        const TPoint p = s.PuntoInicial();
        return 0xFF000000u | ((static_cast<TColor32>(p.X) * 2654435761u ^ static_cast<TColor32>(p.Y) * 40503u) &
                              0x7F7F7Fu);
    };
}

void Arrastra(TSesion& s, TPoint p, TPoint q)
{
    ASSERT_TRUE(s.AlPisar(p));
    s.AlMover(q, true);
    s.AlSoltar(q);
}

// Brings a new session straight to state e: its kept figures drawn one by
// one in their metrics, a press on centroMapa, then the metric, the kind,
// the two switches, and an erase.
void Lleva(TSesion& r, const TEstadoDibujo& e, std::optional<TPoint> centroMapa)
{
    ColoresPorPixel(r);
    r.PonConservar(true);
    for (const TFiguraConservada& f : e.conservadas) {
        r.CambiaMetrica(f.metrica);
        r.EligeFigura(f.tipo);
        if (f.tipo == tfBolaFijadoRadio) r.PonTextoRadioBola(std::to_string(f.radio));
        Arrastra(r, f.inicial, f.final);
    }
    ASSERT_EQ(r.FigurasConservadas(), e.conservadas);
    if (centroMapa) {
        r.EligeFigura(tfSegmento);  // a press without a move keeps nothing
        ASSERT_TRUE(r.AlPisar(*centroMapa));
        r.AlSoltar(*centroMapa);
    }
    r.CambiaMetrica(e.metrica);
    r.EligeFigura(e.tipo);
    r.PonConservar(e.conservar);
    r.PonMapa(e.mapa);
    r.Borra();
    ASSERT_EQ(r.EstadoDibujo(), e);
}

struct TFoto {
    TEstadoDibujo estado;
    TPixeles pixeles;
};

struct HistoriaTest : ::testing::Test {
    TSesion s;
    std::optional<TPoint> centroMapa;

    void SetUp() override
    {
        ColoresPorPixel(s);
        s.Borra();  // the axes, as every restored picture has them
    }

    const THistoria& Historia() { return s.Historia(); }

    // What a session brought straight to e shows. The frame and routines
    // are globals: they go back to the tested session's afterwards.
    TFoto Referencia(const TEstadoDibujo& e)
    {
        TFoto f;
        {
            TSesion r;
            Lleva(r, e, centroMapa);
            f = {r.EstadoDibujo(), Pixeles(r.Superficie())};
        }
        return f;
    }
    void EsComo(const TFoto& f, const std::string& donde)
    {
        SCOPED_TRACE(donde);
        EXPECT_EQ(s.EstadoDibujo(), f.estado);
        EXPECT_EQ(s.FigurasConservadas(), f.estado.conservadas);
        EXPECT_EQ(Diferencias(Pixeles(s.Superficie()), f.pixeles), "");
    }
};

struct TPaso {
    const char* nombre;  // the step's name in the undo item
    std::function<void(TSesion&)> hace;
};

// Every kind of step, undone to the start and redone to the end, each state
// checked against a session that went straight there.
TEST_F(HistoriaTest, CadaPasoDeshechoYRehechoDaElDibujoDeSuEstado)
{
    const TPoint A1{100, 100}, A2{140, 120}, B1{300, 300}, B2{350, 260}, C1{200, 330}, C2{260, 300},
        D1{256, 400}, D2{300, 420}, E{380, 150};
    const std::vector<TPaso> pasos = {
        {"activar Conservar figuras", [](TSesion& s) { s.PonConservar(true); }},
        {"conservar figura", [&](TSesion& s) { Arrastra(s, A1, A2); }},
        {"métrica Del Taxi", [](TSesion& s) { s.CambiaMetrica(mTaxi); }},
        {"figura Segmento", [](TSesion& s) { s.EligeFigura(tfSegmento); }},
        {"conservar figura", [&](TSesion& s) { Arrastra(s, B1, B2); }},
        // Off drops both; a figure drawn then is kept when it goes on again.
        {"desactivar Conservar figuras", [](TSesion& s) { s.PonConservar(false); }},
        {"conservar figura",
         [&](TSesion& s) {
             Arrastra(s, C1, C2);
             s.PonConservar(true);
         }},
        // Into the half-plane and out of it, each dropping what was kept.
        {"métrica Plano Hiperbólico", [](TSesion& s) { s.CambiaMetrica(mHiperbolica); }},
        {"figura Línea", [](TSesion& s) { s.EligeFigura(tfLinea); }},
        {"conservar figura", [&](TSesion& s) { Arrastra(s, D1, D2); }},
        {"métrica Euclídea", [](TSesion& s) { s.CambiaMetrica(mEuclidea); }},
        {"figura Bola Fijado el Radio",
         [](TSesion& s) {
             s.PonTextoRadioBola("1.5");
             s.EligeFigura(tfBolaFijadoRadio);
         }},
        {"conservar figura", [&](TSesion& s) { Arrastra(s, E, E); }},
        {"borrar figuras", [](TSesion& s) { s.BorraConservadas(); }},
    };

    std::vector<TEstadoDibujo> estados = {s.EstadoDibujo()};
    for (const TPaso& p : pasos) {
        p.hace(s);
        EXPECT_EQ(Historia().TextoDeshacer(), p.nombre);
        estados.push_back(s.EstadoDibujo());
    }
    ASSERT_EQ(Historia().Cuantos(), static_cast<int>(pasos.size()));
    // The states the steps go through include the drops themselves.
    EXPECT_EQ(estados[5].conservadas.size(), 2u);
    EXPECT_TRUE(estados[6].conservadas.empty());
    EXPECT_TRUE(estados[8].conservadas.empty());
    EXPECT_TRUE(estados[11].conservadas.empty());

    std::vector<TFoto> fotos;
    for (const TEstadoDibujo& e : estados) fotos.push_back(Referencia(e));

    for (size_t i = pasos.size(); i-- > 0;) {
        s.Deshaz();
        EsComo(fotos[i], "undo back to state " + std::to_string(i));
    }
    EXPECT_FALSE(Historia().PuedeDeshacer());
    for (size_t i = 1; i <= pasos.size(); ++i) {
        s.Rehaz();
        EsComo(fotos[i], "redo to state " + std::to_string(i));
    }
    EXPECT_FALSE(Historia().PuedeRehacer());
    // Undoing and redoing recorded nothing of its own.
    EXPECT_EQ(Historia().Cuantos(), static_cast<int>(pasos.size()));
}

// The map on, a change of metric under it, the map off: each undone and
// redone with the map of the last press in the metric of its state.
TEST_F(HistoriaTest, ElMapaYLaMetricaBajoElVuelven)
{
    centroMapa = TPoint{180, 300};
    s.EligeFigura(tfSegmento);
    ASSERT_TRUE(s.AlPisar(*centroMapa));
    s.AlSoltar(*centroMapa);
    s.PonConservar(true);
    Arrastra(s, {60, 60}, {90, 40});  // a kept figure over the map
    s.EligeFigura(tfSegmento);
    ASSERT_TRUE(s.AlPisar(*centroMapa));
    s.AlSoltar(*centroMapa);
    s.Borra();
    s.OlvidaHistoria();

    std::vector<TEstadoDibujo> estados = {s.EstadoDibujo()};
    s.PonMapa(true);
    EXPECT_EQ(Historia().TextoDeshacer(), epasomapasi);
    estados.push_back(s.EstadoDibujo());
    s.CambiaMetrica(mAjedrez);
    estados.push_back(s.EstadoDibujo());
    s.PonMapa(false);
    EXPECT_EQ(Historia().TextoDeshacer(), epasomapano);
    estados.push_back(s.EstadoDibujo());

    std::vector<TFoto> fotos;
    for (const TEstadoDibujo& e : estados) fotos.push_back(Referencia(e));
    for (int i = 2; i >= 0; --i) {
        s.Deshaz();
        EsComo(fotos[i], "undo back to state " + std::to_string(i));
    }
    for (int i = 1; i <= 3; ++i) {
        s.Rehaz();
        EsComo(fotos[i], "redo to state " + std::to_string(i));
    }
    // The map shown between is the one of its metric.
    s.Deshaz();
    ASSERT_NE(s.Mapa(), nullptr);
    EXPECT_EQ(s.Mapa()->peticion.metrica, mAjedrez);
}

TEST_F(HistoriaTest, UnPasoNuevoTrasDeshacerQuitaLoQueSePodiaRehacer)
{
    s.PonConservar(true);
    Arrastra(s, {100, 100}, {150, 150});
    Arrastra(s, {300, 300}, {320, 280});
    s.Deshaz();
    s.Deshaz();
    ASSERT_TRUE(Historia().PuedeRehacer());
    Arrastra(s, {400, 100}, {420, 130});
    EXPECT_FALSE(Historia().PuedeRehacer());
    EXPECT_EQ(Historia().Cuantos(), 2);
    ASSERT_EQ(s.FigurasConservadas().size(), 1u);
    EXPECT_EQ(s.FigurasConservadas()[0].inicial, (TPoint{400, 100}));
    s.Deshaz();
    EXPECT_TRUE(s.FigurasConservadas().empty());
    EXPECT_TRUE(s.Conservando());
}

// Drags, typing, moves and choices of what is already chosen change nothing
// that lasts: no step.
TEST_F(HistoriaTest, LoQueNoDuraNoAnotaPasos)
{
    Arrastra(s, {100, 100}, {150, 150});
    s.AlMover({200, 200}, false);
    s.PonTextoRadioBola("2");
    s.CambiaMetrica(mEuclidea);
    s.EligeFigura(tfBolaCentroPunto);
    s.BorraConservadas();
    s.PonConservar(false);
    s.PonMapa(false);
    s.Borra();
    s.DibujaTodo(false);
    // Keeping needs the button up: a press under way is kept at its release.
    ASSERT_TRUE(s.AlPisar({300, 300}));
    s.AlMover({330, 300}, true);
    s.PonConservar(true);
    EXPECT_EQ(Historia().Cuantos(), 1);
    s.AlMover({340, 300}, true);
    EXPECT_EQ(Historia().Cuantos(), 1);
    s.AlSoltar({340, 300});
    EXPECT_EQ(Historia().Cuantos(), 2);
    EXPECT_EQ(Historia().TextoDeshacer(), epasoconservar);
}

// After an undo or a redo the information box shows the metric's formula,
// or the kind's explanation when the step chose a kind, and a redo that
// drops kept figures with the frame says so as the change of metric did.
TEST_F(HistoriaTest, LaInformacionYLosAvisosTrasDeshacer)
{
    std::vector<unsigned> avisos;
    s.AlCambiar = [&](unsigned c) { avisos.push_back(c); };
    s.PonConservar(true);
    Arrastra(s, {100, 100}, {150, 150});
    s.EligeFigura(tfLinea);
    s.CambiaMetrica(mHiperbolica);
    const std::string aviso = s.TextoInformacion();
    ASSERT_EQ(aviso, std::string(efigurasborradasmarco) + "\r\n" + emetricahiperbolica);

    avisos.clear();
    s.Deshaz();
    EXPECT_EQ(s.TextoInformacion(), emetricaeuclidea);
    ASSERT_EQ(avisos.size(), 1u);  // one notice, with all that changed
    EXPECT_EQ(avisos[0] & (cMenus | cConservadas | cDibujo | cInformacion),
              cMenus | cConservadas | cDibujo | cInformacion);
    s.Deshaz();
    EXPECT_EQ(s.TextoInformacion(), ebolacentropunto);
    s.Rehaz();
    EXPECT_EQ(s.TextoInformacion(), elinea);
    s.Rehaz();
    EXPECT_EQ(s.TextoInformacion(), aviso);
    s.Deshaz();
    s.Deshaz();
    s.Deshaz();  // the kept figure goes: the surface is erased
    EXPECT_EQ(s.TextoInformacion(), emetricaeuclidea);
    EXPECT_EQ(avisos.back() & (cConservadas | cDibujo), cConservadas | cDibujo);
}

}  // namespace
