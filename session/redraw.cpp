#include "session/redraw.h"

#include <algorithm>

#include "plane/frame.h"
#include "plane/marker.h"
#include "plane/surface.h"

void PintaEjesMetrica(TBitmap32& s, TMetrica metrica, bool opaco)
{
    s.PenColor = clGrisEjes32;
    if (opaco) {
        s.DrawMode = dmOpaque;
    } else {
        s.DrawMode = dmBlend;
        s.CombineMode = cmBlend;
    }
    const std::int32_t C = ColumnaOrigen, F = FilaOrigen;
    auto horizontal = [&] { s.MoveTo(0, F); s.LineTo(512, F); };
    auto vertical = [&] { s.MoveTo(C, 0); s.LineTo(C, 512); };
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
        // 51 pixels is the half side of the unit square (51.2 pixels a unit).
        s.MoveTo(C - 51, F - 51);
        s.LineTo(C - 51, F + 51);
        s.LineTo(C + 51, F + 51);
        s.LineTo(C + 51, F - 51);
        s.LineTo(C - 51, F - 51);
        break;
    default:
        break;
    }
}

void DibujaEscena(TBitmap32& s, TMetrica metrica, TDibujaFigura dibuja, TTipoFigura tipo,
                  TPoint& inicial, TPoint final, double radio, bool soloInicio, const TBitmap32* fondo)
{
    s.BeginUpdate();
    if (fondo)
        std::copy(fondo->Bits(), fondo->Bits() + TBitmap32::Ancho * TBitmap32::Alto, s.Bits());
    else
        s.Clear(clBlanco32);
    PintaEjesMetrica(s, metrica, false);
    switch (tipo) {
    case tfBolaCentroPunto:
    case tfSegmento:
        if (!soloInicio) dibuja(s, inicial, final, tipo, radio);
        MarcaPunto(s, inicial, true);
        if (!soloInicio) MarcaPunto(s, final, true);
        break;
    case tfBolaFijadoRadio:
        inicial = final;
        if (radio > 0) dibuja(s, inicial, inicial, tipo, radio);
        MarcaPunto(s, inicial, true);
        break;
    case tfLinea:
        if (!soloInicio) {
            dibuja(s, inicial, final, tipo, radio);
            MarcaPunto(s, inicial, true);
            MarcaPunto(s, final, true);
        }
        break;
    }
    s.EndUpdate();
    s.Changed();
}
