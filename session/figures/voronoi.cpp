/*
 * Supplies the descriptor of the Voronoi figure: its texts and settings, with the drawing left to
 * DibujoDeVoronoi.
 */
#include "session/figures/voronoi.h"

#include "session/figures/loci.h"
#include "session/readouts.h"
#include "texts/recursoscadenas.h"

namespace {

// QT_TRANSLATE_NOOP leaves the literal in Spanish and only marks it for extraction under "Textos";
// a lookup needs the same context and text, so a reworded sentence has no translation until the
// .ts file follows.
const char kTexto[] = QT_TRANSLATE_NOOP("Textos", "Se dibuja el diagrama de Voronoi de los sitios: cada pulsación del ratón añade un sitio, que se mueve arrastrando hasta soltar (64 como máximo). Las líneas separan las celdas de los puntos más cercanos a cada sitio; el color claro sombrea las regiones enteras que están a la misma distancia de dos sitios o más. Borrar figuras quita los sitios y Deshacer quita el último.");
const char kRotulo[] = QT_TRANSLATE_NOOP("Textos", "diagrama de Voronoi");

}  // namespace

// The Sitios value is what EstadoAlDeshacer in session/history.cpp tests to redraw this figure
// from the restored sites.
const TDescriptorFigura FiguraVoronoi = {
    .tipo = tfVoronoi, .item = "Voronoi1", .titulo = QT_TRANSLATE_NOOP("Catalogo", "Voronoi"),
    .atajo = "", .nombre = "voronoi", .nombreIngles = "voronoi-diagram",
    .texto = kTexto, .separadorAntes = false,
    .puntos = TPuntosFigura::Sitios,
    .nombresPuntos = {QT_TRANSLATE_NOOP("Puntos", "Sitio"), QT_TRANSLATE_NOOP("Puntos", "Sitio")},
    .leeConstante = nullptr, .radioEnCampo = false, .muestraDistancia = true, .marcaAlPisar = true,
    .rotulo = kRotulo, .rotuloConRadio = false,
    .generico = DibujoDeVoronoi,
};
