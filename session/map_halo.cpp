#include "session/map_halo.h"

#include <algorithm>
#include <cstdint>
#include <unordered_map>
#include <utility>
#include <vector>

#include "plane/marker.h"
#include "plane/surface.h"

namespace {

constexpr int N = 512;

// Whether a map colour is too close to the figure's in contrast, worked out
// once per colour (a map has at most 258).
class TContrasteCorto {
public:
    explicit TContrasteCorto(TColor32 color) : color_(color) {}
    bool operator()(TColor32 mapa)
    {
        const auto [it, nuevo] = corto_.try_emplace(mapa, false);
        if (nuevo) it->second = Contraste(color_, mapa) < kContrasteFiguras;
        return it->second;
    }

private:
    TColor32 color_;
    std::unordered_map<TColor32, bool> corto_;
};

// limpio(x, y) is the picture before the figure; zona(y) the columns of row y
// the figure may have changed.
template <class Limpio, class Zona>
void Halo(TBitmap32& s, const Limpio& limpio, const Zona& zona, const TBitmap32& mapa, TColor32 color)
{
    const TBitmap32& leida = s;  // read only: nothing recorded as written
    enum : std::uint8_t { kFuera = 0, kFigura = 1, kHalo = 2 };
    std::vector<std::uint8_t> marca;
    for (int y = 0; y < N; ++y) {
        const TTramo t = zona(y);
        if (t.Vacio()) continue;
        const TColor32* fila = leida.PixelRow(y);
        for (int x = t.Desde; x < t.Hasta; ++x) {
            if (fila[x] == limpio(x, y)) continue;
            if (marca.empty()) marca.assign(std::size_t(N) * N, kFuera);
            marca[std::size_t(y) * N + x] = kFigura;
        }
    }
    if (marca.empty()) return;  // nothing drawn

    TContrasteCorto corto(color);
    std::vector<TPoint> halo;
    for (int y = 0; y < N; ++y) {
        const TTramo t = zona(y);
        for (int x = t.Desde; x < t.Hasta; ++x) {
            if (marca[std::size_t(y) * N + x] != kFigura) continue;
            for (int vy = std::max(y - 1, 0); vy <= std::min(y + 1, N - 1); ++vy)
                for (int vx = std::max(x - 1, 0); vx <= std::min(x + 1, N - 1); ++vx) {
                    std::uint8_t& m = marca[std::size_t(vy) * N + vx];
                    if (m != kFuera) continue;
                    // Not the figure's: it still shows the picture before it.
                    const TColor32 v = limpio(vx, vy);
                    if (v != mapa.Pixel(vx, vy) || v == color || !corto(v)) continue;
                    m = kHalo;
                    halo.push_back({vx, vy});
                }
        }
    }
    s.SetPixelsClipped(halo.data(), halo.size(), ColorHalo(color));
}

}  // namespace

TColor32 ColorHalo(TColor32 color)
{
    return Contraste(color, 0xFF000000u) >= Contraste(color, clBlanco32) ? 0xFF000000u : clBlanco32;
}

void HaloSobreMapa(TBitmap32& s, const TFondo& antes, const TBitmap32& mapa, TColor32 color)
{
    const auto limpio = [&antes](int x, int y) {
        for (int i = 0; i < antes.numLineas; ++i) {
            const TRect& r = antes.lineas[i];
            if (x >= r.Left && x < r.Right && y >= r.Top && y < r.Bottom) return antes.colorLineas;
        }
        return antes.raster ? antes.raster->Pixel(x, y) : clBlanco32;
    };
    const TZonaFilas& zona = s.ZonaEscrita();
    Halo(s, limpio, [&zona](int y) { return zona.Tramo(y); }, mapa, color);
}

void HaloSobreMapa(TBitmap32& s, const TColor32* antes, const TBitmap32& mapa, TColor32 color)
{
    Halo(
        s, [antes](int x, int y) { return antes[std::size_t(y) * N + x]; }, [](int) { return TTramo{0, N}; }, mapa,
        color);
}
