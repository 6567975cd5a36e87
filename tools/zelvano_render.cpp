// zelvano-render: draws one figure exactly as the main window would, into a
// PNG or binary PPM file, and prints the readouts. It drives a drawing
// session directly: no window, no display.
//
//   zelvano-render --metrica M --figura F --p X,Y [--q X,Y] [--radio R]
//                  [--color RRGGBB|AARRGGBB] [--mapa] --salida FILE
#include <QBuffer>
#include <QImage>
#include <QImageWriter>
#include <QSaveFile>
#include <cstdio>

#include "session/catalogue.h"
#include "session/session.h"
#include "session/surface_image.h"
#include "tools/render_args.h"

namespace {

constexpr int kRadioRechazado = 1;
constexpr int kErrorArgumentos = 2;  // also a file that could not be written

int Falla(const std::string& mensaje, int codigo = kErrorArgumentos)
{
    std::fprintf(stderr, "zelvano-render: %s\n", mensaje.c_str());
    return codigo;
}

}  // namespace

int main(int argc, char* argv[])
{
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

    TSesion sesion;
    sesion.EligeColor = [c = a.color] { return c; };
    sesion.CambiaMetrica(a.metrica->indice);
    sesion.Peticion(a.figura->tipo);
    sesion.PonTextoRadioBola(a.radio);
    sesion.PonMapa(a.mapa);  // computed at the press, before it returns
    if (!sesion.AlPisar(a.p))
        return Falla("--radio: " + sesion.TextoInformacion() + " ('" + a.radio + "')", kRadioRechazado);
    if (sesion.RadioRecortado()) Falla("--radio: " + sesion.TextoInformacion(), 0);
    if (a.q) sesion.AlMover(*a.q, true);

    // QSaveFile writes beside the target and renames on success, so a failed
    // write leaves no file behind.
    QSaveFile fichero(QString::fromStdString(a.salida));
    bool bien = fichero.open(QIODevice::WriteOnly);
    if (bien) bien = ImagenDeSuperficie(sesion.Superficie()).save(&fichero, a.ppm ? "PPM" : "PNG");
    if (!bien || !fichero.commit())
        return Falla("--salida: no se puede escribir '" + a.salida + "': " + fichero.errorString().toStdString());

    const std::string& c = sesion.TextoCoordenadas();
    const std::size_t salto = c.find("\r\n");
    std::printf("x=%s\n", c.substr(0, salto).c_str());
    std::printf("y=%s\n", salto == std::string::npos ? "" : c.substr(salto + 2).c_str());
    if (a.q && a.figura->tipo != tfBolaFijadoRadio) std::printf("distancia=%s\n", sesion.TextoDistancia().c_str());
    std::fflush(stdout);
    return 0;
}
