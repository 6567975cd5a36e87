// Zelvano: the metric geometry of the plane, drawn with the mouse.
#include <QApplication>
#include <QIcon>
#include <QPixmap>

#include "window/about.h"
#include "window/main_window.h"

int main(int argc, char* argv[])
{
    QApplication app(argc, argv);
    QApplication::setApplicationName("Zelvano");
    QApplication::setDesktopFileName(ZELVANO_ID_APLICACION);  // ties the window to its menu entry
    QApplication::setWindowIcon(QIcon(QPixmap::fromImage(TAbout1::Mosaico())));
    TVentanaPrincipal ventana;
    VentanaPrincipal = &ventana;
    TAbout1 about;
    About1 = &about;
    ventana.show();
    const int codigo = QApplication::exec();
    About1 = nullptr;
    VentanaPrincipal = nullptr;
    return codigo;
}
