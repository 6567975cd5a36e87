#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <sstream>
#include <string>
#include <vector>

#include "metrics/taxi.h"
#include "plane/context.h"
#include "plane/surface.h"
#include "surface_fixture.h"

namespace {

struct TaxiTest : SuperficieTest<DistanciaTaxi, DistanciaPixelTaxi> {
    void SetUp() override
    {
        SuperficieTest::SetUp();
        s.PenColor = clGrisEjes32;  // as the axes leave it
    }
};

// Whether (x, y) lies in one of the half-open rectangles.
auto EnRectangulos(const std::vector<TRect>& figura)
{
    return [&figura](int x, int y) {
        for (const TRect& e : figura)
            if (x >= e.Left && x < e.Right && y >= e.Top && y < e.Bottom) return true;
        return false;
    };
}

TEST_F(TaxiTest, Distancias)
{
    EXPECT_EQ(DistanciaPixelTaxi(marco, {0, 0}, {3, 4}), 0.13671875);
    EXPECT_EQ(DistanciaPixelTaxi(marco, {3, 4}, {0, 0}), 0.13671875);
    EXPECT_EQ(DistanciaPixelTaxi(marco, {0, 511}, {511, 0}), 19.9609375);
    EXPECT_EQ(DistanciaPixelTaxi(marco, {7, 7}, {7, 7}), 0);

    EXPECT_EQ(DistanciaTaxi({0, 0}, {1, -2}), 3);
    EXPECT_EQ(DistanciaTaxi({-5, 5}, {5, -5}), 20);
    EXPECT_EQ(DistanciaTaxi({0.25, -1}, {0.25, -1}), 0);
    // 1 + 2^-53 + 2^-105: the sum held in extended loses 2^-105 and then ties to 1;
    // a sum in double alone would round up to 1 + 2^-52.
    EXPECT_EQ(DistanciaTaxi({1, 0}, {0, -(std::ldexp(1.0, -53) + std::ldexp(1.0, -105))}), 1.0);
}

// The antialiased diamond of centre c and half diagonal n, checked where any
// antialiased fill and 1-pixel outline agree. With e the taxi distance from c
// of a pixel's centre (an integer, c being a pixel corner): e <= n - 1 lies
// wholly inside, exactly contexto.ColorFigura; e = n is cut in half by the border, so it
// gets paint; e = n + 1 only touches the border, never fully painted; e >= n + 2
// lies beyond the reach of the outline, untouched.
std::string DiferenciasRombo(const TBitmap32& s, TPoint c, int n)
{
    std::ostringstream r;
    int malos = 0;
    for (int y = 0; y < 512; ++y)
        for (int x = 0; x < 512; ++x) {
            const int e = (std::abs(2 * (x - c.X) + 1) + std::abs(2 * (y - c.Y) + 1)) / 2;
            const TColor32 v = s.Pixel(x, y);
            const bool mal = (e <= n - 1 && v != kColor) || (e == n && v == clBlanco32) ||
                             (e == n + 1 && v == kColor) || (e >= n + 2 && v != clBlanco32);
            if (mal && malos++ < 5) r << " (" << x << "," << y << ")=" << std::hex << v << std::dec;
        }
    if (malos > 0) r << " of " << malos;
    return r.str();
}

TEST_F(TaxiTest, BolaPorElPunteroEsElRomboQuePasaPorEl)
{
    const TPoint p{200, 200}, q{203, 204};
    const double radio = DistanciaPixelTaxi(marco, p, q);  // n = 7
    DibujaTaxi(contexto, p, q, tfBolaCentroPunto, radio);
    // Its edge from (207, 200) to (200, 207) runs through q's corner, so q lies just outside.
    EXPECT_EQ(DiferenciasRombo(s, p, 7), "");
    EXPECT_NE(s.Pixel(q.X, q.Y), kColor);
}

TEST_F(TaxiTest, BolaDeRadioFijoRedondeaAPixelesConMitadesAPar)
{
    struct Caso { TPoint c; double radio; int n; };
    for (const Caso k : {Caso{{256, 256}, 1, 51}, Caso{{256, 256}, 2.5, 128}, Caso{{300, 200}, 0.048828125, 2},
                         Caso{{300, 200}, 0.029296875, 2}, Caso{{300, 200}, 0.01, 1}, Caso{{5, 500}, 1, 51},
                         Caso{{511, 0}, 10, 512}}) {
        s.Clear(clBlanco32);
        DibujaTaxi(contexto, k.c, k.c, tfBolaFijadoRadio, k.radio);
        EXPECT_EQ(DiferenciasRombo(s, k.c, k.n), "") << "radio " << k.radio;
    }
}

struct CasoRectangulos {
    TPoint p, q;
    std::vector<TRect> figura;
};

TEST_F(TaxiTest, SegmentoEsElRectanguloQueAbarcanOLaRecta)
{
    const CasoRectangulos casos[] = {
        // Right column and bottom row of the rectangle are left out, whichever point is where.
        {{100, 100}, {110, 120}, {{100, 100, 110, 120}}},
        {{110, 120}, {100, 100}, {{100, 100, 110, 120}}},
        {{110, 100}, {100, 120}, {{100, 100, 110, 120}}},
        {{100, 120}, {110, 100}, {{100, 100, 110, 120}}},
        {{0, 0}, {511, 511}, {{0, 0, 511, 511}}},
        // On one row or column, a line from p that leaves q out.
        {{100, 50}, {300, 50}, {{100, 50, 300, 51}}},
        {{300, 50}, {100, 50}, {{101, 50, 301, 51}}},
        {{40, 100}, {40, 50}, {{40, 51, 41, 101}}},
        {{10, 10}, {11, 10}, {{10, 10, 11, 11}}},
    };
    for (const CasoRectangulos& c : casos) {
        s.Clear(clBlanco32);
        DibujaTaxi(contexto, c.p, c.q, tfSegmento, DistanciaPixelTaxi(marco, c.p, c.q));
        EXPECT_EQ(Diferencias(s, EnRectangulos(c.figura)), "") << c.p.X << "," << c.p.Y << " " << c.q.X << "," << c.q.Y;
    }
}

TEST_F(TaxiTest, LineaAnadeLosCuadrantesOLosSemiplanos)
{
    const CasoRectangulos casos[] = {
        // Rectangle, then the quadrant beyond each point, away from the other.
        {{100, 100}, {110, 120}, {{100, 100, 110, 120}, {0, 0, 100, 100}, {110, 120, 512, 512}}},
        {{110, 120}, {100, 100}, {{100, 100, 110, 120}, {0, 0, 100, 100}, {110, 120, 512, 512}}},
        {{100, 120}, {110, 100}, {{100, 100, 110, 120}, {0, 120, 100, 512}, {110, 0, 512, 100}}},
        {{110, 100}, {100, 120}, {{100, 100, 110, 120}, {0, 120, 100, 512}, {110, 0, 512, 100}}},
        {{10, 10}, {11, 11}, {{10, 10, 11, 11}, {0, 0, 10, 10}, {11, 11, 512, 512}}},
        {{0, 0}, {511, 511}, {{0, 0, 511, 511}, {511, 511, 512, 512}}},
        {{511, 0}, {0, 511}, {{0, 0, 511, 511}}},  // both quadrants empty
        // One row: the run from p (q left out) and everything left and right of it.
        {{100, 50}, {300, 50}, {{0, 0, 100, 512}, {300, 0, 512, 512}, {100, 50, 300, 51}}},
        {{300, 50}, {100, 50}, {{0, 0, 100, 512}, {300, 0, 512, 512}, {101, 50, 301, 51}}},
        {{0, 7}, {511, 7}, {{511, 0, 512, 512}, {0, 7, 511, 8}}},
        // One column: the run and everything above and below.
        {{40, 100}, {40, 50}, {{0, 0, 512, 50}, {0, 100, 512, 512}, {40, 51, 41, 101}}},
        {{40, 50}, {40, 100}, {{0, 0, 512, 50}, {0, 100, 512, 512}, {40, 50, 41, 100}}},
    };
    for (const CasoRectangulos& c : casos) {
        s.Clear(clBlanco32);
        DibujaTaxi(contexto, c.p, c.q, tfLinea, DistanciaPixelTaxi(marco, c.p, c.q));
        EXPECT_EQ(Diferencias(s, EnRectangulos(c.figura)), "") << c.p.X << "," << c.p.Y << " " << c.q.X << "," << c.q.Y;
    }
}

}  // namespace
