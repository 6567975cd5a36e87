// zelvano-render: draws one figure exactly as the main window would, into a
// PNG or binary PPM file (or PNG on standard output), and prints the
// readouts; or draws the same drag in many metrics as one sheet. It drives a
// drawing session directly: no window, no display. Several figures are drawn
// one after another with "Conservar figuras" on, as a user would overlay them.
//
//   zelvano-render --metrica M --figura F --p X,Y [--q X,Y] [--radio R]
//                  [--color RRGGBB|AARRGGBB] [--figura F ...] [--mapa] [--cuadricula] [--escala N]
//                  --salida FILE|-
//   zelvano-render --hoja [--metricas M1,M2,...] --figura F --p X,Y ...
#include <QByteArray>
#include <QGuiApplication>
#include <QImage>
#include <clocale>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <unistd.h>

#include "session/catalogue.h"
#include "session/image_file.h"
#include "session/pixel_scale.h"
#include "session/session.h"
#include "session/sheet.h"
#include "session/surface_image.h"
#include "tools/render_args.h"

namespace {

constexpr int kRadioRechazado = 1;
constexpr int kErrorArgumentos = 2;  // also a file that could not be written

void Avisa(const std::string& mensaje) { std::fprintf(stderr, "zelvano-render: %s\n", mensaje.c_str()); }

int Falla(const std::string& mensaje, int codigo = kErrorArgumentos)
{
    Avisa(mensaje);
    return codigo;
}

}  // namespace

int main(int argc, char* argv[])
{
    // The system's reason for a failed write (strerror) in the user's
    // language, as the window gives it: only the categories of messages and
    // characters, so nothing else depends on the user's locale.
    std::setlocale(LC_CTYPE, "");
    std::setlocale(LC_MESSAGES, "");
    const TLecturaArgumentos lectura = LeeArgumentosRender(std::vector<std::string>(argv + 1, argv + argc));
    switch (lectura.peticion) {
    case TLecturaArgumentos::Ayuda:
        std::fputs(UsoRender, stdout);
        return 0;
    case TLecturaArgumentos::Version:
        std::printf("zelvano-render %s\n", ZELVANO_VERSION);
        return 0;
    case TLecturaArgumentos::Error:
        return Falla(lectura.error);
    case TLecturaArgumentos::Dibujar:
        break;
    }
    const TArgumentosRender& a = lectura.argumentos;

    std::vector<const TFiguraRender*> figuras{&a};
    for (const TFiguraRender& f : a.siguientes) figuras.push_back(&f);
    const bool varias = figuras.size() > 1;

    TSesion sesion;
    sesion.PonConservar(varias);
    sesion.PonMapa(a.mapa);  // computed at each press, before it returns
    sesion.PonCuadricula(a.cuadricula);
    std::string lecturas;
    for (std::size_t n = 0; n < figuras.size(); ++n) {
        const TFiguraRender& f = *figuras[n];
        const std::string cual = varias ? "figura " + std::to_string(n + 1) + ": " : "";
        sesion.EligeColor = [c = f.color] { return c; };
        sesion.CambiaMetrica(a.hoja ? a.metricas.front() : f.metrica->indice);
        sesion.Peticion(f.figura->tipo);
        sesion.PonTextoRadioBola(f.radio);
        if (!sesion.AlPisar(f.p))
            return Falla(cual + "--radio: " + sesion.TextoInformacion() + " ('" + f.radio + "')", kRadioRechazado);
        if (sesion.RadioRecortado()) Avisa(cual + "--radio: " + sesion.TextoInformacion());
        if (f.q) sesion.AlMover(*f.q, true);
        if (varias) sesion.AlSoltar(f.q.value_or(f.p));

        if (varias) lecturas += "figura=" + std::to_string(n + 1) + "\n";
        const std::string& c = sesion.TextoCoordenadas();
        const std::size_t salto = c.find("\r\n");
        lecturas += "x=" + c.substr(0, salto) + "\n";
        lecturas += "y=" + (salto == std::string::npos ? "" : c.substr(salto + 2)) + "\n";
        if (f.q && f.figura->tipo != tfBolaFijadoRadio) lecturas += "distancia=" + sesion.TextoDistancia() + "\n";
    }

    // A sheet's captions need Qt's fonts, which only a QGuiApplication opens:
    // made for --hoja alone, on the offscreen platform unless the user chose
    // one, so that no display is needed and a single picture starts as
    // cheaply as before.
    std::unique_ptr<QGuiApplication> aplicacion;
    if (a.hoja) {
        if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
        aplicacion = std::make_unique<QGuiApplication>(argc, argv);
    }
    QImage imagen;
    std::string motivo;
    if (a.hoja) {
        if (!HojaDeMetricas(sesion, a.metricas, a.escala, imagen, motivo)) return Falla("--hoja: " + motivo);
    } else {
        imagen = AmpliaPorPixeles(ImagenDeSuperficie(sesion.Superficie()), a.escala);
        if (imagen.isNull()) return Falla("--escala: no hay memoria para la imagen ampliada");
    }

    // The picture is encoded whole in memory, written beside the target with
    // every byte checked and synced, and only then renamed into place: a
    // failed write leaves no file behind and an earlier one as it was. With
    // "-" the PNG goes to standard output, every byte checked; a reader that
    // goes away is a failed write (status 2), not a signal.
    QByteArray datos;
    if (a.salidaEstandar) {
        std::signal(SIGPIPE, SIG_IGN);
        if (!CodificaImagen(imagen, "PNG", datos, motivo) || !EscribeDescriptor(STDOUT_FILENO, datos, motivo))
            return Falla("--salida: no se puede escribir en la salida estándar: " + motivo);
    } else if (!CodificaImagen(imagen, a.ppm ? "PPM" : "PNG", datos, motivo) ||
               !EscribeFicheroEntero(a.salida, datos, motivo)) {
        return Falla("--salida: no se puede escribir '" + a.salida + "': " + motivo);
    }

    // The readouts: on standard output, or on standard error when the picture
    // went there. A sheet has none.
    if (a.hoja) return 0;
    FILE* destino = a.salidaEstandar ? stderr : stdout;
    std::fputs(lecturas.c_str(), destino);
    std::fflush(destino);
    return 0;
}
