// "Bola Centro-Punto": the ball centred at the press pixel through the
// pointer; the drag's distance is its radius, shown in "Radio Bola".
#pragma once

struct TDescriptorFigura;
extern const TDescriptorFigura FiguraBolaCentroPunto;
