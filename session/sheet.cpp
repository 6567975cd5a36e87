/*
 * Builds one image that shows the same drag in several metrics, one captioned cell for each. The
 * kind, radius text, colour, grid and pixels are read out of the caller's session, replayed for
 * each metric in a short-lived session of its own, and the resulting surface is copied into the
 * sheet. The caller's session is only read. The sheet's size and each cell's place come from the
 * same layout constants, so they must change together. A refusal returns false with its text in
 * motivo, and the output image is assigned only on success.
 */
#include "session/sheet.h"

#include <QFont>
#include <QGuiApplication>
#include <QPainter>
#include <cmath>
#include <cstring>

#include "plane/pixel.h"
#include "session/catalogue.h"
#include "session/pixel_scale.h"
#include "session/readouts.h"
#include "session/session.h"
#include "session/surface_image.h"

namespace {

// Lengths at 1x, in pixels; a scaled sheet multiplies them all.
constexpr int kMargen = 12;      // white border around the sheet
constexpr int kSeparacion = 12;  // between neighbouring cells
constexpr int kBanda = 32;       // the caption's band above each picture
constexpr int kLetra = 18;       // caption height: legible at 300 dpi and on a slide
constexpr QRgb kColorMarco = 0xFF808080u;  // the 1-pixel frame just outside each picture

// As square as possible: n columns up to 3 cells, then ceil(sqrt(n)).
int Columnas(int n)
{
    if (n <= 3) return n;
    int c = 1;
    while (c * c < n) ++c;
    return c;
}
// Rounds up: 5 cells give 3 columns and (5 + 2) / 3 = 2 rows. n must be at least 1, since 0 would
// divide by zero.
int Filas(int n) { return (n + Columnas(n) - 1) / Columnas(n); }

// The picture a new session shows after choosing metrica and making the
// drag: the window's own calls, in the window's order.
bool DibujaCelda(const TCatalogoFiguras& figuras, TMetrica metrica, const TArrastre& a, QImage& imagen,
                 std::string& motivo)
{
    TSesion celda(figuras);
    // Set before the first press, because the colour is chosen at each accepted press.
    celda.EligeColor = [c = a.color] { return c; };
    celda.PonCuadricula(a.cuadricula);
    celda.CambiaMetrica(metrica);
    celda.EligeFigura(a.tipo);
    celda.PonTextoRadioBola(a.radio);
    // A radius a press would refuse refuses the sheet, even before any press.
    celda.CompruebaRadio();
    if (celda.EntornoErroneo()) {
        motivo = celda.TextoInformacion();
        return false;
    }
    if (celda.Figura().puntos == TPuntosFigura::Sitios) {
        // Each site pressed where it is; the last one's drag not released.
        for (std::size_t i = 0; i < a.sitios.size(); ++i) {
            celda.AlPisar(a.sitios[i]);
            // Every site but the last is released, so that the next press adds a site after a
            // finished one.
            if (i + 1 < a.sitios.size()) celda.AlSoltar(a.sitios[i]);
        }
        imagen = ImagenDeSuperficie(celda.Superficie());
        return true;
    }
    if (a.p && !celda.AlPisar(*a.p)) {
        motivo = celda.TextoInformacion();
        return false;
    }
    // The button counts as held: a move without it would leave the drawn figure as it is. With no
    // press the cell keeps just what the metric and grid draw.
    if (a.p && a.q) celda.AlMover(*a.q, true);
    imagen = ImagenDeSuperficie(celda.Superficie());
    return true;
}

}  // namespace

