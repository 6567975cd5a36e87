/*
 * Builds the tables of pixel-offset lengths and serves rows of the unshifted one from a single
 * copy shared by every caller.
 */
#include "plane/pixel.h"

#include <algorithm>
#include <memory>

std::unique_ptr<TTablaLongitudes> TablaLongitudes(double sumado)
{
    auto t = std::make_unique<TTablaLongitudes>();
    for (int b = 0; b < 512; ++b) {
        for (int a = 0; a < 512; ++a) t->longitud[b][a] = HipotenusaPorAnchoPixel(static_cast<double>(a) + sumado, b);
        // Equal neighbours still count as rising.
        t->creciente[b] = std::is_sorted(t->longitud[b], t->longitud[b] + 512);
    }
    return t;
}

namespace {

// The lengths of plain pixel offsets, worked out on first use.
const TTablaLongitudes& Tabla()
{
    // Initialised once even if threads race here; rows handed out stay valid until program exit.
    static const std::unique_ptr<TTablaLongitudes> tabla = TablaLongitudes(0);
    return *tabla;
}

}  // namespace

const double* FilaHipotenusas(std::int32_t b) { return Tabla().longitud[b]; }

bool FilaHipotenusasCreciente(std::int32_t b) { return Tabla().creciente[b]; }
