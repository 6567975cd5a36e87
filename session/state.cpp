#include "session/state.h"

TEstadoSesion ConSuperficieBorrada(TEstadoSesion e)
{
    const TEstadoSesion inicial;
    e.muestra = msBorrado;
    e.sinEjes = false;
    e.tipoDibujado = inicial.tipoDibujado;
    e.inicial = inicial.inicial;
    e.final = inicial.final;
    e.radio = inicial.radio;
    e.colorFigura = inicial.colorFigura;
    e.figuraYaConservada = false;
    return e;
}

bool MismaFiguraEnSuperficie(const TEstadoSesion& a, const TEstadoSesion& b)
{
    if (a.muestra != b.muestra) return false;
    if (a.muestra == msBorrado) return a.sinEjes == b.sinEjes;
    return a.tipoDibujado == b.tipoDibujado && a.metrica == b.metrica && a.inicial == b.inicial && a.final == b.final &&
           a.radio == b.radio && a.sitios == b.sitios && a.colorFigura == b.colorFigura && a.figuraYaConservada == b.figuraYaConservada;
}
