// "Mediatriz": the points x with d(p,x) = d(q,x), of the press pixel p and the pointer q; in some metrics whole regions (session/figures/loci.h).
#pragma once

#include "plane/types.h"

struct TDescriptorFigura;
inline constexpr TTipoFigura tfMediatriz = static_cast<TTipoFigura>(4);
extern const TDescriptorFigura FiguraMediatriz;
