/*
 * Describes the hyperbola as constant data: Vacia picks out a k too large for any point, and the
 * drawer is the two-point locus template, which takes k from t.radio.
 */
#include "session/figures/hyperbola.h"

#include "session/figures/loci.h"
#include "session/readouts.h"
#include "texts/recursoscadenas.h"

namespace {

const char kTexto[] = QT_TRANSLATE_NOOP("Textos", "Se dibuja la hipérbola de focos p, donde se aprieta el ratón, y q, donde está el puntero: los puntos x con |d(p,x) - d(q,x)| = k, siendo k el valor de Radio Bola. El color claro sombrea las regiones enteras donde se cumple la igualdad. Si k es mayor que d(p,q), la hipérbola está vacía.");
const char kRotulo[] = QT_TRANSLATE_NOOP("Textos", "hipérbola k=");
// The limit itself is allowed: with d = 5, k = 5 gives nullptr because p has |0 - 5| = 5, while k
// = 6 gives this text.
const char kVacia[] = QT_TRANSLATE_NOOP("Textos", "La hipérbola está vacía: k es mayor que d(p,q), y ningún punto x tiene |d(p,x) - d(q,x)| mayor que d(p,q) (la desigualdad triangular). Reduzca Radio Bola o aleje los focos.");

// Above d(p, q) no x has |d(p,x) - d(q,x)| = k: |d(p,x) - d(q,x)| <= d(p,q).
const char* Vacia(double d, double k) { return k > d ? kVacia : nullptr; }

}  // namespace

// With k = 2, distances 3 and 3 give class -1, and 5 and 1 give +1. The extern declaration in the
// included header gives this const object external linkage; without it the name would be local to
// this file.
const TDescriptorFigura FiguraHiperbola = {
    .tipo = tfHiperbola, .item = "Hiperbola1", .titulo = QT_TRANSLATE_NOOP("Catalogo", "Hipérbola"),
    .atajo = "", .nombre = "hiperbola", .nombreIngles = "hyperbola",
    .texto = kTexto, .separadorAntes = false,
    .puntos = TPuntosFigura::Dos,
    .nombresPuntos = {QT_TRANSLATE_NOOP("Puntos", "Foco p"), QT_TRANSLATE_NOOP("Puntos", "Foco q")},
    .leeConstante = ComprobacionConstante, .radioEnCampo = false, .muestraDistancia = true, .marcaAlPisar = true,
    .vacia = Vacia, .rotulo = kRotulo, .rotuloConRadio = true,
    .generico = DibujoDeLugar<TLugar::Hiperbola>,
};
