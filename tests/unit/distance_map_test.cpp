// The distance map's numbers against the routine behind the "Distancia"
// readout: every way the map takes to a metric's distances must give the
// doubles contexto.DistanciaPixelActual(p, x) gives, bit for bit.
#include <gtest/gtest.h>

#include <algorithm>
#include <bit>
#include <cstdint>
#include <limits>
#include <random>
#include <sstream>
#include <string>
#include <vector>

#include "plane/context.h"
#include "sanitizers.h"
#include "session/catalogue.h"
#include "session/distance_map.h"

namespace {

// Full comparisons cost a routine call per pixel: under the sanitizers
// (kConSanitizadores) fewer of the grid and random ones run.

struct MapaDistanciasTest : ::testing::TestWithParam<TMetrica> {
    // The metric's own frame and routines, as a session of it draws.
    const TContexto contexto = ContextoDeMetrica(GetParam());

    std::vector<double> d = std::vector<double>(PixelesMapa);

    // The map's rows from press p against the routine: the number of pixels
    // that differ, with the first few in *informe.
    int Diferencias(TPoint p, const std::vector<int>& filas, std::string* informe)
    {
        const TPeticionMapa peticion = PreparaPeticionMapa(GetParam(), contexto.marco, p);
        std::ostringstream r;
        int n = 0;
        for (int y : filas) {
            FilasDeDistancias(peticion, y, y + 1, d.data());
            for (int x = 0; x < 512; ++x) {
                const double esperada = contexto.DistanciaPixelActual(p, {x, y}), mapa = d[std::size_t(y) * 512 + x];
                if (std::bit_cast<std::uint64_t>(esperada) != std::bit_cast<std::uint64_t>(mapa) && n++ < 4)
                    r << " p=(" << p.X << "," << p.Y << ") x=(" << x << "," << y << ") " << mapa << " != " << esperada;
            }
        }
        *informe += r.str();
        return n;
    }
    int Diferencias(TPoint p, std::string* informe)
    {
        std::vector<int> filas(512);
        for (int y = 0; y < 512; ++y) filas[y] = y;
        return Diferencias(p, filas, informe);
    }
};

// Press points where the metrics' ways change: the corners and edges (every
// offset of two pixels occurs from the corners), the origin pixel and its
// neighbours (the door, the wall and the strip's column, the shore, the
// radial centre), the plateau's edges and the pixels just outside, and the
// hyperbolic frame's top and bottom rows.
std::vector<TPoint> PulsacionesEspeciales()
{
    const TMarco& marco = MarcoPorDefecto;
    std::vector<TPoint> r;
    const int C = marco.ColumnaOrigen, F = marco.FilaOrigen;
    for (int x : {0, 1, 255, 256, 257, 510, 511})
        for (int y : {0, 511}) r.push_back({x, y});
    for (int y : {1, 255, 256, 257, 510}) {
        r.push_back({0, y});
        r.push_back({511, y});
    }
    for (int dx : {-1, 0, 1})
        for (int dy : {-1, 0, 1}) r.push_back({C + dx, std::min(F + dy, 511)});
    for (int d : {-52, -51, 51, 52}) {
        r.push_back({C + d, F - 20});
        r.push_back({C + 7, std::min(F + d, 511)});
        r.push_back({C + d, std::min(F + d, 511)});
    }
    r.push_back({C + 100, std::min(F + 50, 511)});  // on a line through the origin at slope 1/2
    r.push_back({C - 60, std::min(F + 90, 511)});
    return r;
}

TEST_P(MapaDistanciasTest, CadaPixelIgualQueLaRutinaDesdeLasPulsacionesEspeciales)
{
    std::string informe;
    int n = 0;
    for (TPoint p : PulsacionesEspeciales()) n += Diferencias(p, &informe);
    EXPECT_EQ(n, 0) << informe;
}

TEST_P(MapaDistanciasTest, CadaPixelIgualQueLaRutinaDesdePulsacionesAlAzar)
{
    std::mt19937 azar(20240 + GetParam());
    std::uniform_int_distribution<int> pixel(0, 511);
    std::string informe;
    int n = 0;
    for (int i = 0; i < (kConSanitizadores ? 4 : 12); ++i) n += Diferencias({pixel(azar), pixel(azar)}, &informe);
    EXPECT_EQ(n, 0) << informe;
}

// Every press point of a grid against the rows where the ways change: the
// edges, the origin's rows and the plateau's, and the press point's own row.
TEST_P(MapaDistanciasTest, FilasEspecialesDesdeUnaMallaDePulsaciones)
{
    const TMarco& marco = MarcoPorDefecto;
    const bool lenta = GetParam() == mTierraMar || GetParam() == mHiperbolica;
    const int paso = (kConSanitizadores ? 4 : 1) * (lenta ? 23 : 9);
    const int F = marco.FilaOrigen;
    std::string informe;
    int n = 0;
    for (int py = 0; py < 512; py += paso)
        for (int px = 0; px < 512; px += paso) {
            std::vector<int> filas;
            for (int y : {0, 511, F - 52, F - 51, F - 1, F, F + 1, F + 51, F + 52, py})
                if (y >= 0 && y < 512) filas.push_back(y);
            n += Diferencias({px, py}, filas, &informe);
        }
    EXPECT_EQ(n, 0) << informe;
}

TEST_P(MapaDistanciasTest, ElRangoEsElMayorFinitoDeLasFilas)
{
    const TPoint p{37, 480};
    std::vector<double> d(PixelesMapa);
    const TRangoMapa todo = FilasDeDistancias(PreparaPeticionMapa(GetParam(), contexto.marco, p), 0, 512, d.data());
    double maximo = 0;
    for (double v : d) maximo = std::max(maximo, v);
    EXPECT_EQ(todo.maximo, maximo);
    EXPECT_TRUE(todo.todasFinitas);
    // In pieces, as the threads compute it.
    const TPeticionMapa r = PreparaPeticionMapa(GetParam(), contexto.marco, p);
    const TRangoMapa a = FilasDeDistancias(r, 0, 200, d.data()), b = FilasDeDistancias(r, 200, 512, d.data());
    EXPECT_EQ(Une(a, b).maximo, maximo);
}

std::string NombreMetrica(const ::testing::TestParamInfo<TMetrica>& info)
{
    return CatalogoMetricas[info.param].nombre;
}

INSTANTIATE_TEST_SUITE_P(TodasLasMetricas, MapaDistanciasTest,
                         ::testing::Values(mCorreos, mRadial, mAscensor, mEuclidea, mTaxi, mAjedrez, mDiscreta,
                                           mHiperbolica, mTierraMar, mMeseta, mToro, mPuerta, mTiraPerdida),
                         NombreMetrica);

TEST(RangoMapa, ElMayorFinitoYSiTodasSonFinitas)
{
    const double inf = std::numeric_limits<double>::infinity(), nan = std::numeric_limits<double>::quiet_NaN();
    std::vector<double> d = {0, 3.5, 1, 2, 7.25, 0.5, 6};
    TRangoMapa r = RangoMapa(d.data(), static_cast<int>(d.size()));
    EXPECT_EQ(r.maximo, 7.25);
    EXPECT_TRUE(r.todasFinitas);
    d[2] = inf;
    d[6] = nan;
    r = RangoMapa(d.data(), static_cast<int>(d.size()));
    EXPECT_EQ(r.maximo, 7.25);
    EXPECT_FALSE(r.todasFinitas);
    d = {inf, nan, inf, inf, nan};  // none finite: the scale has nothing to span
    r = RangoMapa(d.data(), static_cast<int>(d.size()));
    EXPECT_EQ(r.maximo, 0);
    EXPECT_FALSE(r.todasFinitas);
}

// The range against the plain loop it stands for, bit for bit (+0, never -0,
// when nothing finite is above 0): each special value at every position of
// rows of every length up to 40 (every lane of every running maximum, the
// loop's tail), and a few longer rows.
TEST(RangoMapa, ComoElBucleSencilloEnCadaPosicion)
{
    const double inf = std::numeric_limits<double>::infinity(), nan = std::numeric_limits<double>::quiet_NaN();
    auto sencillo = [](const std::vector<double>& d) {
        TRangoMapa r;
        for (double v : d) {
            if (v <= std::numeric_limits<double>::max())
                r.maximo = std::max(r.maximo, v);
            else
                r.todasFinitas = false;
        }
        return r;
    };
    // What the other values are: below the special one, all -0, all negative.
    const std::vector<std::vector<double>> fondos = {{1.5, 0.25, 3, 2}, {-0.0}, {-2, -7.5}};
    const double especiales[] = {7.25, inf, -inf, nan, -nan, -0.0, 0.0, std::numeric_limits<double>::max()};
    std::ostringstream informe;
    int fallos = 0;
    auto compara = [&](const std::vector<double>& d, const char* que) {
        const TRangoMapa e = sencillo(d);
        for (TViaVectorial via : {TViaVectorial::LaMejor, TViaVectorial::Sse2, TViaVectorial::Avx2}) {
            const TRangoMapa r = RangoMapa(d.data(), static_cast<int>(d.size()), via);
            if (std::bit_cast<std::uint64_t>(r.maximo) != std::bit_cast<std::uint64_t>(e.maximo) ||
                r.todasFinitas != e.todasFinitas)
                if (fallos++ < 4)
                    informe << " " << que << " n=" << d.size() << " via " << static_cast<int>(via) << ": " << r.maximo
                            << "," << r.todasFinitas << " != " << e.maximo << "," << e.todasFinitas;
        }
    };
    std::vector<int> longitudes;
    for (int n = 0; n <= 40; ++n) longitudes.push_back(n);
    for (int n : {47, 48, 49, 63, 64, 65, 511, 512}) longitudes.push_back(n);
    for (const std::vector<double>& fondo : fondos)
        for (int n : longitudes) {
            std::vector<double> d(n);
            for (int i = 0; i < n; ++i) d[i] = fondo[i % fondo.size()];
            compara(d, "background");
            for (double v : especiales)
                for (int i = 0; i < n; ++i) {
                    const double antes = d[i];
                    d[i] = v;
                    compara(d, "one special");
                    d[(i + 5) % n] = v == 7.25 ? 7.5 : -inf;  // a second one
                    compara(d, "two special");
                    d[(i + 5) % n] = fondo[(i + 5) % n % fondo.size()];
                    d[i] = antes;
                }
        }
    EXPECT_EQ(fallos, 0) << informe.str();
}

}  // namespace
