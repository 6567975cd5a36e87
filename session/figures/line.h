// "Línea": the segment between the press pixel p and the pointer q and its
// two extensions beyond them; nothing shows, not even a marker, until the
// pointer moves.
#pragma once

struct TDescriptorFigura;
extern const TDescriptorFigura FiguraLinea;
