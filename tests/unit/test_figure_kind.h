// A figure kind the program does not have, registered only in a test's own
// catalogue: the lens of p and q, the pixels x with d(p,x) <= k and
// d(q,x) <= k for the constant k typed in the radius field. No metric has a
// drawer of its own for it, so every metric draws it with its generic
// drawer (session/figure_rows.h); LentePorMuestreo is the same rule tested
// pixel by pixel with DistanciaPixelActual, as the sampled figures do.
#pragma once

#include <cstdint>

#include "plane/context.h"
#include "plane/span_writer.h"
#include "session/catalogue.h"
#include "session/figure_rows.h"
#include "session/figures/ball_centre_point.h"
#include "session/figures/bisector.h"
#include "session/figures/ellipse.h"
#include "session/figures/hyperbola.h"
#include "session/figures/fixed_radius_ball.h"
#include "session/figures/line.h"
#include "session/figures/segment.h"
#include "session/figures/voronoi.h"
#include "session/readouts.h"

inline constexpr TTipoFigura tfLentePrueba = TTipoFigura{40};

inline bool EnLaLente(double a, double b, double k) { return !(a > k) && !(b > k); }

inline void LenteGenerica(const TContexto& contexto, const TDescriptorMetrica& metrica, const TTrazo& t)
{
    PintaPorDistancias(contexto, metrica, t.p, t.q, [k = t.radio](double a, double b) { return EnLaLente(a, b, k); });
}

inline void LentePorMuestreo(const TContexto& contexto, TPoint p, TPoint q, double k)
{
    const TEscritorTramos escritor(contexto);
    for (std::int32_t y = 0; y < 512; ++y)
        for (std::int32_t x = 0; x < 512; ++x)
            if (EnLaLente(contexto.DistanciaPixelActual(p, {x, y}), contexto.DistanciaPixelActual(q, {x, y}), k))
                escritor.Pixel(x, y);
}

inline const TDescriptorFigura FiguraLentePrueba = {
    .tipo = tfLentePrueba, .item = "LentePrueba1", .titulo = "Lente de prueba", .atajo = "", .nombre = "lenteprueba",
    .nombreIngles = "test-lens",
    .texto = "La lente de p y q: los x con d(p,x) <= k y d(q,x) <= k.", .separadorAntes = true,
    .puntos = TPuntosFigura::Dos, .nombresPuntos = {"Foco p", "Foco q"},
    .leeConstante = ComprobacionRadio, .radioEnCampo = false, .muestraDistancia = true, .marcaAlPisar = true,
    .rotulo = "lente k=", .rotuloConRadio = true,
    .generico = LenteGenerica,
};

// The program's kinds, then the lens.
inline const TDescriptorFigura* const FigurasDePrueba[] = {
    &FiguraBolaFijadoRadio, &FiguraBolaCentroPunto, &FiguraSegmento, &FiguraLinea,
    &FiguraMediatriz,       &FiguraElipse,          &FiguraHiperbola, &FiguraVoronoi,
    &FiguraLentePrueba,
};
inline const TCatalogoFiguras CatalogoDePrueba{FigurasDePrueba};
