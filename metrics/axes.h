// The grey reference lines a metric puts under its figures (both axes, one of
// them, the plateau's square, or none), as the solid rectangles they are:
// every line is horizontal or vertical.
#pragma once

#include "plane/frame.h"
#include "plane/types.h"

struct TEjesMetrica {
    TRect lineas[4] = {};
    int numLineas = 0;
    // Where drawing them with MoveTo and LineTo leaves the pen (unmoved when
    // there are none).
    bool muevePluma = false;
    TPoint pluma{};
};

// A metric's lines in a frame.
using TEjesDeMetrica = TEjesMetrica (*)(const TMarco& marco);

// Appends the line r, after which the pen stands at pluma.
void AnadeLinea(TEjesMetrica& e, TRect r, TPoint pluma);
// The x-axis (row FilaOrigen) and the y-axis (column ColumnaOrigen), each 512
// pixels long: a line leaves out its end pixel.
void AnadeEjeHorizontal(TEjesMetrica& e, const TMarco& marco);
void AnadeEjeVertical(TEjesMetrica& e, const TMarco& marco);

TEjesMetrica SinEjes(const TMarco& marco);
TEjesMetrica EjeHorizontal(const TMarco& marco);
TEjesMetrica EjeVertical(const TMarco& marco);
// The x-axis, then the y-axis.
TEjesMetrica AmbosEjes(const TMarco& marco);
