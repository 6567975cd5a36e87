// The whole redraw that runs at every pointer move (clear, axes, figure,
// markers), for every metric that exists, every figure kind and a few drags.
#include <benchmark/benchmark.h>

#include <string>

#include "session/catalogue.h"
#include "plane/frame.h"
#include "plane/surface.h"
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

void Redibujo(benchmark::State& estado, TMetrica m, TTipoFigura tipo, TArrastre arrastre)
{
    const TEntradaMetrica& e = CatalogoMetricas[m];
    MarcoPorDefecto();
    if (m == mHiperbolica) {
        Ymax = 10;
        Ymin = 0;
        FilaOrigen = 512;
    }
    DistanciaActual = e.distancia;
    DistanciaPixelActual = e.distanciaPixel;
    ColorFigura = 0xFF3366CCu;
    TBitmap32 superficie;
    const double radio = tipo == tfBolaFijadoRadio ? 2.5 : e.distanciaPixel(arrastre.p, arrastre.q);
    for (auto _ : estado) {
        TPoint inicial = arrastre.p;
        DibujaEscena(superficie, m, e.dibuja, tipo, inicial, arrastre.q, radio, false);
        benchmark::DoNotOptimize(superficie.Bits());
        benchmark::ClobberMemory();
    }
    MarcoPorDefecto();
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

const char* NombreMetrica(TMetrica m)
{
    static const char* const nombres[] = {"Correos", "Radial", "Ascensor", "Euclidea", "Taxi",
                                          "Ajedrez", "Discreta", "Hiperbolica", "TierraMar", "Meseta",
                                          "Toro", "Puerta", "TiraPerdida"};
    return nombres[m];
}

const int kRegistrados = [] {
    for (const TEntradaMetrica& e : CatalogoMetricas) {
        if (!e.Disponible()) continue;
        for (TTipoFigura t : {tfBolaCentroPunto, tfBolaFijadoRadio, tfSegmento, tfLinea})
            for (const TArrastre& a : kArrastres) {
                if (t == tfBolaFijadoRadio && a.nombre != kArrastres[0].nombre) continue;  // no drag to vary
                const std::string nombre = std::string(NombreMetrica(e.indice)) + "/" + NombreTipo(t) + "/" + a.nombre;
                benchmark::RegisterBenchmark(nombre.c_str(), Redibujo, e.indice, t, a)->Unit(benchmark::kMillisecond);
            }
    }
    return 0;
}();

}  // namespace
