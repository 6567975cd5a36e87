#include "session/figures/loci.h"

#include <cmath>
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

void PintaFilaDeClases(const TContexto& contexto, std::int32_t y, const TClase* fila, const TClase* abajo)
{
    const TEscritorTramos figura(contexto);
    const TEscritorTramos tinte(contexto.Superficie(), Tinte(contexto.ColorFigura));
    // Runs of one colour are written whole.
    int desde = 0, color = 0;  // 0 nothing, 1 the figure, 2 the tint
    const auto cierra = [&](int hasta) {
        if (color == 1) figura.Tramo(y, desde, hasta);
        if (color == 2) tinte.Tramo(y, desde, hasta);
    };
    for (int x = 0; x < 512; ++x) {
        const TClase c = fila[x];
        int este = 0;
        if (c != ClaseNinguna) {
            const bool derecha = x + 1 < 512 && fila[x + 1] != ClaseNinguna && fila[x + 1] != c;
            const bool debajo = abajo && abajo[x] != ClaseNinguna && abajo[x] != c;
            if (derecha || debajo) este = 1;
            else if (c == ClaseCero || c == ClaseEmpate) este = 2;
        }
        if (este != color) {
            cierra(x);
            desde = x;
            color = este;
        }
    }
    cierra(512);
}

void DibujaLugar(const TContexto& contexto, const TDescriptorMetrica& metrica, TLugar lugar, TPoint p, TPoint q,
                 double k)
{
    const double* desdeP = DistanciasDesde(contexto, metrica, p);
    const TFilasDesde desdeQ(contexto, metrica, q);
    double b[512];
    PintaClases(contexto, [&](std::int32_t y, TClase* fila) {
        desdeQ.Fila(y, b);
        const double* a = desdeP + 512 * y;
        for (int x = 0; x < 512; ++x) fila[x] = ClaseDeLugar(lugar, a[x], b[x], k);
    });
}

void DibujaLugarPlano(const TContexto& contexto, TLugar lugar, TPoint p, TPoint q, double k)
{
    PintaClases(contexto, [&](std::int32_t y, TClase* fila) {
        for (std::int32_t x = 0; x < 512; ++x)
            fila[x] = ClaseDeLugar(lugar, contexto.DistanciaPixelActual(p, {x, y}), contexto.DistanciaPixelActual(q, {x, y}), k);
    });
}
