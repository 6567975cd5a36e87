// The table of sessions that the tests of the lasting state share: each
// case drives a fresh session into a state worth restoring (every metric
// and figure kind, kept figures, the map, the grid, a refused radius...),
// and EsComo compares two sessions as a user sees them.
#pragma once

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "session/session.h"
#include "session/figures/ellipse.h"
#include "session/figures/hyperbola.h"
#include "session/figures/voronoi.h"
#include "session/state.h"
#include "tests/unit/pixel_compare.h"

namespace casos_estado {

// Builds sessions in known states and checks that two sessions match. Casos() gives the table; a
// test runs a case on a fresh session, takes its state, restores it into another session and hands
// both to EsComo. Most cases make their figures with Arrastra, one whole drag, after setting the
// metric, kind and radius text. ColoresPorPixel goes in before the case runs, and makes the colour
// depend on the press point, so that figures pressed at different points can be told apart and a
// run repeats exactly.
inline void ColoresPorPixel(TSesion& s)
{
    // The lambda refers to s itself, so the session must stay where it is for as long as it may
    // ask for a colour.
    s.EligeColor = [&s] {
        const TPoint p = s.PuntoInicial();
        // Unsigned products wrap, so large values are harmless. The mask keeps each channel at
        // 0x7F or below, which rules out white, and the alpha is set to opaque. For (0, 1): 0 ^
        // 40503 = 0x9E37, masked to 0x1E37, gives 0xFF001E37.
        return 0xFF000000u | ((static_cast<TColor32>(p.X) * 2654435761u ^ static_cast<TColor32>(p.Y) * 40503u) &
                              0x7F7F7Fu);
    };
}

// The result of the press is ignored, so a case may drag with a radius that is refused. With p
// equal to q the drag marks a single point.
inline void Arrastra(TSesion& s, TPoint p, TPoint q)
{
    s.AlPisar(p);
    s.AlMover(q, true);
    s.AlSoltar(q);
}

struct TCaso {
    const char* nombre;
    // Expects a fresh session: the cases set only what differs from the defaults and rely on the
    // rest.
    std::function<void(TSesion&)> hace;
};

// r is the restored session and s the one it should match. The checks do not stop at the first
// failure, so one run shows every difference. Equal states alone would not prove that the drawing
// was rebuilt, hence the pixels and the texts as well.
inline void EsComo(const TSesion& r, const TSesion& s)
{
    EXPECT_EQ(r.Estado(), s.Estado());
    EXPECT_EQ(Diferencias(Pixeles(r.Superficie()), Pixeles(s.Superficie())), "");
    EXPECT_EQ(r.TextoRadioBola(), s.TextoRadioBola());
    EXPECT_EQ(r.Metrica(), s.Metrica());
    EXPECT_EQ(r.TipoFigura(), s.TipoFigura());
    EXPECT_EQ(r.Conservando(), s.Conservando());
    EXPECT_EQ(r.MapaActivo(), s.MapaActivo());
    EXPECT_EQ(r.PasoMapa(), s.PasoMapa());
    EXPECT_EQ(r.Cuadricula(), s.Cuadricula());
    EXPECT_EQ(r.ModoColor(), s.ModoColor());
    EXPECT_EQ(r.ColorElegido(), s.ColorElegido());
    // The readouts of the figure on the surface (an erase leaves them as
    // the last drag had them, and a press leaves the distance: no part of
    // the state).
    if (s.Estado().muestra != msBorrado) {
        EXPECT_EQ(r.TextoCoordenadas(), s.TextoCoordenadas());
    }
    if (s.Estado().muestra == msFigura) {
        EXPECT_EQ(r.TextoDistancia(), s.TextoDistancia());
    }
}

// The order of the cases matters a little: the restore test also starts from the case that
// follows, wrapping at the end, so neighbours should differ.
inline const std::vector<TCaso>& Casos()
{
    // Built once, on the first call, and kept until the program ends, so the returned reference
    // stays valid.
    static const std::vector<TCaso> casos = [] {
        std::vector<TCaso> c;
        // Each metric with one kind in turn, its figure on the surface.
        const TTipoFigura tipos[] = {tfBolaCentroPunto, tfSegmento, tfLinea, tfBolaFijadoRadio};
        // The kinds repeat every four metrics: metric 5 takes 5 % 4 = 1, the segment. i and t are
        // captured by value because the lambda outlives the loop.
        for (int i = 0; i < NumeroDeMetricas; ++i)
            c.push_back({"metric and kind", [i, t = tipos[i % 4]](TSesion& s) {
                             // The cast relies on the metrics being numbered from 0 without gaps.
                             s.CambiaMetrica(static_cast<TMetrica>(i));
                             s.EligeFigura(t);
                             if (t == tfBolaFijadoRadio) s.PonTextoRadioBola("1.5");
                             // The points shift with the metric so that the figures differ: metric
                             // 3 drags from (171, 260) to (300, 215).
                             Arrastra(s, {150 + 7 * i, 260}, {300, 200 + 5 * i});
                         }});
        c.push_back({"kept figures and one on top", [](TSesion& s) {
                         s.PonConservar(true);
                         s.CambiaMetrica(mTaxi);
                         Arrastra(s, {100, 100}, {160, 140});
                         s.CambiaMetrica(mAjedrez);
                         s.EligeFigura(tfSegmento);
                         Arrastra(s, {300, 300}, {380, 250});
                         s.PonConservar(false);
                         s.PonConservar(true);
                         s.EligeFigura(tfLinea);
                         Arrastra(s, {200, 400}, {260, 380});
                     }});
        c.push_back({"a figure kept as it was released, over the grid", [](TSesion& s) {
                         s.PonCuadricula(true);
                         s.CambiaMetrica(mAjedrez);
                         s.PonConservar(true);
                         s.EligeFigura(tfSegmento);
                         Arrastra(s, {140, 380}, {330, 120});
                     }});
        c.push_back({"map, grid and a press only", [](TSesion& s) {
                         s.PonCuadricula(true);
                         s.PonMapa(true);
                         s.CambiaMetrica(mCorreos);
                         s.PonTextoRadioBola("0.5");
                         s.EligeFigura(tfSegmento);
                         // No move or release follows, so the state holds a press without a
                         // finished figure.
                         s.AlPisar({250, 240});
                     }});
        c.push_back({"map and kept figures, erased by a change of metric", [](TSesion& s) {
                         s.PonMapa(true);
                         s.PonConservar(true);
                         Arrastra(s, {220, 260}, {300, 330});
                         // The change of metric comes last, so the state is taken after the erase
                         // and EsComo leaves the coordinates and distance out.
                         s.CambiaMetrica(mPuerta);
                     }});
        c.push_back({"hyperbolic frame with the grid and fixed colours", [](TSesion& s) {
                         s.PonModoColor(mcFijos);
                         s.PonCuadricula(true);
                         s.CambiaMetrica(mHiperbolica);
                         s.PonConservar(true);
                         Arrastra(s, {256, 300}, {300, 200});
                         // Set between the two drags, so the kept figure was drawn before this
                         // colour was chosen.
                         s.PonColorElegido(0xFF123456u);
                         s.EligeFigura(tfBolaFijadoRadio);
                         s.PonTextoRadioBola("30");  // clamped to 10 at the press
                         Arrastra(s, {200, 200}, {210, 230});
                     }});
        c.push_back({"loci: an ellipse kept, a hyperbola drawn over the map", [](TSesion& s) {
                         s.PonConservar(true);
                         s.CambiaMetrica(mTaxi);
                         s.EligeFigura(tfElipse);
                         s.PonTextoRadioBola("5");
                         Arrastra(s, {180, 260}, {300, 230});
                         s.PonMapa(true);
                         s.EligeFigura(tfHiperbola);
                         // Written with a decimal comma, where other cases use a point.
                         s.PonTextoRadioBola("1,5");
                         Arrastra(s, {200, 200}, {320, 320});
                     }});
        c.push_back({"Voronoi: taxicab sites on a diagonal, the last one dragged", [](TSesion& s) {
                         s.CambiaMetrica(mTaxi);
                         s.EligeFigura(tfVoronoi);
                         // This site and the next differ by 150 both in columns and in rows, so in
                         // the taxicab metric whole regions are equally far from both: (400, 100)
                         // is 250 + 50 = 300 from the first and 100 + 200 = 300 from the second.
                         // The drawing must settle such ties the same way after a restore.
                         Arrastra(s, {150, 150}, {150, 150});
                         Arrastra(s, {300, 300}, {300, 300});
                         Arrastra(s, {120, 400}, {200, 380});
                     }});
        c.push_back({"Voronoi kept in the half-plane, then a segment over it", [](TSesion& s) {
                         s.CambiaMetrica(mHiperbolica);
                         s.PonConservar(true);
                         s.EligeFigura(tfVoronoi);
                         Arrastra(s, {200, 200}, {210, 220});
                         Arrastra(s, {330, 260}, {330, 260});
                         // The kind changes while the sites are kept, so the state has to carry
                         // both them and the segment.
                         s.EligeFigura(tfSegmento);
                         Arrastra(s, {100, 400}, {400, 100});
                     }});
        c.push_back({"Voronoi sites kept through an erase, another kind chosen", [](TSesion& s) {
                         s.CambiaMetrica(mToro);
                         s.EligeFigura(tfVoronoi);
                         // The sites stand near opposite sides: 470 columns apart directly, 42
                         // around the edge.
                         Arrastra(s, {20, 256}, {20, 256});
                         Arrastra(s, {490, 256}, {490, 250});
                         // The sites are no longer drawn after this, so comparing pixels alone
                         // would not notice their loss; comparing the states can.
                         s.CambiaMetrica(mDiscreta);
                         s.EligeFigura(tfElipse);
                     }});
        c.push_back({"a refused radius: no axes", [](TSesion& s) {
                         s.CambiaMetrica(mTaxi);
                         s.EligeFigura(tfBolaFijadoRadio);
                         s.PonTextoRadioBola("abc");
                         // No press is made here: the erase itself meets the unreadable radius.
                         s.Borra();
                     }});
        c.push_back({"a segment on the surface, and the line chosen since", [](TSesion& s) {
                         s.CambiaMetrica(mAscensor);
                         s.EligeFigura(tfSegmento);
                         Arrastra(s, {120, 300}, {380, 140});
                         // The chosen kind no longer matches the figure drawn, so a restore that
                         // used the choice would draw a line instead of the segment.
                         s.EligeFigura(tfLinea);
                     }});
        c.push_back({"a ball of fixed radius, and a refused radius read since", [](TSesion& s) {
                         s.EligeFigura(tfBolaFijadoRadio);
                         s.PonTextoRadioBola("2");
                         Arrastra(s, {256, 256}, {300, 240});
                         // The text now differs from the radius of the ball on the surface, 2, so
                         // the ball cannot be redrawn from the text.
                         s.PonTextoRadioBola("-3");
                         s.AlPisar({100, 100});  // refused: the ball stays
                     }});
        c.push_back({"no axes, and another kind chosen since", [](TSesion& s) {
                         s.PonCuadricula(true);
                         s.EligeFigura(tfBolaFijadoRadio);
                         s.PonTextoRadioBola("-1");
                         s.Borra();
                         // The axes are missing because of the earlier kind and radius, so the
                         // state must record that rather than derive it from the segment now
                         // chosen.
                         s.EligeFigura(tfSegmento);
                     }});
        return c;
    }();
    return casos;
}

}  // namespace casos_estado
