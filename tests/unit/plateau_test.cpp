#include <gtest/gtest.h>

#include <cmath>
#include <cstring>

#include "metrics/euclidean.h"
#include "metrics/plateau.h"
#include "plane/context.h"
#include "plane/surface.h"
#include "surface_fixture.h"

namespace {

struct MesetaTest : SuperficieTest<DistanciaMeseta, DistanciaPixelMeseta> {
    void Figura(TPoint p, TPoint q, TTipoFigura tipo) { DibujaMeseta(contexto, p, q, tipo, DistanciaPixelMeseta(marco, p, q)); }
};

TEST_F(MesetaTest, DistanciasDeLosEjemplos)
{
    EXPECT_EQ(DistanciaMeseta({0, 0}, {2, 0}), 4);
    EXPECT_EQ(DistanciaMeseta({2, 0}, {0, 0}), 4);
    EXPECT_DOUBLE_EQ(DistanciaMeseta({1, 1}, {0, 0}), std::sqrt(2.0));  // the border is inside
    EXPECT_EQ(DistanciaMeseta({3, 0}, {-3, 0}), 6);  // both outside, crossing the square
    EXPECT_EQ(DistanciaMeseta({-1, -1}, {1, 1}), DistanciaEuclidea({-1, -1}, {1, 1}));
    EXPECT_EQ(DistanciaMeseta({1.0000001, 0}, {0, 0}), 1.0000001 + 2);
    EXPECT_EQ(DistanciaMeseta({0, -1.0000001}, {0, 0}), 1.0000001 + 2);

    EXPECT_EQ(DistanciaPixelMeseta(marco, {256, 256}, {308, 256}), 3.015625);  // 52 px and the step
    EXPECT_EQ(DistanciaPixelMeseta(marco, {256, 256}, {307, 256}), 0.99609375);
    EXPECT_EQ(DistanciaPixelMeseta(marco, {100, 256}, {412, 256}), 6.09375);   // both outside
    EXPECT_EQ(DistanciaPixelMeseta(marco, {300, 300}, {300, 300}), 0);
}

// The square is columns and rows 205..307 for the pixel distance, and the
// exact distance at the pixels' world points agrees on every side of it.
TEST_F(MesetaTest, BordeDelCuadradoEnPixeles)
{
    const TPoint o{256, 256};
    for (int k = 150; k <= 360; ++k) {
        const bool dentro = k >= 205 && k <= 307;
        for (const TPoint x : {TPoint{k, 256}, TPoint{256, k}, TPoint{k, 205}, TPoint{307, k}}) {
            const double escalon = DistanciaPixelMeseta(marco, o, x) - DistanciaPixelEuclidea(marco, o, x);
            EXPECT_NEAR(escalon, dentro ? 0 : 2, 1e-12) << x.X << "," << x.Y;
            EXPECT_NEAR(DistanciaPixelMeseta(marco, o, x), DistanciaMeseta(marco.PixelAPunto(o), marco.PixelAPunto(x)), 1e-12)
                << x.X << "," << x.Y;
        }
    }
    for (const TPoint x : {TPoint{204, 256}, TPoint{308, 256}, TPoint{256, 204}, TPoint{256, 308},
                           TPoint{204, 204}, TPoint{308, 308}, TPoint{204, 300}, TPoint{300, 308}})
        EXPECT_NEAR(DistanciaPixelMeseta(marco, o, x) - DistanciaPixelEuclidea(marco, o, x), 2, 1e-12) << x.X << "," << x.Y;
    for (const TPoint x : {TPoint{205, 205}, TPoint{307, 307}, TPoint{205, 307}, TPoint{307, 205}})
        EXPECT_EQ(DistanciaPixelMeseta(marco, o, x), DistanciaPixelEuclidea(marco, o, x)) << x.X << "," << x.Y;
}

TEST_F(MesetaTest, BolaDentroCortadaEnElBorde)
{
    Figura({256, 256}, {256, 256}, tfBolaFijadoRadio);  // radius 0: the centre alone
    EXPECT_EQ(Cuenta(), 1);
    EXPECT_TRUE(Pintado(256, 256));

    // Radius 1.5 is 77 px: the whole square and not one pixel outside it.
    s.Clear(clBlanco32);
    DibujaMeseta(contexto, {256, 256}, {256, 256}, tfBolaFijadoRadio, 1.5);
    EXPECT_EQ(Cuenta(205, 205, 308, 308), 103 * 103);
    EXPECT_EQ(Cuenta(), 103 * 103);

    // Off centre the Euclidean disk of 77 px, cut at the square's border.
    s.Clear(clBlanco32);
    DibujaMeseta(contexto, {230, 240}, {230, 240}, tfBolaFijadoRadio, 1.5);
    EXPECT_TRUE(Pintado(307, 240));   // exactly 77 px: closed
    EXPECT_TRUE(Pintado(230, 205));
    EXPECT_TRUE(Pintado(205, 205));
    EXPECT_FALSE(Pintado(230, 204));  // 36 px, but outside
    EXPECT_FALSE(Pintado(204, 240));
    EXPECT_FALSE(Pintado(307, 290));  // 87.7 px
    EXPECT_EQ(Cuenta(0, 0, 512, 205) + Cuenta(0, 308, 512, 512) + Cuenta(0, 0, 205, 512) + Cuenta(308, 0, 512, 512), 0);
}

TEST_F(MesetaTest, BolaDentroQueBajaDeLaMeseta)
{
    // 3.1 units is 158.72 -> 159 px; outside pixels need 159 - 102.4 = 56.6 px.
    DibujaMeseta(contexto, {256, 256}, {256, 256}, tfBolaFijadoRadio, 3.1);
    EXPECT_EQ(Cuenta(205, 205, 308, 308), 103 * 103);
    EXPECT_TRUE(Pintado(312, 256));
    EXPECT_FALSE(Pintado(313, 256));
    EXPECT_TRUE(Pintado(256, 200));
    EXPECT_FALSE(Pintado(256, 199));
    EXPECT_TRUE(Pintado(308, 276));   // 55.7 px
    EXPECT_FALSE(Pintado(308, 280));  // 57.3 px
}

TEST_F(MesetaTest, BolaFueraQueSubeALaMeseta)
{
    // 4 units is 204.8 -> 205 px from (400, 256); square pixels need 102.6 px.
    DibujaMeseta(contexto, {400, 256}, {400, 256}, tfBolaFijadoRadio, 4);
    struct Caso { int x; bool pintado; };
    for (const Caso c : {Caso{194, false}, Caso{195, true}, Caso{204, true}, Caso{205, false}, Caso{297, false},
                         Caso{298, true}, Caso{307, true}, Caso{308, true}, Caso{511, true}})
        EXPECT_EQ(Pintado(c.x, 256), c.pintado) << c.x;
    EXPECT_FALSE(Pintado(205, 205));
    EXPECT_TRUE(Pintado(200, 256 - 40));  // 204 px round the square
    EXPECT_TRUE(Pintado(400, 51));
    EXPECT_FALSE(Pintado(400, 50));
}

TEST_F(MesetaTest, RadioEnPixelesEnterosRedondeado)
{
    DibujaMeseta(contexto, {100, 100}, {100, 100}, tfBolaFijadoRadio, 1.01);  // 51.7 -> 52 px
    EXPECT_TRUE(Pintado(152, 100));
    EXPECT_FALSE(Pintado(153, 100));

    s.Clear(clBlanco32);
    DibujaMeseta(contexto, {100, 100}, {100, 100}, tfBolaFijadoRadio, 1.0);  // 51.2 -> 51 px
    EXPECT_TRUE(Pintado(151, 100));
    EXPECT_FALSE(Pintado(152, 100));

    // Halves go to even: 2.5 px -> 2 and 1.5 px -> 2.
    ASSERT_EQ(0.048828125 * 51.2, 2.5);
    ASSERT_EQ(0.029296875 * 51.2, 1.5);
    for (const double radio : {0.048828125, 0.029296875}) {
        s.Clear(clBlanco32);
        DibujaMeseta(contexto, {100, 100}, {100, 100}, tfBolaFijadoRadio, radio);
        EXPECT_TRUE(Pintado(102, 100)) << radio;
        EXPECT_FALSE(Pintado(103, 100)) << radio;
        EXPECT_EQ(Cuenta(), 13) << radio;  // offsets with dx^2 + dy^2 <= 4
    }

    s.Clear(clBlanco32);
    DibujaMeseta(contexto, {100, 100}, {100, 100}, tfBolaFijadoRadio, -1);
    EXPECT_EQ(Cuenta(), 0);
}

TEST_F(MesetaTest, BolaJuntoAlBordeDeLaSuperficie)
{
    DibujaMeseta(contexto, {0, 0}, {0, 0}, tfBolaFijadoRadio, 10);  // 512 px from the corner
    EXPECT_TRUE(Pintado(0, 0));
    EXPECT_TRUE(Pintado(511, 0));
    EXPECT_TRUE(Pintado(0, 511));
    EXPECT_TRUE(Pintado(362, 362));   // 511.9 px
    EXPECT_FALSE(Pintado(363, 362));
    EXPECT_TRUE(Pintado(256, 256));   // 362 + 102.4 px
    EXPECT_FALSE(Pintado(307, 307));  // 434 + 102.4 px
    EXPECT_FALSE(Pintado(511, 511));

    s.Clear(clBlanco32);
    DibujaMeseta(contexto, {511, 511}, {511, 511}, tfBolaFijadoRadio, 0.5);  // 26 px into the corner
    EXPECT_TRUE(Pintado(511, 485));
    EXPECT_FALSE(Pintado(511, 484));
    EXPECT_EQ(Cuenta(0, 0, 485, 512) + Cuenta(0, 0, 512, 485), 0);

    // The ball paints the colour it is given.
    TBitmap32 verde;
    BolaMeseta(contexto.Sobre(verde), {256, 256}, 0xFF00FF00u, 0.1);
    EXPECT_EQ(verde.Pixel(256, 256), 0xFF00FF00u);
    EXPECT_EQ(verde.Pixel(256, 262), clBlanco32);
}

TEST_F(MesetaTest, SegmentoCortadoDondeCruzaLaMeseta)
{
    Figura({100, 256}, {412, 256}, tfSegmento);  // one point per column
    EXPECT_TRUE(Pintado(100, 256));
    EXPECT_TRUE(Pintado(204, 256));
    EXPECT_FALSE(Pintado(205, 256));
    EXPECT_FALSE(Pintado(307, 256));
    EXPECT_TRUE(Pintado(308, 256));
    EXPECT_TRUE(Pintado(412, 256));
    EXPECT_EQ(Cuenta(), 105 + 105);

    s.Clear(clBlanco32);
    Figura({412, 412}, {100, 100}, tfSegmento);  // one point per row, on the diagonal
    for (int i = 100; i <= 412; ++i) EXPECT_EQ(Pintado(i, i), i < 205 || i > 307) << i;
    EXPECT_EQ(Cuenta(), 105 + 105);

    s.Clear(clBlanco32);
    Figura({300, 50}, {310, 450}, tfSegmento);  // steep, through the square near its right side
    EXPECT_EQ(Cuenta(0, 205, 512, 308), 0);
    for (int i = 50; i <= 450; ++i) {
        if (i < 205 || i > 307) {
            EXPECT_EQ(Cuenta(0, i, 512, i + 1), 1) << i;
        }
    }
    EXPECT_EQ(Cuenta(), 401 - 103);
}

TEST_F(MesetaTest, SegmentoDeDentroAFueraEsEntero)
{
    Figura({256, 256}, {400, 256}, tfSegmento);
    EXPECT_EQ(Cuenta(256, 256, 401, 257), 145);
    EXPECT_EQ(Cuenta(), 145);

    s.Clear(clBlanco32);
    Figura({250, 300}, {150, 120}, tfSegmento);  // rows 120..300, one pixel each
    EXPECT_EQ(Cuenta(), 181);
    EXPECT_TRUE(Pintado(250, 300));
    EXPECT_TRUE(Pintado(150, 120));
}

TEST_F(MesetaTest, Lineas)
{
    // From inside to outside: the line stops at the far border of the square.
    Figura({256, 256}, {400, 256}, tfLinea);
    EXPECT_EQ(Cuenta(205, 256, 512, 257), 512 - 205);
    EXPECT_EQ(Cuenta(), 512 - 205);

    // Both outside and across the square: all but the stretch inside it.
    s.Clear(clBlanco32);
    Figura({100, 256}, {412, 256}, tfLinea);
    EXPECT_EQ(Cuenta(), 512 - 103);
    EXPECT_FALSE(Pintado(256, 256));
    EXPECT_TRUE(Pintado(0, 256));
    EXPECT_TRUE(Pintado(511, 256));

    // Both outside on one side of it: beyond q the square is climbed on the
    // way, so it is on the line too.
    s.Clear(clBlanco32);
    Figura({100, 256}, {150, 256}, tfLinea);
    EXPECT_EQ(Cuenta(), 512);

    s.Clear(clBlanco32);
    Figura({300, 50}, {310, 450}, tfLinea);  // rows 0..511, the square's rows left out
    EXPECT_EQ(Cuenta(0, 205, 512, 308), 0);
    EXPECT_EQ(Cuenta(), 512 - 103);
}

TEST_F(MesetaTest, NadaConPuntosIguales)
{
    for (const TTipoFigura tipo : {tfSegmento, tfLinea}) {
        DibujaMeseta(contexto, {300, 300}, {300, 300}, tipo, 0);
        EXPECT_EQ(Cuenta(), 0) << tipo;
        SegmentoYLineaMeseta(contexto, {100, 100}, {100, 100}, tipo, 0);
        EXPECT_EQ(Cuenta(), 0) << tipo;
    }
    DibujaMeseta(contexto, {100, 100}, {200, 200}, static_cast<TTipoFigura>(7), 2);
    EXPECT_EQ(Cuenta(), 0);
}

}  // namespace
