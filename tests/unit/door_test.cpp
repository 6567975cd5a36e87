#include <gtest/gtest.h>

#include <cmath>
#include <cstring>

#include "metrics/door.h"
#include "plane/context.h"
#include "plane/surface.h"
#include "surface_fixture.h"

namespace {

// The pixel distance straight from its formula, hypotl at every call.
double DistanciaPixelPuertaDirecta(const TMarco& marco, TPoint p, TPoint q)
{
    const long double C = marco.ColumnaOrigen, F = marco.FilaOrigen;
    long double s;
    if ((p.X < C && q.X >= C) || (q.X < C && p.X >= C))
        s = hypotl(p.X - C, p.Y - F) + hypotl(q.X - C, q.Y - F);
    else
        s = hypotl(static_cast<long double>(std::int64_t{p.X} - q.X), static_cast<long double>(std::int64_t{p.Y} - q.Y));
    return static_cast<double>(s) * 0.01953125;
}

struct PuertaTest : SuperficieTest<DistanciaPuerta, DistanciaPixelPuerta> {
    void SetUp() override
    {
        SuperficieTest::SetUp();
        s.PenColor = clGrisEjes32;  // the axes leave the pen grey
    }
    void Linea(TPoint p, TPoint q) { DibujaPuerta(contexto, p, q, tfLinea, DistanciaPixelPuerta(marco, p, q)); }
};

TEST_F(PuertaTest, DistanciasDeLosEjemplos)
{
    EXPECT_EQ(DistanciaPixelPuerta(marco, {200, 256}, {312, 256}), 2.1875);  // (56 + 56) px through the door
    EXPECT_EQ(DistanciaPixelPuerta(marco, {312, 256}, {200, 256}), 2.1875);
    EXPECT_EQ(DistanciaPixelPuerta(marco, {200, 100}, {200, 300}), 3.90625);  // same side, straight
    EXPECT_EQ(DistanciaPixelPuerta(marco, {256, 100}, {256, 100}), 0);
    // Column 256 is the right side: from 255 one goes round by the door.
    EXPECT_EQ(DistanciaPixelPuerta(marco, {255, 100}, {256, 100}),
              static_cast<double>(hypotl(1, 156) + 156.0L) * 0.01953125);

    EXPECT_DOUBLE_EQ(DistanciaPuerta({-1, 1}, {1, 1}), 2 * std::sqrt(2.0));
    EXPECT_EQ(DistanciaPuerta({0, 1}, {3, 5}), 5);  // x = 0 is the right side
    EXPECT_EQ(DistanciaPuerta({3, 5}, {0, 1}), 5);
    EXPECT_EQ(DistanciaPuerta({-0.5, 0}, {0, 0}), 0.5);
    EXPECT_EQ(DistanciaPuerta({-3, 4}, {-3, -4}), 8);  // both left: straight across
    EXPECT_EQ(DistanciaPuerta({-3, 4}, {3, -4}), 10);
}

// The tabulated hypot must give, bit for bit, what hypotl gives at every call.
TEST_F(PuertaTest, DistanciaPixelIgualALaFormulaEnTodaLaSuperficie)
{
    // From the corners every offset of two pixels on one side occurs. Through
    // the door, (448,265) with (87,238) and the like are pairs whose sum of
    // hypotenuses rounds to double differently if either is off by one bit.
    for (const TPoint c : {TPoint{0, 0}, TPoint{511, 511}, TPoint{511, 0}, TPoint{0, 511}, TPoint{255, 256},
                           TPoint{256, 256}, TPoint{448, 265}, TPoint{464, 272}, TPoint{370, 332}}) {
        int diferentes = 0;
        for (int y = 0; y < 512; ++y)
            for (int x = 0; x < 512; ++x) {
                const TPoint q{x, y};
                diferentes += DistanciaPixelPuerta(marco, c, q) != DistanciaPixelPuertaDirecta(marco, c, q);
                diferentes += DistanciaPixelPuerta(marco, q, c) != DistanciaPixelPuertaDirecta(marco, q, c);
            }
        EXPECT_EQ(diferentes, 0) << c.X << "," << c.Y;
    }
    // Off the surface, and in the half-plane frame, the same formula holds.
    for (const TPoint q : {TPoint{-900, 40}, TPoint{2000, -3000}, TPoint{600, 256}, TPoint{-1, 1023}})
        for (const TPoint p : {TPoint{10, 10}, TPoint{500, 500}, TPoint{-700, 5}})
            EXPECT_EQ(DistanciaPixelPuerta(marco, p, q), DistanciaPixelPuertaDirecta(marco, p, q));
    contexto.marco = MarcoSemiplano;
    for (const TPoint q : {TPoint{0, 0}, TPoint{511, 511}, TPoint{256, 0}, TPoint{100, 300}})
        for (const TPoint p : {TPoint{10, 10}, TPoint{500, 500}, TPoint{256, 511}})
            EXPECT_EQ(DistanciaPixelPuerta(marco, p, q), DistanciaPixelPuertaDirecta(marco, p, q));
}

TEST_F(PuertaTest, LaBolaSeAbrePorLaPuerta)
{
    const TPoint c{200, 256};
    DibujaPuerta(contexto, c, {312, 256}, tfBolaCentroPunto, 2.1875);  // 112 px
    EXPECT_TRUE(Pintado(312, 256));   // exactly at the radius: closed
    EXPECT_FALSE(Pintado(313, 256));
    EXPECT_TRUE(Pintado(88, 256));    // straight on the left side
    EXPECT_FALSE(Pintado(87, 256));
    EXPECT_TRUE(Pintado(255, 160));   // 56 + 96 = 152 > 112, but straight: 111 px
    // Within 112 px straight, but 56 + 62.2 px through the door.
    EXPECT_FALSE(Pintado(300, 300));
    EXPECT_TRUE(Pintado(290, 290));   // 56 + 48.1
    EXPECT_FALSE(Pintado(256, 145));  // straight 122 px: the wall is in the way
    // Any figure kind other than segment and line is the sampled ball.
    TBitmap32 otra;
    DibujaPuerta(contexto.Sobre(otra), c, c, static_cast<TTipoFigura>(7), 2.1875);
    EXPECT_EQ(std::memcmp(otra.Bits(), s.Bits(), 512 * 512 * 4), 0);
    TBitmap32 fija;
    DibujaPuerta(contexto.Sobre(fija), c, c, tfBolaFijadoRadio, 2.1875);
    EXPECT_EQ(std::memcmp(fija.Bits(), s.Bits(), 512 * 512 * 4), 0);
}

TEST_F(PuertaTest, ElSegmentoSeDoblaEnLaPuertaEnLosDosSentidos)
{
    for (const bool alReves : {false, true}) {
        s.Clear(clBlanco32);
        const TPoint p{200, 100}, q{300, 100};
        if (alReves)
            DibujaPuerta(contexto, q, p, tfSegmento, 0);
        else
            DibujaPuerta(contexto, p, q, tfSegmento, 0);
        EXPECT_TRUE(Pintado(200, 100));
        EXPECT_TRUE(Pintado(256, 256));   // the bend
        EXPECT_TRUE(Pintado(300, 101));   // the last pixel before the right end
        EXPECT_FALSE(Pintado(300, 100));  // the right end is left out
        EXPECT_FALSE(Pintado(250, 100));  // no straight cut across the wall
        // Two runs of 156 rows each, rows 100..255 down and 256..101 up, that
        // share the pixel (256, 255).
        EXPECT_EQ(Cuenta(0, 0, 512, 512), 311);
    }
    // On one side the segment is straight and misses the door.
    s.Clear(clBlanco32);
    DibujaPuerta(contexto, {300, 100}, {400, 300}, tfSegmento, 0);
    EXPECT_TRUE(Pintado(300, 100));
    EXPECT_TRUE(Pintado(350, 200));
    EXPECT_FALSE(Pintado(256, 256));
    EXPECT_EQ(Cuenta(0, 0, 512, 512), 200);
}

TEST_F(PuertaTest, LineaLejosDeLaPuertaEsSoloLaRectaHastaLaPared)
{
    Linea({100, 100}, {200, 150});  // the door pixel is 69.8 px off the line
    EXPECT_TRUE(Pintado(0, 50));
    EXPECT_TRUE(Pintado(256, 178));   // reaches the wall's column
    EXPECT_FALSE(Pintado(257, 178));
    EXPECT_EQ(Cuenta(0, 0, 512, 512), 257);
    EXPECT_EQ(Cuenta(257, 0, 512, 512), 0);
}

TEST_F(PuertaTest, LineaPorLaPuertaSumaElOtroSemiplano)
{
    Linea({100, 100}, {200, 200});
    EXPECT_TRUE(Pintado(0, 0));
    EXPECT_TRUE(Pintado(255, 255));
    EXPECT_EQ(Cuenta(0, 0, 256, 512), 256);  // the diagonal alone on the left
    EXPECT_EQ(Cuenta(256, 0, 512, 512), 256 * 512);

    s.Clear(clBlanco32);
    Linea({400, 400}, {300, 300});  // the same on the right: the left half is added
    EXPECT_EQ(Cuenta(0, 0, 256, 512), 256 * 512);
    EXPECT_TRUE(Pintado(256, 256));
    EXPECT_TRUE(Pintado(511, 511));
    EXPECT_EQ(Cuenta(256, 0, 512, 512), 256);

    s.Clear(clBlanco32);
    Linea({100, 100}, {256, 256});  // through the door pixel itself
    EXPECT_EQ(Cuenta(0, 0, 256, 512), 256);
    EXPECT_EQ(Cuenta(256, 0, 512, 512), 256 * 512);
}

TEST_F(PuertaTest, HolguraDeLaPuertaEsEstricta)
{
    // 1/249 px off the door: counts as through it.
    Linea({6, 255}, {255, 256});
    EXPECT_EQ(Cuenta(256, 0, 512, 512), 256 * 512);
    // Offsets (-4,-5) and (-1,-1): the door is exactly 1/5 = 0.2 px off the line.
    s.Clear(clBlanco32);
    Linea({252, 251}, {255, 255});
    EXPECT_EQ(Cuenta(257, 0, 512, 512), 0);
    // Offsets (-3,-1) and (-1,0): 0.447 px off.
    s.Clear(clBlanco32);
    Linea({253, 255}, {255, 256});
    EXPECT_EQ(Cuenta(257, 0, 512, 512), 0);
}

TEST_F(PuertaTest, LineaEntreLadosSonDosRayosDesdeLaPuerta)
{
    // b below the door row: its ray is clipped to the lower right quarter.
    Linea({100, 100}, {400, 300});
    EXPECT_TRUE(Pintado(0, 0));
    EXPECT_TRUE(Pintado(255, 255));
    EXPECT_TRUE(Pintado(256, 256));
    EXPECT_TRUE(Pintado(400, 300));
    EXPECT_TRUE(Pintado(511, 334));  // 44/144 of 255 columns below the door row
    EXPECT_EQ(Cuenta(256, 0, 512, 256), 0);   // nothing in the upper right quarter
    EXPECT_EQ(Cuenta(0, 257, 256, 512), 0);   // nor below the left ray
    EXPECT_EQ(Cuenta(0, 0, 512, 512), 256 + 256);

    // b above the door row: the upper right quarter, nothing below the door row.
    s.Clear(clBlanco32);
    Linea({100, 400}, {400, 200});
    EXPECT_TRUE(Pintado(0, 492));  // 400 + 100 * 144/156 = 492.3
    EXPECT_TRUE(Pintado(256, 256));
    EXPECT_TRUE(Pintado(400, 200));
    EXPECT_EQ(Cuenta(256, 257, 512, 512), 0);
    EXPECT_EQ(Cuenta(0, 0, 512, 512), 256 + 256);

    // b on the wall column below the door: the column from the door down.
    s.Clear(clBlanco32);
    Linea({100, 100}, {256, 400});
    EXPECT_EQ(Cuenta(256, 256, 257, 512), 256);
    EXPECT_EQ(Cuenta(256, 0, 257, 256), 0);
    EXPECT_EQ(Cuenta(257, 0, 512, 512), 0);

    // b on the door row: the row from the door to the right border.
    s.Clear(clBlanco32);
    Linea({100, 100}, {300, 256});
    EXPECT_EQ(Cuenta(256, 256, 512, 257), 256);
    EXPECT_EQ(Cuenta(256, 0, 512, 256) + Cuenta(256, 257, 512, 512), 0);
}

TEST_F(PuertaTest, LineaDeUnaColumna)
{
    Linea({256, 100}, {256, 200});  // the wall's column, one ray: the left half too
    EXPECT_EQ(Cuenta(0, 0, 257, 512), 257 * 512);
    EXPECT_EQ(Cuenta(257, 0, 512, 512), 0);

    s.Clear(clBlanco32);
    Linea({256, 100}, {256, 256});  // one point in the door row
    EXPECT_EQ(Cuenta(0, 0, 257, 512), 257 * 512);

    s.Clear(clBlanco32);
    Linea({256, 100}, {256, 400});  // opposite rays: the column alone
    EXPECT_EQ(Cuenta(256, 0, 257, 512), 512);
    EXPECT_EQ(Cuenta(0, 0, 512, 512), 512);

    s.Clear(clBlanco32);
    Linea({100, 400}, {100, 10});
    EXPECT_EQ(Cuenta(100, 0, 101, 512), 512);
    EXPECT_EQ(Cuenta(0, 0, 512, 512), 512);

    s.Clear(clBlanco32);
    Linea({100, 100}, {100, 100});
    EXPECT_EQ(Cuenta(0, 0, 512, 512), 0);
}

TEST_F(PuertaTest, LineaIgualEnLosDosSentidos)
{
    const TPoint casos[][2] = {{{100, 100}, {400, 300}}, {{100, 400}, {400, 200}}, {{300, 300}, {400, 400}},
                               {{100, 100}, {200, 150}}, {{100, 100}, {256, 256}}, {{256, 100}, {256, 200}},
                               {{6, 255}, {255, 256}}, {{380, 20}, {300, 500}}};
    for (const auto& c : casos) {
        TBitmap32 ida, vuelta;
        DibujaPuerta(contexto.Sobre(ida), c[0], c[1], tfLinea, 0);
        DibujaPuerta(contexto.Sobre(vuelta), c[1], c[0], tfLinea, 0);
        EXPECT_EQ(std::memcmp(ida.Bits(), vuelta.Bits(), 512 * 512 * 4), 0)
            << c[0].X << "," << c[0].Y << " " << c[1].X << "," << c[1].Y;
    }
}

}  // namespace