TArrastre ArrastreDeSesion(const TSesion& sesion)
{
    TArrastre a;
    a.tipo = sesion.TipoFigura();
    a.radio = sesion.TextoRadioBola();
    a.color = sesion.Contexto().ColorFigura;
    a.cuadricula = sesion.Cuadricula();
    if (sesion.Figura().puntos == TPuntosFigura::Sitios) a.sitios = sesion.Sitios();
    if (EnLaSuperficie(sesion.PuntoInicial())) {
        a.p = sesion.PuntoInicial();
        // The pointer pixel of the last redraw, not PuntoFinal, which also follows moves made
        // without the button and may no longer match the figure seen.
        if (EnLaSuperficie(sesion.PuntoFinalDibujado())) a.q = sesion.PuntoFinalDibujado();
    }
    return a;
}

// An empty result means no objection; a kind that takes no constant from the radius field accepts
// whatever text it holds.
std::string RechazoDeHoja(const TSesion& sesion)
{
    const TDescriptorFigura& figura = sesion.Figura();
    if (!figura.leeConstante) return {};
    const TComprobacionRadio r = figura.leeConstante(sesion.TextoRadioBola());
    return r.erroneo && r.mensaje ? Traduce(sesion.Idioma(), "Textos", r.mensaje) : "";
}

std::vector<TMetrica> MetricasDelMenu() { return {std::begin(OrdenMenuMetricas), std::end(OrdenMenuMetricas)}; }

QSize TamanoHoja(int n, int escala)
{
    if (n < 1 || escala < 1) return {};
    const int c = Columnas(n), f = Filas(n);
    return QSize(escala * (2 * kMargen + c * LadoSuperficie + (c - 1) * kSeparacion),
                 escala * (2 * kMargen + f * (kBanda + LadoSuperficie) + (f - 1) * kSeparacion));
}

// The picture's rectangle without its caption band, filling row by row. With L for LadoSuperficie,
// cell 4 of 5 at scale 1 is in column 1, row 1: x = 12 + L + 12 and y = 12 + (32 + L + 12) + 32. i
// must lie in 0 to n - 1.
QRect CeldaDeHoja(int i, int n, int escala)
{
    const int c = Columnas(n);
    const int x = kMargen + (i % c) * (LadoSuperficie + kSeparacion);
    const int y = kMargen + (i / c) * (kBanda + LadoSuperficie + kSeparacion) + kBanda;
    return QRect(escala * x, escala * y, escala * LadoSuperficie, escala * LadoSuperficie);
}

bool CabeHoja(int n, int escala)
{
    if (n < 1 || n > NumeroDeMetricas || !EsEscalaPermitida(escala)) return false;
    const QSize t = TamanoHoja(n, escala);
    // Widened before multiplying, so the product of the two sides cannot overflow an int.
    return static_cast<long long>(t.width()) * t.height() <= PixelesMaximosHoja;
}

