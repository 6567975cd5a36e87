// "Elipse": the points x with d(p,x) + d(q,x) = k, foci at the press pixel p and the pointer q, k typed in the radius field (session/figures/loci.h).
#pragma once

#include "plane/types.h"

struct TDescriptorFigura;
inline constexpr TTipoFigura tfElipse = static_cast<TTipoFigura>(5);
extern const TDescriptorFigura FiguraElipse;
