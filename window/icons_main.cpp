// zelvano-iconos: writes the program's mosaic as hicolor theme icons, one
// PNG per size, for the build to install:
//
//   zelvano-iconos DIR NAME SIZE...   writes DIR/SIZExSIZE/apps/NAME.png
//
// Only QtGui: it runs at build time, with no display and no application
// object.
#include <QDir>
#include <QSaveFile>
#include <cstdio>

#include "window/mosaic.h"

int main(int argc, char* argv[])
{
    if (argc < 4) {
        std::fputs("uso: zelvano-iconos CARPETA NOMBRE LADO...\n", stderr);
        return 2;
    }
    const QString carpeta = QString::fromLocal8Bit(argv[1]);
    const QString nombre = QString::fromLocal8Bit(argv[2]);
    for (int i = 3; i < argc; ++i) {
        bool numero = false;
        const int lado = QString::fromLocal8Bit(argv[i]).toInt(&numero);
        const QImage icono = numero ? MosaicoEscalado(lado) : QImage();
        if (icono.isNull()) {
            std::fprintf(stderr, "zelvano-iconos: lado no válido '%s' (un múltiplo de 8)\n", argv[i]);
            return 2;
        }
        const QString apps = QStringLiteral("%1/%2x%2/apps").arg(carpeta).arg(lado);
        if (!QDir().mkpath(apps)) {
            std::fprintf(stderr, "zelvano-iconos: no se puede crear la carpeta '%s'\n", qPrintable(apps));
            return 1;
        }
        QSaveFile fichero(apps + "/" + nombre + ".png");
        if (!fichero.open(QIODevice::WriteOnly) || !icono.save(&fichero, "PNG") || !fichero.commit()) {
            std::fprintf(stderr, "zelvano-iconos: no se puede escribir '%s': %s\n",
                         qPrintable(fichero.fileName()), qPrintable(fichero.errorString()));
            return 1;
        }
    }
    return 0;
}
