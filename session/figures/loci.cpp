#include "session/figures/loci.h"

#include <cmath>
#include <algorithm>
#include <cstring>
#include <emmintrin.h>
#include <limits>
#include <memory>
#include <vector>

#include "metrics/descriptor.h"
#include "plane/span_writer.h"
#include "session/figure_rows.h"

namespace {

constexpr long double kTolerancia = 1e-6L;

// The distances from one pixel to the whole surface, kept for the next call
// with the same metric, frame, distance and pixel: the press point of a drag.
struct TDistanciasGuardadas {
    const TDescriptorMetrica* metrica = nullptr;
    TDistanciaPixel distancia = nullptr;
    TMarco marco{};
    TPoint punto{-1, -1};
    std::vector<double> d;
};

const double* DistanciasDesde(const TContexto& contexto, const TDescriptorMetrica& metrica, TPoint p)
{
    thread_local TDistanciasGuardadas g;
    if (g.metrica != &metrica || g.distancia != contexto.distanciaPixel || !(g.marco == contexto.marco) ||
        !(g.punto == p) || g.d.empty()) {
        g.d.resize(512 * 512);
        const TFilasDesde filas(contexto, metrica, p);
        for (int y = 0; y < 512; ++y) filas.Fila(y, g.d.data() + 512 * y);
        g.metrica = &metrica;
        g.distancia = contexto.distanciaPixel;
        g.marco = contexto.marco;
        g.punto = p;
    }
    return g.d.data();
}

}  // namespace

TColor32 Tinte(TColor32 color)
{
    TColor32 t = 0xFF000000u;
    for (int desplazamiento = 0; desplazamiento < 24; desplazamiento += 8) {
        const unsigned c = (color >> desplazamiento) & 0xFFu;
        t |= ((c + 3 * 255 + 2) / 4) << desplazamiento;
    }
    return t;
}

TClase ClaseDeLugar(TLugar lugar, double a, double b, double k)
{
    if (!std::isfinite(a) || !std::isfinite(b)) return ClaseNinguna;
    const long double la = a, lb = b, lk = k;
    long double f = 0;
    switch (lugar) {
    case TLugar::Mediatriz: f = la - lb; break;
    case TLugar::Elipse: f = la + lb - lk; break;
    case TLugar::Hiperbola: f = fabsl(la - lb) - lk; break;
    }
    if (fabsl(f) < kTolerancia) return ClaseCero;
    return f < 0 ? TClase{-1} : TClase{1};
}

