#include "session/distance_map.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <limits>
#include <memory>

#ifdef __SSE2__
#include <emmintrin.h>
#endif

#include "session/catalogue.h"
#include "session/extended_sum.h"

namespace {

constexpr int N = 512;  // pixels per row and per column

// A table of rows x columns values, on the heap (several are megabytes).
template <class T, int Filas, int Columnas>
struct TTabla {
    std::unique_ptr<T[]> v{new T[std::size_t{Filas} * Columnas]};
    T* operator[](int fila) { return v.get() + std::size_t(fila) * Columnas; }
    const T* operator[](int fila) const { return v.get() + std::size_t(fila) * Columnas; }
};

// [|dY|][|dX|] for every offset of two surface pixels.
using TTablaDesfases = TTabla<double, N, N>;

inline int Abs(int v) { return v < 0 ? -v : v; }

// The metric's pixel distance in its own frame, the default one for every
// metric that has tables: what each table holds, built once from constants.
inline double Rutina(TMetrica m, TPoint p, TPoint q)
{
    return CatalogoMetricas[m].distanciaPixel(MarcoPorDefecto, p, q);
}

// Fills t[|dY|][|dX|] with routine(origen, origen + (dX, dY)) for dX, dY in
// 0..511: the routine's values for a metric whose pixel distance depends only
// on the offset (and, for those placed with care, on the sides they lie on).
void LlenaDesfases(TTablaDesfases& t, TMetrica m, TPoint origen)
{
    for (int dy = 0; dy < N; ++dy)
        for (int dx = 0; dx < N; ++dx) t[dy][dx] = Rutina(m, origen, {origen.X + dx, origen.Y + dy});
}

// --- Tables, each built once, on the thread that prepares the first request
// that needs it, from the routines in the default frame (constants only), and
// read only after that. Each says why its metric's routine depends on no more
// than its index; the tests compare the rows with the routine pixel by pixel. ---

// hypotl(|dX|, |dY|) in extended for offsets up to 512 both ways: every
// hypotenuse the post office, radial and door routines take, column first;
// and each split in two doubles (0 or at least 1, they can be) for the sums
// in double of SumasRedondeadasPor.
struct THipotenusas {
    TTabla<long double, N + 1, N + 1> h;
    TTabla<double, N + 1, N + 1> altos, bajos;
    bool simetrica = true;  // hypotl(a, b) == hypotl(b, a) for all of them
};
const THipotenusas& Hipotenusas()
{
    static const auto t = [] {
        THipotenusas v;
        for (int dy = 0; dy <= N; ++dy)
            for (int dx = 0; dx <= N; ++dx) {
                v.h[dy][dx] = hypotl(static_cast<long double>(dx), static_cast<long double>(dy));
                const TExtendidoPartido p = ParteExtendido(v.h[dy][dx]);
                v.altos[dy][dx] = p.alto;
                v.bajos[dy][dx] = p.bajo;
            }
        for (int dy = 0; dy <= N; ++dy)
            for (int dx = 0; dx < dy; ++dx) v.simetrica = v.simetrica && v.h[dy][dx] == v.h[dx][dy];
        return v;
    }();
    return t;
}

// Euclidean: hypotl of the 64-bit differences, times 10/512 in extended.
// hypotl takes absolute values, so the sign of either offset changes nothing.
const TTablaDesfases& TablaEuclidea()
{
    static const auto t = [] {
        TTablaDesfases e;
        LlenaDesfases(e, mEuclidea, {0, 0});
        return e;
    }();
    return t;
}

// Taxi: the integer |dX| + |dY| (0..1022) times the pixel width; chess: a
// function of the integer max(|dX|, |dY|).
const double* TablaTaxi()
{
    static const auto t = [] {
        std::unique_ptr<double[]> v(new double[2 * N]);
        for (int n = 0; n < 2 * N; ++n) v[n] = Rutina(mTaxi, {0, 0}, {n, 0});
        return v;
    }();
    return t.get();
}

const double* TablaAjedrez()
{
    static const auto t = [] {
        std::unique_ptr<double[]> v(new double[N]);
        for (int m = 0; m < N; ++m) v[m] = Rutina(mAjedrez, {0, 0}, {m, 0});
        return v;
    }();
    return t.get();
}

// Elevator: n pixel steps (up to 512 + 511 + 512) as a double times the pixel
// width, the way both branches of the routine end; taken from its
// same-column branch.
const double* TablaAscensor()
{
    static const auto t = [] {
        std::unique_ptr<double[]> v(new double[4 * N]);
        for (int n = 0; n < 4 * N; ++n) v[n] = Rutina(mAscensor, {0, 0}, {0, n});
        return v;
    }();
    return t.get();
}

// Torus: [wY + 256][wX + 256] for the wrapped offsets -256..255, the only
// thing the routine looks at (q - p, each coordinate wrapped once); from
// (256, 256) no offset wraps. Kept signed: no symmetry is assumed.
const TTablaDesfases& TablaToro()
{
    static const auto t = [] {
        TTablaDesfases v;
        for (int wy = -256; wy < 256; ++wy)
            for (int wx = -256; wx < 256; ++wx) v[wy + 256][wx + 256] = Rutina(mToro, {256, 256}, {256 + wx, 256 + wy});
        return v;
    }();
    return t;
}

// Door, both pixels on one side of the wall: the routine takes the tabulated
// or computed hypotl of |dX|, |dY| times 10/512, whatever the side and the
// position. Built from the door column rightwards.
const TTablaDesfases& TablaPuertaMismoLado()
{
    static const auto t = [] {
        TTablaDesfases v;
        LlenaDesfases(v, mPuerta, {MarcoPorDefecto.ColumnaOrigen, 0});
        return v;
    }();
    return t;
}

// Radial, along a line through the origin pixel (cross product 0): hypotl of
// the differences, stored to double, times 10/512; built from the origin
// pixel out, where every offset is on such a line.
const TTablaDesfases& TablaRadialRecta()
{
    static const auto t = [] {
        TTablaDesfases v;
        LlenaDesfases(v, mRadial, {MarcoPorDefecto.ColumnaOrigen, MarcoPorDefecto.FilaOrigen});
        return v;
    }();
    return t;
}

// Lost strip: on one side, HipotenusaPorAnchoPixel(dX, dY); across the
// strip, of |dX| + 102.4 and dY; both even in each leg (a square root of
// squares, or hypotl). Built from the strip's column rightwards, and across
// it from the last column left of it (|dX| >= 1 there, column 0 unused).
struct TTablasTira {
    TTablaDesfases mismoLado, cruzando;
};
const TTablasTira& TablasTira()
{
    static const auto t = [] {
        TTablasTira v;
        LlenaDesfases(v.mismoLado, mTiraPerdida, {MarcoPorDefecto.ColumnaOrigen, 0});
        LlenaDesfases(v.cruzando, mTiraPerdida, {MarcoPorDefecto.ColumnaOrigen - 1, 0});
        return v;
    }();
    return t;
}

// Plateau: hypotl of the world differences ((dX * 10/512, dY * 10/512),
// exact in double), plus 2 in extended when exactly one pixel is in the
// square; so a function of |dX|, |dY| and whether the levels differ. Both on
// one level: far outside the square, off the surface. One on each: from a
// pixel inside on the square's right edge (|dX| >= 1) or bottom edge
// (dX = 0) outwards, the other one outside.
struct TTablasMeseta {
    TTablaDesfases mismoNivel, cambiaNivel;
};
const TTablasMeseta& TablasMeseta()
{
    static const auto t = [] {
        TTablasMeseta v;
        const auto d = [](TPoint p, TPoint q) { return Rutina(mMeseta, p, q); };
        LlenaDesfases(v.mismoNivel, mMeseta, {-600, -600});
        const std::int32_t C = MarcoPorDefecto.ColumnaOrigen, F = MarcoPorDefecto.FilaOrigen;
        for (int dy = 0; dy < N; ++dy) {
            v.cambiaNivel[dy][0] = dy == 0 ? 0 : d({C, F + 51}, {C, F + 51 + dy});
            for (int dx = 1; dx < N; ++dx) v.cambiaNivel[dy][dx] = d({C + 51, F}, {C + 51 + dx, F + dy});
        }
        return v;
    }();
    return t;
}

// --- Rows. ---

// fila[x] = tabla[|x - cx|] for x in desde..hasta-1: the table row read
// backwards left of cx, forwards from it.
inline void Simetrica(const double* tabla, int cx, int desde, int hasta, double* fila)
{
    const int corte = std::clamp(cx, desde, hasta);
    int x = desde;
#ifdef __SSE2__
    for (; x + 2 <= corte; x += 2) {  // two at a time, swapped
        const __m128d v = _mm_loadu_pd(tabla + (cx - x - 1));
        _mm_storeu_pd(fila + x, _mm_shuffle_pd(v, v, 1));
    }
#endif
    for (; x < corte; ++x) fila[x] = tabla[cx - x];
    std::copy(tabla + (corte - cx), tabla + (hasta - cx), fila + corte);
}
inline void FilaSimetrica(const double* tabla, int cx, double* fila) { Simetrica(tabla, cx, 0, N, fila); }

void FilaEuclidea(const TPeticionMapa& r, int y, double* fila)
{
    FilaSimetrica(TablaEuclidea()[Abs(y - r.centro.Y)], r.centro.X, fila);
}

void FilaTaxi(const TPeticionMapa& r, int y, double* fila)
{
    FilaSimetrica(TablaTaxi() + Abs(y - r.centro.Y), r.centro.X, fila);
}

void FilaAjedrez(const TPeticionMapa& r, int y, double* fila)
{
    // Columns within |dY| of the centre's take the row's own value.
    const double* a = TablaAjedrez();
    const int dy = Abs(y - r.centro.Y), cx = r.centro.X;
    const int desde = std::max(cx - dy, 0), hasta = std::min(cx + dy + 1, N);
    for (int x = 0; x < desde; ++x) fila[x] = a[cx - x];
    std::fill(fila + desde, fila + hasta, a[dy]);
    for (int x = hasta; x < N; ++x) fila[x] = a[x - cx];
}

void FilaDiscreta(const TPeticionMapa& r, int y, double* fila)
{
    static const double cero = Rutina(mDiscreta, {0, 0}, {0, 0}), uno = Rutina(mDiscreta, {0, 0}, {1, 0});
    std::fill(fila, fila + N, uno);
    if (y == r.centro.Y) fila[r.centro.X] = cero;
}

void FilaToro(const TPeticionMapa& r, int y, double* fila)
{
    // Offsets wrap into -256..255, so the row is the table row turned round:
    // column x reads entry (x - p.X + 256) mod 512.
    const int dy = y - r.centro.Y;
    const int wy = dy >= 256 ? dy - N : (dy < -256 ? dy + N : dy);
    const double* t = TablaToro()[wy + 256];
    const int inicio = (N + 256 - r.centro.X) % N;  // the entry column 0 reads
    std::copy(t + inicio, t + N, fila);
    std::copy(t, t + inicio, fila + (N - inicio));
}

void FilaAscensor(const TPeticionMapa& r, int y, double* fila)
{
    // Other columns go down or up to the axis, along it and up or down again.
    const double* v = TablaAscensor();
    const int F = r.contexto.marco.FilaOrigen;
    FilaSimetrica(v + Abs(r.centro.Y - F) + Abs(y - F), r.centro.X, fila);
    fila[r.centro.X] = v[Abs(y - r.centro.Y)];  // the centre's column goes straight
}

// Columns desde..hasta-1 of a row from the press pixel's table of ways
// through the origin pixel, row |y - F|: the post office (p != x), the radial
// off the line through the origin and p, and the door across the wall all
// take (double)(hypotl(p - o) + hypotl(x - o)) * 10/512.
inline void PorElOrigen(const TPeticionMapa& r, int y, int desde, int hasta, double* fila)
{
    Simetrica(r.porElOrigen.get() + std::size_t(Abs(y - r.contexto.marco.FilaOrigen)) * r.anchoPorElOrigen, r.contexto.marco.ColumnaOrigen, desde,
              hasta, fila);
}

void FilaCorreos(const TPeticionMapa& r, int y, double* fila)
{
    PorElOrigen(r, y, 0, N, fila);
    if (y == r.centro.Y) fila[r.centro.X] = 0;
}

void FilaRadial(const TPeticionMapa& r, int y, double* fila)
{
    // In and out through the origin pixel, except along the straight line
    // through it and p: there the offsets' cross product a x b is 0 and the
    // way is straight. On a row (b.y fixed) that is one column or none,
    // the whole row when it is the origin's and p is on it too, and
    // everything when p is the origin pixel.
    const int C = r.contexto.marco.ColumnaOrigen;
    const std::int64_t ax = r.centro.X - C, ay = r.centro.Y - r.contexto.marco.FilaOrigen, by = y - r.contexto.marco.FilaOrigen;
    const double* recto = TablaRadialRecta()[Abs(y - r.centro.Y)];
    if (ay == 0 && (ax == 0 || by == 0)) {
        FilaSimetrica(recto, r.centro.X, fila);
        return;
    }
    PorElOrigen(r, y, 0, N, fila);
    if (ay != 0 && (ax * by) % ay == 0) {
        const std::int64_t x = C + ax * by / ay;  // a.y b.x = a.x b.y
        if (x >= 0 && x < N) fila[x] = recto[Abs(static_cast<int>(x) - r.centro.X)];
    }
}

void FilaPuerta(const TPeticionMapa& r, int y, double* fila)
{
    // Straight on the centre's side of the wall, through the door across it.
    const int C = std::clamp(r.contexto.marco.ColumnaOrigen, 0, N);
    const double* recto = TablaPuertaMismoLado()[Abs(y - r.centro.Y)];
    const int cx = r.centro.X;
    if (cx < C) {
        Simetrica(recto, cx, 0, C, fila);
        PorElOrigen(r, y, C, N, fila);
    } else {
        PorElOrigen(r, y, 0, C, fila);
        Simetrica(recto, cx, C, N, fila);
    }
}

void FilaTiraPerdida(const TPeticionMapa& r, int y, double* fila)
{
    // From the table of the centre's side, or of the way across the strip.
    const TTablasTira& t = TablasTira();
    const int dy = Abs(y - r.centro.Y), cx = r.centro.X;
    const int C = std::clamp(r.contexto.marco.ColumnaOrigen, 0, N);
    const double* izquierda = (cx < C ? t.mismoLado : t.cruzando)[dy];
    const double* derecha = (cx < C ? t.cruzando : t.mismoLado)[dy];
    Simetrica(izquierda, cx, 0, C, fila);
    Simetrica(derecha, cx, C, N, fila);
}

// The routine's test of the closed unit square, on one coordinate.
inline bool DentroDeLaMeseta(std::int64_t desfase)
{
    return fabsl(static_cast<double>(desfase) * 0.01953125) <= 1.0L;
}

void FilaMeseta(const TPeticionMapa& r, int y, double* fila)
{
    // The square's columns on its rows are the other level's.
    const TTablasMeseta& t = TablasMeseta();
    const int desde = r.mesetaColumnas[0], hasta = r.mesetaColumnas[1], cx = r.centro.X;
    auto dentro = [](int v, const int* rango) { return v >= rango[0] && v < rango[1]; };
    const bool centroDentro = dentro(cx, r.mesetaColumnas) && dentro(r.centro.Y, r.mesetaFilas);
    const int dy = Abs(y - r.centro.Y);
    const double* fuera = (centroDentro ? t.cambiaNivel : t.mismoNivel)[dy];
    const double* enLaMeseta = (centroDentro ? t.mismoNivel : t.cambiaNivel)[dy];
    const double* medio = dentro(y, r.mesetaFilas) ? enLaMeseta : fuera;
    Simetrica(fuera, cx, 0, desde, fila);
    Simetrica(medio, cx, desde, hasta, fila);
    Simetrica(fuera, cx, hasta, N, fila);
}

void FilaHiperbolica(const TPeticionMapa& r, int y, double* fila)
{
    // No table helps: the metric's own routine, pixel by pixel.
    for (int x = 0; x < N; ++x) fila[x] = r.contexto.DistanciaPixelActual(r.centro, {x, y});
}

void FilaTierraMar(const TPeticionMapa& r, int y, double* fila)
{
    // The metric's world routine, which its pixel routine equals on window
    // pixels (and which, unlike it, reads no frame), on the points of the
    // captured frame. Pixel abscissas are multiples of 5/256, so their
    // differences are exact and the routine takes only their absolute value:
    // each time serves both pixels at that distance from the centre's column.
    const TMarco& marco = r.contexto.marco;
    const TPuntoReal p = marco.PixelAPunto(r.centro);
    const int cx = r.centro.X;
    const int alcance = std::max(cx, N - 1 - cx);
    for (int a = 0; a <= alcance; ++a) {
        const int x = cx + a <= N - 1 ? cx + a : cx - a;
        const double d = r.contexto.DistanciaActual(p, marco.PixelAPunto(x, y));
        if (cx + a <= N - 1) fila[cx + a] = d;
        if (cx - a >= 0) fila[cx - a] = d;
    }
}

using TFila = void (*)(const TPeticionMapa&, int, double*);

TFila FilaDe(TMetrica m)
{
    switch (m) {
    case mCorreos: return FilaCorreos;
    case mRadial: return FilaRadial;
    case mAscensor: return FilaAscensor;
    case mEuclidea: return FilaEuclidea;
    case mTaxi: return FilaTaxi;
    case mAjedrez: return FilaAjedrez;
    case mDiscreta: return FilaDiscreta;
    case mHiperbolica: return FilaHiperbolica;
    case mTierraMar: return FilaTierraMar;
    case mMeseta: return FilaMeseta;
    case mToro: return FilaToro;
    case mPuerta: return FilaPuerta;
    case mTiraPerdida: return FilaTiraPerdida;
    }
    return FilaEuclidea;
}

// t[y][x] = t[x][y] for x < y < lado, rows of ancho entries: the square's
// lower triangle from the upper, in tiles of 8 x 8 so that each cache line
// read serves 8 entries, and within them 2 x 2 at a time.
void CopiaTriangulo(double* t, int ancho, int lado)
{
    constexpr int B = 8;
    auto en = [t, ancho](int y, int x) { return t + std::size_t(y) * ancho + x; };
    for (int y0 = 0; y0 < lado; y0 += B) {
        const int y1 = std::min(y0 + B, lado);
        for (int x0 = 0; x0 < y0; x0 += B) {  // whole tiles, left of the diagonal's
            int y = y0;
#ifdef __SSE2__
            for (; y + 2 <= y1; y += 2)
                for (int x = x0; x < x0 + B; x += 2) {
                    const __m128d a = _mm_loadu_pd(en(x, y)), b = _mm_loadu_pd(en(x + 1, y));
                    _mm_storeu_pd(en(y, x), _mm_unpacklo_pd(a, b));
                    _mm_storeu_pd(en(y + 1, x), _mm_unpackhi_pd(a, b));
                }
#endif
            for (; y < y1; ++y)
                for (int x = x0; x < x0 + B; ++x) *en(y, x) = *en(x, y);
        }
        for (int y = y0; y < y1; ++y)
            for (int x = y0; x < y; ++x) *en(y, x) = *en(x, y);
    }
}

}  // namespace

