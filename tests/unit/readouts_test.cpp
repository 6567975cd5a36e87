/*
 * Pins down, row by row, how distances are written to three decimals, how typed numbers are read
 * back, what verdict a typed radius gets, and the exact spacing, accents and line breaks of the
 * fixed texts. Most of the tests loop over a table and print the offending value or input on
 * failure. One test runs under a locale with a decimal comma, held by a guard object that puts the
 * previous locale back, so the others are not affected by it.
 */
#include <gtest/gtest.h>

#include <clocale>
#include <cstdlib>
#include <cmath>
#include <limits>
#include <string>

#include "texts/recursoscadenas.h"
#include "session/readouts.h"

namespace {

// Plain "%.3f" would not pass here: it works from the exact binary value and commonly sends ties
// to even, giving 4.062 for 4.0625 where the table wants 4.063. Negative zero must also lose its
// sign.
TEST(FormatoLectura, TresDecimalesConSuRegladeRedondeo)
{
    struct Caso { double v; const char* texto; };
    const Caso casos[] = {
        {0, "0.000"},
        {-0.0, "0.000"},
        {-5, "-5.000"},
        {4.98046875, "4.980"},
        {-4.0625, "-4.063"},      // an exact half: away from zero
        {4.0625, "4.063"},
        {-0.0625, "-0.063"},
        {0.01953125, "0.020"},
        {0.1235, "0.124"},        // just below 0.1235, but 17 digits read 0.12350000000000000
        {0.99609375, "0.996"},
        {1.9140625, "1.914"},
        {2.0009765625, "2.001"},  // dropped 9765625: up
        {123456.7894, "123456.789"},
        {9.9995, "10.000"},       // a carry through every digit
        {-9.9995, "-10.000"},
        {0.0004, "0.000"},
        {0.0005, "0.001"},
        {1e-20, "0.000"},
        {1e20, "100000000000000000000.000"},
        // A dropped part 4 9...9 x, whose digit before the last is 9 or 8,
        // counts as a half (17 digits shown after each value).
        {0.0004999999999999999, "0.001"},  // 4.9999999999999990e-4
        {0.0004999999999999998, "0.000"},  // 4.9999999999999979e-4: a 7 there
        {1.0005, "1.001"},                 // 1.0004999999999999
        {2.0004999999999984, "2.001"},     // 2.0004999999999984: an 8 there
        {1.000499999999998, "1.000"},      // 1.0004999999999979
        {1.00049999999999, "1.000"},       // 1.0004999999999900
    };
    for (const Caso& c : casos) EXPECT_EQ(FormatoLectura(c.v), c.texto) << c.v;
}

// Switches LC_NUMERIC to a locale with a decimal comma for one test; the
// test script builds one under ZELVANO_LOCPATH.
struct ConComaDecimal {
    // A copy, because a later setlocale call may overwrite the string that the query returned.
    std::string guardado;
    bool activa = false;
    ConComaDecimal()
    {
        // A null locale only asks for the current name and changes nothing.
        const char* antes = std::setlocale(LC_NUMERIC, nullptr);
        guardado = antes ? antes : "C";
        // Must come before the setlocale below, since glibc looks at LOCPATH when it loads a
        // locale.
        if (const char* ruta = std::getenv("ZELVANO_LOCPATH")) setenv("LOCPATH", ruta, 1);
        // setlocale returns null and leaves the locale alone when it can't be loaded. The second
        // check makes sure that the loaded one really uses a comma.
        activa = std::setlocale(LC_NUMERIC, "es_ES.UTF-8") != nullptr && *std::localeconv()->decimal_point == ',';
    }
    ~ConComaDecimal() { std::setlocale(LC_NUMERIC, guardado.c_str()); }
};

TEST(FormatoLectura, NoDependeDeLaConfiguracionRegional)
{
    ConComaDecimal coma;
    // GTEST_SKIP returns from the test body, so the destructor of coma still runs.
    if (!coma.activa) GTEST_SKIP() << "no locale with a decimal comma here (test.sh builds one)";
    EXPECT_EQ(FormatoLectura(-4.0625), "-4.063");
    EXPECT_EQ(FormatoLectura(0.01953125), "0.020");
    EXPECT_EQ(LeeNumero("2.5"), 2.5);
    EXPECT_EQ(LeeNumero(" 1e1 "), 10);
    // LeeNumero takes only the point, whatever the locale, while LeeNumeroEscrito takes a comma
    // too.
    EXPECT_FALSE(LeeNumero("2,5"));
    EXPECT_EQ(LeeNumeroEscrito("2,5"), 2.5);
    EXPECT_EQ(LeeNumeroEscrito("2.5"), 2.5);
}

TEST(ComprobacionRadio, TablaDeEntradas)
{
    const double inf = std::numeric_limits<double>::infinity();
    // erroneo and leido are independent: "-0.5" is read but rejected, while "10.5" is accepted,
    // lowered to 10 and still carries a message.
    struct Caso { const char* texto; bool erroneo; bool leido; double radio; const char* mensaje; bool diez; };
    const Caso casos[] = {
        {"2.5", false, true, 2.5, nullptr, false},
        {" 2.5 ", false, true, 2.5, nullptr, false},
        {"+2.5", false, true, 2.5, nullptr, false},
        {"2,5", false, true, 2.5, nullptr, false},
        {"10,5", false, true, 10, eradioinutilmentegrande, true},
        {"-0,5", true, true, -0.5, ermayorquecero, false},
        {"2,5,0", true, false, 0, eradioinvalido, false},
        {"1e1", false, true, 10, nullptr, false},
        {"1E+1", false, true, 10, nullptr, false},
        {"10.5", false, true, 10, eradioinutilmentegrande, true},
        {"0", false, true, 0, nullptr, false},
        {"-0", false, true, 0, nullptr, false},
        {"-0.5", true, true, -0.5, ermayorquecero, false},
        {"", true, false, 0, eradioinvalido, false},
        {"   ", true, false, 0, eradioinvalido, false},
        {"abc", true, false, 0, eradioinvalido, false},
        {"1e400", false, true, 10, eradioinutilmentegrande, true},
        {"-1e400", true, true, -inf, ermayorquecero, false},
        {"1e-400", false, true, 0, nullptr, false},
        {"nan", true, false, 0, eradioinvalido, false},
        {"inf", true, false, 0, eradioinvalido, false},
        {"1e", true, false, 0, eradioinvalido, false},
        {".5", false, true, 0.5, nullptr, false},
        {"5.", false, true, 5, nullptr, false},
        {".", true, false, 0, eradioinvalido, false},
        {"0x10", true, false, 0, eradioinvalido, false},
        {"1 2", true, false, 0, eradioinvalido, false},
    };
    for (const Caso& c : casos) {
        const TComprobacionRadio r = ComprobacionRadio(c.texto);
        EXPECT_EQ(r.erroneo, c.erroneo) << '"' << c.texto << '"';
        EXPECT_EQ(r.radioLeido, c.leido) << '"' << c.texto << '"';
        // When nothing was read, the 0 in the table is just filler and radio is left unchecked.
        if (c.leido) {
            EXPECT_EQ(r.radio, c.radio) << '"' << c.texto << '"';
        }
        // Compares pointers, not characters: the message has to be the constant itself, or null.
        EXPECT_EQ(r.mensaje, c.mensaje) << '"' << c.texto << '"';
        EXPECT_EQ(r.ponDiez, c.diez) << '"' << c.texto << '"';
    }
    // Needs signbit because -0.0 == 0.0, so the table row can't tell them apart.
    EXPECT_TRUE(std::signbit(ComprobacionRadio("-0").radio));  // -0 is accepted, and is not negative
}

TEST(Textos, LasTrampasDeEspaciosAcentosYLineas)
{
    // Counts CR LF pairs plus one, so a text without breaks has one line.
    auto lineas = [](const std::string& t) {
        std::size_t n = 1;
        for (std::size_t i = t.find("\r\n"); i != std::string::npos; i = t.find("\r\n", i + 2)) ++n;
        return n;
    };
    const std::string inicial = einicial;
    EXPECT_EQ(lineas(inicial), 5u);
    // rfind from position 0 can match only at the start, so this is a prefix test, double space
    // included.
    EXPECT_EQ(inicial.rfind("Sea  d: R^2 --> R una funcion distancia.", 0), 0u);
    // Looks at the first break only. With no break at all, npos + 1 wraps to 0 and the check fails
    // too.
    EXPECT_EQ(inicial.find('\n'), inicial.find("\r\n") + 1);  // only CR LF breaks
    EXPECT_NE(inicial.back(), '\n');
    EXPECT_NE(std::string(emetricaascensor).find("\r\nelse \r\n"), std::string::npos);
    EXPECT_NE(std::string(emetricapuerta).find("e(q,0) \r\n"), std::string::npos);
    EXPECT_EQ(lineas(emetricahiperbolica), 7u);
    EXPECT_NE(std::string(emetricahiperbolica).find("\r\n  d(p,q):= | ln(p2/q2) |\r\n"), std::string::npos);  // both bars
    // The accent is spelled as UTF-8 bytes. A hex escape runs on through hex digits, and it ends
    // here because n is not one.
    EXPECT_STREQ(eversion, "versi\xC3\xB3n 2.4 (Marzo 2014)");
    EXPECT_STREQ(eradioinutilmentegrande, "10 es el m\xC3\xA1ximo valor permitido para el radio");
    EXPECT_EQ(lineas(emetricadiscreta), 4u);
    EXPECT_EQ(lineas(emetricacorreos), 5u);
    EXPECT_EQ(lineas(emetricatierramar), 2u);
    EXPECT_STREQ(emetricaeuclidea, "e(p,q) = sqrt( (p1-q1)^2 + (p2-q2)^2 )");
}

}  // namespace
