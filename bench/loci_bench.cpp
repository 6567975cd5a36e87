// One drag move of each locus of two points (perpendicular bisector,
// ellipse, hyperbola) in every metric, as a multiple of the memset control
// (counter "xmemset"): the press point stays and the pointer alternates
// between q and the pixel next to it, so that the press point's distances
// are kept and each move computes the pointer's and classifies.
#include <benchmark/benchmark.h>

#include <string>
#include <vector>

#include "bench/control.h"
#include "plane/surface.h"
#include "session/catalogue.h"
#include "session/figure_kind.h"
#include "session/figures/bisector.h"
#include "session/figures/ellipse.h"
#include "session/figures/hyperbola.h"
#include "session/figures/loci.h"
#include "session/figures/voronoi.h"

namespace {

void MovimientoDeLugar(benchmark::State& estado, TMetrica m, TTipoFigura tipo)
{
    const TDescriptorMetrica& metrica = CatalogoMetricas[m];
    const TDescriptorFigura& figura = EntradaFigura(tipo);
    TBitmap32 superficie;
    const TContexto contexto = ContextoDeMetrica(m, 0xFF3366CCu, &superficie);
    const TPoint p{180, 260}, finales[2] = {{330, 200}, {331, 200}};
    const double d = metrica.distanciaPixel(contexto.marco, p, finales[0]);
    const double k = tipo == tfElipse ? 1.5 * d : tipo == tfHiperbola ? 0.5 * d : d;
    // The press has computed the press point's distances before the drag moves.
    DibujaFigura(contexto, metrica, figura, p, finales[1], k);
    int n = 0;
    for (auto _ : estado) {
        superficie.Clear(clBlanco32);
        DibujaFigura(contexto, metrica, figura, p, finales[n++ & 1], k);
        benchmark::DoNotOptimize(superficie.Bits());
        benchmark::ClobberMemory();
    }
    CuentaComoMemset(estado);
}

// One drag move of the 64th site of a Voronoi diagram: the other 63 are
// kept summed, the moved one's distances are computed and classified.
void MovimientoDeVoronoi(benchmark::State& estado, TMetrica m)
{
    const TDescriptorMetrica& metrica = CatalogoMetricas[m];
    TBitmap32 superficie;
    const TContexto contexto = ContextoDeMetrica(m, 0xFF3366CCu, &superficie);
    std::vector<TPoint> sitios;
    for (int i = 0; i < SitiosMaximos; ++i) sitios.push_back({(i * 97) % 512, (i * 193 + 31) % 512});
    // The press has summed the other sites before the drag moves.
    const TDescriptorFigura& voronoi = EntradaFigura(tfVoronoi);
    DibujaFigura(contexto, metrica, voronoi, sitios.back(), sitios.back(), 0, metrica.dibuja, sitios);
    int n = 0;
    for (auto _ : estado) {
        sitios.back() = {300 + (n++ & 1), 200};
        superficie.Clear(clBlanco32);
        // As the session draws it: the kind's drawer from the catalogue.
        DibujaFigura(contexto, metrica, voronoi, sitios.back(), sitios.back(), 0, metrica.dibuja, sitios);
        benchmark::DoNotOptimize(superficie.Bits());
        benchmark::ClobberMemory();
    }
    CuentaComoMemset(estado);
}

const int kRegistrados = [] {
    for (const TDescriptorMetrica& e : CatalogoMetricas)
        benchmark::RegisterBenchmark((std::string("Lugar/voronoi64/") + e.nombre).c_str(), MovimientoDeVoronoi, e.indice)
            ->Unit(benchmark::kMicrosecond);
    for (const TDescriptorMetrica& e : CatalogoMetricas)
        for (TTipoFigura t : {tfMediatriz, tfElipse, tfHiperbola}) {
            const std::string nombre = std::string("Lugar/") + EntradaFigura(t).nombre + "/" + e.nombre;
            benchmark::RegisterBenchmark(nombre.c_str(), MovimientoDeLugar, e.indice, t)->Unit(benchmark::kMicrosecond);
        }
    return 0;
}();

}  // namespace
