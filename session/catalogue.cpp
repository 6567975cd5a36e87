/*
 * Gathers the metric and figure descriptors into two fixed tables and answers lookups and drawing
 * calls from them. A metric is reached by its position, a figure kind by a search for its tipo or
 * short name. Drawing goes to the metric's own drawer or the kind's generic one, with a context
 * that can be built here from the metric's frame and distances.
 */
#include "session/catalogue.h"

#include <cstring>

#include "metrics/chess.h"
#include "metrics/discrete.h"
#include "metrics/door.h"
#include "metrics/elevator.h"
#include "metrics/euclidean.h"
#include "metrics/hyperbolic.h"
#include "metrics/land_sea/routes.h"
#include "metrics/lost_strip.h"
#include "metrics/plateau.h"
#include "metrics/post_office.h"
#include "metrics/radial.h"
#include "metrics/taxi.h"
#include "metrics/torus.h"
#include "session/figures/ball_centre_point.h"
#include "session/figures/fixed_radius_ball.h"
#include "session/figures/line.h"
#include "session/figures/bisector.h"
#include "session/figures/ellipse.h"
#include "session/figures/hyperbola.h"
#include "session/figures/segment.h"
#include "session/figures/voronoi.h"
#include "texts/recursoscadenas.h"

namespace {

// One line a metric, in index order.
const TDescriptorMetrica* const Descriptores[NumeroDeMetricas] = {
    &DescriptorCorreos,
    &DescriptorRadial,
    &DescriptorAscensor,
    &DescriptorEuclidea,
    &DescriptorTaxi,
    &DescriptorAjedrez,
    &DescriptorDiscreta,
    &DescriptorHiperbolica,
    &DescriptorTierraMar,
    &DescriptorMeseta,
    &DescriptorToro,
    &DescriptorPuerta,
    &DescriptorTiraPerdida,
};

}  // namespace

// Indexing goes straight to the position, with no search or range check, so a descriptor moved in
// the list above would answer for another metric.
const TCatalogoMetricas CatalogoMetricas{Descriptores};

// Each metric appears once; a list left one short would still compile, with 0 as its last entry.
const TMetrica OrdenMenuMetricas[NumeroDeMetricas] = {
    mDiscreta, mEuclidea, mAscensor, mCorreos, mTaxi, mAjedrez, mHiperbolica,
    mTierraMar, mMeseta, mToro, mPuerta, mTiraPerdida, mRadial,
};

namespace {

// One line a figure kind, in the order of the "Preferencias" menu.
const TDescriptorFigura* const Figuras[] = {
    &FiguraBolaFijadoRadio,
    &FiguraBolaCentroPunto,
    &FiguraSegmento,
    &FiguraLinea,
    &FiguraMediatriz,
    &FiguraElipse,
    &FiguraHiperbola,
    &FiguraVoronoi,
};

}  // namespace

const TCatalogoFiguras CatalogoFiguras{Figuras};

const TDescriptorFigura* TCatalogoFiguras::Busca(TTipoFigura tipo) const
{
    for (const TDescriptorFigura& f : *this)
        if (f.tipo == tipo) return &f;
    return nullptr;
}

const TDescriptorFigura* TCatalogoFiguras::Busca(const char* nombre) const
{
    for (const TDescriptorFigura& f : *this)
        if (std::strcmp(f.nombre, nombre) == 0) return &f;
    return nullptr;
}

const TDescriptorFigura& TCatalogoFiguras::De(TTipoFigura tipo) const
{
    if (const TDescriptorFigura* f = Busca(tipo)) return *f;
    if (const TDescriptorFigura* f = Busca(FiguraInicial)) return *f;
    // Reached only when the catalogue has neither tipo nor FiguraInicial, as a test's own list
    // may; it relies on the list not being empty.
    return (*this)[0];
}

const TDescriptorMetrica* BuscaMetrica(const char* nombre)
{
    for (const TDescriptorMetrica& e : CatalogoMetricas)
        if (std::strcmp(e.nombre, nombre) == 0) return &e;
    return nullptr;
}

const TDescriptorFigura* BuscaFigura(const char* nombre) { return CatalogoFiguras.Busca(nombre); }

const TDescriptorFigura& EntradaFigura(TTipoFigura tipo) { return CatalogoFiguras.De(tipo); }

bool DibujoPropio(const TDescriptorMetrica& metrica, TTipoFigura tipo)
{
    // Without a drawer, the kinds listed in figurasPropias count for nothing and the generic
    // drawer is used.
    if (!metrica.dibuja) return false;
    for (TTipoFigura t : metrica.figurasPropias)
        if (t == tipo) return true;
    return false;
}

void DibujaFigura(const TContexto& contexto, const TDescriptorMetrica& metrica, const TDescriptorFigura& figura,
                  TPoint p, TPoint q, double radio, TDibujaFigura propio, std::span<const TPoint> sitios)
{
    if (propio && DibujoPropio(metrica, figura.tipo))
        propio(contexto, p, q, figura.tipo, radio);
    else
        figura.generico(contexto, metrica, TTrazo{p, q, radio, sitios});
}

const TMarco& MarcoDeMetrica(TMetrica m) { return *CatalogoMetricas[m].marco; }

bool MismoMarco(TMetrica a, TMetrica b) { return MarcoDeMetrica(a) == MarcoDeMetrica(b); }

TContexto ContextoDeMetrica(TMetrica m, TColor32 color, TBitmap32* superficie)
{
    const TDescriptorMetrica& e = CatalogoMetricas[m];
    TContexto c;
    // The frame is copied, so PreparaPeticionMapa can put another in its context and leave the
    // descriptor as it was.
    c.marco = *e.marco;
    c.distancia = e.distancia;
    c.distanciaPixel = e.distanciaPixel;
    c.ColorFigura = color;
    c.superficie = superficie;
    return c;
}
