// The icons: the mosaic scaled to the hicolor sizes keeps its 8 x 8 flat
// patches, each the colour of the 64 x 64 original's, with no blended edge.
#include <QImage>
#include <gtest/gtest.h>

#include "window/mosaic.h"

TEST(Mosaico, CadaLadoConservaLasParcelas)
{
    const QImage original = DibujaMosaico();
    ASSERT_EQ(original.size(), QSize(64, 64));
    for (int lado : {8, 16, 32, 48, 64, 128, 256}) {
        SCOPED_TRACE(lado);
        const QImage icono = MosaicoEscalado(lado);
        ASSERT_EQ(icono.size(), QSize(lado, lado));
        const int parcela = lado / 8;
        for (int y = 0; y < lado; ++y)
            for (int x = 0; x < lado; ++x) {
                const QRgb esperado = original.pixel(x / parcela * 8 + 4, y / parcela * 8 + 4);
                ASSERT_EQ(icono.pixel(x, y), esperado) << "(" << x << "," << y << ")";
            }
    }
    EXPECT_EQ(MosaicoEscalado(64), original);
}

TEST(Mosaico, LadosQueNoSonMultiplosDeOcho)
{
    for (int lado : {0, -8, 4, 12, 50}) EXPECT_TRUE(MosaicoEscalado(lado).isNull()) << lado;
}
