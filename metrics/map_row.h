// What a metric's distance map rows are computed from: the request a session
// captures at a press (the metric, the press pixel, the frame and distances),
// with what the metric works out once for that pixel before the rows.
//
// A row kernel writes d(p, x) for the 512 pixels x of one row, values
// identical to DistanciaPixelActual(p, x) (p first, x second). It reads the
// request only and may run on any thread, any number at once.
#pragma once

#include <memory>

#include "plane/context.h"
#include "plane/types.h"

struct TPeticionMapa {
    TMetrica metrica = mEuclidea;
    TPoint centro{};                 // the press pixel, p
    TContexto contexto;              // the metric's frame and distances (no surface)
    // Post office, radial and door: (e(0,p) + e(0,x)) for x at each offset
    // (|dX|, |dY|) from the origin pixel, as their routines round it.
    std::shared_ptr<const double[]> porElOrigen;
    int anchoPorElOrigen = 0;        // entries per row of porElOrigen
    // Plateau: the columns and the rows (from, one past the last) of the
    // square's pixels.
    int mesetaColumnas[2] = {0, 0}, mesetaFilas[2] = {0, 0};
};

// Fills in what the metric's rows read for the request's press pixel, and
// builds, the first time it is asked, the tables of the metric's own values
// its rows take (once per process, from constants only).
using TPreparaMapa = void (*)(TPeticionMapa& peticion);
// fila[x] = d(p, (x, y)) for x in 0..511.
using TFilaMapa = void (*)(const TPeticionMapa& peticion, int y, double* fila);
