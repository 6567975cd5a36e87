// zelvano-render: draws one figure exactly as the main window would, into a
// PNG or binary PPM file, and prints the readouts. It drives a real (hidden)
// main window on the offscreen platform, so it needs no display and runs
// the same code as the program.
//
//   zelvano-render --metrica M --figura F --p X,Y [--q X,Y] [--radio R]
//                  [--color RRGGBB|AARRGGBB] --salida FILE
#include <QApplication>
#include <QImage>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <cstdio>
#include <map>
#include <optional>
#include <string>

#include "session/catalogue.h"
#include "session/image_file.h"
#include "plane/surface.h"
#include "texts/recursoscadenas.h"
#include "window/main_window.h"
#include "window/paint_box.h"

namespace {

constexpr int kErrorArgumentos = 2;
constexpr int kRadioRechazado = 1;

const char kUso[] =
    "uso: zelvano-render --metrica M --figura F --p X,Y [--q X,Y] [--radio R]\n"
    "                    [--color RRGGBB|AARRGGBB] --salida FICHERO.png|FICHERO.ppm\n";

struct TArgumentos {
    const TEntradaMetrica* metrica = nullptr;
    const TEntradaFigura* figura = nullptr;
    TPoint p{};
    std::optional<TPoint> q;
    std::string radio = "1";
    TColor32 color = 0xFF3366CCu;
    std::string salida;
};

[[noreturn]] void Falla(const std::string& mensaje)
{
    std::fprintf(stderr, "zelvano-render: %s\n", mensaje.c_str());
    std::exit(kErrorArgumentos);
}

std::optional<std::int32_t> LeeCoordenada(const std::string& t)
{
    if (t.empty() || t.size() > 3) return std::nullopt;
    std::int32_t v = 0;
    for (char c : t) {
        if (c < '0' || c > '9') return std::nullopt;
        v = v * 10 + (c - '0');
    }
    if (v > 511) return std::nullopt;
    return v;
}

TPoint LeePixel(const char* opcion, const std::string& t)
{
    const std::size_t coma = t.find(',');
    std::optional<std::int32_t> x, y;
    if (coma != std::string::npos) {
        x = LeeCoordenada(t.substr(0, coma));
        y = LeeCoordenada(t.substr(coma + 1));
    }
    if (!x || !y)
        Falla(std::string(opcion) + ": se esperaba X,Y con X e Y enteros de 0 a 511, no '" + t + "'");
    return {*x, *y};
}

TColor32 LeeColor(const std::string& t)
{
    const bool formaValida = (t.size() == 6 || t.size() == 8) &&
                             t.find_first_not_of("0123456789abcdefABCDEF") == std::string::npos;
    if (!formaValida) Falla("--color: se esperaba RRGGBB o AARRGGBB en hexadecimal, no '" + t + "'");
    TColor32 c = static_cast<TColor32>(std::stoul(t, nullptr, 16));
    if (t.size() == 6) c |= 0xFF000000u;
    if ((c >> 24) != 0xFF) Falla("--color: el color debe ser opaco (alfa FF), no '" + t + "'");
    return c;
}

bool TerminaEn(const std::string& s, const char* fin)
{
    const std::string f(fin);
    if (s.size() <= f.size()) return false;
    return QString::fromStdString(s.substr(s.size() - f.size())).compare(fin, Qt::CaseInsensitive) == 0;
}

TArgumentos LeeArgumentos(int argc, char* argv[])
{
    TArgumentos a;
    std::map<std::string, std::string> vistos;
    for (int i = 1; i < argc; ++i) {
        const std::string opcion = argv[i];
        if (opcion == "--help" || opcion == "-h") {
            std::fputs(kUso, stdout);
            std::exit(0);
        }
        static const char* const conocidas[] = {"--metrica", "--figura", "--p", "--q", "--radio", "--color", "--salida"};
        bool conocida = false;
        for (const char* c : conocidas) conocida = conocida || opcion == c;
        if (!conocida) Falla("argumento desconocido '" + opcion + "' (zelvano-render --help muestra el uso)");
        if (i + 1 >= argc) Falla(opcion + ": falta su valor");
        if (vistos.count(opcion)) Falla(opcion + ": dado más de una vez");
        vistos[opcion] = argv[++i];
    }
    auto valor = [&](const char* o) -> const std::string* {
        auto it = vistos.find(o);
        return it == vistos.end() ? nullptr : &it->second;
    };
    if (!valor("--metrica")) Falla("falta --metrica");
    if (!valor("--figura")) Falla("falta --figura");
    if (!valor("--p")) Falla("falta --p");
    if (!valor("--salida")) Falla("falta --salida");

    a.metrica = BuscaMetrica(valor("--metrica")->c_str());
    if (!a.metrica) Falla("--metrica: métrica desconocida '" + *valor("--metrica") + "'");
    if (!a.metrica->Disponible()) Falla("--metrica: la métrica '" + *valor("--metrica") + "' aún no está disponible");
    a.figura = BuscaFigura(valor("--figura")->c_str());
    if (!a.figura) Falla("--figura: figura desconocida '" + *valor("--figura") + "'");
    a.p = LeePixel("--p", *valor("--p"));
    if (valor("--q")) a.q = LeePixel("--q", *valor("--q"));
    if (valor("--radio")) a.radio = *valor("--radio");
    if (valor("--color")) a.color = LeeColor(*valor("--color"));
    a.salida = *valor("--salida");
    if (!TerminaEn(a.salida, ".png") && !TerminaEn(a.salida, ".ppm"))
        Falla("--salida: el fichero debe terminar en .png o .ppm, no '" + a.salida + "'");
    return a;
}

}  // namespace

