#include "session/map_picture.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstring>
#include <limits>

#ifdef __SSE2__
#include <emmintrin.h>
#endif
#if defined(__x86_64__) && defined(__GNUC__)
#include <immintrin.h>
#endif

#include "plane/surface.h"
#include "session/readouts.h"

namespace {

constexpr int N = 512;
constexpr double kMayorFinito = std::numeric_limits<double>::max();

// Viridis at ten evenly spaced points; the 256 colours between are linear in
// each channel (the scale is already uniform in lightness, so steps stay even).
constexpr TColor32 kViridis[10] = {0x440154, 0x482878, 0x3E4A89, 0x31688E, 0x26828E,
                                   0x1F9E89, 0x35B779, 0x6DCD59, 0xB4DE2C, 0xFDE725};

constexpr std::array<TColor32, ColoresEscalaMapa> Escala()
{
    std::array<TColor32, ColoresEscalaMapa> e{};
    for (int i = 0; i < ColoresEscalaMapa; ++i) {
        const int pos = i * 9;  // in 255ths of the way between anchors
        const int k = pos / 255, resto = pos % 255;
        const TColor32 a = kViridis[k], b = kViridis[k + (resto > 0)];
        TColor32 c = 0xFF000000u;
        for (int desplazamiento : {16, 8, 0}) {
            const int ca = (a >> desplazamiento) & 0xFF, cb = (b >> desplazamiento) & 0xFF;
            c |= static_cast<TColor32>((ca * (255 - resto) + cb * resto + 127) / 255) << desplazamiento;
        }
        e[i] = c;
    }
    return e;
}

// The scale's colours, then the neutral colour (256) and the lines' (257).
constexpr int kIndiceNeutro = ColoresEscalaMapa, kIndiceLinea = ColoresEscalaMapa + 1;
constexpr std::array<TColor32, ColoresEscalaMapa + 2> PaletaCompleta()
{
    std::array<TColor32, ColoresEscalaMapa + 2> p{};
    const std::array<TColor32, ColoresEscalaMapa> e = Escala();
    for (int i = 0; i < ColoresEscalaMapa; ++i) p[i] = e[i];
    p[kIndiceNeutro] = clNeutroMapa;
    p[kIndiceLinea] = clLineaNivel;
    return p;
}
constexpr std::array<TColor32, ColoresEscalaMapa + 2> kPaleta = PaletaCompleta();

// The scale and seven entries more, so that eight entries can be loaded from
// any scale index (the ones past the scale are never chosen).
constexpr std::array<TColor32, ColoresEscalaMapa + 7> EscalaConMargen()
{
    std::array<TColor32, ColoresEscalaMapa + 7> e{};
    const std::array<TColor32, ColoresEscalaMapa> escala = Escala();
    for (int i = 0; i < ColoresEscalaMapa; ++i) e[i] = escala[i];
    return e;
}
constexpr std::array<TColor32, ColoresEscalaMapa + 7> kEscalaConMargen = EscalaConMargen();

// Above this a double is a whole number: floor is the value itself.
constexpr double kEnteros = 0x1p52;

// NivelMapa for a finite d >= 0: the quotient's whole part, by truncation
// where it fits 64 bits (the same as floor for quotients >= 0).
inline double Nivel(double d, double paso)
{
    const double q = d / paso;
    return q < kEnteros ? static_cast<double>(static_cast<std::int64_t>(q)) : q;
}

// The general painting, one division a pixel and double levels (NaN where
// the distance is not finite, so that no comparison with it holds). For
// steps so small against the distances that the levels outgrow 32 bits.
void PintaFilasMapaGeneral(const double* d, double maximo, double paso, int filaDesde, int filaHasta,
                           TBitmap32& imagen)
{
    auto niveles = [paso](const double* fila, double* nivel) {
        for (int x = 0; x < N; ++x)
            nivel[x] = fila[x] <= kMayorFinito ? Nivel(fila[x], paso) : std::numeric_limits<double>::quiet_NaN();
    };
    double nivel[2][N];
    int esta = 0;
    niveles(d + std::size_t(filaDesde) * N, nivel[esta]);
    for (int y = filaDesde; y < filaHasta; ++y) {
        const double* fila = d + std::size_t(y) * N;
        const double* n = nivel[esta];
        const double* abajo = n;  // no row below: no change downwards
        if (y + 1 < N) {
            niveles(fila + N, nivel[1 - esta]);
            abajo = nivel[1 - esta];
        }
        TColor32* destino = imagen.PixelRow(y);
        for (int x = 0; x < N; ++x) {
            const double derecha = x + 1 < N ? n[x + 1] : n[x];
            const bool linea = n[x] < derecha || n[x] > derecha || n[x] < abajo[x] || n[x] > abajo[x];
            destino[x] = linea ? clLineaNivel : ColorMapa(IndiceColorMapa(fila[x], maximo));
        }
        esta = 1 - esta;
    }
}

#ifdef __SSE2__
// The fast painting: levels as 32-bit integers and two pixels per
// instruction. Levels are d * (1/paso) truncated; when paso is not a power of
// two that product may straddle a whole number that d / paso does not, so a
// row with a quotient near a whole number takes the division instead.

// Below this, every level of a finite distance fits 32 bits with room to spare.
constexpr double kNivelesEnteros = 0x1p30;
// The level of a pixel whose distance is not finite: compares unequal to all.
constexpr std::int32_t kSinNivel = INT32_MIN;
// A quotient this close to a whole number, relative to its size, may have a
// different whole part than d / paso: q = d * (1/paso) carries two roundings
// beyond the one of d / paso (together below 2^-51 relative).
constexpr double kDudoso = 0x1p-49;

struct TEscalaRapida {
    double maximo, escala, paso, inverso;
};

// The levels of one row, four pixels at a time; with Finitas false,
// kSinNivel where the distance is not finite. nivel has one entry more, for
// the last pixel's right neighbour.
template <bool Exacto, bool Finitas>
void NivelesDeFila(const double* d, const TEscalaRapida& e, std::int32_t* nivel)
{
    const __m128d vMaximo = _mm_set1_pd(e.maximo), vInverso = _mm_set1_pd(e.inverso);
    const __m128d vDudoso = _mm_set1_pd(kDudoso), vUno = _mm_set1_pd(1.0);
    const __m128i vSinNivel = _mm_set1_epi32(kSinNivel);
    __m128d dudoso = _mm_setzero_pd();
    // Two pixels: the levels in the low 32-bit lanes and (Finitas false) the
    // mask of the finite ones.
    auto dos = [&](const double* p, __m128i& n, __m128i& finita) {
        __m128d v = _mm_loadu_pd(p);
        if constexpr (!Finitas) {
            const __m128d f = _mm_cmple_pd(v, vMaximo);  // false for infinities and NaN
            v = _mm_and_pd(v, f);                         // then counted as 0
            finita = _mm_shuffle_epi32(_mm_castpd_si128(f), _MM_SHUFFLE(3, 3, 2, 0));
        }
        const __m128d q = _mm_mul_pd(v, vInverso);
        n = _mm_cvttpd_epi32(q);
        if constexpr (!Exacto) {
            const __m128d fraccion = _mm_sub_pd(q, _mm_cvtepi32_pd(n));
            const __m128d tolerancia = _mm_mul_pd(q, vDudoso);
            dudoso = _mm_or_pd(dudoso, _mm_or_pd(_mm_cmplt_pd(fraccion, tolerancia),
                                                 _mm_cmple_pd(_mm_sub_pd(vUno, fraccion), tolerancia)));
        }
    };
    for (int x = 0; x < N; x += 4) {
        __m128i n0, f0{}, n1, f1{};
        dos(d + x, n0, f0);
        dos(d + x + 2, n1, f1);
        __m128i n = _mm_unpacklo_epi64(n0, n1);
        if constexpr (!Finitas) {
            const __m128i f = _mm_unpacklo_epi64(f0, f1);
            n = _mm_or_si128(_mm_and_si128(f, n), _mm_andnot_si128(f, vSinNivel));
        }
        _mm_storeu_si128(reinterpret_cast<__m128i*>(nivel + x), n);
    }
    if (!Exacto && _mm_movemask_pd(dudoso) != 0) {
        for (int x = 0; x < N; ++x)
            if (nivel[x] != kSinNivel) nivel[x] = static_cast<std::int32_t>(Nivel(d[x], e.paso));
    }
    nivel[N] = Finitas ? nivel[N - 1] : kSinNivel;  // no right neighbour: no change
}

// Paints a row from its distances and the levels of it and of the row below:
// the lines' colour where the level changes to the right or downwards
// (between finite distances), else the pixel's scale colour. The colour
// index, floor(d * 256 / maximo) capped at 255, is worked out here, where
// it is used, four pixels at a time; the palette is then read per pixel.
template <bool Finitas>
void PintaFila(const double* d, const TEscalaRapida& e, const std::int32_t* nivel, const std::int32_t* abajo,
               TColor32* destino)
{
    const __m128d vMaximo = _mm_set1_pd(e.maximo), vEscala = _mm_set1_pd(e.escala);
    const __m128d vTope = _mm_set1_pd(ColoresEscalaMapa - 1);
    const __m128i vSinNivel = _mm_set1_epi32(kSinNivel), vLinea = _mm_set1_epi32(kIndiceLinea);
    const __m128i vNeutro = _mm_set1_epi32(kIndiceNeutro);
    auto indices = [&](const double* p) {
        __m128d v = _mm_loadu_pd(p);
        if constexpr (!Finitas) v = _mm_and_pd(v, _mm_cmple_pd(v, vMaximo));  // not finite: 0, made neutral below
        return _mm_cvttpd_epi32(_mm_min_pd(_mm_mul_pd(v, vEscala), vTope));
    };
    for (int x = 0; x < N; x += 4) {
        const __m128i n = _mm_loadu_si128(reinterpret_cast<const __m128i*>(nivel + x));
        const __m128i derecha = _mm_loadu_si128(reinterpret_cast<const __m128i*>(nivel + x + 1));
        const __m128i bajo = _mm_loadu_si128(reinterpret_cast<const __m128i*>(abajo + x));
        __m128i igualDerecha = _mm_cmpeq_epi32(derecha, n), igualAbajo = _mm_cmpeq_epi32(bajo, n);
        __m128i i = _mm_unpacklo_epi64(indices(d + x), indices(d + x + 2));
        __m128i sinLinea;
        if constexpr (Finitas) {
            sinLinea = _mm_and_si128(igualDerecha, igualAbajo);
        } else {
            // A neighbour that is not finite counts as equal; so does anything
            // next to a pixel that is not finite, which is neutral.
            const __m128i sinNivel = _mm_cmpeq_epi32(n, vSinNivel);
            igualDerecha = _mm_or_si128(igualDerecha, _mm_cmpeq_epi32(derecha, vSinNivel));
            igualAbajo = _mm_or_si128(igualAbajo, _mm_cmpeq_epi32(bajo, vSinNivel));
            sinLinea = _mm_or_si128(_mm_and_si128(igualDerecha, igualAbajo), sinNivel);
            i = _mm_or_si128(_mm_and_si128(sinNivel, vNeutro), _mm_andnot_si128(sinNivel, i));
        }
        const __m128i f = _mm_or_si128(_mm_and_si128(sinLinea, i), _mm_andnot_si128(sinLinea, vLinea));
        // Two pixels at a time through a 64-bit register: no trip through memory for the indices.
        const std::uint64_t f01 = static_cast<std::uint64_t>(_mm_cvtsi128_si64(f));
        const std::uint64_t f23 = static_cast<std::uint64_t>(_mm_cvtsi128_si64(_mm_unpackhi_epi64(f, f)));
        const std::uint64_t c01 = kPaleta[static_cast<std::uint32_t>(f01)] | std::uint64_t{kPaleta[f01 >> 32]} << 32;
        const std::uint64_t c23 = kPaleta[static_cast<std::uint32_t>(f23)] | std::uint64_t{kPaleta[f23 >> 32]} << 32;
        std::memcpy(destino + x, &c01, sizeof c01);
        std::memcpy(destino + x + 2, &c23, sizeof c23);
    }
}

template <bool Exacto, bool Finitas>
void PintaFilasRapido(const double* d, const TEscalaRapida& e, int filaDesde, int filaHasta, TBitmap32& imagen)
{
    // The levels of this row and of the row below, swapped as the rows go down.
    alignas(16) std::int32_t nivel[2][N + 4];
    int esta = 0;
    NivelesDeFila<Exacto, Finitas>(d + std::size_t(filaDesde) * N, e, nivel[esta]);
    for (int y = filaDesde; y < filaHasta; ++y) {
        const std::int32_t* abajo = nivel[esta];  // no row below: no change downwards
        if (y + 1 < N) {
            NivelesDeFila<Exacto, Finitas>(d + std::size_t(y + 1) * N, e, nivel[1 - esta]);
            abajo = nivel[1 - esta];
        }
        PintaFila<Finitas>(d + std::size_t(y) * N, e, nivel[esta], abajo, imagen.PixelRow(y));
        esta = 1 - esta;
    }
}

#if defined(__x86_64__) && defined(__GNUC__)
// The same two routines four pixels an instruction where the processor has
// AVX2, chosen when the program runs: the same products, minima,
// comparisons and truncations lane by lane (no fused multiply-add: the
// target adds AVX2 alone), so the same levels, indices and colours; the
// tests compare both with the plain painting.
#define ZELVANO_PINTURA_AVX2 1
#define AVX2 __attribute__((target("avx2")))

template <bool Exacto, bool Finitas>
AVX2 void NivelesDeFilaAvx2(const double* d, const TEscalaRapida& e, std::int32_t* nivel)
{
    const __m256d vMaximo = _mm256_set1_pd(e.maximo), vInverso = _mm256_set1_pd(e.inverso);
    const __m256d vDudoso = _mm256_set1_pd(kDudoso), vUno = _mm256_set1_pd(1.0);
    const __m128i vSinNivel = _mm_set1_epi32(kSinNivel);
    __m256d dudoso = _mm256_setzero_pd();
    for (int x = 0; x < N; x += 4) {
        __m256d v = _mm256_loadu_pd(d + x);
        __m128i finita{};
        if constexpr (!Finitas) {
            const __m256d f = _mm256_cmp_pd(v, vMaximo, _CMP_LE_OS);  // false for infinities and NaN
            v = _mm256_and_pd(v, f);                                   // then counted as 0
            finita = _mm_castps_si128(_mm_shuffle_ps(_mm_castpd_ps(_mm256_castpd256_pd128(f)),
                                                     _mm_castpd_ps(_mm256_extractf128_pd(f, 1)), _MM_SHUFFLE(2, 0, 2, 0)));
        }
        const __m256d q = _mm256_mul_pd(v, vInverso);
        __m128i n = _mm256_cvttpd_epi32(q);
        if constexpr (!Exacto) {
            const __m256d fraccion = _mm256_sub_pd(q, _mm256_cvtepi32_pd(n));
            const __m256d tolerancia = _mm256_mul_pd(q, vDudoso);
            dudoso = _mm256_or_pd(dudoso, _mm256_or_pd(_mm256_cmp_pd(fraccion, tolerancia, _CMP_LT_OS),
                                                       _mm256_cmp_pd(_mm256_sub_pd(vUno, fraccion), tolerancia, _CMP_LE_OS)));
        }
        if constexpr (!Finitas) n = _mm_or_si128(_mm_and_si128(finita, n), _mm_andnot_si128(finita, vSinNivel));
        _mm_storeu_si128(reinterpret_cast<__m128i*>(nivel + x), n);
    }
    if (!Exacto && _mm256_movemask_pd(dudoso) != 0) {
        for (int x = 0; x < N; ++x)
            if (nivel[x] != kSinNivel) nivel[x] = static_cast<std::int32_t>(Nivel(d[x], e.paso));
    }
    nivel[N] = Finitas ? nivel[N - 1] : kSinNivel;  // no right neighbour: no change
}

template <bool Finitas>
AVX2 void PintaFilaAvx2(const double* d, const TEscalaRapida& e, const std::int32_t* nivel, const std::int32_t* abajo,
                        TColor32* destino)
{
    const __m256d vMaximo = _mm256_set1_pd(e.maximo), vEscala = _mm256_set1_pd(e.escala);
    const __m256d vTope = _mm256_set1_pd(ColoresEscalaMapa - 1);
    const __m256i vSinNivel = _mm256_set1_epi32(kSinNivel), vLinea = _mm256_set1_epi32(kIndiceLinea);
    const __m256i vNeutro = _mm256_set1_epi32(kIndiceNeutro);
    const __m256i vColorNeutro = _mm256_set1_epi32(static_cast<int>(clNeutroMapa));
    const __m256i vColorLinea = _mm256_set1_epi32(static_cast<int>(clLineaNivel));
    const __m256i vFueraDeOcho = _mm256_set1_epi32(~7);  // any bit of an offset outside 0..7 (or below 0)
    for (int x = 0; x < N; x += 8) {
        const __m256i n = _mm256_loadu_si256(reinterpret_cast<const __m256i*>(nivel + x));
        const __m256i derecha = _mm256_loadu_si256(reinterpret_cast<const __m256i*>(nivel + x + 1));
        const __m256i bajo = _mm256_loadu_si256(reinterpret_cast<const __m256i*>(abajo + x));
        __m256i igualDerecha = _mm256_cmpeq_epi32(derecha, n), igualAbajo = _mm256_cmpeq_epi32(bajo, n);
        __m256d v0 = _mm256_loadu_pd(d + x), v1 = _mm256_loadu_pd(d + x + 4);
        if constexpr (!Finitas) {  // not finite: 0, made neutral below
            v0 = _mm256_and_pd(v0, _mm256_cmp_pd(v0, vMaximo, _CMP_LE_OS));
            v1 = _mm256_and_pd(v1, _mm256_cmp_pd(v1, vMaximo, _CMP_LE_OS));
        }
        __m256i i = _mm256_set_m128i(_mm256_cvttpd_epi32(_mm256_min_pd(_mm256_mul_pd(v1, vEscala), vTope)),
                                     _mm256_cvttpd_epi32(_mm256_min_pd(_mm256_mul_pd(v0, vEscala), vTope)));
        __m256i sinLinea, sinNivel{};
        if constexpr (Finitas) {
            sinLinea = _mm256_and_si256(igualDerecha, igualAbajo);
        } else {
            sinNivel = _mm256_cmpeq_epi32(n, vSinNivel);
            igualDerecha = _mm256_or_si256(igualDerecha, _mm256_cmpeq_epi32(derecha, vSinNivel));
            igualAbajo = _mm256_or_si256(igualAbajo, _mm256_cmpeq_epi32(bajo, vSinNivel));
            sinLinea = _mm256_or_si256(_mm256_and_si256(igualDerecha, igualAbajo), sinNivel);
        }
        // Eight scale indices within eight of the smaller of the first and the
        // last (a row's distances change slowly): their colours are one load
        // of the eight palette entries from there and a permutation, then the
        // neutral and the lines' colours blended in where they go.
        const int base = std::min(_mm256_extract_epi32(i, 0), _mm256_extract_epi32(i, 7));
        const __m256i desde = _mm256_sub_epi32(i, _mm256_set1_epi32(base));
        if (_mm256_testz_si256(desde, vFueraDeOcho)) {
            __m256i c = _mm256_permutevar8x32_epi32(
                _mm256_loadu_si256(reinterpret_cast<const __m256i*>(kEscalaConMargen.data() + base)), desde);
            if constexpr (!Finitas) c = _mm256_blendv_epi8(c, vColorNeutro, sinNivel);
            _mm256_storeu_si256(reinterpret_cast<__m256i*>(destino + x), _mm256_blendv_epi8(vColorLinea, c, sinLinea));
            continue;
        }
        if constexpr (!Finitas) i = _mm256_blendv_epi8(i, vNeutro, sinNivel);
        const __m256i f = _mm256_blendv_epi8(vLinea, i, sinLinea);
        // The palette last, two pixels at a time through 64-bit registers.
        const __m128i f03 = _mm256_castsi256_si128(f), f47 = _mm256_extracti128_si256(f, 1);
        const std::uint64_t f01 = static_cast<std::uint64_t>(_mm_cvtsi128_si64(f03));
        const std::uint64_t f23 = static_cast<std::uint64_t>(_mm_extract_epi64(f03, 1));
        const std::uint64_t f45 = static_cast<std::uint64_t>(_mm_cvtsi128_si64(f47));
        const std::uint64_t f67 = static_cast<std::uint64_t>(_mm_extract_epi64(f47, 1));
        const std::uint64_t c01 = kPaleta[static_cast<std::uint32_t>(f01)] | std::uint64_t{kPaleta[f01 >> 32]} << 32;
        const std::uint64_t c23 = kPaleta[static_cast<std::uint32_t>(f23)] | std::uint64_t{kPaleta[f23 >> 32]} << 32;
        const std::uint64_t c45 = kPaleta[static_cast<std::uint32_t>(f45)] | std::uint64_t{kPaleta[f45 >> 32]} << 32;
        const std::uint64_t c67 = kPaleta[static_cast<std::uint32_t>(f67)] | std::uint64_t{kPaleta[f67 >> 32]} << 32;
        std::memcpy(destino + x, &c01, sizeof c01);
        std::memcpy(destino + x + 2, &c23, sizeof c23);
        std::memcpy(destino + x + 4, &c45, sizeof c45);
        std::memcpy(destino + x + 6, &c67, sizeof c67);
    }
}

template <bool Exacto, bool Finitas>
AVX2 void PintaFilasAvx2(const double* d, const TEscalaRapida& e, int filaDesde, int filaHasta, TBitmap32& imagen)
{
    alignas(32) std::int32_t nivel[2][N + 8];  // room for the last right neighbours' load
    int esta = 0;
    NivelesDeFilaAvx2<Exacto, Finitas>(d + std::size_t(filaDesde) * N, e, nivel[esta]);
    for (int y = filaDesde; y < filaHasta; ++y) {
        const std::int32_t* abajo = nivel[esta];
        if (y + 1 < N) {
            NivelesDeFilaAvx2<Exacto, Finitas>(d + std::size_t(y + 1) * N, e, nivel[1 - esta]);
            abajo = nivel[1 - esta];
        }
        PintaFilaAvx2<Finitas>(d + std::size_t(y) * N, e, nivel[esta], abajo, imagen.PixelRow(y));
        esta = 1 - esta;
    }
}
#undef AVX2
#endif
#endif

}  // namespace

