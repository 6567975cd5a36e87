// Zelvano: the metric geometry of the plane, drawn with the mouse.
#include <QApplication>
#include <QIcon>
#include <QPixmap>
#include <csignal>
#include <cstdio>
#include <cstring>

#include "session/idioma.h"
#include "texts/version.h"

#include "window/about.h"
#include "window/main_window.h"
#include "window/translators.h"

namespace {

const char UsoVentana[] = QT_TRANSLATE_NOOP(
    "Ventana",
    "uso: zelvano [--help | --version] [opciones de Qt] [LECCIÓN.zelvano]\n"
    "\n"
    "Geometría métrica del plano: elija una de trece métricas y arrastre el ratón\n"
    "sobre el dibujo para ver sus bolas, segmentos y líneas (man zelvano).\n"
    "Con un archivo de lección, lo abre.\n"
    "\n"
    "  --help      esta ayuda\n"
    "  --version   la versión\n");

}  // namespace

int main(int argc, char* argv[])
{
    // --help and --version answer before any window or display is needed.
    for (int i = 1; i < argc; ++i) {
        if (std::strcmp(argv[i], "--help") == 0) {
            std::fputs(Traduce(IdiomaDelEntorno(), "Ventana", UsoVentana).c_str(), stdout);
            return 0;
        }
        if (std::strcmp(argv[i], "--version") == 0) {
            std::printf("zelvano %s\n", ZELVANO_VERSION);
            return 0;
        }
    }
    // Under a file-size limit a save must fail with EFBIG, and say so, instead
    // of the default SIGXFSZ killing the window with its temporary file.
    std::signal(SIGXFSZ, SIG_IGN);
    QApplication app(argc, argv);
    QApplication::setApplicationName("Zelvano");
    QApplication::setDesktopFileName(ZELVANO_ID_APLICACION);  // ties the window to its menu entry
    QApplication::setWindowIcon(QIcon(QPixmap::fromImage(TAbout1::Mosaico())));
    TVentanaPrincipal ventana;
    // The language chosen last time in General > Idioma, else the
    // environment's: Spanish unless it asks for English. Qt's own dialogs
    // and buttons follow, where their translation is installed.
    ventana.PonIdioma(IdiomaPreferido());
    ventana.show();
    // A lesson left aside by a run that did not end, then the lesson named
    // on the command line (as the file manager starts it).
    ventana.Arranca(QApplication::arguments().mid(1));
    return QApplication::exec();
}
