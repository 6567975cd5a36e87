/*
 * Enlarges an image in whole-pixel blocks, working on a 32-bit copy so that rows can be filled and
 * copied as plain arrays of pixels.
 */
#include "session/pixel_scale.h"

#include <algorithm>
#include <cstdint>
#include <cstring>

QImage AmpliaPorPixeles(const QImage& imagen, int n)
{
    if (n < 1 || imagen.isNull()) return {};
    const QImage fuente = imagen.convertToFormat(QImage::Format_RGB32);
    // Multiplied in 64 bits so the limit test sees the true size: a width of 600,000,000 with n =
    // 4 gives 2,400,000,000, over the int range that QImage takes.
    const qint64 ancho = qint64(fuente.width()) * n, alto = qint64(fuente.height()) * n;
    if (ancho > INT32_MAX || alto > INT32_MAX) return {};
    QImage r(static_cast<int>(ancho), static_cast<int>(alto), QImage::Format_RGB32);
    if (r.isNull()) return {};
    const std::size_t bytesFila = static_cast<std::size_t>(ancho) * 4;
    for (int y = 0; y < fuente.height(); ++y) {
        // The row widened once, then copied into the other n - 1 rows of its block.
        const auto* s = reinterpret_cast<const std::uint32_t*>(fuente.constScanLine(y));
        auto* d = reinterpret_cast<std::uint32_t*>(r.scanLine(y * n));
        for (int x = 0; x < fuente.width(); ++x, d += n) std::fill(d, d + n, s[x]);
        for (int k = 1; k < n; ++k) std::memcpy(r.scanLine(y * n + k), r.constScanLine(y * n), bytesFila);
    }
    return r;
}