namespace {

// The filter. Let F be the exact real value of f(x) from the doubles a, b
// and k, and S = |a| + |b| + |k|. The double s = (a + b) - k (or a - b, or
// |a - b| - k) takes at most two roundings of half an ulp, so
// |s - F| <= 2^-52 S; the extended f takes two roundings of 2^-64 relative,
// so |f - F| <= 2^-63 S. The margin m = 2^-50 S is more than twice both
// together, which leaves room for the roundings of m itself and of the
// constant 1e-6 as a double (within 2^-72 of the real one; as an extended
// constant, within 2^-84) wherever F is near 1e-6, that is S >= 1e-6. So:
//   s > 1e-6 + m       gives f > 1e-6:   class +1;
//   s < -(1e-6 + m)    gives f < -1e-6:  class -1;
//   |s| < 1e-6 - m     gives |f| < 1e-6: class 0;
// and between those bounds the extended rule decides. For the distances of
// the surface m is about 1e-13: the filter leaves only the pixels a hair
// from the tolerance to the extended rule. A distance that is not finite
// (or NaN) makes m infinite (or NaN), so that all three comparisons fail:
// such a pixel is undecided too, and the extended rule makes it Ninguna.
// The classes of two pixels from the filter's comparisons, as bits of
// _mm_movemask_pd (bit i of each is pixel i's): +1 above the bound, -1
// below minus the bound, 0 elsewhere (well inside the tolerance, or
// undecided: the caller then asks the extended rule).
struct TTablaPares {
    std::uint32_t par[16];
    constexpr TTablaPares() : par{}
    {
        for (unsigned i = 0; i < 16; ++i) {
            std::uint32_t v = 0;
            for (unsigned lado = 0; lado < 2; ++lado) {
                const bool mayor = (i >> lado) & 1, menor = (i >> (2 + lado)) & 1;
                const TClase c = static_cast<TClase>(mayor - menor);
                v |= static_cast<std::uint32_t>(static_cast<std::uint16_t>(c)) << (16 * lado);
            }
            par[i] = v;
        }
    }
};
constexpr TTablaPares kPares;

template <TLugar L>
void ClasesFiltradas(const double* a, const double* b, double k, TClase* fila)
{
    // Two pixels at a time (SSE2, which every x86-64 has): only comparisons
    // of doubles decide here, so lanes give what the scalar filter would.
    const __m128d valorAbsoluto = _mm_castsi128_pd(_mm_set1_epi64x(0x7FFFFFFFFFFFFFFF));
    const __m128d umbral = _mm_set1_pd(1e-6), margen = _mm_set1_pd(0x1p-50);
    const __m128d vk = _mm_set1_pd(k), absK = _mm_set1_pd(std::fabs(k));
    for (int x = 0; x < 512; x += 2) {
        const __m128d va = _mm_loadu_pd(a + x), vb = _mm_loadu_pd(b + x);
        const __m128d fa = _mm_and_pd(va, valorAbsoluto), fb = _mm_and_pd(vb, valorAbsoluto);
        __m128d s;
        if constexpr (L == TLugar::Mediatriz) s = _mm_sub_pd(va, vb);
        else if constexpr (L == TLugar::Elipse) s = _mm_sub_pd(_mm_add_pd(va, vb), vk);
        else s = _mm_sub_pd(_mm_and_pd(_mm_sub_pd(va, vb), valorAbsoluto), vk);
        const __m128d holgura = _mm_mul_pd(margen, _mm_add_pd(_mm_add_pd(fa, fb), absK));
        const __m128d cota = _mm_add_pd(umbral, holgura);
        const __m128d menosCota = _mm_sub_pd(_mm_setzero_pd(), cota);
        const __m128d dentro = _mm_sub_pd(umbral, holgura);
        const int mayores = _mm_movemask_pd(_mm_cmpgt_pd(s, cota)), menores = _mm_movemask_pd(_mm_cmplt_pd(s, menosCota));
        const int ceros = _mm_movemask_pd(_mm_cmplt_pd(_mm_and_pd(s, valorAbsoluto), dentro));
        std::memcpy(fila + x, &kPares.par[mayores | (menores << 2)], sizeof(std::uint32_t));
        // The few pixels a hair from the tolerance, and those without both
        // distances, go to the extended rule.
        if (const int dudosos = 3 & ~(mayores | menores | ceros)) {
            if (dudosos & 1) fila[x] = ClaseDeLugar(L, a[x], b[x], k);
            if (dudosos & 2) fila[x + 1] = ClaseDeLugar(L, a[x + 1], b[x + 1], k);
        }
    }
}

}  // namespace

void ClasesDeLugar(TLugar lugar, const double* a, const double* b, double k, TClase* fila)
{
    switch (lugar) {
    case TLugar::Mediatriz: ClasesFiltradas<TLugar::Mediatriz>(a, b, k, fila); break;
    case TLugar::Elipse: ClasesFiltradas<TLugar::Elipse>(a, b, k, fila); break;
    case TLugar::Hiperbola: ClasesFiltradas<TLugar::Hiperbola>(a, b, k, fila); break;
    }
}

