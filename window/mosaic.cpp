#include "window/mosaic.h"

#include <QPainter>

QImage DibujaMosaico()
{
    // 8 x 8 patches of 8 pixels; the hue walks the colour circle by a step
    // coprime with 360, so neighbouring patches always differ.
    QImage imagen(64, 64, QImage::Format_RGB888);
    QPainter pintor(&imagen);
    for (int i = 0; i < 8; ++i)
        for (int j = 0; j < 8; ++j) {
            const int tono = (i * 8 + j) * 137 % 360;
            pintor.fillRect(j * 8, i * 8, 8, 8, QColor::fromHsv(tono, 200 + (i + j) % 3 * 27, 255));
        }
    return imagen;
}

QImage MosaicoEscalado(int lado)
{
    if (lado <= 0 || lado % 8 != 0) return {};
    const QImage mosaico = DibujaMosaico();
    // Index arithmetic rather than QImage::scaled: its sampling grid is not
    // documented, and at 48 pixels (6 per patch) an off-by-one would blur a
    // patch edge.
    QImage imagen(lado, lado, QImage::Format_RGB888);
    for (int y = 0; y < lado; ++y)
        for (int x = 0; x < lado; ++x) imagen.setPixel(x, y, mosaico.pixel(x * 64 / lado, y * 64 / lado));
    return imagen;
}
