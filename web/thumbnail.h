// A student's surface as the teacher's class panel shows it: 128 x 128
// pixels, each the average of a 4 x 4 block of the surface, channel by
// channel, rounded to nearest with halves to even (a sum of 16 values s
// gives s / 16, and s / 16 + 1 when the remainder is over 8, or is 8 and
// s / 16 is odd). The rule is the one web/protocol.h documents for the
// thumbnails frame, and the one a test applies to a page's own canvas.
//
// One per student's connection, shared by the session's task (which
// refreshes it from the rectangles that changed, on a worker) and the
// teacher's task (which copies it into a frame): every access under its own
// mutex; version, read without it, says whether there is anything new.
#pragma once

#include <array>
#include <atomic>
#include <cstdint>
#include <mutex>
#include <vector>

#include "plane/types.h"

class TBitmap32;

inline constexpr int LadoMiniatura = 128;
inline constexpr int EscalaMiniatura = 4;  // surface pixels per side of one thumbnail pixel

// The channel average of 16 values by the rule above.
inline std::uint32_t MediaDe16(std::uint32_t suma)
{
    const std::uint32_t q = suma >> 4, r = suma & 15;
    return q + (r > 8 || (r == 8 && (q & 1)) ? 1 : 0);
}

class TMiniatura {
public:
    // The blocks that cover zona (surface pixels) worked out again from superficie.
    void Actualiza(const TBitmap32& superficie, const std::vector<TRect>& zona);
    // The pixels now ($AARRGGBB, row after row) and their version.
    std::array<TColor32, LadoMiniatura * LadoMiniatura> Copia(std::uint64_t& version) const;
    // Grows by one with each Actualiza that changed a pixel; 0 before the first.
    std::uint64_t Version() const { return version_.load(std::memory_order_acquire); }

private:
    mutable std::mutex cerrojo_;
    std::array<TColor32, LadoMiniatura * LadoMiniatura> pixeles_{};
    std::atomic<std::uint64_t> version_{0};
};

// The plain rule over the whole surface (for the tests).
std::array<TColor32, LadoMiniatura * LadoMiniatura> MiniaturaDe(const TBitmap32& superficie);
