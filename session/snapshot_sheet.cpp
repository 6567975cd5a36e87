#include "session/snapshot_sheet.h"

#include <QPainter>
#include <algorithm>

QImage HojaDeInstantaneas(const std::vector<QImage>& imagenes)
{
    if (imagenes.empty()) return {};
    int ancho = 0, alto = 0;
    for (const QImage& i : imagenes) {
        ancho = std::max(ancho, i.width());
        alto = std::max(alto, i.height());
    }
    const int n = static_cast<int>(imagenes.size());
    const int columnas = std::min(n, InstantaneasPorFila), filas = (n + InstantaneasPorFila - 1) / InstantaneasPorFila;
    QImage hoja(HuecoInstantaneas + columnas * (ancho + HuecoInstantaneas), HuecoInstantaneas + filas * (alto + HuecoInstantaneas),
                QImage::Format_RGB32);
    if (hoja.isNull()) return {};
    hoja.fill(Qt::white);
    QPainter p(&hoja);
    p.setCompositionMode(QPainter::CompositionMode_Source);
    for (int k = 0; k < n; ++k)
        p.drawImage(HuecoInstantaneas + (k % InstantaneasPorFila) * (ancho + HuecoInstantaneas),
                    HuecoInstantaneas + (k / InstantaneasPorFila) * (alto + HuecoInstantaneas), imagenes[k]);
    return hoja;
}
