// A move of a drag in a whole session, with the picture's layers on or off:
// the distance map (with the figure's halo where it lies on the map), the
// grid and kept figures. Each reads as a multiple of the memset control
// ("xmemset"), beside the same move with every layer off, so the cost of the
// layers themselves shows.
#include <benchmark/benchmark.h>

#include <string>

#include "bench/control.h"
#include "plane/frame.h"
#include "session/session.h"

namespace {

struct TCapas {
    bool mapa, cuadricula, conservadas;
};

void Movimiento(benchmark::State& estado, TMetrica m, TTipoFigura tipo, TCapas capas)
{
    TSesion s;
    s.EligeColor = [] { return 0xFF3366CCu; };
    s.CambiaMetrica(m);
    s.PonCuadricula(capas.cuadricula);
    if (capas.conservadas) {
        // Three kept balls around the drag, in other colours.
        s.PonConservar(true);
        s.EligeFigura(tfBolaCentroPunto);
        const TPoint centros[3] = {{120, 120}, {380, 150}, {260, 400}};
        TColor32 colores[3] = {0xFF2E7D32u, 0xFFC05800u, 0xFF7B1FA2u};
        for (int i = 0; i < 3; ++i) {
            s.EligeColor = [c = colores[i]] { return c; };
            s.AlPisar(centros[i]);
            s.AlMover({centros[i].X + 40, centros[i].Y + 10}, true);
            s.AlSoltar({centros[i].X + 40, centros[i].Y + 10});
        }
        s.EligeColor = [] { return 0xFF3366CCu; };
    }
    s.EligeFigura(tipo);
    s.PonMapa(capas.mapa);  // computed before it returns
    const TPoint p{200, 180}, finales[2] = {{330, 250}, {331, 250}};
    s.AlPisar(p);
    s.AlMover(finales[0], true);
    s.TomaZonaCambiada();
    int n = 0;
    for (auto _ : estado) {
        s.AlMover(finales[++n & 1], true);
        benchmark::DoNotOptimize(s.TomaZonaCambiada());
        benchmark::ClobberMemory();
    }
    CuentaComoMemset(estado);
}

const int kRegistrados = [] {
    const struct {
        const char* nombre;
        TCapas capas;
    } variantes[] = {
        {"SinCapas", {false, false, false}},
        {"Cuadricula", {false, true, false}},
        {"Conservadas", {false, false, true}},
        {"Mapa", {true, false, false}},
        {"Todas", {true, true, true}},
    };
    const struct {
        const char* nombre;
        TMetrica m;
        TTipoFigura tipo;
    } figuras[] = {
        {"Euclidea/BolaCentroPunto", mEuclidea, tfBolaCentroPunto},
        {"Taxi/Linea", mTaxi, tfLinea},
        {"Ajedrez/Segmento", mAjedrez, tfSegmento},
    };
    for (const auto& f : figuras)
        for (const auto& v : variantes)
            benchmark::RegisterBenchmark((std::string("Capas/") + f.nombre + "/" + v.nombre).c_str(), Movimiento, f.m,
                                         f.tipo, v.capas)
                ->Unit(benchmark::kMicrosecond);
    return 0;
}();

}  // namespace