// Qt's own diagnostics (a missing runtime directory, font fallbacks) are not
// this tool's output: standard error carries only its messages.
void Silencio(QtMsgType tipo, const QMessageLogContext&, const QString& mensaje)
{
    if (tipo == QtFatalMsg) std::fprintf(stderr, "%s\n", mensaje.toLocal8Bit().constData());
}

int main(int argc, char* argv[])
{
    const TArgumentos a = LeeArgumentos(argc, argv);

    // No window is ever shown: the offscreen platform needs no display.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    qInstallMessageHandler(Silencio);
    QApplication app(argc, argv);
    TVentanaPrincipal ventana;
    VentanaPrincipal = &ventana;
    ventana.EligeColor = [c = a.color] { return c; };

    ventana.CambiaMetrica(ventana.ItemMetrica(a.metrica->indice));
    ventana.Peticion(ventana.ItemFigura(a.figura->tipo));
    ventana.RadioBola()->setText(QString::fromStdString(a.radio));

    ventana.AlPisar(Qt::LeftButton, Qt::LeftButton, a.p.X, a.p.Y);
    if (ventana.EntornoErroneo()) {
        std::fprintf(stderr, "%s\n", TVentanaPrincipal::Texto(ventana.Informacion()).toStdString().c_str());
        return kRadioRechazado;
    }
    if (TVentanaPrincipal::Texto(ventana.Informacion()) == QString::fromUtf8(eradioinutilmentegrande))
        std::fprintf(stderr, "%s\n", eradioinutilmentegrande);
    if (a.q) ventana.AlMover(Qt::LeftButton, a.q->X, a.q->Y);

    // The picture is encoded whole in memory, written beside the target with
    // every byte checked and synced, and only then renamed into place: a
    // failed write leaves no file behind and an earlier one as it was.
    QByteArray datos;
    std::string motivo;
    const QImage imagen = ventana.Dibujo()->Imagen().convertToFormat(QImage::Format_RGB32);
    if (!CodificaImagen(imagen, TerminaEn(a.salida, ".ppm") ? "PPM" : "PNG", datos, motivo) ||
        !EscribeFicheroEntero(a.salida, datos, motivo)) {
        std::fprintf(stderr, "zelvano-render: --salida: no se puede escribir '%s': %s\n", a.salida.c_str(),
                     motivo.c_str());
        return kErrorArgumentos;
    }
    const QStringList coordenadas = TVentanaPrincipal::Texto(ventana.Coordenadas()).split("\r\n");
    std::printf("x=%s\n", coordenadas.value(0).toStdString().c_str());
    std::printf("y=%s\n", coordenadas.value(1).toStdString().c_str());
    if (a.q && a.figura->tipo != tfBolaFijadoRadio)
        std::printf("distancia=%s\n", TVentanaPrincipal::Texto(ventana.Distancia()).toStdString().c_str());

    std::fflush(stdout);
    return 0;
}
