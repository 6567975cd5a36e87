/*
 * Each builder starts from an empty record and appends one-pixel-thick rectangles to it; the last
 * one appended decides where the pen ends.
 */
#include "metrics/axes.h"

void AnadeLinea(TEjesMetrica& e, TRect r, TPoint pluma)
{
    // Needs numLineas below 4 on entry; AmbosEjes reaches 2.
    e.lineas[e.numLineas++] = r;
    e.muevePluma = true;
    e.pluma = pluma;
}

void AnadeEjeHorizontal(TEjesMetrica& e, const TMarco& marco)
{
    const std::int32_t F = marco.FilaOrigen;
    // With F = 256 this covers row 256, columns 0 to 511; the pen rests one past, at 512.
    AnadeLinea(e, {0, F, 512, F + 1}, {512, F});
}

void AnadeEjeVertical(TEjesMetrica& e, const TMarco& marco)
{
    const std::int32_t C = marco.ColumnaOrigen;
    AnadeLinea(e, {C, 0, C + 1, 512}, {C, 512});
}

TEjesMetrica SinEjes(const TMarco&) { return {}; }

TEjesMetrica EjeHorizontal(const TMarco& marco)
{
    TEjesMetrica e;
    AnadeEjeHorizontal(e, marco);
    return e;
}

TEjesMetrica EjeVertical(const TMarco& marco)
{
    TEjesMetrica e;
    AnadeEjeVertical(e, marco);
    return e;
}

TEjesMetrica AmbosEjes(const TMarco& marco)
{
    TEjesMetrica e;
    AnadeEjeHorizontal(e, marco);
    // Goes second so that the pen ends at {C, 512}, not {512, F}.
    AnadeEjeVertical(e, marco);
    return e;
}
