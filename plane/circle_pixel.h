// The pixel of a point of a circle whose sine and cosine are taken in
// extended: the same pixel as the extended expression, without paying for
// the extended sine and cosine where a double one provably rounds the same.
//
// glibc's sinl and cosl are software routines with a slow argument reduction,
// about ten times a double sin or cos; an arc of 30 chords asks for 60 of
// them and a line for 180. The double value is within a small, known bound of
// the extended one, so if it lies farther than that bound from every
// half-integer, both round to the same integer; only next to a half-integer
// (or for huge or non-finite values) is the extended expression worked out.
#pragma once

#include <cmath>
#include <cstdint>
#include <optional>

#include "plane/pixel.h"

// The pixel v rounds to, if every real within cota of v rounds to it too: v
// is finite, within 32-bit pixels and farther than cota from the nearest
// k + 1/2. Otherwise (a NaN cota too) nothing.
inline std::optional<std::int32_t> PixelSeguro(double v, double cota)
{
    if (!(std::fabs(v) <= 0x1p31)) return std::nullopt;
    // The nearest integer, halves to even, as llrint gives it but without a
    // call: the sum's ulp is 1, so adding 1.5 * 2^52 rounds v (|v| <= 2^51)
    // and taking it away again is exact.
    constexpr double kRedondeo = 0x1.8p52;
    const double k = (v + kRedondeo) - kRedondeo;
    const double resto = v - k;  // exact: k is an integer within 1/2 of v
    // Rounding is monotonic and cota a double, so the rounded distance to the
    // half-integer exceeding cota means the true one does.
    if (!(0.5 - std::fabs(resto) > cota)) return std::nullopt;
    return static_cast<std::int32_t>(static_cast<std::uint32_t>(static_cast<std::int64_t>(k)));
}

// How far a*r + c worked in double, a a double sine or cosine, may lie from
// the same worked in extended with sinl or cosl: 2^-40 |r| covers the two
// functions' difference (glibc's double ones are within 1-2 ulp, 2^-52, and
// the extended within 2^-62 of the true value: 2^-52 would do), 2^-50 (|c| +
// |r| + 1) the four roundings of product and sum (2^-53 and 2^-64 of the terms
// each): both several times what is needed, which absorbs the bound's own
// rounding too.
inline double CotaSenoCosenoDoble(double r, double c)
{
    return 0x1p-40 * std::fabs(r) + 0x1p-50 * (std::fabs(c) + std::fabs(r) + 1);
}

// RedondeaExtendido(cosl(theta) * r + c): the column of a point of the circle
// of centre column c and horizontal radius r.
inline std::int32_t RedondeaCosenoExtendido(double theta, double r, double c)
{
    const double v = std::cos(theta) * r + c;
    if (const auto pixel = PixelSeguro(v, CotaSenoCosenoDoble(r, c))) return *pixel;
    return RedondeaExtendido(cosl(theta) * r + c);
}

// RedondeaExtendido(static_cast<long double>(c) - sinl(theta) * r): the row of
// a point of the circle of centre row c and vertical radius r (rows grow
// downwards).
inline std::int32_t RedondeaSenoExtendido(double c, double theta, double r)
{
    const double v = c - std::sin(theta) * r;
    if (const auto pixel = PixelSeguro(v, CotaSenoCosenoDoble(r, c))) return *pixel;
    return RedondeaExtendido(static_cast<long double>(c) - sinl(theta) * r);
}
