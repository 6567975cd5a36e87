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

// A metric whose routines are not written yet has null routines; its menu item
// is disabled and the command line refuses it.
const TEntradaMetrica CatalogoMetricas[NumeroDeMetricas] = {
    {mCorreos, "MetricadeCorreos1", QT_TRANSLATE_NOOP("Catalogo", "De Correos"), "correos",
     DistanciaCorreos, DistanciaPixelCorreos, DibujaCorreos, emetricacorreos},

    {mRadial, "Radial1", QT_TRANSLATE_NOOP("Catalogo", "Radial"), "radial",
     DistanciaRadial, DistanciaPixelRadial, DibujaRadial, emetricaradial},

    {mAscensor, "MetricadelAscensor1", QT_TRANSLATE_NOOP("Catalogo", "Del Ascensor"), "ascensor",
     DistanciaAscensor, DistanciaPixelAscensor, DibujaAscensor, emetricaascensor},

    {mEuclidea, "MetricaEuclidea1", QT_TRANSLATE_NOOP("Catalogo", "Euclídea"), "euclidea",
     DistanciaEuclidea, DistanciaPixelEuclidea, DibujaEuclidea, emetricaeuclidea},

    {mTaxi, "MetricaDelTaxi1", QT_TRANSLATE_NOOP("Catalogo", "Del Taxi"), "taxi",
     DistanciaTaxi, DistanciaPixelTaxi, DibujaTaxi, emetricataxi},

    {mAjedrez, "MetricaDelAjedrez1", QT_TRANSLATE_NOOP("Catalogo", "DelAjedrez"), "ajedrez",
     DistanciaAjedrez, DistanciaPixelAjedrez, DibujaAjedrez, emetricaajedrez},

    {mDiscreta, "MetricaDiscreta1", QT_TRANSLATE_NOOP("Catalogo", "Discreta"), "discreta",
     DistanciaDiscreta, DistanciaPixelDiscreta, DibujaDiscreta, emetricadiscreta},

    {mHiperbolica, "MetricaPlanoHiperbolico1", QT_TRANSLATE_NOOP("Catalogo", "Plano Hiperbólico"), "hiperbolica",
     DistanciaHiperbolica, DistanciaPixelHiperbolica, DibujaHiperbolica, emetricahiperbolica},

    {mTierraMar, "MetricaTierraMar1", QT_TRANSLATE_NOOP("Catalogo", "Tierra-Mar"), "tierramar",
     DistanciaTierraMar, DistanciaPixelTierraMar, DibujaTierraMar, emetricatierramar},

    {mMeseta, "MetricaRegionEnMeseta1", QT_TRANSLATE_NOOP("Catalogo", "Región en Meseta"), "meseta",
     DistanciaMeseta, DistanciaPixelMeseta, DibujaMeseta, emetricameseta},

    {mToro, "MetricaToroLlano1", QT_TRANSLATE_NOOP("Catalogo", "Toro Llano"), "toro",
     DistanciaToro, DistanciaPixelToro, DibujaToro, emetricatoro},

    {mPuerta, "Puerta1", QT_TRANSLATE_NOOP("Catalogo", "Puerta"), "puerta",
     DistanciaPuerta, DistanciaPixelPuerta, DibujaPuerta, emetricapuerta},

    {mTiraPerdida, "TiraPerdida1", QT_TRANSLATE_NOOP("Catalogo", "Tira Perdida"), "tiraperdida",
     DistanciaTiraPerdida, DistanciaPixelTiraPerdida, DibujaTiraPerdida, emetricatiraperdida},
};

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

const TEntradaMetrica* BuscaMetrica(const char* nombre)
{
    for (const TEntradaMetrica& e : CatalogoMetricas)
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
    return CatalogoFiguras[1];
}

const TMarco& MarcoDeMetrica(TMetrica m) { return m == mHiperbolica ? MarcoSemiplano : MarcoPorDefecto; }

TContexto ContextoDeMetrica(TMetrica m, TColor32 color, TBitmap32* superficie)
{
    const TEntradaMetrica& e = CatalogoMetricas[m];
    TContexto c;
    c.marco = MarcoDeMetrica(m);
    c.distancia = e.distancia;
    c.distanciaPixel = e.distanciaPixel;
    c.ColorFigura = color;
    c.superficie = superficie;
    return c;
}
