#include "plane/pixel.h"

#include <memory>

namespace {

struct TTablaHipotenusas {
    double longitud[512][512];
    bool creciente[512];
};

const TTablaHipotenusas& Tabla()
{
    static const std::unique_ptr<TTablaHipotenusas> tabla = [] {
        auto t = std::make_unique<TTablaHipotenusas>();
        for (int b = 0; b < 512; ++b) {
            t->creciente[b] = true;
            for (int a = 0; a < 512; ++a) {
                t->longitud[b][a] = HipotenusaPorAnchoPixel(a, b);
                if (a > 0 && t->longitud[b][a] < t->longitud[b][a - 1]) t->creciente[b] = false;
            }
        }
        return t;
    }();
    return *tabla;
}

}  // namespace

const double* FilaHipotenusas(std::int32_t b) { return Tabla().longitud[b]; }

bool FilaHipotenusasCreciente(std::int32_t b) { return Tabla().creciente[b]; }
