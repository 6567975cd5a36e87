// Pixel arithmetic every metric shares: the width of a pixel in world units,
// rounding to the nearest pixel, and a fast hypotenuse that rounds to the same
// double as hypotl.
#pragma once

#include <cmath>
#include <cstdint>
#include <cstring>
#include <limits>
#include <memory>

#if defined(__x86_64__) && defined(__SSE2__)
#include <emmintrin.h>
#endif

#include "plane/types.h"

static_assert(std::numeric_limits<long double>::digits == 64, "needs the 80-bit extended format");

// One pixel is 10/512 world units: 0.01953125 = 5 * 2^-8, exact in binary.
inline constexpr double AnchoPixel = 0.01953125;
// The same width in extended, for products formed in extended.
inline constexpr long double AnchoPixelL = 0.01953125L;

// Pixel p is one of the 512 x 512 of the surface.
inline constexpr bool EnLaSuperficie(TPoint p) { return p.X >= 0 && p.X < 512 && p.Y >= 0 && p.Y < 512; }

// The pixel nearest a real, halves to even (llrint honours the default
// rounding mode), as a 64-bit integer of which the low 32 bits are kept, as
// the pixel types do.
//
// On x86-64 the one instruction cvtsd2si is llrint: the C library's llrint
// is that instruction alone, rounding in the current mode (to nearest, halves
// to even by default) and giving 0x8000000000000000 for NaN, infinities and
// anything beyond 64 bits. Written inline it spares a call per pixel.
inline std::int32_t Redondea(double v)
{
#if defined(__x86_64__) && defined(__SSE2__)
    return static_cast<std::int32_t>(static_cast<std::uint32_t>(_mm_cvtsd_si64(_mm_set_sd(v))));
#else
    return static_cast<std::int32_t>(static_cast<std::uint32_t>(std::llrint(v)));
#endif
}

// The same for an extended value, rounded straight from extended (no detour
// through double, which could round twice).
inline std::int32_t RedondeaExtendido(long double v)
{
    return static_cast<std::int32_t>(static_cast<std::uint32_t>(llrintl(v)));
}

// The legs up to which the fast hypotenuse has been checked against hypotl:
// every pair of whole pixels, and of whole pixels plus 102.4, up to 1024.
inline constexpr long double LadoMaximoHipotenusaRapida = 1024.0L;

// hypotl(a, b) * escala in extended, rounded to double, without paying for
// hypotl each time: a sampled figure measures 262,144 pixels per redraw and
// hypotl is about ten times slower than a square root.
//
// For legs of the surface sqrtl(a*a + b*b) is within one extended ulp of
// hypotl, so once scaled it rounds to the same double unless it lies next to
// a midpoint between two doubles; only there is hypotl asked. The 11 low bits
// of the 64-bit significand are what rounding to double drops and 0x400 is
// the midpoint: within 8 extended ulps of it hypotl decides. The window is
// the widest of the two that were once written separately (8 and 4 ulps).
inline double HipotenusaRapida(long double a, long double b, long double escala)
{
    if (!(fabsl(a) <= LadoMaximoHipotenusaRapida && fabsl(b) <= LadoMaximoHipotenusaRapida))
        return static_cast<double>(hypotl(a, b) * escala);
    const long double x = sqrtl(a * a + b * b) * escala;
    std::uint64_t significando;
    std::memcpy(&significando, &x, sizeof significando);
    const std::uint32_t caidos = static_cast<std::uint32_t>(significando & 0x7FFu);
    if (caidos - (0x400u - 8u) <= 16u) return static_cast<double>(hypotl(a, b) * escala);
    return static_cast<double>(x);
}

// hypotl(a, b) * 0.01953125 in extended, rounded to double: the length of a
// pixel offset in world units.
inline double HipotenusaPorAnchoPixel(long double a, long double b)
{
    return HipotenusaRapida(a, b, AnchoPixelL);
}

// HipotenusaPorAnchoPixel(a + sumado, b) for whole legs a, b in 0..511
// (sumado in pixels, added in double): row b holds the 512 lengths of legs
// a = 0..511, and whether it never falls as a grows. 2 MiB.
struct TTablaLongitudes {
    double longitud[512][512];
    bool creciente[512];
};
std::unique_ptr<TTablaLongitudes> TablaLongitudes(double sumado);

// HipotenusaPorAnchoPixel(a, b) for every pair of whole legs 0..511, the
// world length of every pixel offset on the surface, worked out once on first
// use (2 MiB): row b holds the 512 lengths of legs a = 0..511.
const double* FilaHipotenusas(std::int32_t b);
// Whether row b never falls as a grows (so a test "length <= r" along it
// holds up to some a and fails after: see plane/frontier.h). Checked when the
// table is worked out.
bool FilaHipotenusasCreciente(std::int32_t b);
