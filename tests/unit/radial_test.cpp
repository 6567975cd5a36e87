#include <gtest/gtest.h>

#include <cfenv>
#include <cmath>
#include <numbers>

#include "metrics/radial.h"
#include "plane/context.h"
#include "plane/surface.h"
#include "session/redraw.h"
#include "surface_fixture.h"

namespace {

struct RadialTest : SuperficieTest<DistanciaRadial, DistanciaPixelRadial> {
    // Pixels where the surface differs from another one.
    int Diferencias(const TBitmap32& otra) const
    {
        int n = 0;
        for (int y = 0; y < 512; ++y)
            for (int x = 0; x < 512; ++x) n += s.Pixel(x, y) != otra.Pixel(x, y);
        return n;
    }
    // The disk of radius r pixels about the origin pixel (strict), drawn into
    // another surface.
    static void DiscoEsperado(TBitmap32& t, std::int64_t r)
    {
        for (int y = 0; y < 512; ++y)
            for (int x = 0; x < 512; ++x) {
                const std::int64_t dx = x - 256, dy = y - 256;
                if (dx * dx + dy * dy < r * r) t.SetPixelClipped(x, y, kColor);
            }
    }
    // A straight one-pixel path through the given pixels, drawn into another
    // surface with the same pen rule.
    static void CaminoEsperado(TBitmap32& t, std::initializer_list<TPoint> puntos)
    {
        t.PenColor = kColor;
        const TPoint* it = puntos.begin();
        t.MoveTo(it->X, it->Y);
        for (++it; it != puntos.end(); ++it) t.LineTo(it->X, it->Y);
    }
};

TEST_F(RadialTest, DistanciaPixelRectaSoloEnLineasPorElOrigen)
{
    struct Caso { TPoint p, q; double d; };
    for (const Caso c : {Caso{{300, 256}, {310, 256}, 0.1953125},  // on the x-axis: straight
                         Caso{{300, 256}, {300, 266}, (44 + std::hypot(44.0, 10.0)) * 0.01953125},
                         Caso{{300, 300}, {200, 200}, 100 * std::numbers::sqrt2 * 0.01953125},  // across the origin
                         Caso{{300, 300}, {350, 351}, (44 * std::numbers::sqrt2 + std::hypot(94.0, 95.0)) * 0.01953125},
                         Caso{{256, 256}, {259, 252}, 0.09765625},  // from the origin: always straight
                         Caso{{300, 200}, {300, 200}, 0}}) {
        EXPECT_DOUBLE_EQ(DistanciaPixelRadial(marco, c.p, c.q), c.d) << c.p.X << "," << c.p.Y << " " << c.q.X << "," << c.q.Y;
        EXPECT_EQ(DistanciaPixelRadial(marco, c.p, c.q), DistanciaPixelRadial(marco, c.q, c.p));
    }
    EXPECT_NEAR(DistanciaPixelRadial(marco, {300, 256}, {300, 266}), 1.7406651697, 1e-10);
}

TEST_F(RadialTest, DistanciaRealToleraProductosCruzadosMinimos)
{
    struct Caso { TPuntoReal p, q; double d; };
    for (const Caso c : {Caso{{1, 1}, {2, 2}, std::numbers::sqrt2}, Caso{{1, 0}, {0, 1}, 2},
                         Caso{{1, 0}, {-1, 0}, 2}, Caso{{3, 4}, {3, 4}, 0},
                         Caso{{1, 0}, {2, 1e-13}, 1},                               // cross product 1e-13: collinear
                         Caso{{1, 0}, {2, 1e-11}, 1 + std::hypot(2.0, 1e-11)}}) {  // 1e-11: through 0
        EXPECT_DOUBLE_EQ(DistanciaRadial(c.p, c.q), c.d) << c.p.x << "," << c.p.y << " " << c.q.x << "," << c.q.y;
    }
}

TEST_F(RadialTest, BolaEsTrozoDeRectaYDiscoEnElOrigen)
{
    // Radius 3 (153.6 pixels) at 100 pixels right of the origin: row 256 from
    // column round(202.4) to round(509.6), that end left out, and the disk of
    // radius round(53.6) = 54.
    DibujaRadial(contexto, {356, 256}, {356, 256}, tfBolaFijadoRadio, 3);
    TBitmap32 t;
    DiscoEsperado(t, 54);
    CaminoEsperado(t, {{202, 256}, {510, 256}});
    EXPECT_EQ(Diferencias(t), 0);
    EXPECT_EQ(s.Pixel(201, 256), clBlanco32);
    EXPECT_EQ(s.Pixel(509, 256), kColor);
    EXPECT_EQ(s.Pixel(510, 256), clBlanco32);
    EXPECT_EQ(s.Pixel(256, 256 + 54), clBlanco32);  // exactly at the disk's radius
}

TEST_F(RadialTest, BolaQueNoLlegaAlOrigenEsSoloElTrozo)
{
    // Radius 1 (51.2 pixels) at 100 pixels below-right along the diagonal
    // direction (60, 80): from k = 1 -/+ 0.512.
    DibujaRadial(contexto, {316, 336}, {316, 336}, tfBolaFijadoRadio, 1);
    TBitmap32 t;
    CaminoEsperado(t, {{256 + 29, 256 + 39}, {256 + 91, 256 + 121}});  // (29.28, 39.04), (90.72, 120.96)
    EXPECT_EQ(Diferencias(t), 0);
    EXPECT_EQ(s.Pixel(256, 256), clBlanco32);
}

TEST_F(RadialTest, BolaEnElOrigenEsSoloElDisco)
{
    DibujaRadial(contexto, {256, 256}, {256, 256}, tfBolaFijadoRadio, 1);  // 51.2 pixels: 51
    TBitmap32 t;
    DiscoEsperado(t, 51);
    EXPECT_EQ(Diferencias(t), 0);
}

TEST_F(RadialTest, SegmentoRectoSiLaRectaRozaElOrigen)
{
    // The straight line through p and q passes w pixels from the origin pixel;
    // under 0.3 the segment is straight, otherwise it goes through the origin.
    struct Caso { TPoint p, q; bool recto; };
    for (const Caso c : {Caso{{300, 300}, {350, 350}, true},    // w = 0
                         Caso{{300, 300}, {350, 351}, false},   // w ~ 0.616
                         Caso{{325, 341}, {392, 424}, true},    // w ~ 0.2999971
                         Caso{{299, 308}, {425, 459}, false},   // w ~ 0.3000030
                         Caso{{300, 300}, {200, 200}, true}}) { // across the origin
        s.Clear(clBlanco32);
        DibujaRadial(contexto, c.p, c.q, tfSegmento, DistanciaPixelRadial(marco, c.p, c.q));
        TBitmap32 t;
        if (c.recto)
            CaminoEsperado(t, {c.p, c.q});
        else
            CaminoEsperado(t, {c.p, {256, 256}, c.q});
        EXPECT_EQ(Diferencias(t), 0) << c.p.X << "," << c.p.Y << " " << c.q.X << "," << c.q.Y;
    }
}

TEST_F(RadialTest, LineaDelMismoLadoDelOrigenEsTodoElPlano)
{
    struct Caso { TPoint p, q; };
    for (const Caso c : {Caso{{300, 300}, {350, 350}}, Caso{{325, 341}, {392, 424}},  // w just under 0.3
                         Caso{{200, 256}, {100, 256}}, Caso{{256, 100}, {256, 10}}}) {
        s.Clear(clBlanco32);
        PintaEjesMetrica(s, mRadial, marco);
        DibujaRadial(contexto, c.p, c.q, tfLinea, DistanciaPixelRadial(marco, c.p, c.q));
        EXPECT_EQ(Cuenta(kColor), 512 * 512) << c.p.X << "," << c.p.Y << " " << c.q.X << "," << c.q.Y;
    }
}

TEST_F(RadialTest, LineaPorElOrigenEsTodoElPlano)
{
    // The line of the origin and any other point, in either order.
    struct Caso { TPoint p, q; };
    for (const Caso c : {Caso{{256, 256}, {300, 200}}, Caso{{300, 200}, {256, 256}}, Caso{{256, 256}, {257, 256}},
                         Caso{{0, 511}, {256, 256}}}) {
        s.Clear(clBlanco32);
        PintaEjesMetrica(s, mRadial, marco);
        DibujaRadial(contexto, c.p, c.q, tfLinea, DistanciaPixelRadial(marco, c.p, c.q));
        EXPECT_EQ(Cuenta(kColor), 512 * 512) << c.p.X << "," << c.p.Y << " " << c.q.X << "," << c.q.Y;
    }
}

TEST_F(RadialTest, LineaDeLadosOpuestosEsLaRectaEntera)
{
    DibujaRadial(contexto, {300, 300}, {200, 200}, tfLinea, DistanciaPixelRadial(marco, {300, 300}, {200, 200}));
    for (int k = 0; k < 512; ++k) ASSERT_EQ(s.Pixel(k, k), kColor) << k;
    EXPECT_EQ(Cuenta(kColor), 512);
}

TEST_F(RadialTest, LineaSonDosRayosHastaElBorde)
{
    // Along the axes: row 256 from the origin to the right edge, column 256
    // from the origin to the top edge.
    DibujaRadial(contexto, {300, 256}, {256, 100}, tfLinea, DistanciaPixelRadial(marco, {300, 256}, {256, 100}));
    TBitmap32 t;
    CaminoEsperado(t, {{768, 256}, {256, 256}, {256, -256}});
    EXPECT_EQ(Diferencias(t), 0);
    EXPECT_EQ(s.Pixel(511, 256), kColor);
    EXPECT_EQ(s.Pixel(256, 0), kColor);
    EXPECT_EQ(s.Pixel(256, 256), kColor);
    EXPECT_EQ(Cuenta(kColor), 255 + 257);

    // A sloping pair, and one whose line passes just over 0.3 pixel from the
    // origin on the same side of it: two rays, not the plane.
    struct Caso { TPoint p, q, finP, finQ; };
    for (const Caso c : {Caso{{300, 300}, {300, 200}, {618, 618}, {572, -147}},
                         Caso{{299, 308}, {425, 459}, {582, 651}, {584, 649}}}) {
        s.Clear(clBlanco32);
        DibujaRadial(contexto, c.p, c.q, tfLinea, DistanciaPixelRadial(marco, c.p, c.q));
        TBitmap32 e;
        CaminoEsperado(e, {c.finP, {256, 256}, c.finQ});
        EXPECT_EQ(Diferencias(e), 0) << c.p.X << "," << c.p.Y;
        EXPECT_EQ(s.Pixel(0, 0), clBlanco32);
    }
}

TEST_F(RadialTest, LasFigurasDegeneradasNoDividenEntreCero)
{
    // Lines through the origin pixel, a ball on it, and p = q.
    std::feclearexcept(FE_ALL_EXCEPT);
    DibujaRadial(contexto, {256, 256}, {400, 30}, tfLinea, DistanciaPixelRadial(marco, {256, 256}, {400, 30}));
    DibujaRadial(contexto, {400, 30}, {256, 256}, tfLinea, DistanciaPixelRadial(marco, {400, 30}, {256, 256}));
    DibujaRadial(contexto, {256, 256}, {256, 256}, tfLinea, 0);
    DibujaRadial(contexto, {256, 256}, {256, 256}, tfBolaFijadoRadio, 2);
    DibujaRadial(contexto, {256, 256}, {256, 256}, tfBolaCentroPunto, 0);
    DibujaRadial(contexto, {100, 80}, {100, 80}, tfSegmento, 0);
    DibujaRadial(contexto, {100, 80}, {100, 80}, tfLinea, 0);
    EXPECT_FALSE(std::fetestexcept(FE_DIVBYZERO | FE_INVALID));
}

TEST_F(RadialTest, LineaDeUnPuntoConsigoMismoNoPintaNada)
{
    DibujaRadial(contexto, {100, 80}, {100, 80}, tfLinea, 0);
    EXPECT_EQ(Cuenta(clBlanco32), 512 * 512);
}

}  // namespace
