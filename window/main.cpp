// Zelvano: the metric geometry of the plane, drawn with the mouse.
#include <QApplication>
#include <QIcon>
#include <QLibraryInfo>
#include <QPixmap>
#include <QTranslator>

#include "window/about.h"
#include "window/main_window.h"

int main(int argc, char* argv[])
{
    QApplication app(argc, argv);
    QApplication::setApplicationName("Zelvano");
    QApplication::setDesktopFileName(ZELVANO_ID_APLICACION);  // ties the window to its menu entry
    QApplication::setWindowIcon(QIcon(QPixmap::fromImage(TAbout1::Mosaico())));
    // The program speaks Spanish whatever the user's language: so do Qt's own
    // dialogs (saving a picture) and buttons, where the translation is installed.
    QTranslator qt;
    if (qt.load("qtbase_es", QLibraryInfo::path(QLibraryInfo::TranslationsPath))) QApplication::installTranslator(&qt);
    TVentanaPrincipal ventana;
    TAbout1 about;
    About1 = &about;
    ventana.show();
    const int codigo = QApplication::exec();
    About1 = nullptr;
    return codigo;
}
