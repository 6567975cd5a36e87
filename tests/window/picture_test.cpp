// The "Imagen" menu: saving at a scale, copying, the sheet of metrics, and
// what they leave untouched. The save dialog and the message box are
// replaced by recorders, so the actions run as the user starts them.
#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QDir>
#include <QFile>
#include <QImage>
#include <QLineEdit>
#include <QMenuBar>
#include <QPlainTextEdit>
#include <QSettings>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <cerrno>
#include <cstring>
#include <memory>

#include "plane/frame.h"
#include "plane/surface.h"
#include "session/catalogue.h"
#include "session/sheet.h"
#include "session/surface_image.h"
#include "session/system_error.h"
#include "texts/recursoscadenas.h"
#include "window/main_window.h"

namespace {

// Runs the picture actions of a real window and compares the files, the clipboard and the sheet
// cells with the drawing surface, pixel by pixel. The fixture swaps the dialog and the message box
// for callbacks: a test sets respuesta, triggers an action, then reads preguntas and fallos to see
// what was asked and reported. Files go to a temporary folder whose listing shows what was
// written. The remembered folder and scale live in QSettings, which are cleared before each test
// but not when a test opens a second window.
constexpr TColor32 kColor = 0xFF3366CCu;

// Every pixel of imagen is the surface's pixel (x/n, y/n).
::testing::AssertionResult BloquesDe(const QImage& imagen, const QImage& superficie, int n, QPoint desde = {})
{
    // Both images become 32-bit RGB, so the scan lines can be read as QRgb and neither the file's
    // pixel format nor its stored alpha affects the comparison.
    const QImage s = superficie.convertToFormat(QImage::Format_RGB32);
    const QImage r = imagen.convertToFormat(QImage::Format_RGB32);
    // Must come before the raw scan line reads, which have no bounds check. A file that failed to
    // load is a 0 x 0 image and ends here. A larger image is accepted, since a cell is only part
    // of a sheet.
    if (r.width() < desde.x() + s.width() * n || r.height() < desde.y() + s.height() * n)
        return ::testing::AssertionFailure() << "image too small: " << r.width() << " x " << r.height();
    for (int y = 0; y < s.height() * n; ++y) {
        const auto* fila = reinterpret_cast<const QRgb*>(r.constScanLine(desde.y() + y)) + desde.x();
        // Integer division maps a block to its source: with n = 2 and no offset, image pixel (5,
        // 3) is compared with surface pixel (2, 1).
        const auto* fuente = reinterpret_cast<const QRgb*>(s.constScanLine(y / n));
        for (int x = 0; x < s.width() * n; ++x)
            if (fila[x] != fuente[x / n])
                return ::testing::AssertionFailure() << "pixel " << x << "," << y << " is " << std::hex << fila[x]
                                                     << ", not " << fuente[x / n];
    }
    return ::testing::AssertionSuccess();
}

// Holds the window under test and the recorders its callbacks write to. The callbacks capture this
// fixture, so the window must not outlive the members below it.
struct ImagenTest : ::testing::Test {
    std::unique_ptr<TVentanaPrincipal> v;
    QTemporaryDir dir;
    QList<TVentanaPrincipal::TPregunta> preguntas;  // what the dialog was asked
    // Left empty it stands for a cancelled dialog, which is also how the tests look at a proposal
    // without saving.
    TVentanaPrincipal::TDestino respuesta;           // and what it answers
    // One message adds two entries, title then text, so a size of 2 means exactly one message and
    // fallos[1] is its text.
    QStringList fallos;                              // titles and texts of the message boxes

