// Filling runs of pixels at the speed of memory.
#pragma once

#include <cstddef>
#include <cstring>
#include <cwchar>

#include "plane/types.h"

static_assert(sizeof(wchar_t) == sizeof(TColor32), "wmemset fills 4-byte units");

// p[0..n-1] := c. Up to eight pixels are stored one by one (cheaper than a
// call); a colour whose four bytes are equal (white) is then one memset; a
// run of another colour under 32 pixels is written eight at a time, a block
// the compiler turns into vector stores; a longer one is one wmemset, the C
// library's fill of 4-byte units, which picks the widest stores the
// processor has at run time (a loop of ours may only use the baseline's
// 16-byte ones: a quarter of the speed on a surface that sits in the cache).
inline void LlenaPixeles(TColor32* p, std::size_t n, TColor32 c)
{
    if (n <= 8) {
        for (; n > 0; --n) *p++ = c;
        return;
    }
    if (c == (c & 0xFFu) * 0x01010101u) {
        std::memset(p, static_cast<int>(c & 0xFFu), n * sizeof(TColor32));
        return;
    }
    if (n < 32) {
        for (; n >= 8; n -= 8, p += 8)
            for (int k = 0; k < 8; ++k) p[k] = c;
        for (; n > 0; --n) *p++ = c;
        return;
    }
    // wchar_t is this platform's 32-bit unit; the cast keeps the bits.
    std::wmemset(reinterpret_cast<wchar_t*>(p), static_cast<wchar_t>(c), n);
}
