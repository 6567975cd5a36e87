// The sum of two extended values rounded to double, static_cast<double>(a + b)
// as the x87 unit gives it, without an 80-bit load per sum.
//
// The x87 sum rounds twice: to the 64-bit significand (halves to even), then
// to the 53 bits of a double (halves to even again). The distance map takes
// some 65,000 such sums per press point, one per entry of a table, and on the
// machines it was tuned on each 80-bit load is a slow microcoded one.
//
// Each value is split once into two doubles, a + b exactly, and the sum is
// worked in double, where every step below is exact except the one rounding
// to double that is wanted. That single rounding agrees with the double one
// unless the exact sum lies within half a 64-bit unit of a midpoint between
// two doubles (only there can the first rounding land on the midpoint and
// the second go the other way), or the result is a power of two (the units
// change there). Such sums, about one in five hundred (a window of four
// 64-bit units in the 2048 of a double's unit), are left to the x87.
//
// The values must be 0 or in [1, 2^20): then each is a whole number of
// 2^-63 (its 64-bit significand's unit is at least that) and the parts
// below fit in a double exactly. The hypotenuses of pixel offsets are.
#pragma once

#include <cmath>
#include <cstdint>
#include <cstring>
#include <optional>

#ifdef __SSE2__
#include <emmintrin.h>
#endif

// v as alto + bajo, both doubles: alto is v cut to a whole number of 2^-32
// (at most 20 + 32 bits), bajo the rest, a whole number of 2^-63 below 2^-32
// (at most 31 bits). Both are exact, and so are sums of two altos (< 2^21,
// 53 bits) and of two bajos (< 2^-31, 32 bits).
struct TExtendidoPartido {
    double alto = 0, bajo = 0;
};

inline TExtendidoPartido ParteExtendido(long double v)
{
    const long double alto = std::floor(v * 0x1p32L) * 0x1p-32L;  // scalings by 2^32 are exact
    return {static_cast<double>(alto), static_cast<double>(v - alto)};
}

namespace suma_extendida {

// A double's exponent bits: r & kExponente is the power of two 2^E <= r.
inline constexpr std::uint64_t kExponente = 0x7FF0000000000000u;
// Half a double's unit at r is 2^E * 2^-53. The exact sum S may round twice
// to another double than r only if |S - r| >= 2^E (2^-53 - 2^-64): half a
// unit less half a 64-bit unit (2^E 2^-64). Asking the x87 from 2^E (2^-53 -
// 2^-62) on, four times that window, costs nothing and leaves a margin.
inline constexpr double kUmbral = 0x1p-53 - 0x1p-62;

}  // namespace suma_extendida

// static_cast<double>(a + b) for the values a, b split, if the sum in double
// provably rounds the same; otherwise nothing.
//   s = a.alto + b.alto and t = a.bajo + b.bajo are exact (see above), so
//   S = s + t exactly; r = s + t rounded once. s >= 1 unless both are 0 and
//   0 <= t < 2^-31, so r is within a factor of two of s: s - r is exact, and
//   so is (s - r) + t = S - r, a whole number of 2^-63 within half r's unit.
inline std::optional<double> SumaRedondeadaSegura(TExtendidoPartido a, TExtendidoPartido b)
{
    const double s = a.alto + b.alto, t = a.bajo + b.bajo;
    const double r = s + t;
    const double d = (s - r) + t;
    std::uint64_t bits;
    std::memcpy(&bits, &r, sizeof bits);
    bits &= suma_extendida::kExponente;
    double potencia;
    std::memcpy(&potencia, &bits, sizeof potencia);
    if (r == potencia || std::fabs(d) >= potencia * suma_extendida::kUmbral) return std::nullopt;
    return r;
}

// static_cast<double>(a + b) * escala for a and every value of a table, given
// the table split (altos[i] + bajos[i] == extendidos[i]) and whole
// (extendidos is read only where the x87 decides): salida[i] for i < n.
inline void SumasRedondeadasPor(long double a, const double* altos, const double* bajos,
                                const long double* extendidos, int n, double escala, double* salida)
{
    const TExtendidoPartido pa = ParteExtendido(a);
    int i = 0;
#ifdef __SSE2__
    // The same steps as SumaRedondeadaSegura, two lanes at a time.
    const __m128d sa = _mm_set1_pd(pa.alto), ta = _mm_set1_pd(pa.bajo), e = _mm_set1_pd(escala);
    const __m128d exponente = _mm_castsi128_pd(_mm_set1_epi64x(static_cast<long long>(suma_extendida::kExponente)));
    const __m128d valorAbsoluto = _mm_castsi128_pd(_mm_set1_epi64x(0x7FFFFFFFFFFFFFFF));
    const __m128d umbral = _mm_set1_pd(suma_extendida::kUmbral);
    for (; i + 2 <= n; i += 2) {
        const __m128d s = _mm_add_pd(sa, _mm_loadu_pd(altos + i)), t = _mm_add_pd(ta, _mm_loadu_pd(bajos + i));
        const __m128d r = _mm_add_pd(s, t);
        const __m128d d = _mm_add_pd(_mm_sub_pd(s, r), t);
        const __m128d potencia = _mm_and_pd(r, exponente);
        const __m128d dudosa = _mm_or_pd(_mm_cmpeq_pd(r, potencia),
                                         _mm_cmpge_pd(_mm_and_pd(d, valorAbsoluto), _mm_mul_pd(potencia, umbral)));
        _mm_storeu_pd(salida + i, _mm_mul_pd(r, e));
        if (const int m = _mm_movemask_pd(dudosa)) [[unlikely]] {
            if (m & 1) salida[i] = static_cast<double>(a + extendidos[i]) * escala;
            if (m & 2) salida[i + 1] = static_cast<double>(a + extendidos[i + 1]) * escala;
        }
    }
#endif
    for (; i < n; ++i) {
        const std::optional<double> r = SumaRedondeadaSegura(pa, {altos[i], bajos[i]});
        salida[i] = (r ? *r : static_cast<double>(a + extendidos[i])) * escala;
    }
}
