// hypotl(a, b) * 0.01953125 in extended, rounded to double, without paying
// for hypotl at every pixel of a sampled figure.
//
// hypotl is about ten times slower than a square root, and a sampled ball
// measures 262,144 pixels per redraw. For the lengths of the surface (both
// legs at most 1024 pixels) sqrtl(a*a + b*b) is within one extended ulp of
// hypotl, so once scaled it rounds to the same double unless it lies next to
// a midpoint between two doubles; only there is hypotl asked. The tests check
// every leg pair the metrics pass (whole pixels, and whole pixels plus 102.4).
#pragma once

#include <cmath>
#include <cstdint>
#include <cstring>
#include <limits>

static_assert(std::numeric_limits<long double>::digits == 64, "needs the 80-bit extended format");

// The legs where the square root has been checked against hypotl.
inline constexpr long double LadoMaximoHipotenusaRapida = 1024.0L;

inline double HipotenusaPorAnchoPixel(long double a, long double b)
{
    if (!(std::fabs(a) <= LadoMaximoHipotenusaRapida && std::fabs(b) <= LadoMaximoHipotenusaRapida))
        return static_cast<double>(hypotl(a, b) * 0.01953125L);
    const long double x = sqrtl(a * a + b * b) * 0.01953125L;
    // The 11 low bits of the 64-bit significand are what rounding to double
    // drops; 0x400 is the midpoint. Within 8 ulps of it hypotl decides.
    std::uint64_t significando;
    std::memcpy(&significando, &x, sizeof significando);
    const std::uint32_t caidos = static_cast<std::uint32_t>(significando & 0x7FFu);
    if (caidos - (0x400u - 8u) <= 16u) return static_cast<double>(hypotl(a, b) * 0.01953125L);
    return static_cast<double>(x);
}
