/*
 * Describes the bisector of two points as a figure record; the drawing itself is the shared locus
 * drawer, instantiated for this locus.
 */
#include "session/figures/bisector.h"

#include "session/figures/loci.h"
#include "session/readouts.h"
#include "texts/recursoscadenas.h"

namespace {

const char kTexto[] = QT_TRANSLATE_NOOP("Textos", "Se dibuja la mediatriz del punto p, donde se aprieta el ratón, y del punto q, donde está el puntero: los puntos x con d(p,x) = d(q,x). El color claro sombrea las regiones enteras donde se cumple la igualdad.");
const char kRotulo[] = QT_TRANSLATE_NOOP("Textos", "mediatriz");

}  // namespace

// Designated initialisers must follow the order of TDescriptorFigura's members. With leeConstante
// null the radius is d(p, q), and vacia, left at its null default, means the drag has no
// empty-figure text to show.
const TDescriptorFigura FiguraMediatriz = {
    .tipo = tfMediatriz, .item = "Mediatriz1", .titulo = QT_TRANSLATE_NOOP("Catalogo", "Mediatriz"),
    .atajo = "", .nombre = "mediatriz", .nombreIngles = "perpendicular-bisector",
    .texto = kTexto, .separadorAntes = true,
    .puntos = TPuntosFigura::Dos,
    .nombresPuntos = {QT_TRANSLATE_NOOP("Puntos", "Punto p"), QT_TRANSLATE_NOOP("Puntos", "Punto q")},
    .leeConstante = nullptr, .radioEnCampo = false, .muestraDistancia = true, .marcaAlPisar = true,
    .rotulo = kRotulo, .rotuloConRadio = false,
    .generico = DibujoDeLugar<TLugar::Mediatriz>,
};
