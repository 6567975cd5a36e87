// The window's side of the grid: its item in "Imagen", and the grid in what
// leaves the window (saved and copied pictures, the sheet of metrics) and in
// zelvano-render --cuadricula, which draws what the window draws.
#include <QAction>
#include <QClipboard>
#include <QGuiApplication>
#include <QImage>
#include <QMenu>
#include <QProcess>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <memory>

#include "plane/frame.h"
#include "session/catalogue.h"
#include "session/grid.h"
#include "session/sheet.h"
#include "session/surface_image.h"
#include "window/main_window.h"

namespace {

// The same colour as the "2E7D32" given to zelvano-render below. Change one without the other and
// the pictures no longer match.
constexpr TColor32 kColor = 0xFF2E7D32u;

struct CuadriculaVentanaTest : ::testing::Test {
    std::unique_ptr<TVentanaPrincipal> v;
    QTemporaryDir dir;

    void SetUp() override
    {
        v = std::make_unique<TVentanaPrincipal>();
        // A fixed colour instead of the session's own choice, so that two drawings of one drag can
        // be compared pixel for pixel.
        v->Sesion().EligeColor = [] { return kColor; };
        v->show();
    }
    void TearDown() override
    {
        v.reset();
    }
    QImage Superficie() const { return ImagenDeSuperficie(v->Sesion().Superficie()); }
    void Arrastra(TPoint p, TPoint q)
    {
        v->AlPisar(Qt::LeftButton, Qt::LeftButton, p.X, p.Y);
        // A stop halfway, so the drag redraws over an earlier figure before it reaches its end, as
        // a real one does.
        v->AlMover(Qt::LeftButton, (p.X + q.X) / 2, (p.Y + q.Y) / 2);
        v->AlMover(Qt::LeftButton, q.X, q.Y);
        v->AlSoltar(Qt::LeftButton, {}, q.X, q.Y);
    }
    // What the window shows after choosing m and dragging, with the grid on.
    QImage Ventana(TMetrica m, TTipoFigura tipo, TPoint p, TPoint q)
    {
        // Triggering the item toggles it. Without the check, the second picture asked of the same
        // window would lose its grid.
        if (!v->ItemCuadricula()->isChecked()) v->ItemCuadricula()->trigger();
        v->ItemMetrica(m)->trigger();
        v->ItemFigura(tipo)->trigger();
        Arrastra(p, q);
        return Superficie();
    }
};

TEST_F(CuadriculaVentanaTest, ElItemEsElUltimoDeImagenTrasUnSeparadorYSigueALaSesion)
{
    QAction* item = v->findChild<QAction*>("Cuadricula1");
    ASSERT_TRUE(item);
    EXPECT_EQ(item, v->ItemCuadricula());
    EXPECT_EQ(item->text(), QString::fromUtf8("Cuadrícula"));
    EXPECT_TRUE(item->isCheckable());
    EXPECT_FALSE(item->isChecked());
    const QList<QAction*> acciones = v->findChild<QMenu*>("Imagen1")->actions();
    ASSERT_GE(acciones.size(), 2);
    EXPECT_EQ(acciones.back(), item);
    EXPECT_TRUE(acciones[acciones.size() - 2]->isSeparator());

    // Column 51 is the line x = -4, since 256 - 4 × 51.2 = 51.2, and row 30 lies near y = 4.4,
    // between two horizontal lines. The pixel is thus on one grid line only, and white without the
    // grid.
    EXPECT_EQ(v->Sesion().Superficie().Pixel(51, 30), clBlanco32);
    item->trigger();
    EXPECT_TRUE(v->Sesion().Cuadricula());
    EXPECT_EQ(v->Sesion().Superficie().Pixel(51, 30), clCuadricula32);
    item->trigger();
    EXPECT_FALSE(v->Sesion().Cuadricula());
    EXPECT_EQ(v->Sesion().Superficie().Pixel(51, 30), clBlanco32);
    v->Sesion().PonCuadricula(true);  // the item shows the session, whoever changed it
    EXPECT_TRUE(item->isChecked());
}

TEST_F(CuadriculaVentanaTest, LaImagenGuardadaLaCopiadaYLaHojaLlevanLaCuadricula)
{
    const QImage ventana = Ventana(mTaxi, tfSegmento, {100, 140}, {380, 300});
    // Makes sure the reference has the grid. Otherwise the comparisons below would also pass with
    // the grid absent from both sides.
    ASSERT_EQ(ventana.pixel(51, 30), clCuadricula32);

    const QString png = dir.filePath("cuadricula.png");
    ASSERT_EQ(v->GuardaImagenEn(png, 1), "");
    // Pictures read from a file or the clipboard may come in another format; they are brought to
    // the surface's own so that only the pixels decide.
    EXPECT_EQ(QImage(png).convertToFormat(QImage::Format_RGB32), ventana);
    // Emptied first, so a picture left from before cannot pass for the copy.
    QGuiApplication::clipboard()->clear();
    v->findChild<QAction*>("CopiarImagen1")->trigger();
    EXPECT_EQ(QGuiApplication::clipboard()->image().convertToFormat(QImage::Format_RGB32), ventana);

    // The sheet's cells are the window's pictures of the same drag, grid and all.
    std::vector<TMetrica> metricas{mTaxi, mCorreos};
    metricas.push_back(mHiperbolica);
    std::vector<QImage> esperadas;
    // Each call changes the metric and repeats the drag, so the session ends with this very drag
    // as its last one, and that is the session the sheet is made from below.
    for (TMetrica m : metricas) esperadas.push_back(Ventana(m, tfSegmento, {100, 140}, {380, 300}));
    QImage hoja;
    std::string motivo;
    ASSERT_TRUE(HojaDeMetricas(v->Sesion(), metricas, 1, hoja, motivo)) << motivo;
    const int n = static_cast<int>(metricas.size());
    // Cell i of the sheet belongs to metric i of the list. Only the cell's rectangle is cut out,
    // which leaves out what the sheet draws around it.
    for (int i = 0; i < n; ++i)
        EXPECT_EQ(hoja.copy(CeldaDeHoja(i, n, 1)).convertToFormat(QImage::Format_RGB32), esperadas[i])
            << CatalogoMetricas[metricas[i]].nombre;
}

TEST_F(CuadriculaVentanaTest, ElRenderConCuadriculaDibujaLoQueLaVentana)
{
    struct Caso { TMetrica metrica; TTipoFigura tipo; TPoint p, q; };
    // Gives an empty string on exit code 0 and otherwise the program's error output, so a failed
    // comparison with "" prints the reason.
    const auto ejecuta = [](const QStringList& argumentos) {
        QProcess render;
        render.start(ZELVANO_RENDER_EXE, argumentos);
        EXPECT_TRUE(render.waitForFinished(60000));
        return render.exitCode() == 0 ? std::string() : "failed: " + render.readAllStandardError().toStdString();
    };
    const auto pixel = [](TPoint p) { return QString("%1,%2").arg(p.X).arg(p.Y); };
    QImage taxi;
    // Three kinds of figure in three metrics, the half-plane with its different frame among them.
    for (const Caso& c : {Caso{mTaxi, tfBolaCentroPunto, {256, 300}, {300, 262}},
                          Caso{mHiperbolica, tfSegmento, {100, 400}, {400, 120}},
                          Caso{mMeseta, tfLinea, {180, 250}, {330, 270}}}) {
        const QImage ventana = Ventana(c.metrica, c.tipo, c.p, c.q);
        const QString png = dir.filePath(QString("%1.png").arg(CatalogoMetricas[c.metrica].nombre));
        // The names come from the catalogue, so this also checks that the program accepts the
        // names the catalogue gives.
        ASSERT_EQ(ejecuta({"--metrica", CatalogoMetricas[c.metrica].nombre, "--figura", EntradaFigura(c.tipo).nombre,
                           "--p", pixel(c.p), "--q", pixel(c.q), "--color", "2E7D32", "--cuadricula", "--salida", png}),
                  "");
        // Put aside for the sheet below, because the window goes on to other metrics.
        if (c.metrica == mTaxi) taxi = ventana;
        EXPECT_EQ(QImage(png).convertToFormat(QImage::Format_RGB32), ventana) << CatalogoMetricas[c.metrica].nombre;
    }
    // A sheet's cells have it too.
    const QString hoja = dir.filePath("hoja.png");
    // The same metric, figure, pixels and colour as the first case above, so that picture serves
    // as reference for the only cell.
    ASSERT_EQ(ejecuta({"--hoja", "--metricas", "taxi", "--figura", "bolacentropunto", "--p", "256,300", "--q",
                       "300,262", "--color", "2E7D32", "--cuadricula", "--salida", hoja}),
              "");
    EXPECT_EQ(QImage(hoja).copy(CeldaDeHoja(0, 1, 1)).convertToFormat(QImage::Format_RGB32), taxi);
}

}  // namespace
