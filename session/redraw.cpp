#include "session/redraw.h"

#include "plane/marker.h"
#include "plane/surface.h"
#include "session/map_halo.h"

TEjesMetrica EjesMetrica(TMetrica metrica, const TMarco& marco)
{
    const std::int32_t C = marco.ColumnaOrigen, F = marco.FilaOrigen;
    TEjesMetrica e;
    // The rows and columns MoveTo/LineTo would write: a line leaves out its
    // end pixel, so the axes are 512 pixels long and the square's sides 102.
    const auto anade = [&e](TRect r, TPoint pluma) {
        e.lineas[e.numLineas++] = r;
        e.muevePluma = true;
        e.pluma = pluma;
    };
    const auto horizontal = [&] { anade({0, F, 512, F + 1}, {512, F}); };
    const auto vertical = [&] { anade({C, 0, C + 1, 512}, {C, 512}); };
    switch (metrica) {
    case mCorreos:
    case mRadial:
    case mPuerta:
        horizontal();
        vertical();
        break;
    case mAscensor:
    case mTierraMar:
        horizontal();
        break;
    case mTiraPerdida:
        vertical();
        break;
    case mMeseta:
        // 51 pixels is the half side of the unit square (51.2 pixels a unit),
        // drawn from (C-51, F-51) down, right, up and left back to it.
        anade({C - 51, F - 51, C - 50, F + 51}, {C - 51, F + 51});
        anade({C - 51, F + 51, C + 51, F + 52}, {C + 51, F + 51});
        anade({C + 51, F - 50, C + 52, F + 52}, {C + 51, F - 51});
        anade({C - 50, F - 51, C + 52, F - 50}, {C - 51, F - 51});
        break;
    default:
        break;
    }
    return e;
}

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
    if (e.muevePluma) s.MoveTo(e.pluma.X, e.pluma.Y);
}

}  // namespace

void PintaEjesMetrica(TBitmap32& s, TMetrica metrica, const TMarco& marco)
{
    const TEjesMetrica e = EjesMetrica(metrica, marco);
    for (int i = 0; i < e.numLineas; ++i) s.FillRectS(e.lineas[i], clGrisEjes32);
    PlumaDeLosEjes(s, e);
}

void DibujaEscena(const TContexto& contexto, TMetrica metrica, TDibujaFigura dibuja, TTipoFigura tipo,
                  TPoint& inicial, TPoint final, double radio, bool soloInicio, const TBitmap32* fondo,
                  const TBitmap32* mapa)
{
    TBitmap32& s = contexto.Superficie();
    const TFondo limpio = FondoMetrica(metrica, contexto.marco, fondo);
    s.Restaura(limpio);
    PlumaDeLosEjes(s, EjesMetrica(metrica, contexto.marco));
    // The figure, and its halo where it lies on the map: before the markers.
    const auto figura = [&](TPoint p, TPoint q) {
        dibuja(contexto, p, q, tipo, radio);
        if (mapa) HaloSobreMapa(s, limpio, *mapa, contexto.ColorFigura);
    };
    switch (tipo) {
    case tfBolaCentroPunto:
    case tfSegmento:
        if (!soloInicio) figura(inicial, final);
        MarcaPunto(s, inicial);
        if (!soloInicio) MarcaPunto(s, final);
        break;
    case tfBolaFijadoRadio:
        inicial = final;
        if (radio > 0) figura(inicial, inicial);
        MarcaPunto(s, inicial);
        break;
    case tfLinea:
        if (!soloInicio) {
            figura(inicial, final);
            MarcaPunto(s, inicial);
            MarcaPunto(s, final);
        }
        break;
    }
    s.Asienta();  // the background raster is the caller's: nothing may wait on it after this
}
