// "Bola Fijado el Radio": the ball of the radius typed in "Radio Bola",
// centred at the pointer; a radius the press cannot use refuses the press.
#pragma once

struct TDescriptorFigura;
extern const TDescriptorFigura FiguraBolaFijadoRadio;