void PintaFilaDeClases(const TContexto& contexto, std::int32_t y, const TClase* fila, const TClase* abajo)
{
    // What each pixel becomes, 0 nothing, 1 the figure, 2 the tint, eight
    // pixels at a time (SSE2). The last column has no right neighbour and
    // the last row no lower one: each is compared with itself (fila[512]
    // repeats fila[511], PintaClases sees to it).
    alignas(16) std::uint8_t codigo[512];
    const TClase* debajo = abajo ? abajo : fila;
    const __m128i ninguna = _mm_set1_epi16(ClaseNinguna), cero = _mm_setzero_si128(),
                  empate = _mm_set1_epi16(ClaseEmpate), uno = _mm_set1_epi16(1), dos = _mm_set1_epi16(2);
    for (int x = 0; x < 512; x += 16) {
        __m128i mitades[2];
        for (int m = 0; m < 2; ++m) {
            const int i = x + 8 * m;
            const __m128i c = _mm_loadu_si128(reinterpret_cast<const __m128i*>(fila + i));
            const __m128i d = _mm_loadu_si128(reinterpret_cast<const __m128i*>(fila + i + 1));
            const __m128i e = _mm_loadu_si128(reinterpret_cast<const __m128i*>(debajo + i));
            const __m128i noValida = _mm_cmpeq_epi16(c, ninguna);
            const __m128i distintaD = _mm_andnot_si128(_mm_or_si128(_mm_cmpeq_epi16(d, ninguna), _mm_cmpeq_epi16(d, c)),
                                                       _mm_set1_epi16(-1));
            const __m128i distintaE = _mm_andnot_si128(_mm_or_si128(_mm_cmpeq_epi16(e, ninguna), _mm_cmpeq_epi16(e, c)),
                                                       _mm_set1_epi16(-1));
            const __m128i borde = _mm_andnot_si128(noValida, _mm_or_si128(distintaD, distintaE));
            const __m128i area = _mm_andnot_si128(_mm_or_si128(noValida, borde),
                                                  _mm_or_si128(_mm_cmpeq_epi16(c, cero), _mm_cmpeq_epi16(c, empate)));
            mitades[m] = _mm_or_si128(_mm_and_si128(borde, uno), _mm_and_si128(area, dos));
        }
        _mm_store_si128(reinterpret_cast<__m128i*>(codigo + x), _mm_packus_epi16(mitades[0], mitades[1]));
    }
    // Runs of one colour, written whole; sixteen pixels of nothing at a
    // time are skipped at once.
    const TEscritorTramos figura(contexto);
    const TEscritorTramos tinte(contexto.Superficie(), Tinte(contexto.ColorFigura));
    for (int x = 0; x < 512;) {
        if ((x & 15) == 0 &&
            _mm_movemask_epi8(_mm_cmpeq_epi8(_mm_load_si128(reinterpret_cast<const __m128i*>(codigo + x)), cero)) == 0xFFFF) {
            x += 16;
            continue;
        }
        const std::uint8_t este = codigo[x];
        // The run's end: byte by byte up to a block of sixteen, then a
        // block at a time.
        int fin = x + 1;
        while (fin < 512 && (fin & 15) != 0 && codigo[fin] == este) ++fin;
        while (fin < 512 && (fin & 15) == 0) {
            const int iguales = _mm_movemask_epi8(_mm_cmpeq_epi8(
                _mm_load_si128(reinterpret_cast<const __m128i*>(codigo + fin)), _mm_set1_epi8(static_cast<char>(este))));
            if (iguales != 0xFFFF) {
                fin += __builtin_ctz(~iguales & 0xFFFF);
                break;
            }
            fin += 16;
        }
        if (este == 1) figura.Tramo(y, x, fin);
        if (este == 2) tinte.Tramo(y, x, fin);
        x = fin;
    }
}

void DibujaLugar(const TContexto& contexto, const TDescriptorMetrica& metrica, TLugar lugar, TPoint p, TPoint q,
                 double k)
{
    const double* desdeP = DistanciasDesde(contexto, metrica, p);
    const TFilasDesde desdeQ(contexto, metrica, q);
    double b[512];
    PintaClases(contexto, [&](std::int32_t y, TClase* fila) {
        desdeQ.Fila(y, b);
        ClasesDeLugar(lugar, desdeP + 512 * y, b, k, fila);
    });
}

void DibujaLugarPlano(const TContexto& contexto, TLugar lugar, TPoint p, TPoint q, double k)
{
    PintaClases(contexto, [&](std::int32_t y, TClase* fila) {
        for (std::int32_t x = 0; x < 512; ++x)
            fila[x] = ClaseDeLugar(lugar, contexto.DistanciaPixelActual(p, {x, y}), contexto.DistanciaPixelActual(q, {x, y}), k);
    });
}

TClase ClaseDeVoronoi(double menor, double segunda, int sitio)
{
    if (!(menor <= std::numeric_limits<double>::max())) return ClaseNinguna;
    const long double diferencia = static_cast<long double>(segunda) - static_cast<long double>(menor);
    return diferencia < kTolerancia ? ClaseEmpate : ClaseDeSitio(sitio);
}

