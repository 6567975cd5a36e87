#include "session/state.h"

bool MismaFiguraEnSuperficie(const TEstadoSesion& a, const TEstadoSesion& b)
{
    if (a.muestra != b.muestra) return false;
    if (a.muestra == msBorrado) return true;
    return a.tipo == b.tipo && a.metrica == b.metrica && a.inicial == b.inicial && a.final == b.final &&
           a.radio == b.radio && a.colorFigura == b.colorFigura;
}
