// "Segmento": the points x with d(p,x) + d(x,q) = d(p,q), between the press
// pixel p and the pointer q.
#pragma once

struct TDescriptorFigura;
extern const TDescriptorFigura FiguraSegmento;
