/*
 * Turns a metric index, a figure kind or a short name into constant data that lives as long as the
 * program. An index goes straight into the descriptor table with no range check, while names and
 * figure kinds are found by scanning. ContextoDeMetrica copies a descriptor's frame and distances
 * into a context of the caller's own, which PreparaPeticionMapa goes on to give another frame.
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

const TCatalogoMetricas CatalogoMetricas{Descriptores};

// A new metric needs a line here as well as in Descriptores. A list left one short still compiles:
// its last element would be a zero value here and a null pointer there.
const TMetrica OrdenMenuMetricas[NumeroDeMetricas] = {
    mDiscreta, mEuclidea, mAscensor, mCorreos, mTaxi, mAjedrez, mHiperbolica,
    mTierraMar, mMeseta, mToro, mPuerta, mTiraPerdida, mRadial,
};

const TEntradaFigura CatalogoFiguras[4] = {
    {tfBolaFijadoRadio, "BolaFijadoElRadio1", QT_TRANSLATE_NOOP("Catalogo", "Bola Fijado el Radio"), "Ctrl+F1", "bolafijadoradio",
     ebolafijadoradio},
    {tfBolaCentroPunto, "BolaCentroPunto1", QT_TRANSLATE_NOOP("Catalogo", "Bola Centro-Punto"), "Ctrl+F2", "bolacentropunto",
     ebolacentropunto},
    {tfSegmento, "Segmento1", QT_TRANSLATE_NOOP("Catalogo", "Segmento"), "Ctrl+F3", "segmento", esegmento},
    {tfLinea, "Linea1", QT_TRANSLATE_NOOP("Catalogo", "Línea"), "", "linea", elinea},
};

// The match is exact, capitals included, and nombre must not be null.
const TDescriptorMetrica* BuscaMetrica(const char* nombre)
{
    for (const TDescriptorMetrica& e : CatalogoMetricas)
        if (std::strcmp(e.nombre, nombre) == 0) return &e;
    return nullptr;
}

const TEntradaFigura* BuscaFigura(const char* nombre)
{
    for (const TEntradaFigura& e : CatalogoFiguras)
        if (std::strcmp(e.nombre, nombre) == 0) return &e;
    return nullptr;
}

const TEntradaFigura& EntradaFigura(TTipoFigura tipo)
{
    for (const TEntradaFigura& e : CatalogoFiguras)
        if (e.tipo == tipo) return e;
    // A kind missing from the table gets the centre-point ball, so there is a valid reference for
    // whatever value comes in. Reordering CatalogoFiguras changes this fallback.
    return CatalogoFiguras[1];
}

const TMarco& MarcoDeMetrica(TMetrica m) { return *CatalogoMetricas[m].marco; }

bool MismoMarco(TMetrica a, TMetrica b) { return MarcoDeMetrica(a) == MarcoDeMetrica(b); }

TContexto ContextoDeMetrica(TMetrica m, TColor32 color, TBitmap32* superficie)
{
    const TDescriptorMetrica& e = CatalogoMetricas[m];
    TContexto c;
    c.marco = *e.marco;
    c.distancia = e.distancia;
    c.distanciaPixel = e.distanciaPixel;
    c.ColorFigura = color;
    c.superficie = superficie;
    return c;
}
