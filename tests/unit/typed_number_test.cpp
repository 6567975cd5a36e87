// Numbers as the user types them: "." or "," as the one decimal separator,
// and nothing else beyond what the program's own reading takes.
#include <gtest/gtest.h>

#include <cmath>
#include <optional>

#include "plane/frame.h"
#include "session/readouts.h"
#include "session/session.h"

namespace {

TEST(LeeNumeroEscrito, PuntoOComaComoSeparadorDecimal)
{
    struct Caso { const char* texto; std::optional<double> valor; };
    const Caso casos[] = {
        // What the point-only reading takes, read the same.
        {"1.5", 1.5}, {" 2.5 ", 2.5}, {"1e1", 10}, {"-0", 0}, {"+.5", 0.5}, {"5.", 5}, {"1E-1", 0.1},
        // The comma in the point's place.
        {"1,5", 1.5}, {" 2,5\t", 2.5}, {"-1,5e1", -15}, {",5", 0.5}, {"5,", 5}, {"0,1", 0.1},
        {"1,000", 1},  // one, with three decimals
        // One separator at most, and only before the exponent.
        {"1,5,0", std::nullopt}, {"1.5,0", std::nullopt}, {"1,5.0", std::nullopt}, {",", std::nullopt},
        {"1,,5", std::nullopt}, {",,", std::nullopt}, {"1e1,5", std::nullopt}, {"1,e", std::nullopt},
        // Thousands groupings of any kind.
        {"1,000.5", std::nullopt}, {"1.000,5", std::nullopt}, {"1,000,000", std::nullopt},
        {"1 000", std::nullopt}, {"1'000", std::nullopt},
        // Still no number.
        {"", std::nullopt}, {"abc", std::nullopt}, {"1,5 cm", std::nullopt}, {"nan", std::nullopt},
    };
    for (const Caso& c : casos) EXPECT_EQ(LeeNumeroEscrito(c.texto), c.valor) << '"' << c.texto << '"';
    EXPECT_TRUE(std::signbit(*LeeNumeroEscrito("-0,0")));
    // The readouts and the program's own options keep the point alone.
    EXPECT_FALSE(LeeNumero("1,5"));
}

TEST(LeeNumeroEscrito, ElRadioYElPasoDelMapaConComa)
{
    TSesion s;
    s.EligeColor = [] { return 0xFF3366CCu; };
    s.PonMapa(true);
    s.EligeFigura(tfBolaFijadoRadio);
    s.PonTextoRadioBola("1,5");
    EXPECT_EQ(s.PasoMapa(), 1.5);
    ASSERT_TRUE(s.AlPisar({256, 256}));
    EXPECT_EQ(s.Radio(), 1.5);
    EXPECT_EQ(s.TextoRadioBola(), "1,5");  // what the user typed stays as typed
    s.PonTextoRadioBola("12,5");
    ASSERT_TRUE(s.AlPisar({256, 256}));
    EXPECT_EQ(s.Radio(), 10);
    EXPECT_EQ(s.TextoRadioBola(), "10");
    s.PonTextoRadioBola("1,5,0");
    EXPECT_FALSE(s.AlPisar({256, 256}));
    EXPECT_EQ(s.PasoMapa(), 1);
}

}  // namespace
