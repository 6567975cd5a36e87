// The distance map on one core: the distances of every pixel from the press
// pixel, then the picture (scale colours and level lines), for every metric
// and a set of press points that holds each metric's slowest ones (corners,
// edges, the origin, the shore and the wall). Each benchmark reports, as
// multiples of writing the 1 MiB surface once with memset (the control,
// measured in the same run, thread CPU time both):
//   xMemsetPeor   the whole map at the slowest press point (named in the label)
//   xDistPeor     the distances alone at that point
//   xPinturaMax   the picture alone, at its slowest press point
//   xMemsetMedio  the whole map, mean over the press points
// Each time is the fastest of the benchmark's iterations, the control's too.
// MapaEnHilos: the slow metrics' distances from the map job, on its threads.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstddef>
#include <cstring>
#include <ctime>
#include <iterator>
#include <memory>
#include <string>
#include <vector>

#include "plane/surface.h"
#include "session/catalogue.h"
#include "session/distance_map.h"
#include "session/map_job.h"
#include "session/map_picture.h"

namespace {

double SegundosDeHilo()
{
    timespec t{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
    return static_cast<double>(t.tv_sec) + 1e-9 * static_cast<double>(t.tv_nsec);
}

void Memset(TBitmap32& s)
{
    std::memset(s.Bits(), 0x5A, sizeof(TColor32) * TBitmap32::Ancho * TBitmap32::Alto);
    benchmark::ClobberMemory();
}

// The control: the time of the fastest of a batch of 20 writes. Other work
// on the machine only ever slows a run down, so the fastest runs, of the
// control and of the maps, are the ones to compare; the control is taken
// between the maps' runs, under the same conditions.
double SegundosMemset(TBitmap32& s)
{
    double mejor = 1;
    for (int k = 0; k < 20; ++k) {
        const double t0 = SegundosDeHilo();
        Memset(s);
        mejor = std::min(mejor, SegundosDeHilo() - t0);
    }
    return mejor;
}

void Control(benchmark::State& estado)
{
    TBitmap32 s;
    for (auto _ : estado) Memset(s);
}

constexpr TPoint kPulsaciones[] = {
    {0, 0}, {511, 0}, {0, 511}, {511, 511}, {256, 256}, {255, 257}, {0, 256}, {256, 0}, {256, 511}, {511, 255},
};
constexpr int kNumPulsaciones = static_cast<int>(std::size(kPulsaciones));

void Mapa(benchmark::State& estado, TMetrica m)
{
    const TMarco& marco = MarcoDeMetrica(m);
    PreparaPeticionMapa(m, marco, {0, 0});  // the metric's tables, built once per process
    std::vector<double> d(PixelesMapa);
    TBitmap32 imagen, escrita;
    double memset = 1;
    // The fastest run of each press point: distances alone and the whole map.
    double distancias[kNumPulsaciones], pinturas[kNumPulsaciones], totales[kNumPulsaciones];
    std::fill(distancias, distancias + kNumPulsaciones, 1.0);
    std::fill(pinturas, pinturas + kNumPulsaciones, 1.0);
    std::fill(totales, totales + kNumPulsaciones, 1.0);
    for (auto _ : estado) {
        memset = std::min(memset, SegundosMemset(escrita));
        for (int i = 0; i < kNumPulsaciones; ++i) {
            const double t0 = SegundosDeHilo();
            const TRangoMapa rango = FilasDeDistancias(PreparaPeticionMapa(m, marco, kPulsaciones[i]), 0, 512, d.data());
            const double t1 = SegundosDeHilo();
            PintaFilasMapa(d.data(), rango, 1, 0, 512, imagen);
            benchmark::DoNotOptimize(imagen.Bits());
            benchmark::ClobberMemory();
            const double t2 = SegundosDeHilo();
            distancias[i] = std::min(distancias[i], t1 - t0);
            pinturas[i] = std::min(pinturas[i], t2 - t1);
            totales[i] = std::min(totales[i], t2 - t0);
        }
    }
    const double control = memset;
    const int peor = static_cast<int>(std::max_element(totales, totales + kNumPulsaciones) - totales);
    double suma = 0;
    for (double t : totales) suma += t;
    estado.counters["xMemsetPeor"] = totales[peor] / control;
    estado.counters["xDistPeor"] = distancias[peor] / control;
    estado.counters["xPinturaMax"] = *std::max_element(pinturas, pinturas + kNumPulsaciones) / control;
    estado.counters["xMemsetMedio"] = suma / kNumPulsaciones / control;
    estado.SetLabel("peor " + std::to_string(kPulsaciones[peor].X) + "," + std::to_string(kPulsaciones[peor].Y));
}

double SegundosDeReloj()
{
    timespec t{};
    clock_gettime(CLOCK_MONOTONIC, &t);
    return static_cast<double>(t.tv_sec) + 1e-9 * static_cast<double>(t.tv_nsec);
}

// The distances of a map as a session gets them, from the map job on all its
// worker threads (TCalculoMapa::Hilos), in wall-clock time: run it on the
// cores to count (taskset -c 12,13 for two). The same press points as Mapa;
// xMemsetPeor and xMemsetMedio are the distances alone over the control (in
// thread CPU time, as Mapa's), the slowest press point and the mean.
// MapaEnteroEnHilos: the whole map so, the distances from the map job and
// then the picture, as a session shows it.
void MapaEnHilos(benchmark::State& estado, TMetrica m, bool conPintura)
{
    const TMarco& marco = MarcoDeMetrica(m);
    PreparaPeticionMapa(m, marco, {0, 0});
    TBitmap32 escrita, imagen;
    double memset = 1, tiempos[kNumPulsaciones];
    std::fill(tiempos, tiempos + kNumPulsaciones, 1.0);
    for (auto _ : estado) {
        memset = std::min(memset, SegundosMemset(escrita));
        for (int i = 0; i < kNumPulsaciones; ++i) {
            TCalculoMapa calculo;  // keeps finished maps: a new one each time
            const double t0 = SegundosDeReloj();
            const std::shared_ptr<const TMapaDistancias> mapa =
                calculo.Pide(PreparaPeticionMapa(m, marco, kPulsaciones[i]), TCalculoMapa::kSiempre);
            if (conPintura) PintaFilasMapa(mapa->distancias.data(), mapa->rango, 1, 0, 512, imagen);
            benchmark::DoNotOptimize(imagen.Bits());
            benchmark::ClobberMemory();
            tiempos[i] = std::min(tiempos[i], SegundosDeReloj() - t0);
        }
    }
    const int peor = static_cast<int>(std::max_element(tiempos, tiempos + kNumPulsaciones) - tiempos);
    double suma = 0;
    for (double t : tiempos) suma += t;
    estado.counters["xMemsetPeor"] = tiempos[peor] / memset;
    estado.counters["xMemsetMedio"] = suma / kNumPulsaciones / memset;
    estado.counters["hilos"] = TCalculoMapa::Hilos();
    estado.SetLabel("peor " + std::to_string(kPulsaciones[peor].X) + "," + std::to_string(kPulsaciones[peor].Y));
}

// The benchmark names the thirteen metrics have always had; a metric added
// later goes by its short name.
const char* const kNombres[] = {"Correos", "Radial",      "Ascensor", "Euclidea", "Taxi",
                                "Ajedrez", "Discreta",    "Hiperbolica", "TierraMar", "Meseta",
                                "Toro",    "Puerta",      "TiraPerdida"};
const char* NombreMetrica(const TDescriptorMetrica& e)
{
    return static_cast<std::size_t>(e.indice) < std::size(kNombres) ? kNombres[e.indice] : e.nombre;
}

const int kRegistrados = [] {
    benchmark::RegisterBenchmark("MapaControl/memset1MiB", Control);
    for (const TDescriptorMetrica& e : CatalogoMetricas)
        benchmark::RegisterBenchmark((std::string("Mapa/") + NombreMetrica(e)).c_str(), Mapa, e.indice)
            ->Unit(benchmark::kMillisecond);
    // The two metrics whose maps take milliseconds, on the map job's threads.
    for (TMetrica m : {mHiperbolica, mTierraMar})
        benchmark::RegisterBenchmark((std::string("MapaEnHilos/") + NombreMetrica(CatalogoMetricas[m])).c_str(),
                                     MapaEnHilos, m, false)
            ->Unit(benchmark::kMillisecond)
            ->UseRealTime();
    // The table metrics' whole maps (the two slow ones are their distances).
    for (const TDescriptorMetrica& e : CatalogoMetricas)
        if (e.indice != mHiperbolica && e.indice != mTierraMar)
            benchmark::RegisterBenchmark((std::string("MapaEnteroEnHilos/") + NombreMetrica(e)).c_str(), MapaEnHilos,
                                         e.indice, true)
                ->Unit(benchmark::kMillisecond)
                ->UseRealTime();
    return 0;
}();

}  // namespace
