#include "session/map_halo.h"

#include <algorithm>
#include <array>
#include <bit>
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

// One bit per pixel of a row: bit x % 64 of word x / 64.
constexpr int kPalabras = N / 64;
using TFilaBits = std::array<std::uint64_t, kPalabras>;

// limpio(y, desde, hasta, fila) writes the picture before the figure into
// fila[desde..hasta-1]; zona(y) gives the columns of row y the figure may
// have changed.
template <class Limpio, class Zona>
void Halo(TBitmap32& s, const Limpio& limpio, const Zona& zona, const TBitmap32& mapa, TColor32 color)
{
    const TBitmap32& leida = s;  // read only: nothing recorded as written
    // The figure's pixels, with an empty row above and below the surface.
    std::array<TFilaBits, N + 2> figura{};
    TColor32 fila[N];
    int desde = N, hasta = -1;  // the rows holding figure pixels
    for (int y = 0; y < N; ++y) {
        const TTramo t = zona(y);
        if (t.Vacio()) continue;
        const TColor32* pixeles = leida.PixelRow(y);
        limpio(y, t.Desde, t.Hasta, fila);
        TFilaBits& bits = figura[y + 1];
        for (int x = t.Desde; x < t.Hasta; ++x)
            bits[x >> 6] |= std::uint64_t{pixeles[x] != fila[x]} << (x & 63);
        for (std::uint64_t w : bits)
            if (w) {
                desde = std::min(desde, y);
                hasta = std::max(hasta, y);
                break;
            }
    }
    if (hasta < 0) return;  // nothing drawn

    TContrasteCorto corto(color);
    std::vector<TPoint> halo;
    for (int y = std::max(desde - 1, 0); y <= std::min(hasta + 1, N - 1); ++y) {
        // The pixels next to the figure (of the eight around one of its
        // pixels) and not in it: they still show the picture before it.
        TFilaBits junto, o;
        for (int i = 0; i < kPalabras; ++i) o[i] = figura[y][i] | figura[y + 1][i] | figura[y + 2][i];
        bool alguno = false;
        for (int i = 0; i < kPalabras; ++i) {
            const std::uint64_t izquierda = i > 0 ? o[i - 1] >> 63 : 0, derecha = i + 1 < kPalabras ? o[i + 1] << 63 : 0;
            junto[i] = (o[i] | o[i] << 1 | izquierda | o[i] >> 1 | derecha) & ~figura[y + 1][i];
            alguno = alguno || junto[i] != 0;
        }
        if (!alguno) continue;
        limpio(y, 0, N, fila);
        const TColor32* debajo = mapa.PixelRow(y);
        for (int i = 0; i < kPalabras; ++i)
            for (std::uint64_t w = junto[i]; w != 0; w &= w - 1) {
                const int x = i * 64 + std::countr_zero(w);
                const TColor32 v = fila[x];
                if (v == debajo[x] && v != color && corto(v)) halo.push_back({x, y});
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
    const auto limpio = [&antes](int y, int desde, int hasta, TColor32* fila) {
        if (antes.raster)
            std::copy(antes.raster->PixelRow(y) + desde, antes.raster->PixelRow(y) + hasta, fila + desde);
        else
            std::fill(fila + desde, fila + hasta, clBlanco32);
        for (int i = 0; i < antes.numLineas; ++i) {
            const TRect& r = antes.lineas[i];
            const int a = std::max(desde, r.Left), b = std::min(hasta, r.Right);
            if (y >= r.Top && y < r.Bottom && a < b) std::fill(fila + a, fila + b, antes.colorLineas);
        }
    };
    const TZonaFilas& zona = s.ZonaEscrita();
    Halo(s, limpio, [&zona](int y) { return zona.Tramo(y); }, mapa, color);
}

void HaloSobreMapa(TBitmap32& s, const TColor32* antes, const TBitmap32& mapa, TColor32 color)
{
    const auto limpio = [antes](int y, int desde, int hasta, TColor32* fila) {
        std::copy(antes + std::size_t(y) * N + desde, antes + std::size_t(y) * N + hasta, fila + desde);
    };
    Halo(s, limpio, [](int) { return TTramo{0, N}; }, mapa, color);
}