namespace {

// The least and second least distance over some sites, and the least's site.
// A distance that is not finite (or NaN) never counts: it is above them all.
// With them, for a drag: each pixel's class over these sites alone, and a
// bound above which a further site's distance changes nothing: for d > limite,
// d - menor exceeds 1e-6 in extended precision, so menor and its site stay
// the least, and the second least is min(segunda, d), which is within 1e-6
// of menor exactly when segunda is: the class stays clase. A pixel already
// tied keeps its tie for any d >= menor (menor stays, the second least can
// only come nearer): there limite is the double just below menor.
struct TMenores {
    std::vector<double> menor, segunda, limite;
    std::vector<std::int8_t> sitio;
    std::vector<TClase> clase;
    void Vacia()
    {
        menor.assign(512 * 512, std::numeric_limits<double>::infinity());
        segunda.assign(512 * 512, std::numeric_limits<double>::infinity());
        sitio.assign(512 * 512, -1);
        limite.assign(512 * 512, std::numeric_limits<double>::infinity());
        clase.assign(512 * 512, ClaseNinguna);
    }
    void Deriva()
    {
        for (std::size_t i = 0; i < menor.size(); ++i) {
            clase[i] = ClaseDeVoronoi(menor[i], segunda[i], sitio[i]);
            // (menor + 1e-6) with a margin of 2^-49 of it, rounded up: far
            // more than the roundings of this sum and of d - menor.
            const double m = menor[i];
            if (!(m <= std::numeric_limits<double>::max()))
                limite[i] = std::numeric_limits<double>::infinity();
            else if (clase[i] == ClaseEmpate)
                limite[i] = std::nextafter(m, -std::numeric_limits<double>::infinity());
            else
                limite[i] = std::nextafter((m + 1e-6) * (1 + 0x1p-49), std::numeric_limits<double>::infinity());
        }
    }
};

inline void Suma(double d, int s, double& menor, double& segunda, std::int8_t& sitio)
{
    if (d < menor) {
        segunda = menor;
        menor = d;
        sitio = static_cast<std::int8_t>(s);
    } else if (d < segunda) {
        segunda = d;
    }
}

// The sites but the last, summed, kept for the next call with the same
// metric, frame and distance: each call adds what its list has beyond the
// kept one, or starts again when the kept list is not a prefix of it.
struct TVoronoiGuardado {
    const TDescriptorMetrica* metrica = nullptr;
    TDistanciaPixel distancia = nullptr;
    TMarco marco{};
    std::vector<TPoint> sitios;
    TMenores menores;
};

const TMenores& MenoresDe(const TContexto& contexto, const TDescriptorMetrica& metrica, std::span<const TPoint> fijos)
{
    thread_local TVoronoiGuardado g;
    const bool mismo = g.metrica == &metrica && g.distancia == contexto.distanciaPixel && g.marco == contexto.marco &&
                       g.sitios.size() <= fijos.size() && std::equal(g.sitios.begin(), g.sitios.end(), fijos.begin());
    if (!mismo || g.menores.menor.empty()) {
        g.metrica = &metrica;
        g.distancia = contexto.distanciaPixel;
        g.marco = contexto.marco;
        g.sitios.clear();
        g.menores.Vacia();
    }
    const bool anadidos = g.sitios.size() < fijos.size();
    double fila[512];
    for (std::size_t s = g.sitios.size(); s < fijos.size(); ++s) {
        const TFilasDesde filas(contexto, metrica, fijos[s]);
        for (int y = 0; y < 512; ++y) {
            filas.Fila(y, fila);
            const std::size_t base = 512 * static_cast<std::size_t>(y);
            for (int x = 0; x < 512; ++x)
                Suma(fila[x], static_cast<int>(s), g.menores.menor[base + x], g.menores.segunda[base + x],
                     g.menores.sitio[base + x]);
        }
        g.sitios.push_back(fijos[s]);
    }
    if (anadidos) g.menores.Deriva();
    return g.menores;
}

}  // namespace

