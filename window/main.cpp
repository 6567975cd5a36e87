// Zelvano: the metric geometry of the plane, drawn with the mouse.
#include <QApplication>
#include <QIcon>
#include <QPixmap>

#include "window/about.h"
#include "window/main_window.h"
#include "window/translators.h"

int main(int argc, char* argv[])
{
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
    return QApplication::exec();
}