    void SetUp() override
    {
        // The folder and scale of the last save persist between windows, so without this the first
        // proposal would depend on earlier tests.
        QSettings("Zelvano", "Zelvano").clear();
        v = Ventana();
        v->show();
    }
    void TearDown() override
    {
        // v is declared first and would be destroyed last, after the lists and the folder its
        // callbacks use. Resetting it here ends the window while they still exist.
        v.reset();
    }
    // Also called in the middle of a test to stand for the next run of the program: a new window
    // and session, with the same recorders and the settings left as they are.
    std::unique_ptr<TVentanaPrincipal> Ventana()
    {
        auto w = std::make_unique<TVentanaPrincipal>();
        // A fixed colour makes two drawings of the same drag comparable pixel by pixel.
        w->Sesion().EligeColor = [] { return kColor; };
        w->PideDestino = [this](const TVentanaPrincipal::TPregunta& p) {
            preguntas << p;
            return respuesta;
        };
        w->AvisaFallo = [this](const QString& titulo, const QString& texto) { fallos << titulo << texto; };
        return w;
    }

    QString Ruta(const QString& nombre) const { return dir.filePath(nombre); }
    // Hidden entries are listed too, so a leftover temporary file with a dot name would be seen.
    // QDir sorts by name by default, which the expected lists rely on.
    QStringList Ficheros() const { return QDir(dir.path()).entryList(QDir::NoDotAndDotDot | QDir::AllEntries | QDir::Hidden); }
    QImage Superficie() const { return ImagenDeSuperficie(v->Sesion().Superficie()); }
    void Accion(const char* nombre) { v->findChild<QAction*>(nombre)->trigger(); }
    // Goes through the window's own mouse handlers with one stop halfway: from (100, 140) to (380,
    // 300) the pointer passes (240, 220). The release reports no button still held.
    void Arrastra(TPoint p, TPoint q)
    {
        v->AlPisar(Qt::LeftButton, Qt::LeftButton, p.X, p.Y);
        v->AlMover(Qt::LeftButton, (p.X + q.X) / 2, (p.Y + q.Y) / 2);
        v->AlMover(Qt::LeftButton, q.X, q.Y);
        v->AlSoltar(Qt::LeftButton, {}, q.X, q.Y);
    }
};

TEST_F(ImagenTest, ElMenuImagenTieneSusAccionesYNingunAtajoSeRepite)
{
    struct Item { const char* nombre; const char* texto; const char* atajo; };
    for (const Item& i : {Item{"GuardarImagen1", "Guardar imagen...", "Ctrl+S"},
                          Item{"CopiarImagen1", "Copiar imagen", "Ctrl+Shift+C"},
                          Item{"HojaDeMetricas1", "Hoja de métricas...", ""}}) {
        const QAction* a = v->findChild<QAction*>(i.nombre);
        ASSERT_TRUE(a) << i.nombre;
        EXPECT_EQ(a->text(), QString::fromUtf8(i.texto));
        // An empty string gives an empty QKeySequence, so the sheet's row checks that it has no
        // shortcut.
        EXPECT_EQ(a->shortcut(), QKeySequence(i.atajo));
        EXPECT_TRUE(v->findChild<QMenu*>("Imagen1")->actions().contains(a)) << i.nombre;
    }
    QList<QKeySequence> atajos;
    for (const QAction* a : v->findChildren<QAction*>()) {
        // Empty sequences are equal to one another, so without this skip the second action lacking
        // a shortcut would count as a repeat.
        if (a->shortcut().isEmpty()) continue;
        EXPECT_FALSE(atajos.contains(a->shortcut())) << a->shortcut().toString().toStdString();
        atajos << a->shortcut();
    }
}

TEST_F(ImagenTest, GuardarYCopiarDanLosPixelesDeLaSuperficie)
{
    v->findChild<QAction*>(CatalogoMetricas[mTaxi].item)->trigger();
    v->ItemFigura(tfSegmento)->trigger();
    Arrastra({100, 140}, {380, 300});
    const QImage antes = Superficie();

    for (int n : {1, 2, 8}) {
        const QString png = Ruta(QString("s%1.png").arg(n));
        // An empty string means success; otherwise the result is the text of the failure, which
        // the ASSERT prints.
        ASSERT_EQ(v->GuardaImagenEn(png, n), "") << n;
        const QImage guardada(png);
        ASSERT_EQ(guardada.size(), QSize(512 * n, 512 * n));
        EXPECT_TRUE(BloquesDe(guardada, antes, n)) << n;
    }
    // A .ppm name writes binary PPM with the same pixels.
    ASSERT_EQ(v->GuardaImagenEn(Ruta("s.ppm"), 2), "");
    QFile ppm(Ruta("s.ppm"));
    ASSERT_TRUE(ppm.open(QIODevice::ReadOnly));
    // The header is exactly 17 bytes: 3 for "P6", 10 for "1024 1024" and 4 for "255", line ends
    // included. The 1024 is the 512-pixel surface at scale 2.
    EXPECT_TRUE(ppm.read(17).startsWith("P6\n1024 1024\n255\n"));
    EXPECT_TRUE(BloquesDe(QImage(Ruta("s.ppm")), antes, 2));

    // Emptied first, so an image left by something else cannot pass for the copy.
    QGuiApplication::clipboard()->clear();
    Accion("CopiarImagen1");
    const QImage copiada = QGuiApplication::clipboard()->image();
    ASSERT_EQ(copiada.size(), QSize(512, 512));
    EXPECT_TRUE(BloquesDe(copiada, antes, 1));
    EXPECT_EQ(Superficie(), antes);
}

TEST_F(ImagenTest, GuardarPideNombreYEscalaYRecuerdaLaCarpeta)
{
    v->ItemFigura(tfSegmento)->trigger();
    Arrastra({20, 30}, {400, 450});
    const QImage antes = Superficie();

    respuesta = {Ruta("elegida.png"), 4};
    Accion("GuardarImagen1");
    ASSERT_EQ(preguntas.size(), 1);
    EXPECT_EQ(preguntas[0].titulo, "Guardar imagen");
    // The proposal is built from the metric and the figure. A new window starts in the Euclidean
    // metric; after the change to chess below, the same figure gives "ajedrez-segmento.png".
    EXPECT_EQ(QFileInfo(preguntas[0].propuesta).fileName(), "euclidea-segmento.png");
    EXPECT_EQ(preguntas[0].escalas, (QList<int>{1, 2, 4, 8}));
    EXPECT_EQ(preguntas[0].escala, 1);
    EXPECT_EQ(preguntas[0].tamano, QSize(512, 512));
    EXPECT_TRUE(fallos.isEmpty()) << fallos.join(' ').toStdString();
    EXPECT_TRUE(BloquesDe(QImage(Ruta("elegida.png")), antes, 4));

    // The next save, in this run or the next, proposes that folder and scale.
    v->findChild<QAction*>(CatalogoMetricas[mAjedrez].item)->trigger();
    Accion("GuardarImagen1");
    // Question 1 comes from the same window and question 2 from this new one, so the second can
    // know the folder and scale only through the stored settings.
    v = Ventana();
    Accion("GuardarImagen1");
    ASSERT_EQ(preguntas.size(), 3);
    for (int i : {1, 2}) {
        EXPECT_EQ(QFileInfo(preguntas[i].propuesta).absolutePath(), QDir(dir.path()).absolutePath());
        EXPECT_EQ(preguntas[i].escala, 4);
    }
    EXPECT_EQ(QFileInfo(preguntas[1].propuesta).fileName(), "ajedrez-segmento.png");

    // A sheet keeps its scale apart: a picture still proposes 4x.
    respuesta = {Ruta("hoja.png"), 2};
    // Questions 3 and 4 are the two sheets: the first proposes 1 despite the 4 remembered for
    // pictures, the second the 2 just used. Question 5 is a picture again and proposes 4.
    Accion("HojaDeMetricas1");
    Accion("HojaDeMetricas1");
    respuesta = {};
    Accion("GuardarImagen1");
    ASSERT_EQ(preguntas.size(), 6);
    EXPECT_EQ(preguntas[3].escala, 1);
    EXPECT_EQ(preguntas[4].escala, 2);
    EXPECT_EQ(preguntas[5].escala, 4);

    // Cancelling writes nothing.
    EXPECT_EQ(Ficheros(), (QStringList{"elegida.png", "hoja.png"}));
    EXPECT_TRUE(fallos.isEmpty());
}

TEST_F(ImagenTest, UnGuardadoFallidoLoDiceYNoDejaNada)
{
    Arrastra({256, 256}, {300, 280});
    const QImage antes = Superficie();
    {
        // A plain file, so that using it as a folder in "fichero/x.png" fails with ENOTDIR.
        QFile f(Ruta("fichero"));
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write("no soy una carpeta\n");
    }
    // Root writes into read-only folders: a missing folder and a path through
    // a file fail for everyone.
    struct Caso { const char* ruta; int error; };
    // The Spanish texts are spelled out here because the loop below takes its expected reason from
    // RazonDelSistema itself and could not notice a wrong one.
    EXPECT_EQ(RazonDelSistema(ENOENT, idEspanol), "No existe el fichero o el directorio");
    EXPECT_EQ(RazonDelSistema(ENOTDIR, idEspanol), "No es un directorio");
    for (const Caso& c : {Caso{"no/existe/x.png", ENOENT}, Caso{"fichero/x.png", ENOTDIR}}) {
        fallos.clear();
        respuesta = {Ruta(c.ruta), 2};
        Accion("GuardarImagen1");
        ASSERT_EQ(fallos.size(), 2) << c.ruta;
        EXPECT_EQ(fallos[0], "Guardar imagen");
        EXPECT_TRUE(fallos[1].contains(Ruta(c.ruta))) << fallos[1].toStdString();
        // The system's reason in the window's language, whatever the machine's locale.
        EXPECT_TRUE(fallos[1].contains(QString::fromStdString(RazonDelSistema(c.error, idEspanol))))
            << fallos[1].toStdString();
        EXPECT_EQ(Ficheros(), (QStringList{"fichero"})) << "no picture, no temporary file";
        EXPECT_EQ(Superficie(), antes);
    }
    // A failed save does not become the folder to propose.
    respuesta = {};
    Accion("GuardarImagen1");
    EXPECT_NE(QFileInfo(preguntas.back().propuesta).absolutePath(), QDir(Ruta("no/existe")).absolutePath());
    // The failed saves asked for scale 2, so a proposal of 1 shows that the scale was not
    // remembered either.
    EXPECT_EQ(preguntas.back().escala, 1);
}

// The same drag made in the window in every metric, and the sheet of it.
TEST_F(ImagenTest, LaHojaTieneLaImagenDeLaVentanaEnCadaMetrica)
{
    struct Caso { TTipoFigura tipo; TPoint p, q; const char* radio; };
    for (const Caso& c : {Caso{tfBolaCentroPunto, {256, 300}, {300, 262}, ""},
                          Caso{tfSegmento, {100, 400}, {400, 120}, ""},
                          Caso{tfBolaFijadoRadio, {200, 210}, {230, 250}, "1.5"}}) {
        v->ItemFigura(c.tipo)->trigger();
        // An empty radio leaves the field alone; the fixed-radius figure is the one case that sets
        // it.
        if (*c.radio) v->RadioBola()->setText(c.radio);
        std::vector<QImage> ventana;
        // Drawn in menu order because the sheet lays out its cells in that order: ventana[i] is
        // then the expected content of cell i.
        for (TMetrica m : OrdenMenuMetricas) {
            v->ItemMetrica(m)->trigger();
            Arrastra(c.p, c.q);
            ventana.push_back(Superficie());
        }
        v->AlMover(Qt::NoButton, 5, 5);  // the pointer wanders off: the drag stays what it was

        const QString hoja = Ruta(QString("hoja%1.png").arg(c.tipo));
        ASSERT_EQ(v->GuardaHojaEn(hoja, 1), "");
        const QImage img(hoja);
        ASSERT_EQ(img.size(), TamanoHoja(NumeroDeMetricas, 1));
        for (int i = 0; i < NumeroDeMetricas; ++i) {
            const QRect celda = CeldaDeHoja(i, NumeroDeMetricas, 1);
            EXPECT_TRUE(BloquesDe(img, ventana[i], 1, celda.topLeft()))
                << CatalogoMetricas[OrdenMenuMetricas[i]].nombre << ", figure " << c.tipo;
            // The caption is drawn in the band above the picture.
            int tinta = 0;
            // Counts dark pixels in the 28 rows from 30 to 3 above the cell. The threshold shows
            // that something was written there, not what it says.
            for (int y = celda.top() - 30; y < celda.top() - 2; ++y)
                for (int x = celda.left(); x <= celda.right(); ++x) tinta += qGray(img.pixel(x, y)) < 128;
            EXPECT_GT(tinta, 20) << i;
        }
    }
}

TEST_F(ImagenTest, LaHojaNoTocaLaSesionDeLaVentana)
{
    v->ItemMetrica(mHiperbolica)->trigger();
    v->ItemFigura(tfSegmento)->trigger();
    // Set before the drag, and different from the fixture's colour, so finding it in the sheet
    // shows that the sheet takes the colour from this window.
    v->Sesion().EligeColor = [] { return 0xFF112233u; };
    Arrastra({120, 300}, {380, 200});
    // With no button held the end point still follows the pointer, so the session's points become
    // (120, 300) and (50, 60) while the drawn segment stays. The checks after the sheet expect
    // this very state.
    v->AlMover(Qt::NoButton, 50, 60);

    // Refers to the session inside v, so it must not be used once v is replaced near the end of
    // the test.
    const TSesion& s = v->Sesion();
    const QImage superficie = Superficie();
    // These are copies taken before the sheet, both of the session's texts and of what the boxes
    // show, since either could change without the other.
    const std::string textos[] = {s.TextoCoordenadas(), s.TextoDistancia(), s.TextoRadioBola(), s.TextoInformacion()};
    const QString cajas[] = {TVentanaPrincipal::Texto(v->Coordenadas()), TVentanaPrincipal::Texto(v->Distancia()),
                             v->RadioBola()->text(), TVentanaPrincipal::Texto(v->Informacion())};
    const TContexto contexto = s.Contexto();

    respuesta = {Ruta("hoja.png"), 2};
    Accion("HojaDeMetricas1");
    ASSERT_EQ(preguntas.size(), 1);
    EXPECT_EQ(preguntas[0].titulo, QString::fromUtf8("Hoja de métricas"));
    EXPECT_EQ(preguntas[0].propuesta.section('/', -1), "hoja-segmento.png");
    EXPECT_EQ(preguntas[0].escalas, (QList<int>{1, 2})) << "the scales at which thirteen cells fit";
    ASSERT_TRUE(fallos.isEmpty()) << fallos.join(' ').toStdString();
    const QImage hoja(Ruta("hoja.png"));
    ASSERT_EQ(hoja.size(), TamanoHoja(NumeroDeMetricas, 2));
    // The window's figure colour in the other metrics; the window's own cell is its surface.
    int enSuMetrica = 0;
    for (int i = 0; i < NumeroDeMetricas; ++i) {
        const QRect c = CeldaDeHoja(i, NumeroDeMetricas, 2);
        if (OrdenMenuMetricas[i] == mEuclidea) {
            int color = 0;
            for (int y = c.top(); y <= c.bottom(); ++y)
                for (int x = c.left(); x <= c.right(); ++x) color += hoja.pixel(x, y) == 0xFF112233u;
            // At least 200 surface pixels of the figure, each a 2 x 2 block at this scale: 800
            // sheet pixels.
            EXPECT_GT(color, 2 * 2 * 200);
        }
        if (OrdenMenuMetricas[i] == mHiperbolica) {
            EXPECT_TRUE(BloquesDe(hoja, superficie, 2, c.topLeft()));
            ++enSuMetrica;
        }
    }
    // Without the count, a sheet order lacking the hyperbolic metric would skip the comparison
    // above and still pass.
    EXPECT_EQ(enSuMetrica, 1);

    EXPECT_EQ(Superficie(), superficie);
    EXPECT_EQ(s.Metrica(), mHiperbolica);
    EXPECT_EQ(s.TipoFigura(), tfSegmento);
    EXPECT_EQ(s.PuntoInicial(), (TPoint{120, 300}));
    EXPECT_EQ(s.PuntoFinal(), (TPoint{50, 60}));
    EXPECT_EQ(s.TextoCoordenadas(), textos[0]);
    EXPECT_EQ(s.TextoDistancia(), textos[1]);
    EXPECT_EQ(s.TextoRadioBola(), textos[2]);
    EXPECT_EQ(s.TextoInformacion(), textos[3]);
    EXPECT_EQ(TVentanaPrincipal::Texto(v->Coordenadas()), cajas[0]);
    EXPECT_EQ(TVentanaPrincipal::Texto(v->Distancia()), cajas[1]);
    EXPECT_EQ(v->RadioBola()->text(), cajas[2]);
    EXPECT_EQ(TVentanaPrincipal::Texto(v->Informacion()), cajas[3]);
    EXPECT_TRUE(v->ItemMetrica(mHiperbolica)->isChecked());
    EXPECT_EQ(s.Contexto().marco, contexto.marco);
    EXPECT_EQ(s.Contexto().distancia, contexto.distancia);
    EXPECT_EQ(s.Contexto().distanciaPixel, contexto.distanciaPixel);
    // Compares addresses: the context must still draw on the session's own surface, not on one
    // used for the sheet.
    EXPECT_EQ(s.Contexto().superficie, &s.Superficie());
    EXPECT_EQ(s.Contexto().ColorFigura, 0xFF112233u);

    // The next drag draws as if there had been no sheet.
    Arrastra({300, 100}, {140, 420});
    const QImage despues = Superficie();
    // The reference window gets the same colour, metric, figure and drag but never makes a sheet,
    // so a difference points to state left behind by the sheet or the earlier drag. The surface
    // was copied first because this line destroys the old window.
    v = Ventana();
    v->Sesion().EligeColor = [] { return 0xFF112233u; };
    v->ItemMetrica(mHiperbolica)->trigger();
    v->ItemFigura(tfSegmento)->trigger();
    Arrastra({300, 100}, {140, 420});
    EXPECT_TRUE(BloquesDe(despues, Superficie(), 1));
}

TEST_F(ImagenTest, ConUnRadioRechazadoNoHayHoja)
{
    v->ItemFigura(tfBolaFijadoRadio)->trigger();
    Arrastra({200, 200}, {210, 210});
    // The two values fail in different ways: "abc" is not a number and "-2" is one but not above
    // zero, and each has its own message.
    for (const char* malo : {"abc", "-2"}) {
        v->RadioBola()->setText(malo);
        fallos.clear();
        respuesta = {Ruta("hoja.png"), 1};
        Accion("HojaDeMetricas1");
        // preguntas is not cleared between rounds, so it must stay empty through both.
        EXPECT_TRUE(preguntas.isEmpty()) << "refused before the dialog";
        ASSERT_EQ(fallos.size(), 2);
        EXPECT_EQ(fallos[1], QString::fromUtf8(std::string(malo) == "abc" ? eradioinvalido : ermayorquecero));
        // Calling the save directly bypasses the menu action, and it must refuse the radius as
        // well, returning a reason and writing no file.
        EXPECT_NE(v->GuardaHojaEn(Ruta("hoja.png"), 1), "");
        EXPECT_TRUE(Ficheros().isEmpty());
    }
}

}  // namespace
