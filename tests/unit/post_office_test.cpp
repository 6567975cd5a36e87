/*
 * Checks the two post-office distances and what DibujaCorreos paints for balls, segments and
 * lines. In this metric a trip between distinct points passes through the origin, so it measures
 * the sum of both distances to it. On the 512 x 512 surface the origin is pixel (256, 256) and one
 * pixel is 0.01953125 units. The drawing tests call DibujaCorreos with the fixture's context, then
 * read pixels back or count colours.
 */
#include <gtest/gtest.h>

#include <numbers>

#include "metrics/post_office.h"
#include "plane/context.h"
#include "plane/surface.h"
#include "session/redraw.h"
#include "surface_fixture.h"

namespace {

struct CorreosTest : SuperficieTest<DistanciaCorreos, DistanciaPixelCorreos> {
    // The surface is exactly the disk of radius r pixels about the origin
    // pixel (strict), on white.
    void EsDiscoEnElOrigen(std::int64_t r) const
    {
        // Mismatches are added up and checked once, so a wrong disk gives one failure with a count
        // instead of up to 262144 messages.
        int malos = 0;
        for (int y = 0; y < 512; ++y)
            for (int x = 0; x < 512; ++x) {
                const std::int64_t dx = x - 256, dy = y - 256;
                const TColor32 esperado = dx * dx + dy * dy < r * r ? kColor : clBlanco32;
                malos += s.Pixel(x, y) != esperado;
            }
        EXPECT_EQ(malos, 0) << "radio " << r;
    }
};

TEST_F(CorreosTest, DistanciaPixelPasaPorElOrigen)
{
    struct Caso { TPoint p, q; double d; };
    for (const Caso c : {Caso{{300, 256}, {310, 256}, 1.9140625},  // 44 + 54, not 10
                         Caso{{256, 256}, {259, 252}, 0.09765625},
                         Caso{{300, 200}, {300, 200}, 0},  // a pixel with itself, away from the origin
                         Caso{{256, 256}, {256, 256}, 0},
                         Caso{{0, 0}, {511, 511}, (256 * std::numbers::sqrt2 + 255 * std::numbers::sqrt2) * 0.01953125}}) {
        EXPECT_DOUBLE_EQ(DistanciaPixelCorreos(marco, c.p, c.q), c.d) << c.p.X << "," << c.p.Y << " " << c.q.X;
        EXPECT_EQ(DistanciaPixelCorreos(marco, c.p, c.q), DistanciaPixelCorreos(marco, c.q, c.p));
    }
    EXPECT_EQ(DistanciaPixelCorreos(marco, {300, 256}, {310, 256}), 1.9140625);
}

TEST_F(CorreosTest, DistanciaRealConfundePuntosMuyCercanos)
{
    struct Caso { TPuntoReal p, q; double d; };
    // (3, 4) and (0, 1) lie 5 and 1 from the origin, hence 6. The first pair, 1e-13 apart, counts
    // as one point and gives 0 instead of about 2.
    for (const Caso c : {Caso{{1, 0}, {1 + 1e-13, 0}, 0}, Caso{{3, 4}, {0, 1}, 6}, Caso{{0, 0}, {0, 0}, 0},
                         Caso{{3, 4}, {3, 4}, 0}, Caso{{0, 0}, {-3, 4}, 5},
                         Caso{{1, 0}, {1 + 1e-11, 0}, 2 + 1e-11}}) {  // beyond the tolerance: two trips
        EXPECT_DOUBLE_EQ(DistanciaCorreos(c.p, c.q), c.d) << c.p.x << "," << c.p.y;
    }
}

TEST_F(CorreosTest, BolaEsElDiscoDeLoQueQuedaDelRadio)
{
    // 100 pixels below the origin with radius 3: 3 - 1.953125 = 1.046875 left,
    // 53.6 pixels, rounded to 54; the centre is not in the disk.
    DibujaCorreos(contexto, {256, 356}, {256, 356}, tfBolaFijadoRadio, 3);
    EsDiscoEnElOrigen(54);
    EXPECT_EQ(s.Pixel(256, 356), clBlanco32);
    EXPECT_EQ(s.Pixel(256 + 53, 256), kColor);
    EXPECT_EQ(s.Pixel(256 + 54, 256), clBlanco32);  // exactly at the radius: strict
}

TEST_F(CorreosTest, BolaSinRadioParaLlegarAlOrigenNoPintaNada)
{
    DibujaCorreos(contexto, {256, 356}, {256, 356}, tfBolaFijadoRadio, 1.9);
    EXPECT_EQ(Cuenta(clBlanco32), 512 * 512);
    // Exactly the distance to the origin leaves nothing either.
    DibujaCorreos(contexto, {256, 356}, {256, 356}, tfBolaFijadoRadio, 1.953125);
    EXPECT_EQ(Cuenta(clBlanco32), 512 * 512);
}

TEST_F(CorreosTest, BolaCentradaEnElOrigenRedondeaElRadioAPar)
{
    DibujaCorreos(contexto, {256, 256}, {256, 256}, tfBolaFijadoRadio, 1);  // 51.2 pixels
    EsDiscoEnElOrigen(51);
    // The next disk is smaller, so pixels of the first one would stay visible around it.
    s.Clear(clBlanco32);
    DibujaCorreos(contexto, {256, 256}, {256, 256}, tfBolaFijadoRadio, 0.048828125);  // 2.5 pixels: 2
    EsDiscoEnElOrigen(2);
    // A tie goes to the even radius 2, which holds a 3 x 3 block; radius 3 would fill 25 pixels.
    EXPECT_EQ(Cuenta(kColor), 9);
}

TEST_F(CorreosTest, BolaCentroPuntoDejaElPuntoEnElBorde)
{
    // q is 50 pixels from the origin: the disk has radius 50 and leaves q out.
    const TPoint p{256, 356}, q{256 + 30, 256 - 40};
    // The radius is the trip from p to q, 100 + 50 = 150 pixels; less the 100 from p to the
    // origin, 50 remain.
    DibujaCorreos(contexto, p, q, tfBolaCentroPunto, DistanciaPixelCorreos(marco, p, q));
    EsDiscoEnElOrigen(50);
    EXPECT_EQ(s.Pixel(q.X, q.Y), clBlanco32);
}

TEST_F(CorreosTest, SegmentoMarcaSoloElOrigen)
{
    DibujaCorreos(contexto, {100, 100}, {300, 200}, tfSegmento, DistanciaPixelCorreos(marco, {100, 100}, {300, 200}));
    // The cross has two arms of 6 pixels, offsets -3 to 2, sharing the centre: 6 + 6 - 1 = 11. A
    // mark at p or q would raise the count.
    EXPECT_EQ(Cuenta(clRojo32), 11);
    EXPECT_EQ(Cuenta(kColor), 0);
    for (int k = -3; k <= 2; ++k) {
        EXPECT_EQ(s.Pixel(256 + k, 256), clRojo32);
        EXPECT_EQ(s.Pixel(256, 256 + k), clRojo32);
    }
}

TEST_F(CorreosTest, LineaPorElOrigenEsTodoElPlano)
{
    struct Caso { TPoint p, q; };
    for (const Caso c : {Caso{{100, 100}, {256, 256}}, Caso{{256, 256}, {100, 100}}, Caso{{40, 40}, {40, 40}}}) {
        // Each case needs a fresh surface, since the full plane left by the one before would
        // satisfy the count by itself.
        s.Clear(clBlanco32);
        PintaEjesMetrica(s, mCorreos, marco);
        DibujaCorreos(contexto, c.p, c.q, tfLinea, DistanciaPixelCorreos(marco, c.p, c.q));
        EXPECT_EQ(Cuenta(kColor), 512 * 512) << c.p.X << "," << c.p.Y;  // axes included
    }
}

TEST_F(CorreosTest, LineaLejosDelOrigenSonTresPuntos)
{
    DibujaCorreos(contexto, {100, 100}, {300, 200}, tfLinea, DistanciaPixelCorreos(marco, {100, 100}, {300, 200}));
    EXPECT_EQ(Cuenta(kColor), 0);
    EXPECT_EQ(Cuenta(clRojo32), 11);
    EXPECT_EQ(s.Pixel(256, 256), clRojo32);
}

}  // namespace
