#include "session/distance_map.h"

#include <algorithm>
#include <limits>
#include <memory>

#ifdef __SSE2__
#include <emmintrin.h>
#endif
#if defined(__x86_64__) && defined(__GNUC__)
#include <immintrin.h>
#define ZELVANO_AVX2 1
#endif

#include "session/catalogue.h"

TPeticionMapa PreparaPeticionMapa(TMetrica m, const TMarco& marco, TPoint centro)
{
    TPeticionMapa r;
    r.metrica = m;
    r.centro = centro;
    r.contexto = ContextoDeMetrica(m);
    r.contexto.marco = marco;
    CatalogoMetricas[m].preparaMapa(r);
    return r;
}

namespace {

// The range the plain way: each finite value (or -inf, which is no larger
// than the largest double either and never the maximum) against the maximum
// so far, from 0.
TRangoMapa RangoUnoAUno(const double* d, int n, TRangoMapa r)
{
    for (int i = 0; i < n; ++i) {
        if (d[i] <= std::numeric_limits<double>::max())
            r.maximo = std::max(r.maximo, d[i]);
        else
            r.todasFinitas = false;
    }
    return r;
}

#ifdef ZELVANO_AVX2
// RangoMapa's loop four values an instruction: the same maxima and
// comparisons, lane by lane, each lane from +0.
__attribute__((target("avx2"))) TRangoMapa RangoAvx2(const double* d, int n)
{
    TRangoMapa r;
    int i = 0;
    __m256d m0 = _mm256_setzero_pd(), m1 = m0, nan = m0;
    for (; i + 32 <= n; i += 32) {
        const __m256d a = _mm256_loadu_pd(d + i), b = _mm256_loadu_pd(d + i + 4), c = _mm256_loadu_pd(d + i + 8),
                      e = _mm256_loadu_pd(d + i + 12), f = _mm256_loadu_pd(d + i + 16), g = _mm256_loadu_pd(d + i + 20),
                      h = _mm256_loadu_pd(d + i + 24), k = _mm256_loadu_pd(d + i + 28);
        m0 = _mm256_max_pd(_mm256_max_pd(_mm256_max_pd(a, b), _mm256_max_pd(c, e)), m0);
        m1 = _mm256_max_pd(_mm256_max_pd(_mm256_max_pd(f, g), _mm256_max_pd(h, k)), m1);
        nan = _mm256_or_pd(nan, _mm256_or_pd(_mm256_or_pd(_mm256_cmp_pd(a, b, _CMP_UNORD_Q), _mm256_cmp_pd(c, e, _CMP_UNORD_Q)),
                                             _mm256_or_pd(_mm256_cmp_pd(f, g, _CMP_UNORD_Q), _mm256_cmp_pd(h, k, _CMP_UNORD_Q))));
    }
    const __m256d m = _mm256_max_pd(m0, m1);
    const __m256d mayorFinito = _mm256_set1_pd(std::numeric_limits<double>::max());
    if (_mm256_movemask_pd(_mm256_or_pd(nan, _mm256_cmp_pd(m, mayorFinito, _CMP_GT_OS))) != 0)
        return RangoUnoAUno(d, n, r);
    alignas(32) double cuatro[4];
    _mm256_store_pd(cuatro, m);
    r.maximo = std::max(std::max(cuatro[0], cuatro[1]), std::max(cuatro[2], cuatro[3]));
    return RangoUnoAUno(d + i, n - i, r);
}
#endif

}  // namespace

bool Avx2Disponible()
{
#ifdef ZELVANO_AVX2
    return __builtin_cpu_supports("avx2");
#else
    return false;
#endif
}

TRangoMapa RangoMapa(const double* d, int n, TViaVectorial via)
{
#ifdef ZELVANO_AVX2
    if (via != TViaVectorial::Sse2 && Avx2Disponible()) return RangoAvx2(d, n);
#endif
    (void)via;
    TRangoMapa r;
    int i = 0;
#ifdef __SSE2__
    // Two running maxima of two lanes each, each fed the maximum of four
    // vectors at a time, so that no max waits long for the one before; and
    // whether any value is a NaN, one comparison for two vectors. If one is,
    // or the maximum is +inf, the values are taken again one by one; if not,
    // max(x, m), which keeps m on ties (+0 against -0), is the plain loop's
    // maximum (-inf, which it counts as finite, is never the maximum here
    // either). Each vector costs a load, a max and half a comparison: the
    // fewest that see every value.
    __m128d m0 = _mm_setzero_pd(), m1 = m0, nan = m0;
    for (; i + 16 <= n; i += 16) {
        const __m128d a = _mm_loadu_pd(d + i), b = _mm_loadu_pd(d + i + 2), c = _mm_loadu_pd(d + i + 4),
                      e = _mm_loadu_pd(d + i + 6), f = _mm_loadu_pd(d + i + 8), g = _mm_loadu_pd(d + i + 10),
                      h = _mm_loadu_pd(d + i + 12), k = _mm_loadu_pd(d + i + 14);
        m0 = _mm_max_pd(_mm_max_pd(_mm_max_pd(a, b), _mm_max_pd(c, e)), m0);
        m1 = _mm_max_pd(_mm_max_pd(_mm_max_pd(f, g), _mm_max_pd(h, k)), m1);
        nan = _mm_or_pd(nan, _mm_or_pd(_mm_or_pd(_mm_cmpunord_pd(a, b), _mm_cmpunord_pd(c, e)),
                                       _mm_or_pd(_mm_cmpunord_pd(f, g), _mm_cmpunord_pd(h, k))));
    }
    const __m128d m = _mm_max_pd(m0, m1);
    if (_mm_movemask_pd(_mm_or_pd(nan, _mm_cmpgt_pd(m, _mm_set1_pd(std::numeric_limits<double>::max())))) != 0)
        return RangoUnoAUno(d, n, r);
    alignas(16) double dos[2];
    _mm_store_pd(dos, m);
    r.maximo = std::max(dos[0], dos[1]);
#endif
    return RangoUnoAUno(d + i, n - i, r);
}

TRangoMapa Une(TRangoMapa a, TRangoMapa b) { return {std::max(a.maximo, b.maximo), a.todasFinitas && b.todasFinitas}; }

TRangoMapa FilasDeDistancias(const TPeticionMapa& r, int filaDesde, int filaHasta, double* salida)
{
    // Each row's range is taken while the row is still in the cache.
    const TFilaMapa fila = CatalogoMetricas[r.metrica].filaMapa;
    TRangoMapa rango;
    for (int y = std::max(filaDesde, 0); y < std::min(filaHasta, 512); ++y) {
        double* f = salida + std::size_t(y) * 512;
        fila(r, y, f);
        rango = Une(rango, RangoMapa(f, 512));
    }
    return rango;
}
