/*
 * Describes the ellipse as constant data, with a test for a k that leaves it empty and a drawer
 * that passes t.p, t.q and t.radio to DibujaLugar as the foci and k.
 */
#include "session/figures/ellipse.h"

#include "session/figures/loci.h"
#include "session/readouts.h"
#include "texts/recursoscadenas.h"

namespace {

const char kTexto[] = QT_TRANSLATE_NOOP("Textos", "Se dibuja la elipse de focos p, donde se aprieta el ratón, y q, donde está el puntero: los puntos x con d(p,x) + d(q,x) = k, siendo k el valor de Radio Bola. El color claro sombrea las regiones enteras donde se cumple la igualdad. Si k es menor que d(p,q), la elipse está vacía.");
const char kRotulo[] = QT_TRANSLATE_NOOP("Textos", "elipse k=");
// Vacia returns this for k = 4 and d = 5 but nullptr for k = 5, which p itself meets with 0 + 5.
const char kVacia[] = QT_TRANSLATE_NOOP("Textos", "La elipse está vacía: k es menor que d(p,q), y ningún punto x tiene d(p,x) + d(q,x) menor que d(p,q) (la desigualdad triangular). Aumente Radio Bola o acerque los focos.");

// Below d(p, q) no x has d(p,x) + d(q,x) = k: d(p,q) <= d(p,x) + d(x,q).
const char* Vacia(double d, double k) { return k < d ? kVacia : nullptr; }

}  // namespace

// With k = 10, distances 3 and 4 give class -1 and 6 and 7 give +1; the curve is painted where
// neighbouring classes differ.
const TDescriptorFigura FiguraElipse = {
    .tipo = tfElipse, .item = "Elipse1", .titulo = QT_TRANSLATE_NOOP("Catalogo", "Elipse"),
    .atajo = "", .nombre = "elipse", .nombreIngles = "ellipse",
    .texto = kTexto, .separadorAntes = false,
    .puntos = TPuntosFigura::Dos,
    .nombresPuntos = {QT_TRANSLATE_NOOP("Puntos", "Foco p"), QT_TRANSLATE_NOOP("Puntos", "Foco q")},
    .leeConstante = ComprobacionConstante, .radioEnCampo = false, .muestraDistancia = true, .marcaAlPisar = true,
    .vacia = Vacia, .rotulo = kRotulo, .rotuloConRadio = true,
    .generico = DibujoDeLugar<TLugar::Elipse>,
};
