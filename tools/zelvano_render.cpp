// zelvano-render: draws one figure exactly as the main window would, into a
// PNG or binary PPM file, and prints the readouts. It drives a drawing
// session directly: no window, no display. Several figures are drawn one
// after another with "Conservar figuras" on, as a user would overlay them.
//
//   zelvano-render --metrica M --figura F --p X,Y [--q X,Y] [--radio R]
//                  [--color RRGGBB|AARRGGBB] [--figura F ...] --salida FILE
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
    std::vector<const TFiguraRender*> figuras{&a};
    for (const TFiguraRender& f : a.siguientes) figuras.push_back(&f);
    const bool varias = figuras.size() > 1;

    TSesion sesion;
    sesion.PonConservar(varias);
    std::string lecturas;
    for (std::size_t n = 0; n < figuras.size(); ++n) {
        const TFiguraRender& f = *figuras[n];
        const std::string cual = varias ? "figura " + std::to_string(n + 1) + ": " : "";
        sesion.EligeColor = [c = f.color] { return c; };
        sesion.CambiaMetrica(f.metrica->indice);
        sesion.Peticion(f.figura->tipo);
        sesion.PonTextoRadioBola(f.radio);
        if (!sesion.AlPisar(f.p))
            return Falla(cual + "--radio: " + sesion.TextoInformacion() + " ('" + f.radio + "')", kRadioRechazado);
        if (sesion.RadioRecortado()) Avisa(cual + "--radio: " + sesion.TextoInformacion());
        if (f.q) sesion.AlMover(*f.q, true);
        sesion.AlSoltar(f.q.value_or(f.p));

        if (varias) lecturas += "figura=" + std::to_string(n + 1) + "\n";
        const std::string& c = sesion.TextoCoordenadas();
        const std::size_t salto = c.find("\r\n");
        lecturas += "x=" + c.substr(0, salto) + "\n";
        lecturas += "y=" + (salto == std::string::npos ? "" : c.substr(salto + 2)) + "\n";
        if (f.q && f.figura->tipo != tfBolaFijadoRadio) lecturas += "distancia=" + sesion.TextoDistancia() + "\n";
    }

    // The picture is encoded whole in memory, written beside the target with
    // every byte checked and synced, and only then renamed into place: a
    // failed write leaves no file behind and an earlier one as it was.
    QByteArray datos;
    std::string motivo;
    if (!CodificaImagen(ImagenDeSuperficie(sesion.Superficie()), a.ppm ? "PPM" : "PNG", datos, motivo) ||
        !EscribeFicheroEntero(a.salida, datos, motivo))
        return Falla("--salida: no se puede escribir '" + a.salida + "': " + motivo);

    std::fputs(lecturas.c_str(), stdout);
    std::fflush(stdout);
    return 0;
}
