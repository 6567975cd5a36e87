/*
 * Checks the discrete metric, in which two points are at distance 0 or 1, both as numbers and as
 * drawn pixels. The drawing tests paint a known background on the fixture's surface, draw through
 * the shared context, then count pixels by colour or compare them with a mask of the expected
 * crosses. Cases that share a surface clear it first, since a figure may leave old pixels
 * untouched.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "metrics/discrete.h"
#include "plane/context.h"
#include "plane/surface.h"
#include "session/redraw.h"
#include "surface_fixture.h"

namespace {

// Painted beforehand, so that a figure that draws nothing can be told from one that repaints the
// surface white.
constexpr TColor32 kGris = 0xFF808080u;

using DiscretaTest = SuperficieTest<DistanciaDiscreta, DistanciaPixelDiscreta>;

// The pixels of the red crosses on the given points, clipped to the surface,
// as a mask of the 512 x 512 surface.
std::vector<bool> Cruces(std::initializer_list<TPoint> puntos)
{
    // Each point must itself lie on the surface: only the arm's moving coordinate is checked
    // below. A whole cross has 6 + 6 - 1 = 11 pixels; at (0,0) k runs 0..2 and leaves 5, at
    // (511,511) it runs -3..0 and leaves 7.
    std::vector<bool> r(512 * 512, false);
    for (const TPoint p : puntos)
        for (int k = -3; k <= 2; ++k) {
            if (p.X + k >= 0 && p.X + k < 512) r[p.Y * 512 + p.X + k] = true;
            if (p.Y + k >= 0 && p.Y + k < 512) r[(p.Y + k) * 512 + p.X] = true;
        }
    return r;
}

int Marcados(const std::vector<bool>& mascara) { return static_cast<int>(std::count(mascara.begin(), mascara.end(), true)); }

TEST_F(DiscretaTest, DistanciaExactaEsCeroSoloDentroDeLaTolerancia)
{
    struct Caso { TPuntoReal p, q; double d; };
    // The tolerance is strict and applies per coordinate: 1e-10 on one axis already gives 1, while
    // (9.9e-11, 9.9e-11) gives 0 although its length is about 1.4e-10.
    for (const Caso c : {Caso{{0, 0}, {5e-11, -5e-11}, 0}, Caso{{0, 0}, {1e-10, 0}, 1}, Caso{{0, 0}, {0, -1e-10}, 1},
                         Caso{{1e-10, 0}, {0, 0}, 1}, Caso{{0, 0}, {9.9e-11, 9.9e-11}, 0},
                         Caso{{2.5, -3}, {2.5, -3}, 0}, Caso{{-5, 5}, {4.98046875, -4.98046875}, 1},
                         Caso{{3, 0}, {3, 0.5}, 1}}) {
        EXPECT_EQ(DistanciaDiscreta(c.p, c.q), c.d) << c.p.x << "," << c.p.y << " " << c.q.x << "," << c.q.y;
    }
}

TEST_F(DiscretaTest, DistanciaPixelNoSeEscalaPorElAnchoDelPixel)
{
    EXPECT_EQ(DistanciaPixelDiscreta(marco, {10, 10}, {11, 10}), 1);
    EXPECT_EQ(DistanciaPixelDiscreta(marco, {10, 10}, {10, 11}), 1);
    EXPECT_EQ(DistanciaPixelDiscreta(marco, {0, 0}, {511, 511}), 1);
    EXPECT_EQ(DistanciaPixelDiscreta(marco, {10, 10}, {10, 10}), 0);
}

TEST_F(DiscretaTest, LaBolaEsElCentroSoloOTodoElPlano)
{
    // Below 1 nothing is drawn: what the surface held (here a grey square)
    // stays; from 1 on every pixel takes the figure colour.
    struct Caso { TTipoFigura tipo; double radio; bool todo; };
    // The pairs 0.99 and 1 pin the threshold, which is inclusive: radius 1 already reaches all
    // points.
    for (const Caso c : {Caso{tfBolaFijadoRadio, 0.99, false}, Caso{tfBolaFijadoRadio, 0.5, false},
                         Caso{tfBolaCentroPunto, 0, false}, Caso{tfBolaFijadoRadio, 1, true},
                         Caso{tfBolaFijadoRadio, 10, true}, Caso{tfBolaCentroPunto, 1, true}}) {
        s.Clear(clBlanco32);
        s.FillRect(100, 100, 200, 200, kGris);
        DibujaDiscreta(contexto, {150, 150}, {150, 150}, c.tipo, c.radio);
        if (c.todo) {
            EXPECT_EQ(Cuenta(kColor), 512 * 512) << c.tipo << " " << c.radio;
        } else {
            EXPECT_EQ(Cuenta(kGris), 100 * 100) << c.tipo << " " << c.radio;
            EXPECT_EQ(Cuenta(clBlanco32), 512 * 512 - 100 * 100) << c.tipo << " " << c.radio;
        }
    }
}

TEST_F(DiscretaTest, EnLaEscenaLaBolaPequenaDejaSoloLaMarca)
{
    for (const double radio : {0.99, 1.0}) {
        TPoint inicial{300, 200};
        DibujaEscena(contexto, mDiscreta, DibujaDiscreta, tfBolaFijadoRadio, inicial, {300, 200}, radio, false);
        // Taken from the mask, here 11, because the mark covers part of whatever the ball painted.
        const int rojos = Marcados(Cruces({{300, 200}}));
        EXPECT_EQ(Cuenta(clRojo32), rojos) << radio;
        EXPECT_EQ(s.Pixel(300, 200), clRojo32);
        EXPECT_EQ(Cuenta(radio < 1 ? clBlanco32 : kColor), 512 * 512 - rojos) << radio;
    }
}

TEST_F(DiscretaTest, SegmentoYLineaSonLasDosMarcas)
{
    struct Caso { TPoint p, q; };
    // Crosses of neighbouring points overlap, so (100,100) and (101,100) mark 17 pixels, not 22;
    // the corner pair tests the clipping.
    for (const Caso c : {Caso{{100, 100}, {300, 100}}, Caso{{40, 100}, {40, 400}}, Caso{{100, 100}, {310, 420}},
                         Caso{{100, 100}, {101, 100}}, Caso{{0, 0}, {511, 511}}})
        for (const TTipoFigura tipo : {tfSegmento, tfLinea}) {
            s.Clear(clBlanco32);
            DibujaDiscreta(contexto, c.p, c.q, tipo, 1);
            const auto rojos = Cruces({c.p, c.q});
            // Mismatches are summed so that a wrong figure gives one failure, not one per pixel.
            int malos = 0;
            for (int y = 0; y < 512; ++y)
                for (int x = 0; x < 512; ++x)
                    malos += s.Pixel(x, y) != (rojos[y * 512 + x] ? clRojo32 : clBlanco32);
            EXPECT_EQ(malos, 0) << c.p.X << "," << c.p.Y << " " << c.q.X << "," << c.q.Y << " tipo " << tipo;
        }
}

TEST_F(DiscretaTest, LineaDeUnSoloPuntoNoDibujaNada)
{
    s.FillRect(0, 0, 512, 300, kGris);
    DibujaDiscreta(contexto, {20, 30}, {20, 30}, tfLinea, 0);
    EXPECT_EQ(Cuenta(kGris), 512 * 300);
    // The 512 - 300 = 212 rows below the grey band must still be white.
    EXPECT_EQ(Cuenta(clBlanco32), 512 * 212);
}

}  // namespace
