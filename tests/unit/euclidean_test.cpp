/*
 * Checks Euclidean distances and the drawing built on them: disks, balls, segments and clipped
 * lines. Each test draws on the fixture's 512 by 512 surface, then reads single pixels or the
 * number painted. Figures in one test share that surface, so it is cleared between them unless the
 * previous call left nothing painted. Two conventions recur in the expected values: a disk leaves
 * out points exactly at its radius, and a drawn line leaves out its end pixel.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "metrics/euclidean.h"
#include "metrics/euclidean_raster.h"
#include "plane/context.h"
#include "plane/surface.h"
#include "surface_fixture.h"

namespace {

using EuclideaTest = SuperficieTest<DistanciaEuclidea, DistanciaPixelEuclidea>;

TEST_F(EuclideaTest, Distancias)
{
    // Pixel distances are scaled by 0.01953125, which is 5/256 and so exact in binary: 5 px gives
    // 0.09765625 with no rounding, and exact comparison is sound.
    EXPECT_EQ(DistanciaPixelEuclidea(marco, {0, 0}, {3, 4}), 0.09765625);
    EXPECT_EQ(DistanciaPixelEuclidea(marco, {7, 7}, {7, 7}), 0);
    EXPECT_EQ(DistanciaPixelEuclidea(marco, {0, 0}, {51, 0}), 0.99609375);
    EXPECT_EQ(DistanciaEuclidea({0, 0}, {3, 4}), 5);
    EXPECT_EQ(DistanciaEuclidea({-1, 2}, {-1, 2}), 0);
    // The root of the sum in extended: sqrt(2) rounded once, to double.
    EXPECT_EQ(DistanciaEuclidea({0, 0}, {1, 1}), static_cast<double>(sqrtl(2.0L)));
}

TEST_F(EuclideaTest, DiscoPixelEsEstrictoYRespetaElRecorte)
{
    DiscoPixel(contexto, {100, 100}, {0, 0, 512, 512}, 2);  // offset (0,2) gives exactly 4: out
    EXPECT_EQ(Cuenta(), 9);
    EXPECT_EQ(s.Pixel(99, 99), kColor);
    EXPECT_EQ(s.Pixel(100, 102), clBlanco32);
    s.Clear(clBlanco32);
    // Diagonal neighbours have squared offset 2, below 1.5 squared = 2.25, while (0,2) gives 4, so
    // the same 3 by 3 block is painted as with radius 2.
    DiscoPixel(contexto, {100, 100}, {0, 0, 512, 512}, 1.5);
    EXPECT_EQ(Cuenta(), 9);
    s.Clear(clBlanco32);
    // With radius 0 even the centre fails the strict test, since 0 < 0 is false; the surface stays
    // blank for the next call.
    DiscoPixel(contexto, {100, 100}, {0, 0, 512, 512}, 0);
    EXPECT_EQ(Cuenta(), 0);
    DiscoPixel(contexto, {100, 100}, {0, 0, 512, 512}, 0.5);
    EXPECT_EQ(Cuenta(), 1);
    s.Clear(clBlanco32);
    // The disk would reach column 289, but the clip box's right edge, 256, is exclusive, so column
    // 255 is the last one painted.
    DiscoPixel(contexto, {250, 200}, {0, 0, 256, 512}, 40);
    EXPECT_EQ(s.Pixel(255, 200), kColor);
    EXPECT_EQ(s.Pixel(256, 200), clBlanco32);
    s.Clear(clBlanco32);
    DiscoPixel(contexto, {2, 509}, {0, 0, 512, 512}, 30);  // reaches past two edges without writing there
    EXPECT_EQ(s.Pixel(0, 511), kColor);
}

TEST_F(EuclideaTest, BolaDeRadio10DejaSoloLasEsquinasLejanas)
{
    DibujaEuclidea(contexto, {256, 256}, {256, 256}, tfBolaFijadoRadio, 10);  // 512 pixels
    EXPECT_EQ(s.Pixel(0, 0), kColor);  // 362 px away: inside
    EXPECT_EQ(s.Pixel(511, 511), kColor);
    s.Clear(clBlanco32);
    DibujaEuclidea(contexto, {0, 0}, {0, 0}, tfBolaFijadoRadio, 10);
    EXPECT_EQ(s.Pixel(511, 511), clBlanco32);   // 722 px away
    EXPECT_EQ(s.Pixel(511, 0), kColor);         // 511 px away
    EXPECT_EQ(s.Pixel(0, 511), kColor);
}

TEST_F(EuclideaTest, LaBolaPorElPunterNoPintaElPuntero)
{
    // The offsets have whole lengths 10, 13 and 5, so the pointer lies exactly on the circle and
    // the strict comparison must drop it.
    for (TPoint q : {TPoint{110, 100}, TPoint{100, 87}, TPoint{103, 104}}) {
        s.Clear(clBlanco32);
        const TPoint p{100, 100};
        DibujaEuclidea(contexto, p, q, tfBolaCentroPunto, DistanciaPixelEuclidea(marco, p, q));
        EXPECT_EQ(s.Pixel(q.X, q.Y), clBlanco32);
        EXPECT_EQ(s.Pixel(p.X, p.Y), kColor);
    }
}

TEST_F(EuclideaTest, SegmentoYLinea)
{
    DibujaEuclidea(contexto, {10, 10}, {20, 15}, tfSegmento, 0);
    EXPECT_EQ(s.Pixel(10, 10), kColor);
    EXPECT_EQ(s.Pixel(20, 15), clBlanco32);  // the pointer's own pixel is left to its marker
    EXPECT_EQ(Cuenta(), 10);
    // Starting from black makes the clearing visible: on a white surface the next check would pass
    // even if nothing were done.
    s.Clear(0xFF000000u);
    DibujaEuclidea(contexto, {10, 10}, {10, 10}, tfLinea, 0);
    EXPECT_EQ(s.Pixel(0, 0), clBlanco32);  // a line through one point: the surface is cleared
    EXPECT_EQ(Cuenta(), 0);
    DibujaEuclidea(contexto, {40, 100}, {40, 50}, tfLinea, 0);
    EXPECT_EQ(Cuenta(), 512);
    EXPECT_EQ(s.Pixel(40, 0), kColor);
    EXPECT_EQ(s.Pixel(40, 511), kColor);
}

TEST_F(EuclideaTest, RectaRecortadaDeBordeABorde)
{
    // The clipped-line functions take a surface, not a context, so the pen colour has to be set on
    // it first.
    s.PenColor = kColor;
    RectaRecortada(s, {10, 20}, {30, 20}, 0, 512, 0, 512);
    EXPECT_EQ(Cuenta(), 512);
    EXPECT_EQ(s.Pixel(0, 20), kColor);
    EXPECT_EQ(s.Pixel(511, 20), kColor);
    s.Clear(clBlanco32);
    RectaRecortada(s, {100, 100}, {50, 150}, 0, 512, 0, 512);  // from (200,0) to (0,200), end left out
    EXPECT_EQ(s.Pixel(200, 0), kColor);
    EXPECT_EQ(s.Pixel(1, 199), kColor);
    EXPECT_EQ(s.Pixel(0, 200), clBlanco32);
    EXPECT_TRUE(PlumaEn(s, TPoint{0, 200}));
    s.Clear(clBlanco32);
    RectaRecortada(s, {100, 100}, {100, 100}, 0, 512, 0, 512);
    EXPECT_EQ(Cuenta(), 0);
    // On this line x + y = 400, so it meets the box at (256,144) and (400,0); the pen stops at the
    // end lying in the direction from the first point to the second.
    RectaRecortada(s, {300, 100}, {310, 90}, 256, 512, 0, 256);  // a quarter clip box
    EXPECT_TRUE(PlumaEn(s, TPoint{400, 0}));
    EXPECT_EQ(s.Pixel(256, 144), kColor);
}

TEST_F(EuclideaTest, RectaRecortadaRealConCoordenadasFraccionarias)
{
    s.PenColor = kColor;
    // The left limit is 1 here, so column 0 stays blank even for a line that spans the full width.
    RectaRecortadaReal(s, {100.4, 10.2}, {100.4, 30.7}, 1, 512, 0, 512);
    EXPECT_EQ(s.Pixel(100, 0), kColor);
    EXPECT_EQ(s.Pixel(100, 511), kColor);
    s.Clear(clBlanco32);
    RectaRecortadaReal(s, {5.5, 20.5}, {9.25, 20.5}, 1, 512, 0, 512);  // row round(20.5) = 20
    EXPECT_EQ(s.Pixel(1, 20), kColor);
    EXPECT_EQ(s.Pixel(0, 20), clBlanco32);
    EXPECT_EQ(s.Pixel(511, 20), kColor);
    s.Clear(clBlanco32);
    RectaRecortadaReal(s, {0.5, 0.5}, {10.5, 10.5}, 1, 512, 0, 512);
    EXPECT_EQ(s.Pixel(1, 1), kColor);
    // The pen rests on the exclusive corner, one pixel beyond the surface in both directions.
    EXPECT_TRUE(PlumaEn(s, TPoint{512, 512}));
}

TEST_F(EuclideaTest, DiscoRealUsaLaEsquinaDelPixel)
{
    // Centre (0,0), radius 2 pixels in world units: the corner points of pixels
    // (256 +- 1, 256 +- 1) are inside, (258, 256) lies on the circle and is out.
    DiscoReal(contexto, {0, 0}, {0, 0, 512, 512}, 2 * AnchoPixel);
    EXPECT_EQ(s.Pixel(256, 256), kColor);
    EXPECT_EQ(s.Pixel(257, 257), kColor);
    EXPECT_EQ(s.Pixel(258, 256), clBlanco32);
    EXPECT_EQ(s.Pixel(254, 256), clBlanco32);
    EXPECT_EQ(Cuenta(), 9);
    s.Clear(clBlanco32);
    contexto.marco = MarcoSemiplano;
    DiscoReal(contexto, {0, 0.5}, {0, 0, 512, 512}, 1);  // reaches below y = 0, clipped to the surface
    EXPECT_EQ(s.Pixel(256, 511), kColor);
    // The disk's top is at 0.5 + 1 = 1.5; this row is 77 pixels above y = 0, and 77 * 0.01953125 =
    // 1.504.
    EXPECT_EQ(s.Pixel(256, 512 - 77), clBlanco32);  // y = 1.504 is above the top of the disk
}

}  // namespace
