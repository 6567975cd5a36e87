// The tables and specialised loops that replace a distance call per pixel:
// each compared with the routine it replaces, over every offset the metric
// can meet on the surface.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <random>
#include <vector>

#include "metrics/chess.h"
#include "metrics/discrete.h"
#include "metrics/door.h"
#include "metrics/elevator.h"
#include "metrics/euclidean.h"
#include "metrics/lost_strip.h"
#include "metrics/taxi.h"
#include "metrics/torus.h"
#include "plane/context.h"
#include "plane/pixel.h"
#include "plane/sampled.h"
#include "plane/surface.h"
#include "surface_fixture.h"

namespace {

TEST(TablaDeLongitudes, EsHypotlPorElAnchoDelPixelEnCadaDesfase)
{
    int distintas = 0;
    for (std::int32_t b = 0; b < 512; ++b) {
        const double* fila = FilaHipotenusas(b);
        for (std::int32_t a = 0; a < 512; ++a) {
            const double esperada = static_cast<double>(hypotl(a, b) * 0.01953125L);
            if (fila[a] != esperada && ++distintas < 5) ADD_FAILURE() << a << "," << b;
        }
        EXPECT_TRUE(FilaHipotenusasCreciente(b)) << b;  // the balls' rows are found at their ends
    }
    EXPECT_EQ(distintas, 0);
}

// Pixels from which every offset of two pixels of the surface is met (the
// corners), and pixels beside the axes, where the door and the lost strip
// change their rule.
std::vector<TPoint> PuntosDePrueba()
{
    return {{0, 0}, {511, 0}, {0, 511}, {511, 511}, {256, 256}, {255, 256}, {255, 255}, {256, 0}, {255, 511},
            {100, 300}, {400, 17}, {256, 511}};
}

// Radii that tie with the distance of some pixel, and the doubles either
// side of it, besides the odd ones out.
std::vector<double> RadiosDesde(TDistanciaPixel distancia, TPoint c, std::mt19937& gen)
{
    std::vector<double> r = {0, -1, 1e9, std::numeric_limits<double>::quiet_NaN(), std::numeric_limits<double>::infinity()};
    std::uniform_int_distribution<std::int32_t> u(0, 511);
    for (int k = 0; k < 3; ++k) {
        const double d = distancia(MarcoPorDefecto, c, {u(gen), u(gen)});
        r.push_back(d);
        r.push_back(std::nextafter(d, 0.0));
        r.push_back(std::nextafter(d, 1e9));
    }
    return r;
}

template <TDistanciaReal D, TDistanciaPixel DP>
void BolasComoMuestreadas(const TContexto& contexto, void (*bola)(const TContexto&, TPoint, double), const char* nombre)
{
    std::mt19937 gen(21);
    std::uniform_int_distribution<std::int32_t> u(0, 511);
    TBitmap32& s = contexto.Superficie();
    TBitmap32 esperada;
    for (int k = 0; k < 10; ++k) {
        const TPoint c = k < 4 ? PuntosDePrueba()[static_cast<std::size_t>(k) + 4] : TPoint{u(gen), u(gen)};
        for (double r : RadiosDesde(DP, c, gen)) {
            s.Clear(clBlanco32);
            esperada.Clear(clBlanco32);
            bola(contexto, c, r);
            BolaPorMuestreo(contexto.Sobre(esperada), c, r);
            ASSERT_TRUE(std::equal(s.Bits(), s.Bits() + 512 * 512, esperada.Bits()))
                << nombre << " centre " << c.X << "," << c.Y << " radius " << r;
        }
    }
}

using ToroTest = SuperficieTest<DistanciaToro, DistanciaPixelToro>;
TEST_F(ToroTest, LaBolaPorFilasEsLaMuestreada) { BolasComoMuestreadas<DistanciaToro, DistanciaPixelToro>(contexto, BolaToro, "toro"); }

using PuertaTablasTest = SuperficieTest<DistanciaPuerta, DistanciaPixelPuerta>;
TEST_F(PuertaTablasTest, LaBolaPorFilasEsLaMuestreada)
{
    BolasComoMuestreadas<DistanciaPuerta, DistanciaPixelPuerta>(contexto, BolaPuerta, "puerta");
}

using TiraTablasTest = SuperficieTest<DistanciaTiraPerdida, DistanciaPixelTiraPerdida>;
TEST_F(TiraTablasTest, LaBolaPorFilasEsLaMuestreada)
{
    BolasComoMuestreadas<DistanciaTiraPerdida, DistanciaPixelTiraPerdida>(contexto, BolaTiraPerdida, "tira perdida");
}

// The chess line's thresholds against the sampled line's three tests, as
// plane/sampled.cpp writes them, for every distance two pixels of the
// surface can have and every pair of offsets a pixel can have from them.
TEST(UmbralesLineaAjedrez, SonLasPruebasDeLaLineaMuestreadaEnCadaDesfase)
{
    const TMarco& marco = MarcoPorDefecto;
    constexpr long double tol = 1e-6L;
    std::vector<double> T(512);
    for (std::int32_t m = 0; m < 512; ++m) T[static_cast<std::size_t>(m)] = DistanciaPixelAjedrez(marco, {0, 0}, {m, 0});
    TUmbralesLineaAjedrez u;
    long distintos = 0;
    for (std::size_t m = 1; m < 512; ++m) {
        const double d = T[m];
        UmbralesLineaAjedrez(d, u);
        const long double cota = d + tol;
        for (std::size_t m1 = 0; m1 < 512; ++m1) {
            const double a = T[m1];
            const double mas1 = a + d;
            for (std::size_t m2 = 0; m2 < 512; ++m2) {
                const double b = T[m2];
                const double suma = a + b;
                const double mas2 = b + d;
                const bool esperado = mas1 < b + tol || mas2 < a + tol || !(suma >= cota);
                const bool umbral = static_cast<std::int32_t>(m2) < u.hasta[m1] || static_cast<std::int32_t>(m2) >= u.desde[m1];
                if (esperado != umbral && ++distintos < 5) ADD_FAILURE() << "m " << m << " m1 " << m1 << " m2 " << m2;
            }
        }
    }
    EXPECT_EQ(distintos, 0);
}

using AjedrezTablasTest = SuperficieTest<DistanciaAjedrez, DistanciaPixelAjedrez>;

TEST_F(AjedrezTablasTest, LaLineaPorUmbralesEsLaMuestreada)
{
    std::mt19937 gen(22);
    std::uniform_int_distribution<std::int32_t> u(0, 511), cerca(-3, 3);
    TBitmap32 esperada;
    for (int k = 0; k < 16; ++k) {
        const TPoint p{u(gen), u(gen)};
        // Far apart, neighbours, one row, one column, one diagonal.
        const TPoint qs[] = {{u(gen), u(gen)}, {std::clamp(p.X + cerca(gen), 0, 511), std::clamp(p.Y + cerca(gen), 0, 511)},
                             {u(gen), p.Y}, {p.X, u(gen)}, {std::min(p.X + 40, 511), std::min(p.Y + 40, 511)}};
        const TPoint q = qs[k % 5];
        if (p == q) continue;
        const double d = DistanciaPixelAjedrez(marco, p, q);
        s.Clear(clBlanco32);
        esperada.Clear(clBlanco32);
        LineaAjedrez(contexto, p, q, d);
        ProlongacionesPorMuestreo(contexto.Sobre(esperada), p, q, d);
        SegmentoPorMuestreo(contexto.Sobre(esperada), p, q, d);
        ASSERT_TRUE(std::equal(s.Bits(), s.Bits() + 512 * 512, esperada.Bits()))
            << p.X << "," << p.Y << " " << q.X << "," << q.Y;
    }
}

}  // namespace
