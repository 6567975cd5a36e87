/*
 * Serves rows of distances from one fixed pixel, choosing once, at construction, between the
 * metric's row kernel and the pixel-by-pixel routine.
 */
#include "session/figure_rows.h"

#include "metrics/descriptor.h"
#include "plane/pixel.h"
#include "session/distance_map.h"

TFilasDesde::TFilasDesde(const TContexto& contexto, const TDescriptorMetrica& metrica, TPoint punto)
    : contexto_(contexto), punto_(punto),
      nucleo_(EnLaSuperficie(punto) && contexto.distanciaPixel == metrica.distanciaPixel && metrica.filaMapa)
{
    if (!nucleo_) return;
    filaMapa_ = metrica.filaMapa;
    peticion_ = PreparaPeticionMapa(metrica.indice, contexto.marco, punto);
}

void TFilasDesde::Fila(int y, double* fila) const
{
    if (nucleo_) {
        filaMapa_(peticion_, y, fila);
        return;
    }
    // contexto_ is a reference, so the context must outlive this object.
    for (std::int32_t x = 0; x < 512; ++x) fila[x] = contexto_.DistanciaPixelActual(punto_, TPoint{x, y});
}
