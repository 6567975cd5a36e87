#include "web/page_copy.h"

#include <algorithm>
#include <cstring>

#include "plane/surface.h"

namespace {

constexpr int N = TBitmap32::Ancho;
// Identical pixels between two runs of a row that still go with them: a
// rectangle's header costs two pixels' bytes, and a page writes a few
// short rectangles no faster than one longer one.
constexpr int kHueco = 8;

}  // namespace

std::vector<TRect> TCopiaPagina::Distintos(const TBitmap32& superficie, const std::vector<TRect>& zona)
{
    if (pixeles_.empty()) {
        pixeles_.resize(std::size_t(N) * N);
        for (int y = 0; y < N; ++y) std::memcpy(&pixeles_[std::size_t(y) * N], superficie.PixelRow(y), N * sizeof(TColor32));
        return {{0, 0, N, TBitmap32::Alto}};
    }
    // The zone's columns per row (the rectangles of a zone share no row, but
    // any may come).
    std::int32_t desde[N], hasta[N];
    std::fill(desde, desde + N, N);
    std::fill(hasta, hasta + N, 0);
    for (const TRect& r : zona)
        for (int y = std::max(r.Top, 0); y < std::min(r.Bottom, N); ++y) {
            desde[y] = std::min(desde[y], std::max(r.Left, 0));
            hasta[y] = std::max(hasta[y], std::min(r.Right, N));
        }

    std::vector<TRect> listos, abiertos, siguen;  // abiertos: those that reach row y - 1, by column
    for (int y = 0; y < N; ++y) {
        siguen.clear();
        std::size_t k = 0;
        const TColor32* s = superficie.PixelRow(y);
        TColor32* c = &pixeles_[std::size_t(y) * N];
        for (int x = desde[y]; x < hasta[y];) {
            if (s[x] == c[x]) {
                ++x;
                continue;
            }
            // A run: to the last differing pixel before kHueco identical ones.
            const int inicio = x;
            int fin = x + 1, x2 = x + 1;
            for (; x2 < hasta[y] && x2 - fin < kHueco; ++x2)
                if (s[x2] != c[x2]) fin = x2 + 1;
            std::memcpy(c + inicio, s + inicio, std::size_t(fin - inicio) * sizeof(TColor32));
            x = fin;
            // The rectangle above with these columns goes on; those it
            // passed end.
            while (k < abiertos.size() && abiertos[k].Left < inicio) listos.push_back(abiertos[k++]);
            if (k < abiertos.size() && abiertos[k].Left == inicio && abiertos[k].Right == fin) {
                siguen.push_back(abiertos[k++]);
                siguen.back().Bottom = y + 1;
            } else {
                siguen.push_back({inicio, y, fin, y + 1});
            }
        }
        listos.insert(listos.end(), abiertos.begin() + static_cast<std::ptrdiff_t>(k), abiertos.end());
        abiertos.swap(siguen);
    }
    listos.insert(listos.end(), abiertos.begin(), abiertos.end());
    return listos;
}
