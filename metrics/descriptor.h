// A metric, whole: what the program needs to offer it, draw it, put its grey
// lines under its figures and compute its distance map, gathered in one
// constant record that the metric's own file defines. The catalogue
// (session/catalogue.h) lists these records; nothing else tells the metrics
// apart.
//
// Every field is set: a metric without grey lines says so with SinEjes, and
// every metric has a map row kernel and a preparation (which may do nothing).
#pragma once

#include "metrics/axes.h"
#include "metrics/map_row.h"
#include "plane/frame.h"
#include "plane/types.h"

struct TDescriptorMetrica {
    TMetrica indice;           // its place in the catalogue
    const char* item;          // name of its menu item
    const char* titulo;        // caption of its menu item, marked in the context "Catalogo"
    const char* nombre;        // short lower-case name, for the command line
    const TMarco* marco;       // its world frame
    TDistanciaReal distancia;  // exact distance of two world points
    TDistanciaPixel distanciaPixel;
    TDibujaFigura dibuja;      // balls, segments and lines
    TEjesDeMetrica ejes;       // its grey lines in a frame
    TPreparaMapa preparaMapa;  // what its map rows need for one press pixel
    TFilaMapa filaMapa;        // one row of its distance map
    const char* texto;         // its formula, shown when it is chosen
    const char* pista;         // its menu item's tooltip: its other names and what it measures (texts/metric_names.h)
    const char* nombreIngles;  // its short name in English, for the file names a save proposes
};
