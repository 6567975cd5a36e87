// What every drawer and distance routine works with, passed explicitly: the
// world frame, the chosen metric's two distances, the figure colour and the
// surface drawn on. A session owns one; kept figures, sheets and the map's
// workers each build their own, so any number of sessions can draw at once,
// one thread each, without sharing anything mutable.
#pragma once

#include "plane/frame.h"
#include "plane/types.h"

class TBitmap32;

struct TContexto {
    TMarco marco;
    TDistanciaReal distancia = nullptr;        // the metric's exact distance
    TDistanciaPixel distanciaPixel = nullptr;  // the metric's pixel distance
    TColor32 ColorFigura = 0xFF000000u;        // colour of the figure being drawn
    TBitmap32* superficie = nullptr;           // where figures are drawn

    double DistanciaActual(const TPuntoReal& p, const TPuntoReal& q) const { return distancia(p, q); }
    double DistanciaPixelActual(TPoint p, TPoint q) const { return distanciaPixel(marco, p, q); }
    TBitmap32& Superficie() const { return *superficie; }

    // The same frame, distances and colour drawing on s.
    TContexto Sobre(TBitmap32& s) const
    {
        TContexto c = *this;
        c.superficie = &s;
        return c;
    }
};
