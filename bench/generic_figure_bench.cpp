// The generic figure drawers, which draw a kind in a metric that has no
// drawer of its own for it: the sampled routines (plane/sampled.h, the rule
// tested with the pixel distance at every pixel) against the same rule on the
// metric's map rows (session/figure_rows.h), for the segment and the line in
// every metric. Each reports "xmemset", its time as a multiple of writing the
// surface once (bench/control.h).
#include <benchmark/benchmark.h>

#include <string>

#include "bench/control.h"
#include "plane/sampled.h"
#include "plane/surface.h"
#include "session/catalogue.h"
#include "session/figures/line.h"
#include "session/figures/segment.h"

namespace {

constexpr TPoint kP{180, 300}, kQ{300, 240};

void Generica(benchmark::State& estado, TMetrica m, const TDescriptorFigura* figura, bool filas)
{
    TBitmap32 s;
    const TContexto c = ContextoDeMetrica(m, 0xFF2E7D32u, &s);
    const double d = c.DistanciaPixelActual(kP, kQ);
    const bool linea = figura == &FiguraLinea;
    for (auto _ : estado) {
        if (filas) {
            figura->generico(c, CatalogoMetricas[m], TTrazo{kP, kQ, d});
        } else {
            if (linea) ProlongacionesPorMuestreo(c, kP, kQ, d);
            SegmentoPorMuestreo(c, kP, kQ, d);
        }
        benchmark::DoNotOptimize(s.Bits());
    }
    CuentaComoMemset(estado);
}

const int kRegistrados = [] {
    for (const TDescriptorMetrica& e : CatalogoMetricas)
        for (const TDescriptorFigura* f : {&FiguraSegmento, &FiguraLinea})
            for (bool filas : {false, true}) {
                const std::string nombre =
                    std::string("Generica/") + e.nombre + "/" + f->nombre + (filas ? "/filas" : "/muestreo");
                benchmark::RegisterBenchmark(nombre.c_str(), Generica, e.indice, f, filas)->Unit(benchmark::kMillisecond);
            }
    return 0;
}();

}  // namespace
