#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <cstdlib>

#include "metrics/land_sea/travel_time.h"
#include "plane/context.h"

namespace {

struct TiempoTierraMarTest : ::testing::Test {
};

// Times quoted to ten decimal places are checked to within half a unit of the
// tenth place.
constexpr double kDiezCifras = 5e-11;

TEST_F(TiempoTierraMarTest, DistanciaEnCadaClaseDeCaminoYEnAmbosOrdenes)
{
    const double r3 = std::sqrt(3.0);
    struct Caso { TPuntoReal p, q; double d; const char* que; };
    const Caso casos[] = {
        {{0, -1}, {3, -5}, 2.5, "tierra: media distancia euclidea"},
        {{0, 0}, {3, -4}, 2.5, "orilla y tierra"},
        {{1, -2}, {1, 3}, 4, "tierra y mar en vertical: 2/2 + 3"},
        {{0, -1}, {2, 1}, 2.0188216381, "refractado"},
        {{0, 1}, {0, 3}, 2, "mar, empinado"},
        {{-4, 1}, {4, 1}, 4 + r3, "mar, por la orilla"},
        {{0, 0}, {3, 1}, (3 + r3) / 2, "orilla y mar, por la orilla"},
        {{0, 0}, {0.5, 1}, std::sqrt(1.25), "orilla y mar: no hay camino por la orilla"},
        {{-4, 3}, {4, 3}, 8, "mar: recto, 8 < 3 sqrt 3 + 4"},
    };
    for (const Caso& c : casos) {
        const double d = DistanciaTierraMar(c.p, c.q);
        EXPECT_NEAR(d, c.d, kDiezCifras) << c.que;
        EXPECT_EQ(DistanciaTierraMar(c.q, c.p), d) << c.que;
    }
}

TEST_F(TiempoTierraMarTest, RutaRefractadaCumpleSnell)
{
    double tiempo = 0, cruce = 0;
    TiempoTierraMar({0, -1}, {2, 1}, tiempo, cruce);
    EXPECT_NEAR(tiempo, 2.0188216381, kDiezCifras);
    EXPECT_NEAR(cruce, 1.5382642443, kDiezCifras);
    const double senoTierra = cruce / std::hypot(cruce, 1.0);
    const double senoMar = (2 - cruce) / std::hypot(2 - cruce, 1.0);
    EXPECT_NEAR(senoTierra / 2, 0.4192058, 1e-7);
    EXPECT_NEAR(senoMar, 0.4192058, 1e-7);

    // The crossing lies towards q, whichever side q is on.
    TiempoTierraMar({2, -1}, {0, 1}, tiempo, cruce);
    EXPECT_NEAR(tiempo, 2.0188216381, kDiezCifras);
    EXPECT_NEAR(cruce, 2 - 1.5382642443, kDiezCifras);
}

TEST_F(TiempoTierraMarTest, VerticalSinIteraciones)
{
    double tiempo = 0, cruce = 0;
    EXPECT_EQ(TiempoTierraMarConLimite({1, -2}, {1, 3}, LimiteRegulaFalsi, tiempo, cruce), 0);
    EXPECT_EQ(tiempo, 4);
    EXPECT_EQ(cruce, 1);
}

TEST_F(TiempoTierraMarTest, ParesMasLentosDeLaVentana)
{
    const TMarco& marco = MarcoPorDefecto;
    // One row below the shore against the top row, 152 and 153 columns away.
    for (std::int32_t dx : {152, 153, -152, -153}) {
        double tiempo = 0, cruce = 0;
        const int n = TiempoTierraMarConLimite(marco.PixelAPunto(256, 257), marco.PixelAPunto(256 + dx, 0), LimiteRegulaFalsi,
                                               tiempo, cruce);
        EXPECT_EQ(n, 72) << dx;
    }
}

// Solves the slowest window pair with a limit of 10, reports and leaves
// with status 3: only a solver that returns gets to say so.
void ResuelveCortoYSigue()
{
    const TMarco& marco = MarcoPorDefecto;
    double t = 0;
    double c = 0;
    const int n = TiempoTierraMarConLimite(marco.PixelAPunto(256, 257), marco.PixelAPunto(408, 0), 10, t, c);
    std::fprintf(stderr, "sigue n=%d %s\n", n, std::isfinite(t) && std::isfinite(c) ? "finito" : "?");
    std::_Exit(3);
}

TEST_F(TiempoTierraMarTest, AlLimiteSigueConLaUltimaEstimacion)
{
    // Cut short, the solver's last iterate is still a route through the shore:
    // its time is that route's, no less than the least time.
    const TPuntoReal p{0, -1}, q{2, 1};
    double tiempo = 0, cruce = 0;
    EXPECT_EQ(TiempoTierraMarConLimite(p, q, 1, tiempo, cruce), 1);
    EXPECT_GT(std::fabs(cruce - 1.5382642443), 1e-6);
    EXPECT_NEAR(tiempo, std::hypot(cruce, 1.0) / 2 + std::hypot(2 - cruce, 1.0), 1e-14);
    EXPECT_GT(tiempo, 2.0188216381);

    // The slowest window pair stopped at its limit: the program goes on.
    EXPECT_EXIT(ResuelveCortoYSigue(), ::testing::ExitedWithCode(3), "sigue n=10 finito");
}

TEST_F(TiempoTierraMarTest, DistanciaEntrePixeles)
{
    const TMarco& marco = MarcoPorDefecto;
    struct Caso { TPoint p, q; double d; };
    const Caso casos[] = {
        {{256, 256}, {256, 0}, 5},
        {{0, 300}, {511, 300}, 4.990234375},
        {{0, 100}, {511, 100}, 9.98046875},   // straight
        {{0, 250}, {511, 250}, 5.1932090790},  // along the shore
        {{256, 300}, {256, 200}, 1.5234375},   // 44 rows of land, 56 of sea
    };
    for (const Caso& c : casos) {
        EXPECT_NEAR(DistanciaPixelTierraMar(marco, c.p, c.q), c.d, kDiezCifras) << c.p.X << "," << c.p.Y;
        EXPECT_EQ(DistanciaPixelTierraMar(marco, c.q, c.p), DistanciaPixelTierraMar(marco, c.p, c.q));
    }
}

TEST_F(TiempoTierraMarTest, ClasificaCaminoDaTipoCruceYSeno)
{
    constexpr double kSinFijar = -12345;
    const double r3 = std::sqrt(3.0);
    struct Caso {
        TPoint a, b;
        TCaminoTierraMar tipo;
        double cruce, seno;  // kSinFijar: the output keeps its value
    };
    const Caso casos[] = {
        {{100, 300}, {100, 200}, ctRefractado, 100.0, kSinFijar},
        {{100, 256}, {300, 200}, ctDesdeOrilla, 300 - 56 / r3, 200 / std::hypot(200.0, 56.0)},
        {{100, 256}, {110, 100}, ctDesdeOrilla, 100, 10 / std::hypot(10.0, 156.0)},
        {{100, 200}, {110, 100}, ctMarEmpinado, kSinFijar, 10 / std::hypot(10.0, 100.0)},
        {{100, 250}, {110, 240}, ctMarDirecto, kSinFijar, std::sqrt(0.5)},
        {{0, 100}, {511, 100}, ctMarDirecto, kSinFijar, 1},
        {{0, 250}, {511, 250}, ctPorOrilla, kSinFijar, 1},
        {{0, 251}, {19, 250}, ctEmpate, kSinFijar, 19 / std::hypot(19.0, 1.0)},
        {{300, 400}, {100, 256}, ctEnTierra, kSinFijar, -200 / std::hypot(200.0, 144.0)},
        {{7, 7}, {7, 7}, ctMismoPunto, kSinFijar, kSinFijar},
    };
    for (const Caso& c : casos) {
        TCaminoTierraMar tipo = ctEmpate;
        double cruce = kSinFijar, seno = kSinFijar;
        ClasificaCamino(MarcoPorDefecto, c.a, c.b, tipo, cruce, seno);
        EXPECT_EQ(tipo, c.tipo) << c.a.X << "," << c.a.Y << " " << c.b.X << "," << c.b.Y;
        EXPECT_NEAR(cruce, c.cruce, 1e-9) << c.a.X << "," << c.a.Y;
        EXPECT_NEAR(seno, c.seno, 1e-12) << c.a.X << "," << c.a.Y;

        // Either order: the pair is sorted by row first; on one row the
        // given order stays, so the sine changes sign.
        TCaminoTierraMar tipo2 = ctEmpate;
        double cruce2 = kSinFijar, seno2 = kSinFijar;
        ClasificaCamino(MarcoPorDefecto, c.b, c.a, tipo2, cruce2, seno2);
        EXPECT_EQ(tipo2, tipo);
        EXPECT_EQ(cruce2, cruce);
        EXPECT_EQ(seno2, c.a.Y == c.b.Y && seno != kSinFijar ? -seno : seno);
    }
}

TEST_F(TiempoTierraMarTest, EmpateEsUnaBandaDeSieteMilesimas)
{
    // (0, 251)-(19, 250): straight 19.02630 against the shore route 19.02632.
    const double e = std::hypot(19.0, 1.0);
    const double H = (11 * std::sqrt(3.0) + 19) / 2;
    EXPECT_LT(std::fabs(e - H), 0.0001);
    // Moving the far pixel a few columns breaks the tie either way.
    TCaminoTierraMar tipo = ctMismoPunto;
    double cruce = 0, seno = 0;
    ClasificaCamino(MarcoPorDefecto, {0, 251}, {30, 250}, tipo, cruce, seno);
    EXPECT_EQ(tipo, ctPorOrilla);
    ClasificaCamino(MarcoPorDefecto, {0, 251}, {12, 250}, tipo, cruce, seno);
    EXPECT_EQ(tipo, ctMarDirecto);
}

TEST_F(TiempoTierraMarTest, DistanciaPixelEsLaDeLosPuntosDelMundo)
{
    const TMarco& marco = MarcoPorDefecto;
    // The pixel distance avoids hypotl where it can; the doubles must not
    // change. Land pairs give every offset the window has within one side of
    // the shore (up to 511 columns and 255 rows), as half the hypotenuse.
    int distintas = 0;
    for (std::int32_t dx = 0; dx < 512; ++dx)
        for (std::int32_t y = 256; y < 512; ++y) {
            const TPoint p{0, 256}, q{dx, y};
            distintas += DistanciaPixelTierraMar(marco, p, q) != DistanciaTierraMar(marco.PixelAPunto(p), marco.PixelAPunto(q));
        }
    EXPECT_EQ(distintas, 0);

    // Sea and refracted pairs across the window.
    for (std::int32_t y1 = 0; y1 < 512; y1 += 17)
        for (std::int32_t y2 = 3; y2 < 512; y2 += 23)
            for (std::int32_t x2 : {0, 37, 255, 256, 400, 511}) {
                const TPoint p{256, y1}, q{x2, y2};
                EXPECT_EQ(DistanciaPixelTierraMar(marco, p, q), DistanciaTierraMar(marco.PixelAPunto(p), marco.PixelAPunto(q)));
            }
}

// The row tables that replace the routine in the sampled shore line, against
// the routine itself for every pair of heights at sea or on the shore and
// every column difference (u on column 0). The routine gives the same from
// either end and for differences of either sign, which u on column 511 and
// the routine's arguments swapped show on every 16th row of u.
TEST_F(TiempoTierraMarTest, DistanciasEnFilaSonLasDeLaRutinaEnCadaDesfase)
{
    const TMarco& marco = MarcoPorDefecto;
    long distintas = 0;
    for (std::int32_t filaU = 0; filaU <= 256; ++filaU)
        for (std::int32_t columnaU : {0, 511}) {
            const bool ambas = filaU % 16 == 0;
            if (columnaU == 511 && !ambas) continue;
            const TPoint u{columnaU, filaU};
            ASSERT_TRUE(HayDistanciasEnFila(MarcoPorDefecto, u, 0));
            for (std::int32_t fila = 0; fila <= 256; ++fila) {
                const TDistanciasEnFila d = DistanciasEnFila(MarcoPorDefecto, u, fila);
                for (std::int32_t x = 0; x < 512; ++x) {
                    const double esperada = DistanciaPixelTierraMar(marco, u, {x, fila});
                    const bool mal = d(std::abs(x - u.X)) != esperada ||
                                     (ambas && DistanciaPixelTierraMar(marco, {x, fila}, u) != esperada);
                    if (mal && ++distintas < 5) ADD_FAILURE() << u.X << "," << u.Y << " to " << x << "," << fila;
                }
            }
        }
    EXPECT_EQ(distintas, 0);
    EXPECT_FALSE(HayDistanciasEnFila(MarcoPorDefecto, {10, 257}, 0));  // land
    EXPECT_FALSE(HayDistanciasEnFila(MarcoSemiplano, {10, 100}, 0));
}

}  // namespace
