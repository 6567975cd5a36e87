// The filtered logarithm gives logl's own double for every argument: on
// millions of arguments of every size, those next to 1 (where logl takes
// another instruction), the bucket ends, sqrt(2) (where the range splits)
// and the powers of two; the ones where the filter falls back to logl are
// among them, and the fast path decides most.
#include <gtest/gtest.h>

#include <bit>
#include <cmath>
#include <cstdint>
#include <limits>
#include <random>

#include "metrics/filtered_log.h"

namespace {

struct TCuenta {
    long casos = 0, recurridos = 0;
};

// Compares one argument; counts it.
void Compara(long double t, TCuenta& c)
{
    bool recurrio = false;
    const double rapido = ModuloLogaritmo(t, &recurrio);
    const double llano = ModuloLogaritmoLlano(t);
    ++c.casos;
    c.recurridos += recurrio;
    ASSERT_EQ(std::bit_cast<std::uint64_t>(rapido), std::bit_cast<std::uint64_t>(llano))
        << std::hexfloat << static_cast<double>(t) << " " << rapido << " " << llano;
}

TEST(ModuloLogaritmo, ElMismoDobleQueLogl)
{
    std::mt19937_64 azar(37);
    TCuenta c;
    // Every size the hyperbolic distances reach (2^-41 to 2^40), and more.
    std::uniform_real_distribution<double> exponente(-60, 60);
    for (int i = 0; i < 2'000'000; ++i) Compara(exp2l(static_cast<long double>(exponente(azar))), c);
    // Next to 1, on both sides, at every scale down to the guard.
    std::uniform_real_distribution<double> cerca(-40, -1);
    for (int i = 0; i < 1'000'000; ++i) {
        const long double d = exp2l(static_cast<long double>(cerca(azar)));
        Compara(1 + d, c);
        Compara(1 - d, c);
    }
    // The ends of the buckets and of the two ranges, and their neighbours.
    for (int e = -60; e <= 60; ++e)
        for (int j = 0; j <= 256; ++j) {
            const long double base = ldexpl(0.5L + j / 256.0L, e);
            for (long double t : {base, nextafterl(base, 0), nextafterl(base, 4 * base)}) Compara(t, c);
        }
    for (long double t = sqrtl(2) * 0.99999L; t < sqrtl(2) * 1.00001L; t = nextafterl(t, 2) + 1e-9L) Compara(t, c);
    // The guard's own value and 1.
    for (long double t : {1e-12L, 1.0L}) Compara(t, c);
    // logl decides where the filter cannot, a few percent of the arguments.
    EXPECT_GT(c.recurridos, 0) << "no case took logl";
    EXPECT_LT(c.recurridos, c.casos / 12) << c.recurridos << " of " << c.casos;
    // Outside the fast range, and what is no number at all: logl always.
    TCuenta fuera;
    std::uniform_real_distribution<double> lejos(61, 16000);
    for (int i = 0; i < 10'000; ++i) {
        const long double e = static_cast<long double>(lejos(azar));
        Compara(exp2l(e), fuera);
        Compara(exp2l(-e), fuera);
    }
    for (long double t : {0x1p-61L, 0x1p61L, 0.0L, HUGE_VALL, std::numeric_limits<long double>::denorm_min()})
        Compara(t, fuera);
    bool recurrio = false;
    EXPECT_TRUE(std::isnan(ModuloLogaritmo(std::numeric_limits<long double>::quiet_NaN(), &recurrio)));
    EXPECT_TRUE(recurrio);
    EXPECT_EQ(fuera.recurridos, fuera.casos);
}

// Arguments a hyperbolic map gives (the cross-ratios of pixels): each one
// as the metric computes it, so that the filter's share there is seen too.
TEST(ModuloLogaritmo, LosCocientesDeUnMapa)
{
    TCuenta c;
    for (int a1 : {-256, 0, 255})
        for (int a2 : {-1, -256, -512})
            for (int b2 = -512; b2 <= -1; b2 += 3)
                for (int b1 = -256; b1 < 256; b1 += 5) {
                    if (b1 == a1) continue;
                    const long double t = static_cast<long double>(a2) * (b1 - a1) / (b2 + 0.5L) + 1e-12L;
                    Compara(fabsl(t) + 1e-12L, c);
                }
    EXPECT_GT(c.casos, 10'000);
}

}  // namespace