TPeticionMapa PreparaPeticionMapa(TMetrica m, const TMarco& marco, TPoint centro)
{
    TPeticionMapa r;
    r.metrica = m;
    r.centro = centro;
    r.contexto = ContextoDeMetrica(m);
    r.contexto.marco = marco;
    switch (m) {  // build what the rows will read
    case mCorreos: break;
    case mRadial: TablaRadialRecta(); break;
    case mAscensor: TablaAscensor(); break;
    case mEuclidea: TablaEuclidea(); break;
    case mTaxi: TablaTaxi(); break;
    case mAjedrez: TablaAjedrez(); break;
    case mDiscreta: {
        double fila[N];
        FilaDiscreta(r, 0, fila);  // its two values
        break;
    }
    case mHiperbolica:
    case mTierraMar: break;
    case mMeseta: {
        TablasMeseta();
        // The square is |x| <= 1, |y| <= 1 around the origin pixel: the
        // offsets its test accepts, the same both ways.
        int k = 0;
        while (DentroDeLaMeseta(k + 1)) ++k;
        r.mesetaColumnas[0] = std::clamp(r.contexto.marco.ColumnaOrigen - k, 0, N);
        r.mesetaColumnas[1] = std::clamp(r.contexto.marco.ColumnaOrigen + k + 1, 0, N);
        r.mesetaFilas[0] = std::clamp(r.contexto.marco.FilaOrigen - k, 0, N);
        r.mesetaFilas[1] = std::clamp(r.contexto.marco.FilaOrigen + k + 1, 0, N);
        break;
    }
    case mToro: TablaToro(); break;
    case mPuerta: TablaPuertaMismoLado(); break;
    case mTiraPerdida: TablasTira(); break;
    }
    const bool radialDesdeElOrigen = m == mRadial && centro == TPoint{r.contexto.marco.ColumnaOrigen, r.contexto.marco.FilaOrigen};
    if ((m == mCorreos || m == mRadial || m == mPuerta) && !radialDesdeElOrigen) {
        // (double)(e(0,p) + e(0,x)) * 10/512 as their routines round it, for
        // every offset of a pixel from the origin pixel (64 bits for the
        // products: the frame may be anything).
        const THipotenusas& h = Hipotenusas();
        const int C = std::clamp(r.contexto.marco.ColumnaOrigen, 0, N), F = std::clamp(r.contexto.marco.FilaOrigen, 0, N);
        const int columnas = std::max(C, N - 1 - C) + 1, filas = std::max(F, N - 1 - F) + 1;
        const long double hp = h.h[Abs(centro.Y - F)][Abs(centro.X - C)];
        // Every entry is written below: no zeros first.
        auto t = std::make_shared_for_overwrite<double[]>(std::size_t(columnas) * filas);
        double* v = t.get();
        // Where the table of hypotenuses is symmetric, so is this one: the
        // entries left of the diagonal are copied from above it afterwards.
        const int lado = h.simetrica ? std::min(filas, columnas) : 0;
        for (int dy = 0; dy < filas; ++dy) {
            const int copiadas = dy < lado ? dy : 0;
            SumasRedondeadasPor(hp, h.altos[dy] + copiadas, h.bajos[dy] + copiadas, h.h[dy] + copiadas,
                                columnas - copiadas, AnchoPixel, v + std::size_t(dy) * columnas + copiadas);
        }
        CopiaTriangulo(v, columnas, lado);
        r.porElOrigen = std::move(t);
        r.anchoPorElOrigen = columnas;
    }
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

}  // namespace

TRangoMapa RangoMapa(const double* d, int n)
{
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
    const TFila fila = FilaDe(r.metrica);
    TRangoMapa rango;
    for (int y = std::max(filaDesde, 0); y < std::min(filaHasta, N); ++y) {
        double* f = salida + std::size_t(y) * N;
        fila(r, y, f);
        rango = Une(rango, RangoMapa(f, N));
    }
    return rango;
}
