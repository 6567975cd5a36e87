#include <gtest/gtest.h>

#include <bit>
#include <cstdint>
#include <vector>

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <vector>

#include "metrics/euclidean_raster.h"
#include "metrics/land_sea/balls.h"
#include "metrics/land_sea/travel_time.h"
#include "plane/context.h"
#include "plane/surface.h"

namespace {

constexpr TColor32 kColor = 0xFF2040A0u;

struct BolaTierraMarTest : ::testing::Test {
    TBitmap32 s;
    TContexto contexto{MarcoPorDefecto, DistanciaTierraMar, DistanciaPixelTierraMar, kColor, &s};
    const TMarco& marco = contexto.marco;

    bool Pintado(std::int32_t x, std::int32_t y) const { return s.Pixel(x, y) == kColor; }

    // Expects exactly columns c1..c2 of row y painted.
    void EsperaTramo(std::int32_t y, std::int32_t c1, std::int32_t c2) const
    {
        for (std::int32_t x = 0; x < 512; ++x)
            EXPECT_EQ(Pintado(x, y), x >= c1 && x <= c2) << "fila " << y << " columna " << x;
    }
    std::int32_t PintadosEnFilas(std::int32_t desde, std::int32_t hasta) const
    {
        std::int32_t n = 0;
        for (std::int32_t y = desde; y <= hasta; ++y)
            for (std::int32_t x = 0; x < 512; ++x) n += Pintado(x, y);
        return n;
    }
};

bool Iguales(const TBitmap32& a, const TBitmap32& b)
{
    return std::equal(a.Bits(), a.Bits() + 512 * 512, b.Bits());
}

double AlturaDeFila(std::int32_t i) { return 5 - i * 10.0 / 512; }

TEST_F(BolaTierraMarTest, CentroEnTierraQueLlegaAlMar)
{
    BolaDesdeTierra(contexto, {0.3, -1}, 2);
    // Top: straight up, 1/2 to the shore and 1.5 at sea, height 1.5 (row 179.2).
    EXPECT_EQ(PintadosEnFilas(0, 179), 0);
    EXPECT_GT(PintadosEnFilas(180, 180), 0);
    EsperaTramo(230, 121, 422);
    EsperaTramo(256, 73, 470);  // the land disk's half-chord sqrt(15)

    const double q = -1 / 4.0, k = (1 - q * q) / (q * q);
    const TRaizFila fila230 = RaizSobreOrilla(-1, 2, k, 0.5078125);
    ASSERT_TRUE(fila230.hallada);
    EXPECT_NEAR(SemiAnchoSobreOrilla(-1, 2, fila230.u), 2.9385266, 1e-7);
    const TRaizFila orilla = RaizSobreOrilla(-1, 2, k, 0);
    ASSERT_TRUE(orilla.hallada);
    EXPECT_NEAR(SemiAnchoSobreOrilla(-1, 2, orilla.u), std::sqrt(15.0), 1e-7);
}

TEST_F(BolaTierraMarTest, CentroEnLaOrillaConRadioUno)
{
    BolaTierraMar(contexto, {256, 256}, 1);
    // Head waves from x = -2 .. 2 on the shore up to x = -1/2 .. 1/2 at
    // height sqrt(3)/2 (row 212); the disk of radius 1 above.
    EsperaTramo(256, 154, 358);
    EsperaTramo(212, 230, 282);
    EsperaTramo(211, 232, 280);
    // Below, the half disk of radius 2 (102.4 pixels), down to row 358.
    EsperaTramo(300, 164, 348);
    EsperaTramo(358, 247, 265);
    EXPECT_EQ(PintadosEnFilas(359, 511), 0);
}

TEST_F(BolaTierraMarTest, OndaLateralDesdeElMar)
{
    // hw = 4 - sqrt(3)/2 = 3.1339746 on the shore; the fronts meet the disk at
    // height 0.6583243 (row 222.29).
    BolaConOndaLateral(contexto, {0, 0.5}, 2);
    EsperaTramo(256, 96, 416);
    EsperaTramo(222, 154, 358);
}

TEST_F(BolaTierraMarTest, EligeElDibujoSegunAlturaYRadio)
{
    const TMarco& marco = MarcoPorDefecto;
    // Centre at height 1.25: 2.5 >= 1.4 sqrt 3, but 2.5 < 1.5 sqrt 3.
    const TPuntoReal c = marco.PixelAPunto(256, 192);
    struct Caso { double r; void (*dibujo)(const TContexto&, TPuntoReal, double); };
    for (const Caso caso : {Caso{1.4, BolaDesdeMar}, Caso{1.5, BolaConOndaLateral}}) {
        TBitmap32 esperado;
        caso.dibujo(contexto.Sobre(esperado), c, caso.r);
        s.Clear(clBlanco32);
        BolaTierraMar(contexto, {256, 192}, caso.r);
        EXPECT_TRUE(Iguales(s, esperado)) << caso.r;
        EXPECT_GT(PintadosEnFilas(257, 511), 0) << caso.r;
    }
    // On the shore row a sea centre's ball is the sea disk's half-chord.
    const double r = 1.4, u0 = ParametroDeOrilla(1.25, r);
    const TRaizFila orilla = RaizBajoOrilla(1.25, r, u0, 0);
    ASSERT_TRUE(orilla.hallada);
    EXPECT_NEAR(SemiAnchoBajoOrilla(1.25, r, orilla.u), std::sqrt(r * r - 1.25 * 1.25), 1e-7);
}

TEST_F(BolaTierraMarTest, BolaQueNoCruzaLaOrillaEsUnDisco)
{
    const TMarco& marco = MarcoPorDefecto;
    struct Caso { TPoint centro; double r; TRect recorte; double radioDisco; };
    const TPuntoReal tierra = marco.PixelAPunto(256, 300), mar = marco.PixelAPunto(256, 100);
    const Caso casos[] = {
        // 2r = -c.y exactly: touches the shore, one disk of radius 2r on land.
        {{256, 300}, -tierra.y / 2, {0, 256, 512, 512}, -tierra.y},
        {{256, 300}, 0.3, {0, 256, 512, 512}, 0.6},
        // r = c.y exactly: one disk of radius r, clipped only by the surface.
        {{256, 100}, mar.y, {0, 0, 512, 512}, mar.y},
        {{40, 100}, 1, {0, 0, 512, 512}, 1},
    };
    for (const Caso& c : casos) {
        TBitmap32 esperado;
        DiscoReal(contexto.Sobre(esperado), marco.PixelAPunto(c.centro), c.recorte, c.radioDisco);
        s.Clear(clBlanco32);
        BolaTierraMar(contexto, c.centro, c.r);
        EXPECT_TRUE(Iguales(s, esperado)) << c.centro.X << "," << c.centro.Y << " r=" << c.r;
    }
    // The two that touch the shore leave the other side, shore row included
    // for the sea disk, blank.
    s.Clear(clBlanco32);
    BolaTierraMar(contexto, {256, 300}, -tierra.y / 2);
    EXPECT_EQ(PintadosEnFilas(0, 255), 0);
    EXPECT_GT(PintadosEnFilas(256, 511), 0);
    s.Clear(clBlanco32);
    BolaTierraMar(contexto, {256, 100}, mar.y);
    EXPECT_EQ(PintadosEnFilas(256, 511), 0);
    EXPECT_GT(PintadosEnFilas(0, 255), 0);
}

TEST_F(BolaTierraMarTest, LaFronteraEstaADistanciaRadio)
{
    // Each drawing's boundary points, from the row searches, lie at travel
    // time r from the centre.
    struct Caso { double cx, cy, r; };
    for (const Caso c : {Caso{0.3, -1, 2}, Caso{-1, -0.5, 3.5}, Caso{0, 1.25, 1.4}, Caso{0.5, 0.5, 2},
                         Caso{0, 0, 1}, Caso{2, 2.5, 4}}) {
        int comprobadas = 0;
        for (std::int32_t i = 0; i < 512; ++i) {
            const double y = AlturaDeFila(i);
            double X;
            if (c.cy < 0) {
                if (y < 0) continue;
                const double q = c.cy / (2 * c.r), k = (1 - q * q) / (q * q);
                const TRaizFila raiz = RaizSobreOrilla(c.cy, c.r, k, y);
                if (!raiz.hallada) continue;
                X = SemiAnchoSobreOrilla(c.cy, c.r, raiz.u);
            } else {
                if (y > 0 || y < 2 * (c.cy - c.r)) continue;
                const bool onda = 2 * c.cy < c.r * std::sqrt(3.0);
                const TRaizFila raiz = RaizBajoOrilla(c.cy, c.r, onda ? 0 : ParametroDeOrilla(c.cy, c.r), y);
                if (!raiz.hallada || raiz.u <= 1e-12) continue;
                X = SemiAnchoBajoOrilla(c.cy, c.r, raiz.u);
            }
            for (double lado : {-1.0, 1.0})
                EXPECT_NEAR(DistanciaTierraMar({c.cx, c.cy}, {c.cx + lado * X, y}), c.r, 1e-6)
                    << c.cx << "," << c.cy << " r=" << c.r << " fila " << i;
            ++comprobadas;
        }
        EXPECT_GT(comprobadas, 10) << c.cx << "," << c.cy;
    }
}

TEST_F(BolaTierraMarTest, LosTramosNoPintanLaColumnaCero)
{
    // A land centre near the left edge: the disk paints column 0 on land, the
    // spans above the shore start at column 1.
    BolaTierraMar(contexto, {20, 300}, 3);
    for (std::int32_t y = 0; y < 256; ++y) EXPECT_FALSE(Pintado(0, y)) << y;
    EXPECT_TRUE(Pintado(1, 200));
    EXPECT_TRUE(Pintado(0, 300));
}

TEST_F(BolaTierraMarTest, RadioDiezEnLaOrillaCubreTodoMenosLaColumnaCero)
{
    BolaTierraMar(contexto, {256, 256}, 10);
    // The head-wave rows start at row 0; land rows are spans too.
    for (std::int32_t y = 0; y < 512; ++y) {
        EXPECT_FALSE(Pintado(0, y)) << y;
        for (std::int32_t x = 1; x < 512; ++x)
            if (!Pintado(x, y)) {
                ADD_FAILURE() << "sin pintar " << x << "," << y;
                return;
            }
    }
}

TEST_F(BolaTierraMarTest, CuadradoJustoBajoTresTomaElRayoRasante)
{
    const TMarco& marco = MarcoPorDefecto;
    // Centre at height 1.484375 (row 180) and r just above 2 cy / sqrt 3: the
    // caller sees 2 cy >= r sqrt 3, but (2 cy / r)^2 - 3 rounds to -3.5e-16.
    const TPoint centro{256, 180};
    const double cy = marco.PixelAPunto(centro).y, r = 1.7140086116567015;
    ASSERT_FALSE(2 * cy < r * Raiz3);
    const double v = 2 * cy / r;
    ASSERT_LT(static_cast<long double>(v) * v - 3, 0);
    EXPECT_EQ(ParametroDeOrilla(cy, r), 0);

    // The land rows, down to 2 (cy - r) = -0.459 (row 279), are drawn from the
    // grazing ray on, as with head waves.
    BolaTierraMar(contexto, centro, r);
    TBitmap32 onda;
    BolaConOndaLateral(contexto.Sobre(onda), marco.PixelAPunto(centro), r);
    for (std::int32_t y = 257; y < 512; ++y)
        for (std::int32_t x = 0; x < 512; ++x) ASSERT_EQ(s.Pixel(x, y), onda.Pixel(x, y)) << x << "," << y;
    for (std::int32_t y = 257; y <= 279; ++y) EXPECT_TRUE(Pintado(256, y)) << y;
    EXPECT_FALSE(Pintado(256, 280));
}

// The land rows solved side by side take each row's own steps: the same
// root, found or not, after the same number of halvings, as the one-row
// search; for centres at sea and on the shore, with and without head waves,
// batches of any size and a search cut short by its limit.
TEST_F(BolaTierraMarTest, LasFilasJuntasDanLoQueCadaFilaSola)
{
    struct Caso { double cy, r; };
    int halladas = 0;
    for (const Caso c : {Caso{1.25, 1.4}, Caso{0.5, 2}, Caso{0, 1}, Caso{2.5, 4}, Caso{0.01, 10}, Caso{4.9, 10},
                         Caso{0.3, 0.35}}) {
        const bool onda = 2 * c.cy < c.r * std::sqrt(3.0);
        const double u0 = onda ? 0 : ParametroDeOrilla(c.cy, c.r);
        for (const int limite : {LimiteBiseccion, 3}) {
            std::vector<double> y;
            for (std::int32_t i = 250; i < 512; ++i) y.push_back(AlturaDeFila(i));
            for (const int cuantos : {1, 3, 4, 7, static_cast<int>(y.size())}) {
                std::vector<TRaizFila> juntas(y.size());
                for (std::size_t i = 0; i < y.size(); i += cuantos)
                    RaicesBajoOrilla(c.cy, c.r, u0, y.data() + i, std::min<int>(cuantos, static_cast<int>(y.size() - i)),
                                     juntas.data() + i, limite);
                for (std::size_t i = 0; i < y.size(); ++i) {
                    const TRaizFila sola = RaizBajoOrilla(c.cy, c.r, u0, y[i], limite);
                    ASSERT_EQ(juntas[i].hallada, sola.hallada) << c.cy << " " << c.r << " row " << i;
                    ASSERT_EQ(juntas[i].iteraciones, sola.iteraciones) << c.cy << " " << c.r << " row " << i;
                    ASSERT_EQ(std::bit_cast<std::uint64_t>(juntas[i].u), std::bit_cast<std::uint64_t>(sola.u))
                        << c.cy << " " << c.r << " row " << i;
                    halladas += sola.hallada;
                }
            }
        }
    }
    EXPECT_GT(halladas, 1000);
}

TEST_F(BolaTierraMarTest, BiseccionConvergePronto)
{
    const double q = -1 / 4.0, k = (1 - q * q) / (q * q);
    for (std::int32_t i = 180; i <= 256; ++i) {
        const TRaizFila raiz = RaizSobreOrilla(-1, 2, k, AlturaDeFila(i));
        EXPECT_LT(raiz.iteraciones, 50) << i;
    }
}

// Searches one row with a limit of 2 and leaves with status 3: only a search
// that returns gets to report.
void BuscaCortoYSigue()
{
    const TRaizFila raiz = RaizBajoOrilla(1.25, 1.4, ParametroDeOrilla(1.25, 1.4), -0.2, 2);
    std::fprintf(stderr, "sigue n=%d %s\n", raiz.iteraciones, raiz.hallada && std::isfinite(raiz.u) ? "hallada" : "?");
    std::_Exit(3);
}

TEST_F(BolaTierraMarTest, AlLimiteSigueConElUltimoPuntoMedio)
{
    // The step after the limit is the last; its midpoint is the answer.
    const double q = -1 / 4.0, k = (1 - q * q) / (q * q);
    const TRaizFila una = RaizSobreOrilla(-1, 2, k, 0.5078125, 0);
    EXPECT_TRUE(una.hallada);
    EXPECT_EQ(una.iteraciones, 1);
    EXPECT_EQ(una.u, k / 2);

    const TRaizFila cuatro = RaizSobreOrilla(-1, 2, k, 0.5078125, 3);
    const TRaizFila completa = RaizSobreOrilla(-1, 2, k, 0.5078125);
    EXPECT_EQ(cuatro.iteraciones, 4);
    EXPECT_EQ(std::fmod(cuatro.u, k / 16), 0);  // a midpoint of the fourth halving
    EXPECT_LE(std::fabs(cuatro.u - completa.u), k / 16);

    EXPECT_EXIT(BuscaCortoYSigue(), ::testing::ExitedWithCode(3), "sigue n=3 hallada");
}

}  // namespace
