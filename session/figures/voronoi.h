// "Voronoi": the boundaries between the cells of up to 64 sites, each press adding one and its drag moving it until the release; ties between sites tinted (session/figures/loci.h).
#pragma once

#include "plane/types.h"

struct TDescriptorFigura;
inline constexpr TTipoFigura tfVoronoi = static_cast<TTipoFigura>(7);
extern const TDescriptorFigura FiguraVoronoi;
