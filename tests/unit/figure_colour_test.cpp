// The readable figure colours: WCAG contrast against white, the CIEDE2000
// difference from the kept colours, and a chooser that always ends with a
// readable one.
#include <gtest/gtest.h>

#include <algorithm>
#include <iterator>
#include <vector>

#include "plane/marker.h"

namespace {

TEST(ColorLegible, LuminanciaYContrasteComoLosDefineWcag)
{
    EXPECT_EQ(LuminanciaRelativa(0xFF000000u), 0);
    EXPECT_DOUBLE_EQ(LuminanciaRelativa(0xFFFFFFFFu), 1);
    EXPECT_DOUBLE_EQ(LuminanciaRelativa(0xFFFF0000u), 0.2126);
    EXPECT_DOUBLE_EQ(LuminanciaRelativa(0xFF0000FFu), 0.0722);
    // 0x08 is below the curve's knee (linear part), 0x80 above it.
    EXPECT_DOUBLE_EQ(LuminanciaRelativa(0xFF080808u), 8 / 255.0 / 12.92);
    EXPECT_NEAR(LuminanciaRelativa(0xFF808080u), 0.2158605, 1e-7);
    EXPECT_DOUBLE_EQ(Contraste(0xFF000000u, 0xFFFFFFFFu), 21);
    EXPECT_DOUBLE_EQ(Contraste(0xFFFFFFFFu, 0xFF000000u), 21);
    EXPECT_NEAR(Contraste(0xFF767676u, 0xFFFFFFFFu), 4.54, 0.005);  // the usual lightest grey for text
    EXPECT_GE(Contraste(0xFF949494u, 0xFFFFFFFFu), 3);              // the lightest grey for graphics...
    EXPECT_LT(Contraste(0xFF959595u, 0xFFFFFFFFu), 3);              // ...and the first too light
}

TEST(ColorLegible, ColoresEnCielab)
{
    const TLab negro = ColorALab(0xFF000000u), blanco = ColorALab(0xFFFFFFFFu), rojo = ColorALab(0xFFFF0000u);
    EXPECT_NEAR(negro.L, 0, 1e-9);
    EXPECT_NEAR(blanco.L, 100, 0.01);
    // D65 white is neutral, and sRGB red is L* 53.24, a* 80.09, b* 67.20 (to
    // the rounding of the four-decimal sRGB matrix).
    EXPECT_NEAR(blanco.a, 0, 0.05);
    EXPECT_NEAR(blanco.b, 0, 0.05);
    EXPECT_NEAR(rojo.L, 53.24, 0.05);
    EXPECT_NEAR(rojo.a, 80.09, 0.05);
    EXPECT_NEAR(rojo.b, 67.20, 0.05);
}

// Sharma, Wu and Dalal's test data for CIEDE2000: every pair, both ways
// round, to the four decimals published. Pairs 7 to 16 sit where the mean
// hue and the hue difference wrap around 0/360 or meet a neutral colour.
TEST(ColorLegible, Ciede2000ConLosParesDeReferencia)
{
    struct Par { TLab x, y; double d; };
    const Par pares[] = {
        {{50, 2.6772, -79.7751}, {50, 0, -82.7485}, 2.0425},       {{50, 3.1571, -77.2803}, {50, 0, -82.7485}, 2.8615},
        {{50, 2.8361, -74.0200}, {50, 0, -82.7485}, 3.4412},       {{50, -1.3802, -84.2814}, {50, 0, -82.7485}, 1.0000},
        {{50, -1.1848, -84.8006}, {50, 0, -82.7485}, 1.0000},      {{50, -0.9009, -85.5211}, {50, 0, -82.7485}, 1.0000},
        {{50, 0, 0}, {50, -1, 2}, 2.3669},                         {{50, -1, 2}, {50, 0, 0}, 2.3669},
        {{50, 2.4900, -0.0010}, {50, -2.4900, 0.0009}, 7.1792},    {{50, 2.4900, -0.0010}, {50, -2.4900, 0.0010}, 7.1792},
        {{50, 2.4900, -0.0010}, {50, -2.4900, 0.0011}, 7.2195},    {{50, 2.4900, -0.0010}, {50, -2.4900, 0.0012}, 7.2195},
        {{50, -0.0010, 2.4900}, {50, 0.0009, -2.4900}, 4.8045},    {{50, -0.0010, 2.4900}, {50, 0.0010, -2.4900}, 4.8045},
        {{50, -0.0010, 2.4900}, {50, 0.0011, -2.4900}, 4.7461},    {{50, 2.5, 0}, {50, 0, -2.5}, 4.3065},
        {{50, 2.5, 0}, {73, 25, -18}, 27.1492},                    {{50, 2.5, 0}, {61, -5, 29}, 22.8977},
        {{50, 2.5, 0}, {56, -27, -3}, 31.9030},                    {{50, 2.5, 0}, {58, 24, 15}, 19.4535},
        {{50, 2.5, 0}, {50, 3.1736, 0.5854}, 1.0000},              {{50, 2.5, 0}, {50, 3.2972, 0}, 1.0000},
        {{50, 2.5, 0}, {50, 1.8634, 0.5757}, 1.0000},              {{50, 2.5, 0}, {50, 3.2592, 0.3350}, 1.0000},
        {{60.2574, -34.0099, 36.2677}, {60.4626, -34.1751, 39.4387}, 1.2644},
        {{63.0109, -31.0961, -5.8663}, {62.8187, -29.7946, -4.0864}, 1.2630},
        {{61.2901, 3.7196, -5.3901}, {61.4292, 2.2480, -4.9620}, 1.8731},
        {{35.0831, -44.1164, 3.7933}, {35.0232, -40.0716, 1.5901}, 1.8645},
        {{22.7233, 20.0904, -46.6940}, {23.0331, 14.9730, -42.5619}, 2.0373},
        {{36.4612, 47.8580, 18.3852}, {36.2715, 50.5065, 21.2231}, 1.4146},
        {{90.8027, -2.0831, 1.4410}, {91.1528, -1.6435, 0.0447}, 1.4441},
        {{90.9257, -0.5406, -0.9208}, {88.6381, -0.8985, -0.7239}, 1.5381},
        {{6.7747, -0.2908, -2.4247}, {5.8714, -0.0985, -2.2286}, 0.6377},
        {{2.0776, 0.0795, -1.1350}, {0.9033, -0.0636, -0.5514}, 0.9082},
    };
    for (std::size_t i = 0; i < std::size(pares); ++i) {
        EXPECT_NEAR(Ciede2000(pares[i].x, pares[i].y), pares[i].d, 5e-5) << "pair " << i + 1;
        EXPECT_NEAR(Ciede2000(pares[i].y, pares[i].x), pares[i].d, 5e-5) << "pair " << i + 1 << " reversed";
    }
    EXPECT_EQ(Ciede2000({50, 0, 0}, {50, 0, 0}), 0);
    EXPECT_EQ(DiferenciaColor(0xFF3366CCu, 0xFF3366CCu), 0);
}

// The least difference from c to the markers' red and every colour of otros.
double Cercania(TColor32 c, const std::vector<TColor32>& otros)
{
    double d = DiferenciaColor(c, clRojo32);
    for (TColor32 o : otros) d = std::min(d, DiferenciaColor(c, o));
    return d;
}

// The fixed candidates the chooser falls back on, as its header describes them.
std::vector<TColor32> Candidatos()
{
    std::vector<TColor32> v;
    for (TColor32 r = 0; r < 255; r += kPasoCandidatos)
        for (TColor32 g = 0; g < 255; g += kPasoCandidatos)
            for (TColor32 b = 0; b < 255; b += kPasoCandidatos) {
                const TColor32 c = 0xFF000000u | r << 16 | g << 8 | b;
                if (Contraste(c, clBlanco32) >= kContrasteFiguras) v.push_back(c);
            }
    return v;
}

// Every colour the chooser returns, from the random draws of many seeds,
// with nothing kept and with a few kept: readable, opaque, far enough.
TEST(ColorLegible, CadaColorElegidoCumpleElContraste)
{
    const std::vector<TColor32> pocos = {0xFF3366CCu, 0xFF2E7D32u, 0xFFC05800u};
    for (std::uint64_t semilla = 0; semilla < 2000; ++semilla) {
        TGeneradorColores colores;
        colores.SiembraColores(semilla);
        for (const std::vector<TColor32>& evitar : {std::vector<TColor32>{}, pocos}) {
            const TColor32 c = colores.NuevoColorLegible(evitar);
            ASSERT_GE(Contraste(c, clBlanco32), kContrasteFiguras) << std::hex << c;
            ASSERT_EQ(c >> 24, 0xFFu);
            ASSERT_GE(Cercania(c, evitar), kDiferenciaFiguras) << "the markers and the kept colours stay apart: "
                                                              << std::hex << c;
        }
    }
}

// So crowded that no colour is far enough: the chooser gives the candidate
// that keeps farthest from all of them, which no candidate beats.
TEST(ColorLegible, SinSitioElCandidatoMasLejano)
{
    std::vector<TColor32> muchos;  // every 51st level of each channel
    for (TColor32 r = 0; r < 256; r += 51)
        for (TColor32 g = 0; g < 256; g += 51)
            for (TColor32 b = 0; b < 256; b += 51) muchos.push_back(0xFF000000u | r << 16 | g << 8 | b);
    TGeneradorColores colores;
    colores.SiembraColores(5);
    const TColor32 c = colores.NuevoColorLegible(muchos);
    ASSERT_GE(Contraste(c, clBlanco32), kContrasteFiguras) << std::hex << c;
    const double d = Cercania(c, muchos);
    EXPECT_LT(d, kDiferenciaFiguras) << "the case is not crowded enough to test this";
    for (TColor32 k : Candidatos()) ASSERT_LE(Cercania(k, muchos), d) << std::hex << k;
}

// Draws that never pass: the chooser stops after its bound and still returns
// a readable colour, for every draw it could have been stuck with.
TEST(ColorLegible, AcotadoYLegibleAunqueNingunSorteoSirva)
{
    for (TColor32 r = 0; r < 256; r += 34)
        for (TColor32 g = 0; g < 256; g += 34)
            for (TColor32 b = 0; b < 256; b += 34) {
                const TColor32 c = 0xFF000000u | r << 16 | g << 8 | b;
                int sorteos = 0;
                const TColor32 elegido = ColorLegible([&] { ++sorteos; return c; }, {});
                ASSERT_LE(sorteos, kIntentosColor);
                ASSERT_GE(Contraste(elegido, clBlanco32), kContrasteFiguras) << std::hex << c;
                ASSERT_GE(DiferenciaColor(elegido, clRojo32), kDiferenciaFiguras) << std::hex << c;
                if (Contraste(c, clBlanco32) >= kContrasteFiguras && DiferenciaColor(c, clRojo32) >= kDiferenciaFiguras) {
                    ASSERT_EQ(elegido, c);
                }
            }
    // Readable draws all too close to a kept colour: one far from it instead.
    const TColor32 tan[] = {0xFF3366CCu, 0xFF3366CDu, 0xFF3468CCu};
    int i = 0;
    const TColor32 kept[] = {0xFF3366CCu};
    EXPECT_GE(DiferenciaColor(ColorLegible([&] { return tan[i++ % 3]; }, kept), kept[0]), kDiferenciaFiguras);
}

}  // namespace