bool HojaDeMetricas(const TSesion& sesion, const std::vector<TMetrica>& metricas, int escala, QImage& hoja,
                    std::string& motivo)
{
    const TIdioma idioma = sesion.Idioma();
    const auto t = [idioma](const char* fuente) { return Traduce(idioma, "Hoja", fuente); };
    const int n = static_cast<int>(metricas.size());
    if (n == 0) {
        motivo = t(QT_TRANSLATE_NOOP("Hoja", "no hay ninguna métrica que dibujar"));
        return false;
    }
    // Checked up front because each value later indexes CatalogoMetricas.
    for (TMetrica m : metricas)
        if (m < 0 || m >= NumeroDeMetricas) {
            motivo = t(QT_TRANSLATE_NOOP("Hoja", "una métrica de la lista no está disponible"));
            return false;
        }
    if (!EsEscalaPermitida(escala)) {
        motivo = t(QT_TRANSLATE_NOOP("Hoja", "la escala debe ser 1, 2, 4 u 8"));
        return false;
    }
    const QSize tamano = TamanoHoja(n, escala);
    if (!CabeHoja(n, escala)) {
        motivo = Rellena(t(QT_TRANSLATE_NOOP("Hoja", "la hoja tendría %1 x %2 píxeles, más de los 64 millones que "
                                                     "admite; pruebe con una escala menor o menos métricas")),
                         {std::to_string(tamano.width()), std::to_string(tamano.height())});
        return false;
    }
    // Captions need the font database, which only a QGuiApplication opens.
    if (!qobject_cast<QGuiApplication*>(QCoreApplication::instance())) {
        motivo = t(QT_TRANSLATE_NOOP("Hoja", "los rótulos de la hoja necesitan una QGuiApplication"));
        return false;
    }

    // Asked before any cell is drawn, so the message comes in the caller's language; the cells'
    // sessions start in Spanish.
    motivo = RechazoDeHoja(sesion);
    if (!motivo.empty()) return false;
    const TArrastre arrastre = ArrastreDeSesion(sesion);
    // Four bytes a pixel, which the row copy below counts on.
    QImage r(tamano, QImage::Format_RGB32);
    if (r.isNull()) {
        motivo = Rellena(t(QT_TRANSLATE_NOOP("Hoja", "no hay memoria para una hoja de %1 x %2 píxeles")),
                         {std::to_string(tamano.width()), std::to_string(tamano.height())});
        return false;
    }
    r.fill(Qt::white);

    QPainter pintor(&r);
    QFont letra;
    letra.setFamilies({"Liberation Sans", "Arial"});
    letra.setStyleHint(QFont::SansSerif);
    // Sized in pixels, not points, so captions grow with escala whatever the image's resolution.
    letra.setPixelSize(kLetra * escala);
    pintor.setFont(letra);
    pintor.setPen(Qt::black);
    for (int i = 0; i < n; ++i) {
        QImage celda;
        if (!DibujaCelda(sesion.Figuras(), metricas[i], arrastre, celda, motivo)) return false;
        if (escala > 1) celda = AmpliaPorPixeles(celda, escala);
        if (celda.isNull()) {
            motivo = t(QT_TRANSLATE_NOOP("Hoja", "no hay memoria para ampliar la hoja"));
            return false;
        }
        // The picture row by row: its exact pixels, whatever the painter would blend.
        const QRect sitio = CeldaDeHoja(i, n, escala);
        // Relies on celda having sitio's size and 32-bit pixels.
        for (int y = 0; y < sitio.height(); ++y)
            std::memcpy(r.scanLine(sitio.top() + y) + sitio.left() * 4, celda.constScanLine(y),
                        static_cast<std::size_t>(sitio.width()) * 4);
        // The frame just outside the picture and the caption over it, both in the margins.
        const int e = escala;
        const QRect marco = sitio.adjusted(-e, -e, e, e);
        pintor.fillRect(QRect(marco.left(), marco.top(), marco.width(), e), QColor(kColorMarco));
        // QRect's bottom() and right() are the last row and column inside, hence the + 1.
        pintor.fillRect(QRect(marco.left(), sitio.bottom() + 1, marco.width(), e), QColor(kColorMarco));
        pintor.fillRect(QRect(marco.left(), sitio.top(), e, sitio.height()), QColor(kColorMarco));
        pintor.fillRect(QRect(sitio.right() + 1, sitio.top(), e, sitio.height()), QColor(kColorMarco));
        // One frame thickness short of the band, which the frame's top edge takes: at scale 1 the
        // first picture starts at row 44, its frame is row 43 and the caption has rows 12 to 42.
        const QRect banda(sitio.left(), sitio.top() - kBanda * e, sitio.width(), (kBanda - 1) * e);
        pintor.setClipRect(banda);
        pintor.drawText(banda, Qt::AlignCenter, TraduceQ(idioma, "Catalogo", CatalogoMetricas[metricas[i]].titulo));
        // Otherwise the next cell's frame would be cut to this caption's band.
        pintor.setClipping(false);
    }
    // Ended before the assignment, so hoja can share r's pixels; Qt makes a deep copy of an image
    // still being painted.
    pintor.end();
    hoja = r;
    return true;
}
