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

// Sets in bits the pixels of [desde, hasta) where a differs from b (a row,
// or one colour for every pixel), sixteen at a time with SSE2 (part of every
// x86-64): the figure's pixels are found by reading its zone once, with no
// copy of the picture before it. Each word of bits is built in a register
// and written once (a word updated in memory at every step would make each
// step wait for the last one's store). Whole groups of sixteen are read,
// within the row; the bits outside [desde, hasta) are then dropped.
template <class Segundo>
void MarcaDistintosEn(const TColor32* a, const Segundo& b, int desde, int hasta, TFilaBits& bits)
{
    if (desde >= hasta) return;
    for (int base = desde & ~63; base < hasta; base += 64) {
        const int de = std::max(desde - base, 0), a64 = std::min(hasta - base, 64);
        std::uint64_t iguales = 0;
        for (int k = de & ~15; k < a64; k += 16) {
            const int x = base + k;
            const __m128i e0 = _mm_cmpeq_epi32(_mm_loadu_si128(reinterpret_cast<const __m128i*>(a + x)), b(x));
            const __m128i e1 = _mm_cmpeq_epi32(_mm_loadu_si128(reinterpret_cast<const __m128i*>(a + x + 4)), b(x + 4));
            const __m128i e2 = _mm_cmpeq_epi32(_mm_loadu_si128(reinterpret_cast<const __m128i*>(a + x + 8)), b(x + 8));
            const __m128i e3 = _mm_cmpeq_epi32(_mm_loadu_si128(reinterpret_cast<const __m128i*>(a + x + 12)), b(x + 12));
            // All-ones or zero lanes keep their value through the saturating packs.
            const __m128i e = _mm_packs_epi16(_mm_packs_epi32(e0, e1), _mm_packs_epi32(e2, e3));
            iguales |= std::uint64_t{static_cast<unsigned>(_mm_movemask_epi8(e))} << k;
        }
        const std::uint64_t dentro = (a64 == 64 ? ~std::uint64_t{0} : (std::uint64_t{1} << a64) - 1) &
                                     (~std::uint64_t{0} << de);
        bits[base >> 6] |= ~iguales & dentro;
    }
}

void MarcaDistintos(const TColor32* a, const TColor32* b, int desde, int hasta, TFilaBits& bits)
{
    MarcaDistintosEn(
        a, [b](int x) { return _mm_loadu_si128(reinterpret_cast<const __m128i*>(b + x)); }, desde, hasta, bits);
}

// The same against one colour.
void MarcaDistintos(const TColor32* a, TColor32 c, int desde, int hasta, TFilaBits& bits)
{
    const __m128i v = _mm_set1_epi32(static_cast<int>(c));
    MarcaDistintosEn(a, [v](int) { return v; }, desde, hasta, bits);
}

// marca(y, desde, hasta, pixeles, bits) sets the bits of the pixels of row y
// in [desde, hasta) that differ from the picture before the figure;
// limpio(y)(x) is that picture's pixel; zona(y) gives the columns of row y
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
        const auto limpioFila = limpio(y);
        // The row's candidates, each kept only when it passes: plain pairs,
        // left unset until written (a TPoint array would be zeroed first).
        struct TCandidato {
            std::int32_t x, y;
        };
        TCandidato fila[N];
        std::size_t n = 0;
        for (int i = 0; i < kPalabras; ++i) {
            const std::uint64_t izquierda = i > 0 ? o[i - 1] >> 63 : 0, derecha = i + 1 < kPalabras ? o[i + 1] << 63 : 0;
            const std::uint64_t junto = (o[i] | o[i] << 1 | izquierda | o[i] >> 1 | derecha) & ~figura[y + 1][i];
            if (junto == 0) continue;
            // Each candidate is written at the end and kept only when it
            // passes (no branch: the test's outcome varies along a figure).
            for (std::uint64_t w = junto; w != 0; w &= w - 1) {
                const int x = i * 64 + std::countr_zero(w);
                const TColor32 v = limpioFila(x);
                fila[n] = {x, y};
                n += static_cast<std::size_t>((v == debajo[x]) & (v != color) & corto(v));
            }
        }
        for (std::size_t k = 0; k < n; ++k) halo.push_back({fila[k].x, fila[k].y});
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
    const auto limpio = [&antes](int y) {
        // The row's pixels of the raster, read once per row.
        const TColor32* raster = antes.raster ? antes.raster->PixelRow(y) : nullptr;
        return [&antes, y, raster](int x) {
            for (int i = antes.numLineas - 1; i >= 0; --i) {
                const TRect& r = antes.lineas[i];
                if (y >= r.Top && y < r.Bottom && x >= r.Left && x < r.Right) return antes.colorLineas;
            }
            return raster ? raster[x] : clBlanco32;
        };
    };
    const TZonaFilas& zona = s.ZonaEscrita();
    Halo(s, marca, limpio, [&zona](int y) { return zona.Tramo(y); }, mapa, color);
}

void HaloSobreMapa(TBitmap32& s, const TColor32* antes, const TBitmap32& mapa, TColor32 color)
{
    const auto marca = [antes](int y, int desde, int hasta, const TColor32* pixeles, TFilaBits& bits) {
        MarcaDistintos(pixeles, antes + std::size_t(y) * N, desde, hasta, bits);
    };
    const auto limpio = [antes](int y) {
        const TColor32* fila = antes + std::size_t(y) * N;
        return [fila](int x) { return fila[x]; };
    };
    Halo(s, marca, limpio, [](int) { return TTramo{0, N}; }, mapa, color);
}
