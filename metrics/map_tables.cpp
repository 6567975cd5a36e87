#include "metrics/map_tables.h"

#include <cmath>

#include "metrics/extended_sum.h"
#include "plane/pixel.h"
#include "plane/frame.h"

namespace {

constexpr int N = LadoMapa;

// hypotl(|dX|, |dY|) in extended for offsets up to 512 both ways: every
// hypotenuse the post office, radial and door routines take, column first;
// and each split in two doubles (0 or at least 1, they can be) for the sums
// in double of SumasRedondeadasPor. Built once, from constants.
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

void LlenaDesfases(TTablaDesfases& t, TDistanciaPixel distanciaPixel, TPoint origen)
{
    for (int dy = 0; dy < N; ++dy)
        for (int dx = 0; dx < N; ++dx)
            t[dy][dx] = distanciaPixel(MarcoPorDefecto, origen, {origen.X + dx, origen.Y + dy});
}

void PreparaPorElOrigen(TPeticionMapa& r)
{
    // (double)(e(0,p) + e(0,x)) * 10/512 as their routines round it, for
    // every offset of a pixel from the origin pixel (64 bits for the
    // products: the frame may be anything).
    const THipotenusas& h = Hipotenusas();
    const TPoint centro = r.centro;
    const int C = std::clamp(r.contexto.marco.ColumnaOrigen, 0, N), F = std::clamp(r.contexto.marco.FilaOrigen, 0, N);
    const int columnas = std::max(C, N - 1 - C) + 1, filas = std::max(F, N - 1 - F) + 1;
    const long double hp = h.h[AbsMapa(centro.Y - F)][AbsMapa(centro.X - C)];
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
