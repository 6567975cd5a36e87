// The whole redraw that runs at every pointer move (clear, axes, figure,
// markers), for every metric that exists, every figure kind and a few drags,
// each read as a multiple of the memset control (counter "xmemset").
//
// A drag moves the pointer: the iterations alternate between the drag's end
// q and the pixel next to it, so that each redraw replaces a slightly
// different figure, as at every move of a real drag.
#include <benchmark/benchmark.h>

#include <cstddef>
#include <iterator>
#include <string>

#include "bench/control.h"
#include "plane/frame.h"
#include "plane/surface.h"
#include "session/catalogue.h"
#include "session/redraw.h"

namespace {

struct TArrastre {
    const char* nombre;
    TPoint p, q;
};

// Short and long drags, drags through the origin and along the axes, and
// drags near the edges where clipping and wrapping happen.
constexpr TArrastre kArrastres[] = {
    {"corto", {200, 180}, {214, 190}},
    {"largo", {40, 470}, {480, 60}},
    {"origen", {256, 256}, {380, 140}},
    {"ejes", {100, 256}, {256, 420}},
    {"borde", {3, 500}, {508, 8}},
};

// The radii of the fixed-radius ball: the window's default and a larger one.
constexpr double kRadiosFijos[] = {1, 2.5};


void Redibujo(benchmark::State& estado, TMetrica m, TTipoFigura tipo, TArrastre arrastre, double radioFijo)
{
    const TDescriptorMetrica& e = CatalogoMetricas[m];
    TBitmap32 superficie;
    const TContexto contexto = ContextoDeMetrica(m, 0xFF3366CCu, &superficie);
    const TBitmap32& vista = superficie;
    // The two pointer positions the drag alternates between.
    const TPoint finales[2] = {arrastre.q, {arrastre.q.X + (arrastre.q.X < 511 ? 1 : -1), arrastre.q.Y}};
    double radios[2];
    for (int i = 0; i < 2; ++i)
        radios[i] = tipo == tfBolaFijadoRadio ? radioFijo : e.distanciaPixel(contexto.marco, arrastre.p, finales[i]);
    int n = 0;
    for (auto _ : estado) {
        TPoint inicial = arrastre.p;
        DibujaEscena(contexto, m, e.dibuja, tipo, inicial, finales[n & 1], radios[n & 1], false);
        ++n;
        benchmark::DoNotOptimize(vista.Bits());
        benchmark::ClobberMemory();
    }
    CuentaComoMemset(estado);
}

// Nothing but the clear and the axes: a press, whose only figure is its
// marker. Completo: the whole surface is restored each time, as after a
// Clear or a change of metric or background.
void Vacio(benchmark::State& estado, TMetrica m, bool completo)
{
    const TDescriptorMetrica& e = CatalogoMetricas[m];
    TBitmap32 superficie;
    const TContexto contexto = ContextoDeMetrica(m, 0xFF3366CCu, &superficie);
    const TBitmap32& vista = superficie;
    for (auto _ : estado) {
        if (completo) superficie.Bits();  // the writable pixels: everything counts as written
        TPoint inicial{200, 180};
        DibujaEscena(contexto, m, e.dibuja, tfSegmento, inicial, inicial, 0, true);
        benchmark::DoNotOptimize(vista.Bits());
        benchmark::ClobberMemory();
    }
    CuentaComoMemset(estado);
}

const char* NombreTipo(TTipoFigura t)
{
    switch (t) {
    case tfBolaCentroPunto: return "BolaCentroPunto";
    case tfBolaFijadoRadio: return "BolaFijadoRadio";
    case tfSegmento: return "Segmento";
    case tfLinea: return "Linea";
    }
    return "?";
}

// The benchmark names the thirteen metrics have always had; a metric added
// later goes by its short name.
const char* NombreMetrica(TMetrica m)
{
    static const char* const nombres[] = {"Correos", "Radial", "Ascensor", "Euclidea", "Taxi",
                                          "Ajedrez", "Discreta", "Hiperbolica", "TierraMar", "Meseta",
                                          "Toro", "Puerta", "TiraPerdida"};
    return static_cast<std::size_t>(m) < std::size(nombres) ? nombres[m] : CatalogoMetricas[m].nombre;
}

const int kRegistrados = [] {
    for (const TDescriptorMetrica& e : CatalogoMetricas) {
        const std::string metrica = NombreMetrica(e.indice);
        benchmark::RegisterBenchmark((metrica + "/Vacio").c_str(), Vacio, e.indice, false)
            ->Unit(benchmark::kMicrosecond);
        benchmark::RegisterBenchmark((metrica + "/VacioCompleto").c_str(), Vacio, e.indice, true)
            ->Unit(benchmark::kMicrosecond);
        for (TTipoFigura t : {tfBolaCentroPunto, tfSegmento, tfLinea})
            for (const TArrastre& a : kArrastres) {
                const std::string nombre = metrica + "/" + NombreTipo(t) + "/" + a.nombre;
                benchmark::RegisterBenchmark(nombre.c_str(), Redibujo, e.indice, t, a, 0.0)
                    ->Unit(benchmark::kMicrosecond);
            }
        // The fixed-radius ball follows the pointer: one drag, two radii.
        for (double r : kRadiosFijos) {
            const std::string nombre = metrica + "/BolaFijadoRadio/" + (r == 1 ? "radio1" : "radio2.5");
            benchmark::RegisterBenchmark(nombre.c_str(), Redibujo, e.indice, tfBolaFijadoRadio, kArrastres[0], r)
                ->Unit(benchmark::kMicrosecond);
        }
    }
    return 0;
}();

}  // namespace