void DibujaVoronoi(const TContexto& contexto, const TDescriptorMetrica& metrica, std::span<const TPoint> sitios)
{
    if (sitios.empty()) return;
    const TMenores& fijos = MenoresDe(contexto, metrica, sitios.first(sitios.size() - 1));
    const TFilasDesde ultimo(contexto, metrica, sitios.back());
    const int indice = static_cast<int>(sitios.size()) - 1;
    double d[512];
    PintaClases(contexto, [&](std::int32_t y, TClase* fila) {
        ultimo.Fila(y, d);
        const std::size_t base = 512 * static_cast<std::size_t>(y);
        const double* menores = fijos.menor.data() + base;
        const double* segundas = fijos.segunda.data() + base;
        const std::int8_t* sitios = fijos.sitio.data() + base;
        // Suma and ClaseDeVoronoi two pixels at a time (SSE2), the tie
        // decided in double where a margin proves it, as for the loci: the
        // double difference and the extended one are both within
        // 2^-52 (menor + segunda) of the real one, and 2^-50 (menor + segunda)
        // is twice that and more.
        const __m128d mayor = _mm_set1_pd(std::numeric_limits<double>::max());
        const __m128d umbral = _mm_set1_pd(1e-6), margen = _mm_set1_pd(0x1p-50);
        const double* limites = fijos.limite.data() + base;
        const TClase* clases = fijos.clase.data() + base;
        for (int x = 0; x < 512; x += 2) {
            const __m128d dx = _mm_loadu_pd(d + x);
            // Most pixels: the moved site is too far to change them.
            if (_mm_movemask_pd(_mm_cmpgt_pd(dx, _mm_loadu_pd(limites + x))) == 3) {
                std::memcpy(fila + x, clases + x, 2 * sizeof(TClase));
                continue;
            }
            const __m128d m0 = _mm_loadu_pd(menores + x);
            const __m128d antes = _mm_cmplt_pd(dx, m0);
            // Next most: the moved site is the least by far in both (so its
            // distance is finite, and the old least is the second).
            if (_mm_movemask_pd(antes) == 3) {
                const __m128d diferencia = _mm_sub_pd(m0, dx);
                const __m128d holgura = _mm_mul_pd(margen, _mm_add_pd(dx, m0));
                if (_mm_movemask_pd(_mm_or_pd(_mm_cmpgt_pd(m0, mayor),
                                              _mm_cmpgt_pd(diferencia, _mm_add_pd(umbral, holgura)))) == 3) {
                    fila[x] = fila[x + 1] = ClaseDeSitio(indice);
                    continue;
                }
            }
            const __m128d s0 = _mm_loadu_pd(segundas + x);
            const __m128d entre = _mm_andnot_pd(antes, _mm_cmplt_pd(dx, s0));
            const __m128d menor = _mm_or_pd(_mm_and_pd(antes, dx), _mm_andnot_pd(antes, m0));
            const __m128d segunda = _mm_or_pd(_mm_and_pd(antes, m0),
                                              _mm_andnot_pd(antes, _mm_or_pd(_mm_and_pd(entre, dx), _mm_andnot_pd(entre, s0))));
            const __m128d diferencia = _mm_sub_pd(segunda, menor);
            const __m128d holgura = _mm_mul_pd(margen, _mm_add_pd(menor, segunda));
            const int bitsAntes = _mm_movemask_pd(antes);
            const int finitas = _mm_movemask_pd(_mm_cmple_pd(menor, mayor));
            const int lejos = _mm_movemask_pd(_mm_or_pd(_mm_cmpgt_pd(segunda, mayor),
                                                        _mm_cmpgt_pd(diferencia, _mm_add_pd(umbral, holgura))));
            const int empates = _mm_movemask_pd(_mm_cmplt_pd(diferencia, _mm_sub_pd(umbral, holgura)));
            // Each lane's class without a branch (selections), then the few
            // a hair from the tolerance by the extended rule.
            for (int lado = 0; lado < 2; ++lado) {
                const int bit = 1 << lado;
                const TClase deSitio = ClaseDeSitio((bitsAntes & bit) ? indice : sitios[x + lado]);
                const TClase c = (lejos & bit) ? deSitio : ClaseEmpate;
                fila[x + lado] = (finitas & bit) ? c : ClaseNinguna;
            }
            if (const int dudosos = finitas & ~(lejos | empates)) {
                double m[2], sg[2];
                _mm_storeu_pd(m, menor);
                _mm_storeu_pd(sg, segunda);
                for (int lado = 0; lado < 2; ++lado)
                    if (dudosos & (1 << lado))
                        fila[x + lado] = ClaseDeVoronoi(m[lado], sg[lado], (bitsAntes >> lado & 1) ? indice : sitios[x + lado]);
            }
        }
    });
}

void DibujoDeVoronoi(const TContexto& contexto, const TDescriptorMetrica& metrica, const TTrazo& t)
{
    DibujaVoronoi(contexto, metrica, t.sitios);
}

void DibujaVoronoiPlano(const TContexto& contexto, std::span<const TPoint> sitios)
{
    PintaClases(contexto, [&](std::int32_t y, TClase* fila) {
        for (std::int32_t x = 0; x < 512; ++x) {
            // The least distance, its site, and whether another is within the tolerance.
            double menor = std::numeric_limits<double>::infinity();
            int sitio = -1;
            for (std::size_t s = 0; s < sitios.size(); ++s) {
                const double d = contexto.DistanciaPixelActual(sitios[s], {x, y});
                if (d < menor) {
                    menor = d;
                    sitio = static_cast<int>(s);
                }
            }
            TClase c = ClaseNinguna;
            if (menor <= std::numeric_limits<double>::max()) {
                c = ClaseDeSitio(sitio);
                for (std::size_t s = 0; s < sitios.size(); ++s) {
                    const double d = contexto.DistanciaPixelActual(sitios[s], {x, y});
                    if (static_cast<int>(s) != sitio && d <= std::numeric_limits<double>::max() &&
                        static_cast<long double>(d) - static_cast<long double>(menor) < kTolerancia)
                        c = ClaseEmpate;
                }
            }
            fila[x] = c;
        }
    });
}
