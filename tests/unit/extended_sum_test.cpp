// The sum of two extended values rounded to double, worked in double, against
// the x87's static_cast<double>(a + b), which rounds twice (to 64 bits, then
// to 53): on every sum the distance map takes for a few hundred press points,
// and on sums built to land on and next to midpoints between doubles, where
// rounding twice gives another double than rounding once.
#include <gtest/gtest.h>

#include <bit>
#include <cmath>
#include <cstdint>
#include <random>
#include <sstream>
#include <string>
#include <vector>

#include "plane/pixel.h"
#include "sanitizers.h"
#include "metrics/extended_sum.h"

namespace {


bool MismoDouble(double a, double b) { return std::bit_cast<std::uint64_t>(a) == std::bit_cast<std::uint64_t>(b); }

// The x87's sum, the value every fast one must give.
double SumaX87(long double a, long double b) { return static_cast<double>(a + b); }

// SumasRedondeadasPor for one sum (the scalar loop) and for the same sum in
// both lanes of the two-lane one, each with the check of the other.
struct TSumas {
    double escalar, lanes[2];
};
TSumas SumaDeLaTabla(long double a, long double b)
{
    const TExtendidoPartido pb = ParteExtendido(b);
    const double altos[2] = {pb.alto, pb.alto}, bajos[2] = {pb.bajo, pb.bajo};
    const long double extendidos[2] = {b, b};
    TSumas r{};
    SumasRedondeadasPor(a, altos, bajos, extendidos, 1, 1.0, &r.escalar);
    SumasRedondeadasPor(a, altos, bajos, extendidos, 2, 1.0, r.lanes);
    return r;
}

// The distance map's press-point table: for the hypotenuse hp of a press
// point's offset from the origin pixel, (double)(hp + h) * the pixel width
// for h the hypotenuse of every offset (|dX|, |dY|) up to 256 both ways, rows
// of 257 (odd: the scalar loop takes each row's last).
TEST(SumaExtendida, CadaEntradaDeLaTablaDeLasPulsacionesComoElX87)
{
    constexpr int L = 257;
    std::vector<long double> h(L * L);
    std::vector<double> altos(L * L), bajos(L * L);
    for (int dy = 0; dy < L; ++dy)
        for (int dx = 0; dx < L; ++dx) {
            const int i = dy * L + dx;
            h[i] = hypotl(static_cast<long double>(dx), static_cast<long double>(dy));
            const TExtendidoPartido p = ParteExtendido(h[i]);
            altos[i] = p.alto;
            bajos[i] = p.bajo;
        }
    // Press points relative to the origin pixel (256, 256): the corners, the
    // edges' middles, the origin and its neighbours, then random ones.
    std::vector<TPoint> desfases;
    for (int x : {-256, 0, 255})
        for (int y : {-256, 0, 255}) desfases.push_back({x, y});
    for (int x : {-1, 0, 1})
        for (int y : {-1, 0, 1}) desfases.push_back({x, y});
    std::mt19937 azar(91);
    std::uniform_int_distribution<int> pixel(-256, 255);
    for (int k = 0; k < (kConSanitizadores ? 20 : 300); ++k) desfases.push_back({pixel(azar), pixel(azar)});

    std::vector<double> fila(L);
    std::ostringstream informe;
    long long diferentes = 0, sumas = 0;
    for (TPoint p : desfases) {
        const long double hp = hypotl(static_cast<long double>(p.X), static_cast<long double>(p.Y));
        for (int dy = 0; dy < L; ++dy) {
            SumasRedondeadasPor(hp, &altos[dy * L], &bajos[dy * L], &h[dy * L], L, AnchoPixel, fila.data());
            for (int dx = 0; dx < L; ++dx, ++sumas) {
                const double esperada = SumaX87(hp, h[dy * L + dx]) * AnchoPixel;
                if (!MismoDouble(fila[dx], esperada) && diferentes++ < 4)
                    informe << " p=(" << p.X << "," << p.Y << ") (" << dx << "," << dy << ") " << fila[dx]
                            << " != " << esperada;
            }
        }
    }
    EXPECT_EQ(diferentes, 0) << "of " << sumas << ":" << informe.str();
}

// Sums whose 64-bit rounding lands exactly on a midpoint M between two
// doubles, or one 64-bit unit either side, and sums just off M. With a = M -
// B and b = B + delta (B a whole number up to M / 8, so both are exact),
// a + b is exactly M + delta, and for |delta| <= half a 64-bit unit the x87
// takes M, then the even one of the two doubles: half the time not the one
// on delta's side, which a single rounding would take.
TEST(SumaExtendida, JuntoAUnPuntoMedioDecideElX87)
{
    std::mt19937_64 azar(7);
    std::uniform_real_distribution<double> valor(16.0, 1024.0);
    std::vector<double> bases;
    for (int k = 0; k < (kConSanitizadores ? 2000 : 20000); ++k) bases.push_back(valor(azar));
    for (double potencia = 16; potencia <= 1024; potencia *= 2) {  // the midpoints next to powers of two
        bases.push_back(std::nextafter(potencia, 0.0));
        bases.push_back(potencia);
    }
    // delta in quarters of a 64-bit unit: on the midpoint, between, at the
    // ties of the first rounding, one unit either side.
    const int cuartos[] = {-6, -5, -4, -3, -2, -1, 0, 1, 2, 3, 4, 5, 6};
    std::ostringstream informe;
    int fallos = 0, dobleRedondeoCuenta = 0;
    for (double r0 : bases) {
        const double r1 = std::nextafter(r0, 2048.0), u = r1 - r0;
        const long double M = static_cast<long double>(r0) + static_cast<long double>(u) / 2;
        const long double ulp64 = static_cast<long double>(u) * 0x1p-11L;
        const double par = (std::bit_cast<std::uint64_t>(r0) & 1) == 0 ? r0 : r1;
        const long double B = std::floor(static_cast<long double>(azar() % 1000) / 1000 * (M / 8)) + 1;
        for (int q : cuartos) {
            const long double delta = ulp64 * q / 4;
            const long double a = M - B, b = B + delta;
            ASSERT_EQ(M - a, B);  // both exact: the sum is exactly M + delta
            ASSERT_EQ(b - B, delta);
            // Where the first rounding lands, then the second.
            const double esperada = std::abs(q) <= 2 ? par : (q > 0 ? r1 : r0);
            const double x87 = SumaX87(a, b);
            ASSERT_TRUE(MismoDouble(x87, esperada)) << r0 << " q=" << q;  // the construction is right
            dobleRedondeoCuenta += q != 0 && !MismoDouble(x87, q > 0 ? r1 : r0);
            // Every delta here is within two 64-bit units of the midpoint:
            // the x87 must decide.
            const auto segura = SumaRedondeadaSegura(ParteExtendido(a), ParteExtendido(b));
            const TSumas t = SumaDeLaTabla(a, b);
            if (segura || !MismoDouble(t.escalar, x87) || !MismoDouble(t.lanes[0], x87) ||
                !MismoDouble(t.lanes[1], x87)) {
                if (fallos++ < 4)
                    informe << " r0=" << r0 << " q=" << q << (segura ? " decided in double:" : "") << " "
                            << t.escalar << " " << t.lanes[0] << " " << t.lanes[1] << " != " << x87;
            }
        }
    }
    EXPECT_EQ(fallos, 0) << informe.str();
    EXPECT_GT(dobleRedondeoCuenta, 1000);  // the cases where rounding twice differs were there
}

// Random extended values of the whole range (0, and 1 to 1024 with every bit
// of the significand random): the same doubles as the x87, and the double
// path decides nearly all of them (the x87 is asked about one in a thousand).
TEST(SumaExtendida, ValoresAlAzarComoElX87)
{
    std::mt19937_64 azar(3);
    auto extendido = [&azar] {
        if (azar() % 64 == 0) return 0.0L;
        const long double m = static_cast<long double>(azar() | (std::uint64_t{1} << 63)) * 0x1p-63L;  // [1, 2)
        return std::ldexp(m, static_cast<int>(azar() % 10));
    };
    const int n = kConSanitizadores ? 200000 : 2000000;
    int diferentes = 0, alX87 = 0;
    std::ostringstream informe;
    for (int k = 0; k < n; ++k) {
        const long double a = extendido(), b = extendido();
        const TSumas t = SumaDeLaTabla(a, b);
        const double x87 = SumaX87(a, b);
        alX87 += !SumaRedondeadaSegura(ParteExtendido(a), ParteExtendido(b));
        if ((!MismoDouble(t.escalar, x87) || !MismoDouble(t.lanes[0], x87) || !MismoDouble(t.lanes[1], x87)) &&
            diferentes++ < 4)
            informe << " " << static_cast<double>(a) << " + " << static_cast<double>(b) << ": " << t.escalar
                    << " != " << x87;
    }
    EXPECT_EQ(diferentes, 0) << informe.str();
    EXPECT_LT(alX87, n / 100);
}

}  // namespace
