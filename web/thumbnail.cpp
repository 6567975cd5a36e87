/*
 * Shrinks a surface to a thumbnail by averaging its blocks, either whole or just where it changed.
 * TMiniatura keeps the last result under a mutex and raises its version when a pixel differs, so a
 * reader can poll the version and copy only when it has moved.
 */
#include "web/thumbnail.h"

#include <algorithm>

#include "plane/surface.h"

namespace {

// Sixteen values of at most 255 add up to 4080, whose average is 255, so no channel spills into
// its neighbour. The result is opaque whatever the surface's alpha.
TColor32 Bloque(const TBitmap32& s, int bx, int by)
{
    std::uint32_t r = 0, g = 0, b = 0;
    for (int y = by * EscalaMiniatura; y < (by + 1) * EscalaMiniatura; ++y) {
        const TColor32* fila = s.PixelRow(y) + bx * EscalaMiniatura;
        for (int x = 0; x < EscalaMiniatura; ++x) {
            r += (fila[x] >> 16) & 0xFF;
            g += (fila[x] >> 8) & 0xFF;
            b += fila[x] & 0xFF;
        }
    }
    return 0xFF000000u | (MediaDe16(r) << 16) | (MediaDe16(g) << 8) | MediaDe16(b);
}

}  // namespace

void TMiniatura::Actualiza(const TBitmap32& superficie, const std::vector<TRect>& zona)
{
    std::lock_guard<std::mutex> l(cerrojo_);
    bool cambio = version_.load(std::memory_order_relaxed) == 0;
    const auto hacer = [&](int x1, int y1, int x2, int y2) {
        for (int by = y1; by < y2; ++by)
            for (int bx = x1; bx < x2; ++bx) {
                const TColor32 c = Bloque(superficie, bx, by);
                TColor32& p = pixeles_[by * LadoMiniatura + bx];
                if (p != c) {
                    p = c;
                    cambio = true;
                }
            }
    };
    // The first call ignores zona, as no block has been worked out yet.
    if (version_.load(std::memory_order_relaxed) == 0) {
        hacer(0, 0, LadoMiniatura, LadoMiniatura);
    } else {
        for (const TRect& r : zona) {
            const int x1 = std::clamp(r.Left, 0, TBitmap32::Ancho) / EscalaMiniatura;
            const int y1 = std::clamp(r.Top, 0, TBitmap32::Alto) / EscalaMiniatura;
            // Right and Bottom are exclusive and round up, so a partly covered block counts: 5 to
            // 9 gives blocks 1 and 2.
            const int x2 = (std::clamp(r.Right, 0, TBitmap32::Ancho) + EscalaMiniatura - 1) / EscalaMiniatura;
            const int y2 = (std::clamp(r.Bottom, 0, TBitmap32::Alto) + EscalaMiniatura - 1) / EscalaMiniatura;
            hacer(x1, y1, x2, y2);
        }
    }
    if (cambio) version_.fetch_add(1, std::memory_order_release);
}

// Pixels and version are read under one lock, so they match.
std::array<TColor32, LadoMiniatura * LadoMiniatura> TMiniatura::Copia(std::uint64_t& version) const
{
    std::lock_guard<std::mutex> l(cerrojo_);
    version = version_.load(std::memory_order_relaxed);
    return pixeles_;
}

std::array<TColor32, LadoMiniatura * LadoMiniatura> MiniaturaDe(const TBitmap32& superficie)
{
    std::array<TColor32, LadoMiniatura * LadoMiniatura> r{};
    for (int by = 0; by < LadoMiniatura; ++by)
        for (int bx = 0; bx < LadoMiniatura; ++bx) r[by * LadoMiniatura + bx] = Bloque(superficie, bx, by);
    return r;
}
