#include "session/map_halo.h"

#include <algorithm>
#include <array>
#include <bit>
#include <emmintrin.h>
#include <cstdint>
#include <utility>
#include <vector>

#include "plane/marker.h"
#include "plane/surface.h"

namespace {

constexpr int N = 512;

// Whether a map colour is too close to the figure's in contrast, worked out
// once per colour and kept in a small direct-mapped table (a map has at most
// 258 colours; a colour that collides is only worked out again).
class TContrasteCorto {
public:
    explicit TContrasteCorto(TColor32 color) : color_(color) { visto_.fill(false); }
    bool operator()(TColor32 mapa)
    {
        const std::size_t i = (mapa * 2654435761u) >> 22;  // Knuth's multiplicative hash, 10 bits
        if (!visto_[i] || colores_[i] != mapa) {
            visto_[i] = true;
            colores_[i] = mapa;
            corto_[i] = Contraste(color_, mapa) < kContrasteFiguras;
        }
        return corto_[i];
    }

private:
    TColor32 color_;
    std::array<bool, 1024> visto_;
    std::array<TColor32, 1024> colores_{};
    std::array<bool, 1024> corto_{};
};

// One bit per pixel of a row: bit x % 64 of word x / 64.
constexpr int kPalabras = N / 64;
using TFilaBits = std::array<std::uint64_t, kPalabras>;

// Sets in bits the pixels of [desde, hasta) where a and b differ, four at a
// time with SSE2 (part of every x86-64): the figure's pixels are found by
// reading its zone once, with no copy of the picture before it.
void MarcaDistintos(const TColor32* a, const TColor32* b, int desde, int hasta, TFilaBits& bits)
{
    int x = desde;
    for (; x < hasta && (x & 3) != 0; ++x) bits[x >> 6] |= std::uint64_t{a[x] != b[x]} << (x & 63);
    for (; x + 4 <= hasta; x += 4) {
        const __m128i va = _mm_loadu_si128(reinterpret_cast<const __m128i*>(a + x));
        const __m128i vb = _mm_loadu_si128(reinterpret_cast<const __m128i*>(b + x));
        const unsigned iguales = static_cast<unsigned>(_mm_movemask_ps(_mm_castsi128_ps(_mm_cmpeq_epi32(va, vb))));
        bits[x >> 6] |= std::uint64_t{~iguales & 0xFu} << (x & 63);  // x % 4 == 0: the four stay in one word
    }
    for (; x < hasta; ++x) bits[x >> 6] |= std::uint64_t{a[x] != b[x]} << (x & 63);
}

// The same against one colour.
void MarcaDistintos(const TColor32* a, TColor32 c, int desde, int hasta, TFilaBits& bits)
{
    TColor32 fila[N];
    std::fill(fila + desde, fila + hasta, c);
    MarcaDistintos(a, fila, desde, hasta, bits);
}

// marca(y, desde, hasta, pixeles, bits) sets the bits of the pixels of row y
// in [desde, hasta) that differ from the picture before the figure;
// limpio(y, x) is that picture's pixel; zona(y) gives the columns of row y
// the figure may have changed.
template <class Marca, class Limpio, class Zona>
void Halo(TBitmap32& s, const Marca& marca, const Limpio& limpio, const Zona& zona, const TBitmap32& mapa,
          TColor32 color)
{
    const TBitmap32& leida = s;  // read only: nothing recorded as written
    // The figure's pixels, with an empty row above and below the surface.
    std::array<TFilaBits, N + 2> figura{};
    int desde = N, hasta = -1;  // the rows holding figure pixels
    for (int y = 0; y < N; ++y) {
        const TTramo t = zona(y);
        if (t.Vacio()) continue;
        TFilaBits& bits = figura[y + 1];
        marca(y, t.Desde, t.Hasta, leida.PixelRow(y), bits);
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
        TFilaBits o;
        for (int i = 0; i < kPalabras; ++i) o[i] = figura[y][i] | figura[y + 1][i] | figura[y + 2][i];
        const TColor32* debajo = mapa.PixelRow(y);
        for (int i = 0; i < kPalabras; ++i) {
            const std::uint64_t izquierda = i > 0 ? o[i - 1] >> 63 : 0, derecha = i + 1 < kPalabras ? o[i + 1] << 63 : 0;
            const std::uint64_t junto = (o[i] | o[i] << 1 | izquierda | o[i] >> 1 | derecha) & ~figura[y + 1][i];
            for (std::uint64_t w = junto; w != 0; w &= w - 1) {
                const int x = i * 64 + std::countr_zero(w);
                const TColor32 v = limpio(y, x);
                if (v == debajo[x] && v != color && corto(v)) halo.push_back({x, y});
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
    // The picture before the figure: the raster (or white) with the lines over it.
    const auto marca = [&antes](int y, int desde, int hasta, const TColor32* pixeles, TFilaBits& bits) {
        if (antes.raster)
            MarcaDistintos(pixeles, antes.raster->PixelRow(y), desde, hasta, bits);
        else
            MarcaDistintos(pixeles, clBlanco32, desde, hasta, bits);
        for (int i = 0; i < antes.numLineas; ++i) {
            const TRect& r = antes.lineas[i];
            const int a = std::max(desde, r.Left), b = std::min(hasta, r.Right);
            if (y < r.Top || y >= r.Bottom || a >= b) continue;
            for (int x = a; x < b; ++x) bits[x >> 6] &= ~(std::uint64_t{1} << (x & 63));
            MarcaDistintos(pixeles, antes.colorLineas, a, b, bits);
        }
    };
    const auto limpio = [&antes](int y, int x) {
        for (int i = antes.numLineas - 1; i >= 0; --i) {
            const TRect& r = antes.lineas[i];
            if (y >= r.Top && y < r.Bottom && x >= r.Left && x < r.Right) return antes.colorLineas;
        }
        return antes.raster ? antes.raster->PixelRow(y)[x] : clBlanco32;
    };
    const TZonaFilas& zona = s.ZonaEscrita();
    Halo(s, marca, limpio, [&zona](int y) { return zona.Tramo(y); }, mapa, color);
}

void HaloSobreMapa(TBitmap32& s, const TColor32* antes, const TBitmap32& mapa, TColor32 color)
{
    const auto marca = [antes](int y, int desde, int hasta, const TColor32* pixeles, TFilaBits& bits) {
        MarcaDistintos(pixeles, antes + std::size_t(y) * N, desde, hasta, bits);
    };
    const auto limpio = [antes](int y, int x) { return antes[std::size_t(y) * N + x]; };
    Halo(s, marca, limpio, [](int) { return TTramo{0, N}; }, mapa, color);
}
