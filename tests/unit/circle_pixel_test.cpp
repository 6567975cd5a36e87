#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <limits>
#include <numbers>
#include <random>

#include "plane/circle_pixel.h"

namespace {

// The expressions the fast ones stand for, with the extended sine and cosine.
std::int32_t ColumnaExtendida(double theta, double r, double c) { return RedondeaExtendido(cosl(theta) * r + c); }
std::int32_t FilaExtendida(double c, double theta, double r)
{
    return RedondeaExtendido(static_cast<long double>(c) - sinl(theta) * r);
}

TEST(PixelSeguro, SoloLejosDeLasMitades)
{
    constexpr double inf = std::numeric_limits<double>::infinity(), nan = std::numeric_limits<double>::quiet_NaN();
    struct Caso { double v, cota; bool seguro; std::int32_t pixel; };
    for (const Caso c : {
             Caso{3.2, 1e-9, true, 3}, Caso{-3.2, 1e-9, true, -3}, Caso{0.0, 1e-9, true, 0},
             Caso{-0.0, 1e-9, true, 0}, Caso{1e-300, 1e-9, true, 0}, Caso{-1e-300, 1e-9, true, 0},
             Caso{0.4999, 1e-9, true, 0}, Caso{0.5001, 1e-9, true, 1}, Caso{-0.5001, 1e-9, true, -1},
             Caso{0x1p31, 1e-9, true, INT32_MIN},        // the low 32 bits, as Redondea keeps them
             Caso{-0x1p31, 1e-9, true, INT32_MIN},
             Caso{0x1p31 - 1.25, 1e-9, true, INT32_MAX},
             // On a half, or within the bound of one: the extended value decides.
             Caso{0.5, 1e-9, false, 0}, Caso{-0.5, 1e-9, false, 0}, Caso{2.5, 1e-9, false, 0},
             Caso{-7.5, 1e-9, false, 0}, Caso{2.5 + 0.9e-9, 1e-9, false, 0}, Caso{2.5 - 0.9e-9, 1e-9, false, 0},
             Caso{2.5 + 2e-9, 1e-9, true, 3}, Caso{2.5 - 2e-9, 1e-9, true, 2},
             Caso{3.2, 0.3, false, 0},   // a bound of 0.5 or more never passes
             Caso{3.0, 0.5, false, 0},
             // Beyond 32-bit pixels, or not a number.
             Caso{0x1p31 + 2, 1e-9, false, 0}, Caso{-0x1p31 - 2, 1e-9, false, 0}, Caso{1e300, 1e-9, false, 0},
             Caso{inf, 1e-9, false, 0}, Caso{-inf, 1e-9, false, 0}, Caso{nan, 1e-9, false, 0},
             Caso{3.2, nan, false, 0}, Caso{3.2, inf, false, 0},
         }) {
        const auto pixel = PixelSeguro(c.v, c.cota);
        EXPECT_EQ(pixel.has_value(), c.seguro) << c.v << " within " << c.cota;
        if (pixel && c.seguro) {
            EXPECT_EQ(*pixel, c.pixel) << c.v;
            EXPECT_EQ(*pixel, Redondea(c.v)) << c.v;
        }
    }
}

// Where double and extended round apart: the double sum lands exactly on a
// half (or on the wrong side of it) while the extended one lies just past it.
// The bound sends these to the extended expression.
TEST(PixelDeCircunferencia, DondeElDobleRedondeariaMalDecideElExtendido)
{
    constexpr double mitadPi = std::numbers::pi / 2, pi = std::numbers::pi;
    struct Caso { double theta, r, c; };
    // cos(pi/2 in double) is 6.1e-17: times 0.4 it is lost in 0.5 + it in double.
    for (const Caso k : {Caso{mitadPi, 0.4, 0.5}, Caso{mitadPi, 0.4, 1.5}, Caso{mitadPi, -0.4, 2.5},
                         Caso{mitadPi, 0.9, 255.5}, Caso{0, 2.5, 0}, Caso{0, 1, 0.5}, Caso{pi, 1, 0.5},
                         Caso{pi / 3, 1, -0.0}, Caso{pi / 3, 3, 0}}) {
        EXPECT_EQ(RedondeaCosenoExtendido(k.theta, k.r, k.c), ColumnaExtendida(k.theta, k.r, k.c))
            << k.theta << " " << k.r << " " << k.c;
    }
    ASSERT_NE(Redondea(std::cos(mitadPi) * 0.4 + 0.5), ColumnaExtendida(mitadPi, 0.4, 0.5));  // the trap is real
    // sin(pi in double) is 1.2e-16; 1.5 - 0.2 of it is 1.5 in double.
    for (const Caso k : {Caso{pi, 0.2, 1.5}, Caso{pi, 0.2, 0.5}, Caso{pi, -0.2, 511.5}, Caso{0, 7, 512.5},
                         Caso{mitadPi, 0.5, 512}, Caso{mitadPi, 1.5, 0}, Caso{pi / 6, 1, 0}}) {
        EXPECT_EQ(RedondeaSenoExtendido(k.c, k.theta, k.r), FilaExtendida(k.c, k.theta, k.r))
            << k.theta << " " << k.r << " " << k.c;
    }
    ASSERT_NE(Redondea(1.5 - std::sin(pi) * 0.2), FilaExtendida(1.5, pi, 0.2));
}

// Random angles of the half-turn with radii from 1e-3 to 1e9 and centres from
// -1e9 to 1e9 (beyond 2^31 the extended path is taken), and then centres made
// to put the extended value on a half-integer and a few ulps either side.
TEST(PixelDeCircunferencia, IgualQueConSenoYCosenoExtendidos)
{
    std::mt19937_64 azar(20240611);
    std::uniform_real_distribution<double> angulo(0, std::numbers::pi), exponente(-3, 9), unidad(0, 1);
    const auto radio = [&] { return std::pow(10.0, exponente(azar)) * (unidad(azar) < 0.1 ? -1 : 1); };
    const auto centro = [&] {
        const double u = unidad(azar);
        if (u < 0.4) return (unidad(azar) - 0.5) * 2e9;
        if (u < 0.8) return (unidad(azar) - 0.5) * 2e4;
        return std::round(unidad(azar) * 1024) - 256;  // whole, as the origin row is
    };
    long distintas = 0, casos = 0, enLaSuperficie = 0, rapidos = 0;
    const auto compara = [&](double theta, double r, double c) {
        distintas += RedondeaCosenoExtendido(theta, r, c) != ColumnaExtendida(theta, r, c);
        distintas += RedondeaSenoExtendido(c, theta, r) != FilaExtendida(c, theta, r);
        casos += 2;
        if (std::fabs(r) >= 1e4 || std::fabs(c) >= 1e4) return;
        ++enLaSuperficie;
        rapidos += PixelSeguro(std::cos(theta) * r + c, CotaSenoCosenoDoble(r, c)).has_value();
    };
    for (int i = 0; i < 500000; ++i) compara(angulo(azar), radio(), centro());
    EXPECT_EQ(distintas, 0) << "of " << casos;

    // Every centre sits the extended value within 3 ulps of k + 1/2.
    std::uniform_int_distribution<int> entero(-600, 1100), ulps(-3, 3);
    distintas = 0;
    for (int i = 0; i < 100000; ++i) {
        const double theta = angulo(azar), r = std::pow(10.0, exponente(azar) / 3), mitad = entero(azar) + 0.5;
        double c = static_cast<double>(mitad - cosl(theta) * r);
        for (int u = ulps(azar); u != 0; u += u < 0 ? 1 : -1)
            c = std::nextafter(c, u < 0 ? -INFINITY : INFINITY);
        distintas += RedondeaCosenoExtendido(theta, r, c) != ColumnaExtendida(theta, r, c);
        c = static_cast<double>(mitad + sinl(theta) * r);
        for (int u = ulps(azar); u != 0; u += u < 0 ? 1 : -1)
            c = std::nextafter(c, u < 0 ? -INFINITY : INFINITY);
        distintas += RedondeaSenoExtendido(c, theta, r) != FilaExtendida(c, theta, r);
    }
    EXPECT_EQ(distintas, 0);
    // The surface's values almost always take the double path (a bound too
    // wide would quietly bring back the extended sine and cosine).
    EXPECT_GT(enLaSuperficie, 50000);
    EXPECT_GE(rapidos, enLaSuperficie * 999 / 1000);
}

}  // namespace
