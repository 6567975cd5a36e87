// Rounding to the nearest pixel: Redondea is llrint, low 32 bits kept, on
// every double, whether or not it is the instruction written inline.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <cstring>
#include <limits>
#include <random>

#include "plane/pixel.h"

namespace {

// The C library's llrint, out of the compiler's sight so that it is called
// and not folded.
std::int32_t LlrintDeLaBiblioteca(double v)
{
    volatile double w = v;
    return static_cast<std::int32_t>(static_cast<std::uint32_t>(std::llrint(w)));
}

TEST(Redondea, EsLlrintEnLosBordes)
{
    // Halves go to even, on both sides of zero.
    EXPECT_EQ(Redondea(0.5), 0);
    EXPECT_EQ(Redondea(1.5), 2);
    EXPECT_EQ(Redondea(2.5), 2);
    EXPECT_EQ(Redondea(-0.5), 0);
    EXPECT_EQ(Redondea(-1.5), -2);
    EXPECT_EQ(Redondea(-2.5), -2);
    EXPECT_EQ(Redondea(511.5), 512);
    EXPECT_EQ(Redondea(std::nextafter(0.5, 1.0)), 1);
    EXPECT_EQ(Redondea(std::nextafter(2.5, 0.0)), 2);
    EXPECT_EQ(Redondea(std::nextafter(2.5, 3.0)), 3);
    // Beyond 32 bits the low 32 are kept; NaN, infinities and anything beyond
    // 64 bits give llrint's 0x8000000000000000, whose low 32 bits are 0.
    EXPECT_EQ(Redondea(4294967296.0 + 5), 5);
    EXPECT_EQ(Redondea(2147483648.0), std::numeric_limits<std::int32_t>::min());
    EXPECT_EQ(Redondea(-2147483649.0), std::numeric_limits<std::int32_t>::max());
    const double inf = std::numeric_limits<double>::infinity();
    EXPECT_EQ(Redondea(std::numeric_limits<double>::quiet_NaN()), 0);
    EXPECT_EQ(Redondea(inf), 0);
    EXPECT_EQ(Redondea(-inf), 0);
    EXPECT_EQ(Redondea(1e300), 0);

    const double casos[] = {0.0, -0.0, 0.49999999999999994, -0.49999999999999994, 1e-310, -1e-310,
                            std::numeric_limits<double>::denorm_min(), 0x1p52 + 0.5, 0x1p52 + 1.5, 0x1p53 + 2,
                            2147483647.5, 2147483648.5, -2147483648.5, 4294967295.5, 4294967296.5,
                            0x1p62 + 0x1p10, 0x1p63, -0x1p63, -0x1p63 - 0x1p11, std::nextafter(0x1p63, 0.0),
                            0x1p64, -0x1p64, std::numeric_limits<double>::max(), -std::numeric_limits<double>::max(),
                            inf, -inf, std::numeric_limits<double>::quiet_NaN(), -std::numeric_limits<double>::quiet_NaN()};
    for (const double v : casos) EXPECT_EQ(Redondea(v), LlrintDeLaBiblioteca(v)) << v;
}

// Halves and their neighbours across the pixel range and far beyond it,
// and random doubles of every magnitude.
TEST(Redondea, EsLlrintEnMitadesYAlAzar)
{
    for (std::int64_t k = -70000; k <= 70000; ++k) {
        const double mitad = static_cast<double>(k) + 0.5;
        for (const double v : {mitad, std::nextafter(mitad, -1e9), std::nextafter(mitad, 1e9), static_cast<double>(k)})
            ASSERT_EQ(Redondea(v), LlrintDeLaBiblioteca(v)) << v;
    }
    std::mt19937_64 azar(5);
    for (int n = 0; n < 200000; ++n) {
        const std::uint64_t bits = azar();
        double v;
        static_assert(sizeof v == sizeof bits);
        std::memcpy(&v, &bits, sizeof v);
        ASSERT_EQ(Redondea(v), LlrintDeLaBiblioteca(v)) << v;
        const double cerca = std::ldexp(static_cast<double>(bits >> 11), -static_cast<int>(bits % 64));
        ASSERT_EQ(Redondea(cerca), LlrintDeLaBiblioteca(cerca)) << cerca;
    }
}

}  // namespace
