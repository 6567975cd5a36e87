// Finding where a row of a figure ends without testing every pixel of it.
//
// Many figures are, row by row, the pixels where a test holds, and along the
// row the test holds up to some column and fails beyond it: the quantity it
// compares grows with the distance from a centre, and every operation it is
// computed with (integer arithmetic, a correctly rounded square root, an
// IEEE sum, product or rounding to double) never makes a larger input give a
// smaller result. Then the frontier, found with the test itself, decides the
// whole row exactly as testing each pixel would.
#pragma once

#include <cstdint>

// The last k in [desde, hasta] for which dentro(k) holds, desde - 1 if none,
// for a test that holds on [desde, K] and fails on (K, hasta]. The search
// starts from the guess (clamped to the range) and widens its steps, so a
// good guess costs a few tests, a bad one a logarithmic number.
template <class Prueba>
std::int64_t UltimoDentro(Prueba dentro, std::int64_t desde, std::int64_t hasta, std::int64_t guia)
{
    if (desde > hasta) return desde - 1;
    if (guia < desde) guia = desde;
    if (guia > hasta) guia = hasta;
    std::int64_t si, no;  // dentro(si) holds, dentro(no) fails; si < no
    if (dentro(guia)) {
        si = guia;
        std::int64_t paso = 1;
        for (;;) {
            if (si == hasta) return hasta;
            const std::int64_t k = hasta - si > paso ? si + paso : hasta;
            if (!dentro(k)) {
                no = k;
                break;
            }
            si = k;
            paso *= 2;
        }
    } else {
        no = guia;
        std::int64_t paso = 1;
        for (;;) {
            if (no == desde) return desde - 1;
            const std::int64_t k = no - desde > paso ? no - paso : desde;
            if (dentro(k)) {
                si = k;
                break;
            }
            no = k;
            paso *= 2;
        }
    }
    while (no - si > 1) {
        const std::int64_t k = si + (no - si) / 2;
        if (dentro(k))
            si = k;
        else
            no = k;
    }
    return si;
}

// The first k in [desde, hasta] for which dentro(k) holds, hasta + 1 if none,
// for a test that fails on [desde, K) and holds on [K, hasta].
template <class Prueba>
std::int64_t PrimeroDentro(Prueba dentro, std::int64_t desde, std::int64_t hasta, std::int64_t guia)
{
    return UltimoDentro([&](std::int64_t k) { return !dentro(k); }, desde, hasta, guia) + 1;
}
