// Zelvano: the metric geometry of the plane, drawn with the mouse.
#include <QApplication>

#include "texts/about.h"
#include "window/main_window.h"

int main(int argc, char* argv[])
{
    QApplication app(argc, argv);
    QApplication::setApplicationName("Zelvano");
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