constinit const std::array<TColor32, ColoresEscalaMapa> EscalaMapa = Escala();

int IndiceColorMapa(double d, double maximo)
{
    if (!(d <= kMayorFinito)) return -1;  // infinite or NaN
    if (!(maximo > 0) || !(d > 0)) return 0;
    const double t = d * (ColoresEscalaMapa / maximo);
    return t >= ColoresEscalaMapa - 1 ? ColoresEscalaMapa - 1 : static_cast<int>(t);
}

double NivelMapa(double d, double paso) { return std::floor(d / paso); }

double PasoDeTexto(std::string_view textoRadio)
{
    const std::optional<double> v = LeeNumeroEscrito(textoRadio);
    if (v && *v > 0 && *v <= kMayorFinito) return *v;
    return 1;
}

void PintaFilasMapa(const double* d, TRangoMapa rango, double paso, int filaDesde, int filaHasta, TBitmap32& imagen,
                    TViaVectorial via)
{
    filaDesde = std::max(filaDesde, 0);
    filaHasta = std::min(filaHasta, N);
    if (filaDesde >= filaHasta) return;
#ifdef __SSE2__
    const double inverso = 1 / paso;
    if (rango.maximo / paso < kNivelesEnteros && inverso <= kMayorFinito) {
        const TEscalaRapida e{rango.maximo, rango.maximo > 0 ? ColoresEscalaMapa / rango.maximo : 0, paso, inverso};
        int exponente = 0;
        const bool exacto = std::frexp(paso, &exponente) == 0.5;  // a power of two: d * (1/paso) = d / paso
        auto pinta = exacto ? (rango.todasFinitas ? PintaFilasRapido<true, true> : PintaFilasRapido<true, false>)
                            : (rango.todasFinitas ? PintaFilasRapido<false, true> : PintaFilasRapido<false, false>);
#ifdef ZELVANO_PINTURA_AVX2
        if (via != TViaVectorial::Sse2 && Avx2Disponible())
            pinta = exacto ? (rango.todasFinitas ? PintaFilasAvx2<true, true> : PintaFilasAvx2<true, false>)
                           : (rango.todasFinitas ? PintaFilasAvx2<false, true> : PintaFilasAvx2<false, false>);
#endif
        pinta(d, e, filaDesde, filaHasta, imagen);
        return;
    }
#endif
    PintaFilasMapaGeneral(d, rango.maximo, paso, filaDesde, filaHasta, imagen);
}
