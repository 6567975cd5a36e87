#include "session/redraw.h"

#include "plane/marker.h"
#include "plane/surface.h"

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
                  TPoint& inicial, TPoint final, double radio, bool soloInicio, const TBitmap32* fondo)
{
    TBitmap32& s = contexto.Superficie();
    s.Restaura(FondoMetrica(metrica, contexto.marco, fondo));
    PlumaDeLosEjes(s, EjesMetrica(metrica, contexto.marco));
    switch (tipo) {
    case tfBolaCentroPunto:
    case tfSegmento:
        if (!soloInicio) dibuja(contexto, inicial, final, tipo, radio);
        MarcaPunto(s, inicial);
        if (!soloInicio) MarcaPunto(s, final);
        break;
    case tfBolaFijadoRadio:
        inicial = final;
        if (radio > 0) dibuja(contexto, inicial, inicial, tipo, radio);
        MarcaPunto(s, inicial);
        break;
    case tfLinea:
        if (!soloInicio) {
            dibuja(contexto, inicial, final, tipo, radio);
            MarcaPunto(s, inicial);
            MarcaPunto(s, final);
        }
        break;
    }
    s.Asienta();  // the background raster is the caller's: nothing may wait on it after this
}
