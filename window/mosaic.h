// The program's picture: a 64 x 64 mosaic of bright flat patches, shown in
// the About window, used as the window icon and, scaled, as the desktop icon.
// QtGui only, so the build can draw the icons without any window.
#pragma once

#include <QImage>

// The mosaic itself: 8 x 8 patches of 8 x 8 pixels, RGB888.
QImage DibujaMosaico();

// The mosaic at lado x lado pixels, each patch a flat square of lado / 8
// pixels (nearest neighbour, exact because lado is a multiple of 8). A lado
// that is not a positive multiple of 8 gives a null image.
QImage MosaicoEscalado(int lado);
