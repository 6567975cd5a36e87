// The readable figure colours: WCAG contrast against white, CIELAB distance
// from the kept colours, and a chooser that always ends with a readable one.
#include <gtest/gtest.h>

#include <cmath>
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

TEST(ColorLegible, DiferenciaEnCielab)
{
    EXPECT_NEAR(DiferenciaColor(0xFF000000u, 0xFFFFFFFFu), 100, 0.01);  // L* from 0 to 100
    // sRGB red is L* 53.24, a* 80.09, b* 67.20.
    EXPECT_NEAR(DiferenciaColor(0xFF000000u, 0xFFFF0000u), std::hypot(53.24, 80.09, 67.20), 0.05);
    EXPECT_EQ(DiferenciaColor(0xFF3366CCu, 0xFF3366CCu), 0);
    EXPECT_DOUBLE_EQ(DiferenciaColor(0xFF3366CCu, 0xFF2E7D32u), DiferenciaColor(0xFF2E7D32u, 0xFF3366CCu));
}

// Every colour the chooser returns, from the random draws of many seeds, with
// nothing kept, with a few kept and with more kept than there is room for.
TEST(ColorLegible, CadaColorElegidoCumpleElContraste)
{
    const std::vector<TColor32> pocos = {0xFF3366CCu, 0xFF2E7D32u, 0xFFC05800u};
    std::vector<TColor32> muchos;  // a grid of every 51st level: no colour is 25 away from all
    for (TColor32 r = 0; r < 256; r += 51)
        for (TColor32 g = 0; g < 256; g += 51)
            for (TColor32 b = 0; b < 256; b += 51) muchos.push_back(0xFF000000u | r << 16 | g << 8 | b);
    int lejos = 0;
    for (std::uint64_t semilla = 0; semilla < 4000; ++semilla) {
        TGeneradorColores colores;
        colores.SiembraColores(semilla);
        const TColor32 solo = colores.NuevoColorLegible();
        ASSERT_GE(Contraste(solo, 0xFFFFFFFFu), kContrasteFiguras) << std::hex << solo;
        ASSERT_EQ(solo >> 24, 0xFFu);
        ASSERT_GE(DiferenciaColor(solo, clRojo32), kDiferenciaFiguras) << "the markers stay visible: " << std::hex << solo;
        const TColor32 otro = colores.NuevoColorLegible(pocos);
        ASSERT_GE(Contraste(otro, 0xFFFFFFFFu), kContrasteFiguras) << std::hex << otro;
        for (TColor32 c : pocos) ASSERT_GE(DiferenciaColor(otro, c), kDiferenciaFiguras) << std::hex << otro;
        if (semilla % 10) continue;
        const TColor32 apretado = colores.NuevoColorLegible(muchos);
        ASSERT_GE(Contraste(apretado, 0xFFFFFFFFu), kContrasteFiguras) << std::hex << apretado;
        double cercania = 1e9;
        for (TColor32 c : muchos) cercania = std::min(cercania, DiferenciaColor(apretado, c));
        lejos += cercania >= kDiferenciaFiguras;
    }
    EXPECT_EQ(lejos, 0) << "the crowded case reaches the fallback";
}

// Draws that never pass: the chooser stops after its bound and still returns
// a readable colour, for every draw it could have been stuck with.
TEST(ColorLegible, AcotadoYLegibleAunqueNingunSorteoSirva)
{
    for (TColor32 r = 0; r < 256; r += 17)
        for (TColor32 g = 0; g < 256; g += 17)
            for (TColor32 b = 0; b < 256; b += 17) {
                const TColor32 c = 0xFF000000u | r << 16 | g << 8 | b;
                int sorteos = 0;
                const TColor32 elegido = ColorLegible([&] { ++sorteos; return c; }, {});
                ASSERT_LE(sorteos, kIntentosColor);
                ASSERT_GE(Contraste(elegido, 0xFFFFFFFFu), kContrasteFiguras) << std::hex << c;
                if (Contraste(c, 0xFFFFFFFFu) >= kContrasteFiguras) {
                    ASSERT_EQ(elegido, c);
                }
            }
    // Readable draws all too close to a kept colour: the farthest one.
    const TColor32 tan[] = {0xFF3366CCu, 0xFF3366CDu, 0xFF3468CCu};
    int i = 0;
    const TColor32 kept[] = {0xFF3366CCu};
    EXPECT_EQ(ColorLegible([&] { return tan[i++ % 3]; }, kept), 0xFF3468CCu);
}

}  // namespace
