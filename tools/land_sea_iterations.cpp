// land_sea_iterations: the largest iteration counts of the land-sea metric's
// two solvers over the inputs the window can give them.
//
// Refraction (regula falsi). It runs for a pixel strictly below the shore and
// one at sea. Pixel world points are exact multiples of 10/512, so the solver
// sees only |dX| (through d), the land row and the sea row: every pair of the
// 512 x 512 window is covered by dX = 0..511, land rows 257..511 and sea rows
// 0..255, all of which are run.
//
// Balls (bisection per row). A ball is searched row by row from its centre's
// height and radius alone; the centre's column only shifts the spans. A
// centre-and-point ball has the radius of the pixel distance, which depends on
// |dX|, the centre row and the pointer row: all centre and pointer rows are
// run, with |dX| = 0..511 in steps of --paso (1 covers every pixel pair, at
// some hours of work). Typed radii are real numbers; they are run on a grid
// of --rejilla steps over (0, 10] for every centre row.
//
// --centro A B limits the balls to centre rows A..B.
//
//   land_sea_iterations [--paso N] [--rejilla M] [--centro A B] [--sin-refraccion] [--sin-bolas]
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "metrics/land_sea/balls.h"
#include "metrics/land_sea/travel_time.h"
#include "plane/frame.h"

namespace {

// The metric's own frame.
const TMarco& kMarco = MarcoPorDefecto;

struct TMaximo {
    int iteraciones = -1;
    double cy = 0, r = 0, y = 0;
    long filas = 0;  // searches run
};

void Anota(TMaximo& m, const TRaizFila& raiz, double cy, double r, double y)
{
    ++m.filas;
    if (raiz.iteraciones > m.iteraciones) {
        m.iteraciones = raiz.iteraciones;
        m.cy = cy;
        m.r = r;
        m.y = y;
    }
}

// The row searches a ball of centre height cy and radius r makes, in the
// order and with the brackets the ball drawings use (they share them).
void BuscaFilasDeBola(double cy, double r, TMaximo& m)
{
    BuscaFilasDeBola(kMarco, cy, r, [&](std::int32_t fila, const TRaizFila& raiz) {
        Anota(m, raiz, cy, r, kMarco.AlturaDeFila(fila));
    });
}

void Refraccion()
{
    int maximo = -1;
    long pares = 0;
    long histograma[LimiteRegulaFalsi + 1] = {};
    int ejemplos = 0;
    char lista[512] = "";
    for (std::int32_t dx = 0; dx < 512; ++dx)
        for (std::int32_t ft = 257; ft < 512; ++ft)
            for (std::int32_t fm = 0; fm < 256; ++fm) {
                double tiempo, cruce;
                const int n = TiempoTierraMarConLimite(kMarco.PixelAPunto(0, ft), kMarco.PixelAPunto(dx, fm), LimiteRegulaFalsi,
                                                       tiempo, cruce);
                ++pares;
                ++histograma[n];
                if (n > maximo) {
                    maximo = n;
                    ejemplos = 0;
                    lista[0] = 0;
                }
                if (n == maximo && ejemplos < 8) {
                    char uno[64];
                    std::snprintf(uno, sizeof uno, " (dX %d, fila %d / fila %d)", dx, ft, fm);
                    std::strncat(lista, uno, sizeof lista - std::strlen(lista) - 1);
                    ++ejemplos;
                }
            }
    std::printf("regula falsi: %ld casos (dX, fila de tierra, fila de mar), maximo %d iteraciones:%s\n", pares,
                maximo, lista);
    std::printf("  casos con %d..%d iteraciones:", maximo - 5 < 0 ? 0 : maximo - 5, maximo);
    for (int n = maximo - 5 < 0 ? 0 : maximo - 5; n <= maximo; ++n) std::printf(" %ld", histograma[n]);
    std::printf("\n");
}

void Bolas(int paso, int rejilla, std::int32_t filaDesde, std::int32_t filaHasta)
{
    TMaximo centroPunto, fijado;
    for (std::int32_t fc = filaDesde; fc <= filaHasta; ++fc) {
        const double cy = kMarco.PixelAPunto(0, fc).y;
        for (std::int32_t fp = 0; fp < 512; ++fp)
            for (std::int32_t dx = 0; dx < 512; dx += paso) {
                if (dx == 0 && fp == fc) continue;
                BuscaFilasDeBola(cy, DistanciaPixelTierraMar(kMarco, {0, fc}, {dx, fp}), centroPunto);
            }
        for (int j = 1; j <= rejilla; ++j) BuscaFilasDeBola(cy, 10.0 * j / rejilla, fijado);
    }
    std::printf("biseccion, filas de centro %d..%d\n", filaDesde, filaHasta);
    std::printf("biseccion, bola centro-punto (dX de %d en %d): %ld filas, maximo %d iteraciones"
                " (centro y = %.9g, r = %.17g, fila y = %.9g)\n",
                0, paso, centroPunto.filas, centroPunto.iteraciones, centroPunto.cy, centroPunto.r, centroPunto.y);
    std::printf("biseccion, bola de radio fijado (r = 10 k / %d): %ld filas, maximo %d iteraciones"
                " (centro y = %.9g, r = %.17g, fila y = %.9g)\n",
                rejilla, fijado.filas, fijado.iteraciones, fijado.cy, fijado.r, fijado.y);
}

}  // namespace

int main(int argc, char** argv)
{
    int paso = 8, rejilla = 10000;
    std::int32_t filaDesde = 0, filaHasta = 511;
    bool refraccion = true, bolas = true;
    for (int i = 1; i < argc; ++i) {
        if (!std::strcmp(argv[i], "--paso") && i + 1 < argc)
            paso = std::atoi(argv[++i]);
        else if (!std::strcmp(argv[i], "--rejilla") && i + 1 < argc)
            rejilla = std::atoi(argv[++i]);
        else if (!std::strcmp(argv[i], "--centro") && i + 2 < argc) {
            filaDesde = std::atoi(argv[++i]);
            filaHasta = std::atoi(argv[++i]);
        } else if (!std::strcmp(argv[i], "--sin-refraccion"))
            refraccion = false;
        else if (!std::strcmp(argv[i], "--sin-bolas"))
            bolas = false;
        else {
            std::fprintf(stderr, "uso: land_sea_iterations [--paso N] [--rejilla M] [--centro A B] [--sin-refraccion]"
                                 " [--sin-bolas]\n");
            return 2;
        }
    }
    if (paso < 1 || rejilla < 1 || filaDesde < 0 || filaHasta > 511 || filaDesde > filaHasta) return 2;
    if (refraccion) Refraccion();
    if (bolas) Bolas(paso, rejilla, filaDesde, filaHasta);
    return 0;
}
