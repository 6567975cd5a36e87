// The distance map's picture: the colour scale, the colour of a distance,
// the level step read from the radius field, and level lines exactly where
// floor(d / paso) changes.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <random>
#include <sstream>
#include <vector>

#include "plane/surface.h"
#include "session/catalogue.h"
#include "session/distance_map.h"
#include "session/map_picture.h"

namespace {

constexpr double kInf = std::numeric_limits<double>::infinity();
const double kNaN = std::numeric_limits<double>::quiet_NaN();

// Every way of painting this processor runs: SSE2 everywhere, AVX2 where it
// has it, and the one chosen when the program runs.
std::vector<TViaVectorial> Vias()
{
    std::vector<TViaVectorial> v{TViaVectorial::LaMejor, TViaVectorial::Sse2};
    if (Avx2Disponible()) v.push_back(TViaVectorial::Avx2);
    return v;
}

double Luminancia(TColor32 c)
{
    auto lineal = [](int v) {
        const double s = v / 255.0;
        return s <= 0.04045 ? s / 12.92 : std::pow((s + 0.055) / 1.055, 2.4);
    };
    return 0.2126 * lineal((c >> 16) & 0xFF) + 0.7152 * lineal((c >> 8) & 0xFF) + 0.0722 * lineal(c & 0xFF);
}

TEST(EscalaMapa, ViridisDeOscuroAClaroSinRepetirColores)
{
    EXPECT_EQ(EscalaMapa[0], 0xFF440154u);
    EXPECT_EQ(EscalaMapa[255], 0xFFFDE725u);
    for (int i = 1; i < ColoresEscalaMapa; ++i) {
        EXPECT_EQ(EscalaMapa[i] >> 24, 0xFFu);
        EXPECT_NE(EscalaMapa[i], clNeutroMapa);
        EXPECT_NE(EscalaMapa[i], clLineaNivel);
        // The order reads in grey too: lighter all the way, but for the
        // rounding of neighbours to 8 bits a channel.
        EXPECT_GT(Luminancia(EscalaMapa[i]), Luminancia(EscalaMapa[i - 1]) - 0.001) << i;
        if (i >= 8) {
            EXPECT_GT(Luminancia(EscalaMapa[i]), Luminancia(EscalaMapa[i - 8])) << i;
        }
    }
}

TEST(IndiceColorMapa, LaDistanciaEnDoscientosCincuentaYSeisPartesDelMaximo)
{
    struct Caso { double d, maximo; int indice; };
    const Caso casos[] = {
        {0, 10, 0},          {10, 10, 255},       {5, 10, 128},      {9.99, 10, 255},  {0.0390625, 10, 1},
        {0.0390624, 10, 0},  {kInf, 10, -1},      {kNaN, 10, -1},    {3, 0, 0},        {0, 0, 0},
        {1, 1e-300, 255},    {2.5, 2.5, 255},     {1.25, 2.5, 128},
    };
    for (const Caso& c : casos) EXPECT_EQ(IndiceColorMapa(c.d, c.maximo), c.indice) << c.d << " / " << c.maximo;
    EXPECT_EQ(ColorMapa(-1), clNeutroMapa);
    EXPECT_EQ(ColorMapa(7), EscalaMapa[7]);
}

TEST(PasoDeTexto, UnNumeroMayorQueCeroOUno)
{
    EXPECT_EQ(PasoDeTexto("2.5"), 2.5);
    EXPECT_EQ(PasoDeTexto(" 0.5 "), 0.5);
    EXPECT_EQ(PasoDeTexto("1e-3"), 0.001);
    EXPECT_EQ(PasoDeTexto("2,5"), 2.5);  // typed with a decimal comma
    for (const char* malo : {"0", "-1", "abc", "", "2,5,0", "1e999", "-0"}) EXPECT_EQ(PasoDeTexto(malo), 1) << malo;
}

// The picture straight from the definitions, pixel by pixel.
std::vector<TColor32> Referencia(const std::vector<double>& d, double paso)
{
    const double maximo = RangoMapa(d.data(), static_cast<int>(d.size())).maximo;
    auto finita = [](double v) { return std::isfinite(v); };
    auto cambia = [&](double a, double b) {
        return finita(a) && finita(b) && NivelMapa(a, paso) != NivelMapa(b, paso);
    };
    std::vector<TColor32> r(d.size());
    for (int y = 0; y < 512; ++y)
        for (int x = 0; x < 512; ++x) {
            const std::size_t i = std::size_t(y) * 512 + x;
            const bool linea = (x < 511 && cambia(d[i], d[i + 1])) || (y < 511 && cambia(d[i], d[i + 512]));
            r[i] = linea ? clLineaNivel : ColorMapa(IndiceColorMapa(d[i], maximo));
        }
    return r;
}

std::string Diferencias(const std::vector<TColor32>& esperada, const TBitmap32& b, const std::vector<double>& d)
{
    std::ostringstream r;
    int n = 0;
    for (std::size_t i = 0; i < esperada.size(); ++i)
        if (b.Bits()[i] != esperada[i] && n++ < 4)
            r << " (" << i % 512 << "," << i / 512 << ") d=" << d[i] << " right=" << (i % 512 < 511 ? d[i + 1] : -1)
              << " below=" << (i / 512 < 511 ? d[i + 512] : -1) << std::hex << " " << b.Bits()[i] << " != " << esperada[i]
              << std::dec;
    if (n) r << " of " << n;
    return r.str();
}

// Distances that test the levels' edges: many exactly at multiples of the
// step and one ulp either side, zeros, and (conNoFinitas) infinities and NaN.
std::vector<double> Distancias(double paso, bool conNoFinitas, unsigned semilla)
{
    std::mt19937 azar(semilla);
    std::uniform_real_distribution<double> uniforme(0, 12);
    std::uniform_int_distribution<int> tipo(0, 19), multiplo(0, 40);
    std::vector<double> d(512 * 512);
    for (double& v : d) {
        const int t = tipo(azar);
        const double k = multiplo(azar) * paso;
        if (t < 8) v = uniforme(azar);
        else if (t < 12) v = k;
        else if (t < 14) v = std::nextafter(k, kInf);
        else if (t < 16) v = std::nextafter(k, 0.0);
        else if (t < 17) v = 0;
        else if (t < 18) v = k * 3 / 3;  // a product and a quotient off the multiple
        else v = conNoFinitas ? (t == 18 ? kInf : kNaN) : uniforme(azar);
    }
    return d;
}

TEST(PintaFilasMapa, LineasDeNivelJustoDondeCambiaElCocienteEntero)
{
    // Powers of two, steps whose reciprocal is inexact, a step that makes
    // every pixel its own level, and one so small that the levels outgrow 32
    // bits.
    for (double paso : {1.0, 0.5, 4.0, 0.3, 0.1, 1.0 / 3, 0.7, 2.5, 1e-7, 1e-12})
        for (bool conNoFinitas : {false, true}) {
            const std::vector<double> d = Distancias(paso, conNoFinitas, 7);
            const std::vector<TColor32> referencia = Referencia(d, paso);
            for (TViaVectorial via : Vias()) {
                TBitmap32 b;
                PintaFilasMapa(d.data(), RangoMapa(d.data(), static_cast<int>(d.size())), paso, 0, 512, b, via);
                EXPECT_EQ(Diferencias(referencia, b, d), "")
                    << "paso " << paso << " no finitas " << conNoFinitas << " via " << static_cast<int>(via);
            }
        }
}

TEST(PintaFilasMapa, UnCampoSuaveYSusCurvasDeNivel)
{
    // A cone, as a Euclidean map gives: the lines are its circles.
    std::vector<double> d(512 * 512);
    for (int y = 0; y < 512; ++y)
        for (int x = 0; x < 512; ++x) d[std::size_t(y) * 512 + x] = std::hypot(x - 200.0, y - 300.0) / 51.2;
    for (double paso : {1.0, 0.25, 0.35})
        for (TViaVectorial via : Vias()) {
            TBitmap32 b;
            PintaFilasMapa(d.data(), RangoMapa(d.data(), static_cast<int>(d.size())), paso, 0, 512, b, via);
            EXPECT_EQ(Diferencias(Referencia(d, paso), b, d), "") << paso << " via " << static_cast<int>(via);
            int lineas = 0;
            for (std::size_t i = 0; i < d.size(); ++i) lineas += b.Bits()[i] == clLineaNivel;
            EXPECT_GT(lineas, 1000) << paso;
        }
}

TEST(PintaFilasMapa, PorTrozosComoEnUnaPasada)
{
    // The threads paint bands of rows; a band's last row looks at the next.
    const std::vector<double> d = Distancias(0.3, true, 11);
    const TRangoMapa rango = RangoMapa(d.data(), static_cast<int>(d.size()));
    for (TViaVectorial via : Vias()) {
        TBitmap32 entero, trozos;
        PintaFilasMapa(d.data(), rango, 0.3, 0, 512, entero, via);
        for (int y = 0; y < 512; y += 37) PintaFilasMapa(d.data(), rango, 0.3, y, y + 37, trozos, via);
        EXPECT_TRUE(std::equal(entero.Bits(), entero.Bits() + 512 * 512, trozos.Bits()));
        // Rows off the surface are ignored.
        PintaFilasMapa(d.data(), rango, 0.3, -5, 0, trozos, via);
        PintaFilasMapa(d.data(), rango, 0.3, 512, 600, trozos, via);
        EXPECT_TRUE(std::equal(entero.Bits(), entero.Bits() + 512 * 512, trozos.Bits()));
    }
}

TEST(PintaFilasMapa, LosMapasDeCadaMetricaComoLaReferencia)
{
    // Whole maps as the session paints them: every metric, presses at a
    // corner, an edge and inside, and steps that are and are not powers of
    // two, against the picture straight from the definitions.
    constexpr TPoint kPulsaciones[] = {{0, 0}, {511, 255}, {255, 257}};
    std::vector<double> d(PixelesMapa);
    for (const auto& e : CatalogoMetricas)
        for (TPoint p : kPulsaciones) {
            const TRangoMapa rango = FilasDeDistancias(PreparaPeticionMapa(e.indice, MarcoDeMetrica(e.indice), p), 0, 512, d.data());
            for (double paso : {1.0, 0.3, 0.05}) {
                const std::vector<TColor32> referencia = Referencia(d, paso);
                for (TViaVectorial via : Vias()) {
                    TBitmap32 b;
                    PintaFilasMapa(d.data(), rango, paso, 0, 512, b, via);
                    EXPECT_EQ(Diferencias(referencia, b, d), "") << e.indice << " en " << p.X << "," << p.Y << " paso "
                                                                 << paso << " via " << static_cast<int>(via);
                }
            }
        }
}

}  // namespace
