/*
 * Paints a scene in layers: the clean picture, the figure, its halo over a map, then the markers.
 * The metric's catalogue entry supplies the grey lines, which FondoMetrica packs as data for
 * Restaura and PintaEjesMetrica fills directly. DibujaEscena takes its surface and frame from the
 * context; the overload by kind just looks up the descriptor and forwards.
 */
#include "session/redraw.h"

#include "plane/marker.h"
#include "plane/surface.h"
#include "session/catalogue.h"
#include "session/map_halo.h"

TEjesMetrica EjesMetrica(TMetrica metrica, const TMarco& marco) { return CatalogoMetricas[metrica].ejes(marco); }

TFondo FondoMetrica(TMetrica metrica, const TMarco& marco, const TBitmap32* raster)
{
    const TEjesMetrica e = EjesMetrica(metrica, marco);
    TFondo f;
    f.raster = raster;
    f.numLineas = e.numLineas;
    for (int i = 0; i < e.numLineas; ++i) f.lineas[i] = e.lineas[i];
    f.colorLineas = clGrisEjes32;
    return f;
}

namespace {

// The pen as drawing the metric's lines leaves it.
void PlumaDeLosEjes(TBitmap32& s, const TEjesMetrica& e)
{
    s.PenColor = clGrisEjes32;
    // The pen's position changes only when muevePluma is set; its colour turns grey either way.
    if (e.muevePluma) s.MoveTo(e.pluma.X, e.pluma.Y);
}

}  // namespace

void PintaEjesMetrica(TBitmap32& s, TMetrica metrica, const TMarco& marco)
{
    const TEjesMetrica e = EjesMetrica(metrica, marco);
    for (int i = 0; i < e.numLineas; ++i) s.FillRectS(e.lineas[i], clGrisEjes32);
    PlumaDeLosEjes(s, e);
}

void DibujaEscena(const TContexto& contexto, TMetrica metrica, TDibujaFigura dibuja, const TDescriptorFigura& figura,
                  TPoint& inicial, TPoint final, double radio, bool soloInicio, const TBitmap32* fondo,
                  const TBitmap32* mapa, std::span<const TPoint> sitios)
{
    TBitmap32& s = contexto.Superficie();
    const TFondo limpio = FondoMetrica(metrica, contexto.marco, fondo);
    s.ConBloques(mapa != nullptr);  // the halo reads back only the blocks the figure wrote
    s.Restaura(limpio);
    // Restaura gets the lines as data, so the pen state that drawing them would leave is set here
    // separately.
    PlumaDeLosEjes(s, EjesMetrica(metrica, contexto.marco));
    // The figure, and its halo where it lies on the map: before the markers.
    const auto dibujaFigura = [&](TPoint p, TPoint q) {
        DibujaFigura(contexto, CatalogoMetricas[metrica], figura, p, q, radio, dibuja, sitios);
        if (mapa) HaloSobreMapa(s, limpio, *mapa, contexto.ColorFigura);
    };
    if (figura.puntos == TPuntosFigura::Sitios) {
        if (!sitios.empty()) dibujaFigura(inicial, final);
        for (TPoint sitio : sitios) MarcaPunto(s, sitio);
    } else if (figura.puntos == TPuntosFigura::Centro) {
        // inicial is a reference, so the caller's start point moves too. A radius of 0 leaves just
        // the marker.
        inicial = final;
        if (radio > 0) dibujaFigura(inicial, inicial);
        MarcaPunto(s, inicial);
    } else {
        if (!soloInicio) dibujaFigura(inicial, final);
        // With soloInicio there is no figure, and the start is marked only for kinds with
        // marcaAlPisar; otherwise both ends get a marker.
        if (!soloInicio || figura.marcaAlPisar) MarcaPunto(s, inicial);
        if (!soloInicio) MarcaPunto(s, final);
    }
    s.Asienta();  // the background raster is the caller's: nothing may wait on it after this
}

void DibujaEscena(const TContexto& contexto, TMetrica metrica, TDibujaFigura dibuja, TTipoFigura tipo,
                  TPoint& inicial, TPoint final, double radio, bool soloInicio, const TBitmap32* fondo,
                  const TBitmap32* mapa, std::span<const TPoint> sitios)
{
    DibujaEscena(contexto, metrica, dibuja, EntradaFigura(tipo), inicial, final, radio, soloInicio, fondo, mapa, sitios);
}
