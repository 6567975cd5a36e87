// zelvano-render: draws one figure exactly as the main window would, into a
// PNG or binary PPM file, and prints the readouts. It drives a drawing
// session directly: no window, no display.
//
//   zelvano-render --metrica M --figura F --p X,Y [--q X,Y] [--radio R]
//                  [--color RRGGBB|AARRGGBB] --salida FILE
#include <QByteArray>
#include <QImage>
#include <cstdio>

#include "session/catalogue.h"
#include "session/image_file.h"
#include "session/session.h"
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
    if (!sesion.AlPisar(a.p))
        return Falla("--radio: " + sesion.TextoInformacion() + " ('" + a.radio + "')", kRadioRechazado);
    if (sesion.RadioRecortado()) Avisa("--radio: " + sesion.TextoInformacion());
    if (a.q) sesion.AlMover(*a.q, true);

    // The picture is encoded whole in memory, written beside the target with
    // every byte checked and synced, and only then renamed into place: a
    // failed write leaves no file behind and an earlier one as it was.
    QByteArray datos;
    std::string motivo;
    if (!CodificaImagen(ImagenDeSuperficie(sesion.Superficie()), a.ppm ? "PPM" : "PNG", datos, motivo) ||
        !EscribeFicheroEntero(a.salida, datos, motivo))
        return Falla("--salida: no se puede escribir '" + a.salida + "': " + motivo);

    const std::string& c = sesion.TextoCoordenadas();
    const std::size_t salto = c.find("\r\n");
    std::printf("x=%s\n", c.substr(0, salto).c_str());
    std::printf("y=%s\n", salto == std::string::npos ? "" : c.substr(salto + 2).c_str());
    if (a.q && a.figura->tipo != tfBolaFijadoRadio) std::printf("distancia=%s\n", sesion.TextoDistancia().c_str());
    std::fflush(stdout);
    return 0;
}
