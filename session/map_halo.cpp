#include "session/map_halo.h"

#include <algorithm>
#include <array>
#include <bit>
#include <emmintrin.h>
#include <cstdint>
#include <utility>
#include <vector>

#include "plane/colour_difference.h"
#include "plane/marker.h"
#include "plane/surface.h"

namespace {

constexpr int N = 512;

// Contraste(a, b) < kContrasteFiguras for a fixed a, without a call per
// colour: the sRGB channel values read once from CanalLineal into a table of
// this file's, then the very operations, in the very order, of
// LuminanciaRelativa and Contraste (plane/marker.cpp): the same doubles.
class TContrasteCon {
public:
    explicit TContrasteCon(TColor32 a) : la_(Luminancia(a)) {}
    bool Corto(TColor32 b) const
    {
        const double lb = Luminancia(b);
        return (std::max(la_, lb) + 0.05) / (std::min(la_, lb) + 0.05) < kContrasteFiguras;
    }

private:
    static double Luminancia(TColor32 c)
    {
        static const std::array<double, 256> kLineal = [] {
            std::array<double, 256> t{};
            for (TColor32 i = 0; i < 256; ++i) t[i] = CanalLineal(i, 0);
            return t;
        }();
        return 0.2126 * kLineal[(c >> 16) & 0xFFu] + 0.7152 * kLineal[(c >> 8) & 0xFFu] + 0.0722 * kLineal[c & 0xFFu];
    }
    double la_;
};

// Whether a map colour is too close to the figure's in contrast, worked out
// once per colour and kept in a small direct-mapped table (a map has at most
// 258 colours; a colour that collides is only worked out again). Each entry
// is one word, the colour above its verdict, so a lookup is one load.
class TContrasteCorto {
public:
    explicit TContrasteCorto(TColor32 color) : contraste_(color) { entradas_.fill(0); }
    bool operator()(TColor32 mapa)
    {
        const std::size_t i = (mapa * 2654435761u) >> 22;  // Knuth's multiplicative hash, 10 bits
        const std::uint64_t clave = std::uint64_t{mapa} << 2 | 2;  // bit 1: entry in use, bit 0: the verdict
        std::uint64_t& e = entradas_[i];
        if ((e & ~std::uint64_t{1}) != clave) e = clave | (contraste_.Corto(mapa) ? 1 : 0);
        return (e & 1) != 0;
    }

private:
    TContrasteCon contraste_;
    std::array<std::uint64_t, 1024> entradas_;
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

// Sets in bits the pixels of [desde, hasta) of a row, as words.
void PonBits(int desde, int hasta, TFilaBits& bits)
{
    for (int x = desde; x < hasta;) {
        const int i = x >> 6, de = x & 63, a = std::min(hasta - (i << 6), 64);
        bits[i] |= (a == 64 ? ~std::uint64_t{0} : (std::uint64_t{1} << a) - 1) & (~std::uint64_t{0} << de);
        x = (i + 1) << 6;
    }
}

void QuitaBits(int desde, int hasta, TFilaBits& bits)
{
    for (int x = desde; x < hasta;) {
        const int i = x >> 6, de = x & 63, a = std::min(hasta - (i << 6), 64);
        bits[i] &= ~((a == 64 ? ~std::uint64_t{0} : (std::uint64_t{1} << a) - 1) & (~std::uint64_t{0} << de));
        x = (i + 1) << 6;
    }
}

// A row of the picture before the figure, for the halo's candidates: the
// pixel at x is the raster's (white without one), or the lines' colour
// within one of the line spans that cross the row.
struct TFilaLimpia {
    const TColor32* raster = nullptr;  // nullptr: white
    TColor32 colorLineas = 0;
    int numLineas = 0;
    TTramo lineas[4];
    TColor32 operator()(int x) const
    {
        bool enLinea = false;
        for (int i = 0; i < numLineas; ++i)
            enLinea |= static_cast<unsigned>(x - lineas[i].Desde) < static_cast<unsigned>(lineas[i].Hasta - lineas[i].Desde);
        return enLinea ? colorLineas : raster ? raster[x] : clBlanco32;
    }
};

// marca(y, t, bits) sets the bits of the pixels of row y within t (the
// columns the figure may have changed, zona(y)) that differ from the picture
// before the figure; limpio(y) is that picture's row (TFilaLimpia).
template <class Marca, class Limpio, class Zona>
void Halo(TBitmap32& s, const Marca& marca, const Limpio& limpio, const Zona& zona, const TBitmap32& mapa,
          TColor32 color)
{
    // The figure's pixels, with an empty row above and below the surface.
    std::array<TFilaBits, N + 2> figura{};
    int desde = N, hasta = -1;  // the rows holding figure pixels
    for (int y = 0; y < N; ++y) {
        const TTramo t = zona(y);
        if (t.Vacio()) continue;
        TFilaBits& bits = figura[y + 1];
        marca(y, t, bits);
        for (std::uint64_t w : bits)
            if (w) {
                desde = std::min(desde, y);
                hasta = std::max(hasta, y);
                break;
            }
    }
    if (hasta < 0) return;  // nothing drawn

    TContrasteCorto corto(color);
    const TColor32 colorHalo = ColorHalo(color);
    std::array<std::int32_t, N> columnas;  // one row's halo
    for (int y = std::max(desde - 1, 0); y <= std::min(hasta + 1, N - 1); ++y) {
        // The pixels next to the figure (of the eight around one of its
        // pixels) and not in it: they still show the picture before it.
        TFilaBits o, junto;
        std::uint64_t alguno = 0;
        for (int i = 0; i < kPalabras; ++i) o[i] = figura[y][i] | figura[y + 1][i] | figura[y + 2][i];
        for (int i = 0; i < kPalabras; ++i) {
            const std::uint64_t izquierda = i > 0 ? o[i - 1] >> 63 : 0, derecha = i + 1 < kPalabras ? o[i + 1] << 63 : 0;
            junto[i] = (o[i] | o[i] << 1 | izquierda | o[i] >> 1 | derecha) & ~figura[y + 1][i];
            alguno |= junto[i];
        }
        if (alguno == 0) continue;
        const TColor32* debajo = mapa.PixelRow(y);
        const TFilaLimpia limpioFila = limpio(y);
        // The row's candidates that pass, left to right (nearly all pass: a
        // branch the processor predicts, where a count of the kept ones would
        // chain every candidate to the one before).
        std::size_t n = 0;
        for (int i = 0; i < kPalabras; ++i)
            for (std::uint64_t w = junto[i]; w != 0; w &= w - 1) {
                const int x = i * 64 + std::countr_zero(w);
                const TColor32 v = limpioFila(x);
                if (v == debajo[x] && v != color && corto(v)) columnas[n++] = x;
            }
        // Nothing of this row is read again: its halo goes on at once.
        s.SetPixelsFila(y, columnas.data(), n, colorHalo);
    }
}

}  // namespace

TColor32 ColorHalo(TColor32 color)
{
    return Contraste(color, 0xFF000000u) >= Contraste(color, clBlanco32) ? 0xFF000000u : clBlanco32;
}

void HaloSobreMapa(TBitmap32& s, const TFondo& antes, const TBitmap32& mapa, TColor32 color)
{
    const TBitmap32& leida = s;  // read only: nothing recorded as written
    // The columns of row y that the lines cover, in drawing order.
    const auto lineasDeFila = [&antes](int y, TFilaLimpia& f) {
        f.colorLineas = antes.colorLineas;
        for (int i = 0; i < antes.numLineas; ++i) {
            const TRect& r = antes.lineas[i];
            const int a = std::max(r.Left, 0), b = std::min(r.Right, N);
            if (y >= r.Top && y < r.Bottom && a < b) f.lineas[f.numLineas++] = {a, b};
        }
    };
    // The figure's pixels of row y. Only the blocks of eight columns written
    // since the restore are read; within the row's one-colour span (every
    // pixel of it known to hold one colour c) a pixel is the figure's when
    // the picture before it was not c, so only that picture is read there.
    const auto marca = [&](int y, TTramo t, TFilaBits& bits) {
        std::uint64_t b = s.BloquesEscritos(y);
        if (b == 0) return;
        const TColor32* pixeles = leida.PixelRow(y);  // what waits on the row is restored first
        const TColor32* raster = antes.raster ? antes.raster->PixelRow(y) : nullptr;
        TFilaLimpia lineas;
        lineasDeFila(y, lineas);
        // Columns [a, z) against the picture before: the raster, then the lines.
        const auto compara = [&](const auto& marcaContra, int a, int z) {
            marcaContra(a, z);
            for (int i = 0; i < lineas.numLineas; ++i) {
                const int la = std::max(a, lineas.lineas[i].Desde), lz = std::min(z, lineas.lineas[i].Hasta);
                if (la >= lz) continue;
                QuitaBits(la, lz, bits);
                marcaContra.linea(la, lz);
            }
        };
        TColor32 c = 0;
        TTramo solido = leida.TramoSolido(y, c);
        solido = {std::max(solido.Desde, t.Desde), std::min(solido.Hasta, t.Hasta)};
        if (!solido.Vacio()) {
            // A raster without c (as its colours' hashes tell) differs from it everywhere.
            const bool leeRaster = raster && antes.raster->PuedeTenerColor(c);
            struct {
                const TColor32* raster;
                bool leeRaster;
                TColor32 c, colorLineas;
                TFilaBits& bits;
                void operator()(int a, int z) const
                {
                    if (leeRaster)
                        MarcaDistintos(raster, c, a, z, bits);
                    else if (raster || c != clBlanco32)
                        PonBits(a, z, bits);
                }
                void linea(int a, int z) const
                {
                    if (colorLineas != c) PonBits(a, z, bits);
                }
            } contraColor{raster, leeRaster, c, antes.colorLineas, bits};
            compara(contraColor, solido.Desde, solido.Hasta);
        }
        struct {
            const TColor32 *pixeles, *raster;
            TColor32 colorLineas;
            TFilaBits& bits;
            void operator()(int a, int z) const
            {
                if (raster)
                    MarcaDistintos(pixeles, raster, a, z, bits);
                else
                    MarcaDistintos(pixeles, clBlanco32, a, z, bits);
            }
            void linea(int a, int z) const { MarcaDistintos(pixeles, colorLineas, a, z, bits); }
        } contraAntes{pixeles, raster, antes.colorLineas, bits};
        // Each run of written blocks, within the row's span, but for the
        // one-colour span.
        while (b != 0) {
            const int primero = std::countr_zero(b);
            const std::uint64_t desdeAhi = b | ((std::uint64_t{1} << primero) - 1);
            const int ultimo = desdeAhi == ~std::uint64_t{0} ? 64 : std::countr_one(desdeAhi);
            b = ultimo == 64 ? 0 : b & (~std::uint64_t{0} << ultimo);
            const int a = std::max(primero * 8, t.Desde), z = std::min(ultimo * 8, t.Hasta);
            if (solido.Vacio()) {
                if (a < z) compara(contraAntes, a, z);
                continue;
            }
            if (a < std::min(z, solido.Desde)) compara(contraAntes, a, std::min(z, solido.Desde));
            if (std::max(a, solido.Hasta) < z) compara(contraAntes, std::max(a, solido.Hasta), z);
        }
    };
    const auto limpio = [&](int y) {
        TFilaLimpia f;
        f.raster = antes.raster ? antes.raster->PixelRow(y) : nullptr;
        lineasDeFila(y, f);
        return f;
    };
    const TZonaFilas& zona = s.ZonaEscrita();
    Halo(s, marca, limpio, [&zona](int y) { return zona.Tramo(y); }, mapa, color);
}

void HaloSobreMapa(TBitmap32& s, const TColor32* antes, const TBitmap32& mapa, TColor32 color)
{
    const TBitmap32& leida = s;
    const auto marca = [&](int y, TTramo t, TFilaBits& bits) {
        MarcaDistintos(leida.PixelRow(y), antes + std::size_t(y) * N, t.Desde, t.Hasta, bits);
    };
    const auto limpio = [antes](int y) {
        TFilaLimpia f;
        f.raster = antes + std::size_t(y) * N;
        return f;
    };
    Halo(s, marca, limpio, [](int) { return TTramo{0, N}; }, mapa, color);
}
