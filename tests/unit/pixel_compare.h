// A surface's pixels as a plain array, and the comparison of two such arrays
// that a failing test reports readably: how many pixels differ and the first.
#pragma once

#include <string>
#include <vector>

#include "plane/surface.h"

using TPixeles = std::vector<TColor32>;

inline TPixeles Pixeles(const TBitmap32& s) { return TPixeles(s.Bits(), s.Bits() + 512 * 512); }

// "" when a and b are equal, else the count of differing pixels and the first.
inline std::string Diferencias(const TPixeles& a, const TPixeles& b)
{
    int n = 0, primero = -1;
    for (int i = 0; i < 512 * 512; ++i)
        if (a[i] != b[i] && n++ == 0) primero = i;
    if (n == 0) return "";
    return std::to_string(n) + " pixels differ, first at (" + std::to_string(primero % 512) + "," +
           std::to_string(primero / 512) + ")";
}
