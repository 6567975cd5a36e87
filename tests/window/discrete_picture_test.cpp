// A discrete ball drawn in the window over kept figures and the distance map:
// the picture saved and copied afterwards still holds both.
#include <QAction>
#include <QClipboard>
#include <QGuiApplication>
#include <QImage>
#include <QLineEdit>
#include <QTemporaryDir>
#include <QTest>
#include <gtest/gtest.h>

#include <memory>

#include "plane/frame.h"
#include "plane/marker.h"
#include "plane/surface.h"
#include "session/session.h"
#include "session/surface_image.h"
#include "window/main_window.h"

namespace {

constexpr TColor32 kColor = 0xFF3366CCu;

struct DiscretaImagenTest : ::testing::Test {
    std::unique_ptr<TVentanaPrincipal> v;
    QTemporaryDir dir;

    void SetUp() override
    {
        v = std::make_unique<TVentanaPrincipal>();
        v->Sesion().EligeColor = [] { return kColor; };
        v->show();
    }
    void TearDown() override
    {
        v.reset();
    }
    void Elige(QAction* a) { a->trigger(); }
    // A drag through the window's handlers, waiting for the map of its press.
    void Arrastra(std::initializer_list<TPoint> camino)
    {
        const TPoint p = *camino.begin();
        v->AlPisar(Qt::LeftButton, Qt::LeftButton, p.X, p.Y);
        ASSERT_TRUE(QTest::qWaitFor([&] { return !v->Sesion().MapaPendiente(); }, 20000));
        TPoint q = p;
        for (const TPoint r : camino) v->AlMover(Qt::LeftButton, (q = r).X, r.Y);
        v->AlSoltar(Qt::LeftButton, {}, q.X, q.Y);
    }
    static QImage Rgb(const QImage& i) { return i.convertToFormat(QImage::Format_RGB32); }
};

TEST_F(DiscretaImagenTest, GuardarYCopiarTrasLaBolaDiscretaTienenLasConservadasYElMapa)
{
    Elige(v->ItemMapa());
    Elige(v->ItemConservar());
    Elige(v->ItemFigura(tfBolaFijadoRadio));
    v->RadioBola()->setText("1.5");
    Arrastra({{256, 256}});
    // The discrete ball of its centre alone, kept; then the whole plane,
    // dragged back to its press and released there (nothing kept).
    Elige(v->ItemMetrica(mDiscreta));
    v->RadioBola()->setText("0.5");
    Arrastra({{100, 100}});
    Elige(v->ItemFigura(tfBolaCentroPunto));
    Arrastra({{100, 100}, {300, 320}, {100, 100}});
    // Another metric and a figure of it.
    Elige(v->ItemMetrica(mTaxi));
    Elige(v->ItemFigura(tfSegmento));
    Arrastra({{380, 60}, {470, 150}});
    ASSERT_EQ(v->Sesion().FigurasConservadas().size(), 3u);
    ASSERT_NE(v->Sesion().Mapa(), nullptr);
    const QString ruta = dir.filePath("dibujo.png");
    ASSERT_EQ(v->GuardaImagenEn(ruta, 1), "");
    QGuiApplication::clipboard()->clear();
    v->findChild<QAction*>("CopiarImagen1")->trigger();
    const QImage guardada = Rgb(QImage(ruta)), copiada = Rgb(QGuiApplication::clipboard()->image());
    v.reset();

    // The same without the discrete balls, and the kept one's marker over it.
    TSesion sin;
    sin.EligeColor = [] { return kColor; };
    sin.PonMapa(true);
    sin.PonConservar(true);
    sin.EligeFigura(tfBolaFijadoRadio);
    sin.PonTextoRadioBola("1.5");
    ASSERT_TRUE(sin.AlPisar({256, 256}));
    sin.AlSoltar({256, 256});
    sin.PonTextoRadioBola("0.5");  // the map's step
    sin.CambiaMetrica(mTaxi);
    sin.EligeFigura(tfSegmento);
    ASSERT_TRUE(sin.AlPisar({380, 60}));
    sin.AlMover({470, 150}, true);
    sin.AlSoltar({470, 150});
    TBitmap32 esperada = sin.Superficie();
    MarcaPunto(esperada, {100, 100});
    const QImage imagen = Rgb(ImagenDeSuperficie(esperada));
    ASSERT_EQ(imagen.pixel(256, 220), kColor);         // the kept ball
    ASSERT_NE(imagen.pixel(500, 500), 0xFFFFFFFFu);    // the map

    EXPECT_TRUE(guardada == imagen);
    EXPECT_TRUE(copiada == imagen);
}

}  // namespace
