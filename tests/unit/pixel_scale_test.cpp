// Enlarging by whole pixels: every source pixel an n x n block of its colour.
#include <gtest/gtest.h>

#include "session/pixel_scale.h"

namespace {

// A small image with no two pixels alike and a width that is not a multiple
// of anything, so a block misplaced by a row or a column shows.
QImage Muestra(QImage::Format formato)
{
    QImage img(7, 5, formato);
    for (int y = 0; y < img.height(); ++y)
        for (int x = 0; x < img.width(); ++x) img.setPixel(x, y, qRgb(30 * x + 5, 40 * y + 7, (x * 13 + y * 29) % 256));
    return img;
}

TEST(AmpliaPorPixeles, CadaPixelEsUnBloqueDeNxN)
{
    for (QImage::Format formato : {QImage::Format_RGB32, QImage::Format_ARGB32, QImage::Format_RGB888}) {
        const QImage fuente = Muestra(formato);
        for (int n : EscalasPermitidas) {
            const QImage r = AmpliaPorPixeles(fuente, n);
            ASSERT_EQ(r.size(), fuente.size() * n) << n;
            EXPECT_EQ(r.format(), QImage::Format_RGB32);
            for (int y = 0; y < r.height(); ++y)
                for (int x = 0; x < r.width(); ++x)
                    ASSERT_EQ(r.pixel(x, y), fuente.pixel(x / n, y / n)) << "n=" << n << " at " << x << "," << y;
        }
    }
}

TEST(AmpliaPorPixeles, EscalasYEntradasNoValidas)
{
    EXPECT_TRUE(AmpliaPorPixeles(Muestra(QImage::Format_RGB32), 0).isNull());
    EXPECT_TRUE(AmpliaPorPixeles(Muestra(QImage::Format_RGB32), -2).isNull());
    EXPECT_TRUE(AmpliaPorPixeles(QImage(), 2).isNull());
    for (int n = -1; n <= 9; ++n) EXPECT_EQ(EsEscalaPermitida(n), n == 1 || n == 2 || n == 4 || n == 8) << n;
}

}  // namespace
