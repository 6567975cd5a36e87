// Filling runs of pixels at the speed of memory.
#pragma once

#include <cstddef>
#include <cstring>

#include "plane/types.h"

// p[0..n-1] := c. A colour whose four bytes are equal (white) is one memset;
// any other is written eight pixels at a time, a block of fixed length that
// the compiler turns into vector stores (a loop of unknown length it would
// leave at one 4-byte store per pixel).
inline void LlenaPixeles(TColor32* p, std::size_t n, TColor32 c)
{
    // A few pixels, the span a thin figure leaves on most rows, are cheaper
    // stored one by one than through a call to memset.
    if (n <= 8) {
        for (; n > 0; --n) *p++ = c;
        return;
    }
    if (c == (c & 0xFFu) * 0x01010101u) {
        std::memset(p, static_cast<int>(c & 0xFFu), n * sizeof(TColor32));
        return;
    }
    for (; n >= 8; n -= 8, p += 8)
        for (int k = 0; k < 8; ++k) p[k] = c;
    for (; n > 0; --n) *p++ = c;
}
