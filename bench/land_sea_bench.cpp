// The land-sea metric's slowest redraws: the shore line that samples half of
// the surface, and the largest balls, whose boundary rows are each found by
// bisection.
#include <benchmark/benchmark.h>

#include <string>

#include "bench/control.h"
#include "session/catalogue.h"
#include "plane/frame.h"
#include "plane/surface.h"
#include "session/redraw.h"

namespace {

struct TCasoTierraMar {
    const char* nombre;
    TTipoFigura tipo;
    TPoint p, q;
    double radioFijado;  // for tfBolaFijadoRadio
};

constexpr TCasoTierraMar kCasos[] = {
    // A shore pixel next to a sea pixel: the sampled region is nearly half the surface.
    {"LineaDesdeOrilla/derecha", tfLinea, {510, 256}, {511, 255}, 0},
    {"LineaDesdeOrilla/izquierda", tfLinea, {1, 256}, {0, 255}, 0},
    {"LineaDesdeOrilla/centro", tfLinea, {256, 256}, {380, 140}, 0},
    {"LineaDosOrillas", tfLinea, {200, 256}, {300, 256}, 0},
    {"LineaRefractada", tfLinea, {0, 511}, {511, 0}, 0},
    // Land centre one row below the shore, pointer at the top: tall sea rows.
    {"BolaDesdeTierra/grande", tfBolaCentroPunto, {256, 257}, {0, 0}, 0},
    {"BolaDesdeMar/grande", tfBolaCentroPunto, {256, 0}, {256, 511}, 0},
    {"BolaConOndaLateral/grande", tfBolaCentroPunto, {256, 255}, {0, 511}, 0},
    {"BolaFijadoRadio/10enOrilla", tfBolaFijadoRadio, {256, 256}, {256, 256}, 10},
    {"BolaFijadoRadio/10enTierra", tfBolaFijadoRadio, {256, 300}, {256, 300}, 10},
};

void RedibujoTierraMar(benchmark::State& estado, TCasoTierraMar caso)
{
    const TDescriptorMetrica& e = CatalogoMetricas[mTierraMar];
    TBitmap32 superficie;
    const TContexto contexto = ContextoDeMetrica(mTierraMar, 0xFF3366CCu, &superficie);
    const TBitmap32& vista = superficie;
    const double radio = caso.tipo == tfBolaFijadoRadio ? caso.radioFijado : e.distanciaPixel(contexto.marco, caso.p, caso.q);
    for (auto _ : estado) {
        TPoint inicial = caso.p;
        DibujaEscena(contexto, mTierraMar, e.dibuja, caso.tipo, inicial, caso.q, radio, false);
        benchmark::DoNotOptimize(vista.Bits());
        benchmark::ClobberMemory();
    }
    CuentaComoMemset(estado);
}

// The fixed-radius ball of radius 10 following the pointer: each redraw a
// move of a drag, alternating between two pixels (one column, or one column
// and one row, apart), on land and at sea.
void ArrastreRadioDiez(benchmark::State& estado, TPoint a, TPoint b)
{
    const TDescriptorMetrica& e = CatalogoMetricas[mTierraMar];
    TBitmap32 superficie;
    const TContexto contexto = ContextoDeMetrica(mTierraMar, 0xFF3366CCu, &superficie);
    const TBitmap32& vista = superficie;
    const TPoint finales[2] = {a, b};
    int n = 0;
    for (auto _ : estado) {
        TPoint inicial = finales[n & 1];
        DibujaEscena(contexto, mTierraMar, e.dibuja, tfBolaFijadoRadio, inicial, finales[n & 1], 10, false);
        ++n;
        benchmark::DoNotOptimize(vista.Bits());
        benchmark::ClobberMemory();
    }
    CuentaComoMemset(estado);
}

const int kRegistrados = [] {
    benchmark::RegisterBenchmark("TierraMarPeor/BolaFijadoRadio/10arrastreTierra", ArrastreRadioDiez, TPoint{256, 300},
                                 TPoint{257, 301})
        ->Unit(benchmark::kMicrosecond);
    benchmark::RegisterBenchmark("TierraMarPeor/BolaFijadoRadio/10arrastreMar", ArrastreRadioDiez, TPoint{214, 190},
                                 TPoint{215, 191})
        ->Unit(benchmark::kMicrosecond);
    for (const TCasoTierraMar& c : kCasos)
        benchmark::RegisterBenchmark((std::string("TierraMarPeor/") + c.nombre).c_str(), RedibujoTierraMar, c)
            ->Unit(benchmark::kMicrosecond);
    return 0;
}();

}  // namespace
