/*
 * Drives the main window with synthetic mouse events, menu actions and typed text, then checks the
 * session's state, the pixels of its 512 x 512 surface and the text fields. The fixture gives each
 * test a new, shown window whose colour choice is fixed, so figure pixels can be recognised and
 * counted. A typical test picks a figure or metric from the menu, presses, drags and releases, and
 * reads results straight after, because the events are delivered synchronously. Tests that look at
 * the screen image or at a distance map run the event loop first, since painting and map results
 * arrive through it. The expected readings come from a frame 10 units wide over 512 pixels, that
 * is 0.01953125 units a pixel.
 */
#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QMouseEvent>
#include <QPlainTextEdit>
#include <QTest>
#include <gtest/gtest.h>

#include <clocale>
#include <cstdlib>
#include <memory>
#include <vector>

#include "session/catalogue.h"
#include "plane/frame.h"
#include "plane/surface.h"
#include "window/about.h"
#include "texts/recursoscadenas.h"
#include "session/map_picture.h"
#include "window/main_window.h"
#include "window/map_legend.h"
#include "window/paint_box.h"

namespace {

// Opaque, and unlike the white background, the red marks and the grey axes, so Cuenta(kColor)
// counts the pixels of the figure alone. Changing it to one of those colours would make the counts
// meaningless.
constexpr TColor32 kColor = 0xFF3366CCu;

// Fixture shared by the tests below. The helpers send input through the paint box and the actions,
// and read results from the session or the widgets, so a test covers the wiring between the two.
struct VentanaTest : ::testing::Test {
    std::unique_ptr<TVentanaPrincipal> v;

    void SetUp() override
    {
        // The window is built here and not in the fixture's constructor or once for the suite, so
        // the metric, figure kind, radius and picture start from their defaults in each test.
        v = std::make_unique<TVentanaPrincipal>();
        // Replaces the source of the figure colour before any press can ask for it. A test that
        // needs to count the calls, or to notice an unwanted redraw, installs another function
        // later.
        v->Sesion().EligeColor = [] { return kColor; };
        v->show();
    }
    void TearDown() override
    {
        // Destroys the window at the end of each test, while the QApplication made in main still
        // exists, as Qt requires of widgets.
        v.reset();
    }

    TPaintBox32* Dibujo() const { return v->Dibujo(); }
    // Reads the session's surface, not the screen, so a result can be checked right after an event
    // without waiting for a repaint.
    TColor32 Pixel(int x, int y) const { return v->Sesion().Superficie().Pixel(x, y); }
    int Cuenta(TColor32 c) const
    {
        // Scans all 262144 pixels and adds 1 for each exact match. A blended or slightly different
        // shade does not count, so exact expectations such as 11 also pin down how the marks are
        // drawn.
        int n = 0;
        for (int y = 0; y < 512; ++y)
            for (int x = 0; x < 512; ++x) n += Pixel(x, y) == c;
        return n;
    }
    // Goes through the window's own conversion, which separates lines with "\r\n". Expected
    // two-line readings are therefore written "x\r\ny", whereas toPlainText() would give "\n"
    // alone.
    QString Texto(const QPlainTextEdit* c) const { return TVentanaPrincipal::Texto(c); }

    // Mouse events as the platform delivers them to the paint box, at the
    // middle of pixel (x, y), with the button that changed and those held.
    void Evento(QEvent::Type tipo, int x, int y, Qt::MouseButton boton, Qt::MouseButtons botones)
    {
        const QPointF local(x + 0.5, y + 0.5);
        // The event can live on the stack because sendEvent handles it before returning and does
        // not take ownership. postEvent would need a heap object and a turn of the event loop
        // before the checks.
        QMouseEvent e(tipo, local, Dibujo()->mapToGlobal(local), boton, botones, Qt::NoModifier);
        QApplication::sendEvent(Dibujo(), &e);
    }
    // On a press Qt reports the new button among those held, hence b twice.
    void Pisa(int x, int y, Qt::MouseButton b = Qt::LeftButton) { Evento(QEvent::MouseButtonPress, x, y, b, b); }
    // On a release the button has already left the held set, hence the empty last argument.
    void Suelta(int x, int y, Qt::MouseButton b = Qt::LeftButton) { Evento(QEvent::MouseButtonRelease, x, y, b, {}); }
    void Mueve(int x, int y, Qt::MouseButtons botones = Qt::LeftButton)
    {
        // A move changes no button, so the first is NoButton and the held set tells a drag from a
        // hover. The default is a left drag; pass Qt::NoButton to move with nothing pressed.
        Evento(QEvent::MouseMove, x, y, Qt::NoButton, botones);
    }
    // Takes the same path as a click in the menu: a checkable item toggles, and an action that is
    // disabled does nothing. Check isEnabled() separately when that matters.
    void Elige(QAction* a) { a->trigger(); }
};

TEST_F(VentanaTest, AlEmpezarLaVentanaEstaComoSeDescribe)
{
    EXPECT_EQ(v->windowTitle(), "Zelvano");
    EXPECT_EQ(v->centralWidget()->size(), QSize(663, 637));
    EXPECT_EQ(Dibujo()->geometry(), QRect(0, 0, 512, 512));
    EXPECT_EQ(v->Coordenadas()->geometry(), QRect(560, 28, 77, 33));
    EXPECT_EQ(v->Distancia()->geometry(), QRect(560, 108, 77, 21));
    EXPECT_EQ(v->RadioBola()->geometry(), QRect(568, 268, 61, 25));
    EXPECT_EQ(v->Informacion()->geometry(), QRect(8, 521, 653, 108));
    // 512 * 512 is the whole surface, so not even the axes are painted before the first press or
    // change of metric.
    EXPECT_EQ(Cuenta(clBlanco32), 512 * 512);
    EXPECT_EQ(Texto(v->Informacion()), QString::fromUtf8(einicial));
    EXPECT_EQ(v->RadioBola()->text(), "1");
    EXPECT_TRUE(Texto(v->Coordenadas()).isEmpty());
    EXPECT_TRUE(Texto(v->Distancia()).isEmpty());
    EXPECT_EQ(v->Sesion().Metrica(), mEuclidea);
    EXPECT_EQ(v->Sesion().TipoFigura(), tfBolaCentroPunto);
    EXPECT_TRUE(v->Sesion().Iniciado());
    EXPECT_FALSE(v->Sesion().EntornoErroneo());
    EXPECT_EQ(v->Sesion().Radio(), 1.0);
    // Columns and rows run from 0 to 511, so (512, 512) lies just outside the surface and cannot
    // be confused with a pressed point.
    EXPECT_EQ(v->Sesion().PuntoInicial(), (TPoint{512, 512}));
    EXPECT_TRUE(v->ItemMetrica(mEuclidea)->isChecked());
    EXPECT_TRUE(v->ItemFigura(tfBolaCentroPunto)->isChecked());
    for (const QLabel* l : v->findChildren<QLabel*>()) {
        EXPECT_TRUE(l->font().bold()) << l->objectName().toStdString();
        EXPECT_EQ(l->font().pixelSize(), 13);
    }
    EXPECT_EQ(v->Informacion()->font().pixelSize(), 11);
}

TEST_F(VentanaTest, LosMenusEnSuOrdenConSusAtajos)
{
    QStringList menus;
    for (QAction* a : v->menuBar()->actions()) menus << a->text();
    // The four classic menus first and unchanged; the program's own "Imagen" and "Ver" after them.
    EXPECT_EQ(menus, (QStringList{"General", "Editar", "Preferencias", "Métricas", "Imagen", "Ver"}));

    // Lists a menu's captions in order, with "-" for a separator. The argument is the object name,
    // which may differ from the caption ("Editar1" for "Editar"); a wrong name makes findChild
    // return null and the test crash.
    auto items = [&](const char* nombre) {
        QStringList r;
        for (QAction* a : v->findChild<QMenu*>(nombre)->actions()) r << (a->isSeparator() ? "-" : a->text());
        return r;
    };
    EXPECT_EQ(items("General"),
              (QStringList{"Sobre Zelvano", "-", "Nueva lección", "Abrir lección...", "Lecciones recientes", "Lecciones de ejemplo",
                           "Guardar lección", "Guardar lección como...", "Título y notas...", "Notas de la lección",
                           "-", "Idioma", "-", "Salir"}));
    // Qt's own captions, as the text fields' context menu has them: in
    // Spanish where Qt's Spanish translation is installed.
    EXPECT_EQ(items("Editar1"), (QStringList{QCoreApplication::translate("QLineEdit", "Cu&t"),
                                             QCoreApplication::translate("QLineEdit", "&Copy"),
                                             QCoreApplication::translate("QLineEdit", "&Paste")}));
    EXPECT_EQ(items("Preferencias1"),
              (QStringList{"Bola Fijado el Radio", "Bola Centro-Punto", "Segmento", "Línea", "-",
                           "Mediatriz", "Elipse", "Hipérbola", "Voronoi", "-"}));
    EXPECT_EQ(items("Metricas1"),
              (QStringList{"Discreta", "Euclídea", "Del Ascensor", "De Correos", "Del Taxi", "DelAjedrez",
                           "Plano Hiperbólico", "Tierra-Mar", "Región en Meseta", "Toro Llano", "Puerta",
                           "Tira Perdida", "Radial"}));
    EXPECT_EQ(v->findChild<QAction*>("Salir1")->shortcut(), QKeySequence("Ctrl+Q"));
    EXPECT_EQ(v->ItemFigura(tfBolaFijadoRadio)->shortcut(), QKeySequence("Ctrl+F1"));
    EXPECT_EQ(v->ItemFigura(tfBolaCentroPunto)->shortcut(), QKeySequence("Ctrl+F2"));
    EXPECT_EQ(v->ItemFigura(tfSegmento)->shortcut(), QKeySequence("Ctrl+F3"));
    EXPECT_TRUE(v->ItemFigura(tfLinea)->shortcut().isEmpty());
    EXPECT_EQ(v->findChild<QAction*>("EditCut1")->shortcut(), QKeySequence("Ctrl+X"));
    EXPECT_EQ(v->findChild<QAction*>("EditCopy1")->shortcut(), QKeySequence("Ctrl+C"));
    EXPECT_EQ(v->findChild<QAction*>("EditPaste1")->shortcut(), QKeySequence("Ctrl+V"));
    // Walks the catalogue rather than a fixed list, so a metric added there is checked here too
    // and needs its own menu item.
    for (const TDescriptorMetrica& e : CatalogoMetricas)
        EXPECT_TRUE(v->ItemMetrica(e.indice)->isEnabled()) << e.nombre;
}

TEST_F(VentanaTest, PulsarArrastrarYSoltarDibujaLaBola)
{
    Pisa(100, 100);
    EXPECT_EQ(v->Sesion().PuntoInicial(), (TPoint{100, 100}));
    EXPECT_EQ(v->Sesion().Radio(), 0);
    EXPECT_EQ(v->RadioBola()->text(), "0.000");
    // Column 100 is 156 pixels left of the origin at 256: -156 * 10 / 512 = -3.046875. Rows grow
    // downwards, so row 100 gives the positive 3.046875.
    EXPECT_EQ(Texto(v->Coordenadas()), "-3.047\r\n3.047");
    EXPECT_EQ(Cuenta(clRojo32), 11);  // the cross alone
    EXPECT_EQ(v->Sesion().Contexto().ColorFigura, kColor);

    Mueve(130, 100);  // 30 pixels: radius 0.5859375, 30 pixels exactly
    EXPECT_EQ(v->Sesion().Radio(), 0.5859375);
    EXPECT_EQ(Texto(v->Distancia()), "0.586");
    EXPECT_EQ(v->RadioBola()->text(), "0.586");
    EXPECT_EQ(Texto(v->Coordenadas()), "-2.461\r\n3.047");
    // Row 71 is 29 pixels from the centre and inside the ball of 30. Rows 70 and 130 sit exactly
    // on the radius, so these pairs fail if the comparison becomes "less or equal" or is off by a
    // pixel.
    EXPECT_EQ(Pixel(100, 71), kColor);
    EXPECT_EQ(Pixel(100, 70), clBlanco32);  // exactly 30 pixels away: the disk is open
    EXPECT_EQ(Pixel(100, 129), kColor);
    EXPECT_EQ(Pixel(100, 130), clBlanco32);
    EXPECT_EQ(Pixel(130, 100), clRojo32);   // the pointer's marker
    EXPECT_EQ(Pixel(100, 100), clRojo32);

    Suelta(140, 120);
    // The release does record its point, but the picture and the distance stay those of the last
    // move: 30 pixels, not the distance to (140, 120).
    EXPECT_EQ(v->Sesion().PuntoFinal(), (TPoint{140, 120}));
    EXPECT_EQ(Pixel(100, 129), kColor);  // release draws nothing
    EXPECT_EQ(Texto(v->Distancia()), "0.586");
}

TEST_F(VentanaTest, LaVentanaMuestraLaSesion)
{
    Pisa(200, 220);
    Mueve(260, 300);
    QApplication::processEvents();  // the paint box repaints on the next pass of the event loop
    // RGB32 yields fully opaque values, which makes them comparable with the surface's 32-bit
    // colours.
    const QImage pantalla = Dibujo()->grab().toImage().convertToFormat(QImage::Format_RGB32);
    // An assertion and not an expectation, because the loop below would read outside a smaller
    // image.
    ASSERT_EQ(pantalla.size(), QSize(512, 512));
    const TBitmap32& s = v->Sesion().Superficie();
    int distintos = 0;
    for (int y = 0; y < 512; ++y)
        for (int x = 0; x < 512; ++x) distintos += pantalla.pixel(x, y) != s.Pixel(x, y);
    EXPECT_EQ(distintos, 0);
    EXPECT_EQ(Texto(v->Coordenadas()).toStdString(), v->Sesion().TextoCoordenadas());
    EXPECT_EQ(Texto(v->Distancia()).toStdString(), v->Sesion().TextoDistancia());
    EXPECT_EQ(v->RadioBola()->text().toStdString(), v->Sesion().TextoRadioBola());

    // Typing into the radius field reaches the session; the session's own
    // writes reach the field.
    Elige(v->ItemFigura(tfBolaFijadoRadio));
    // The text reaches the session as typed. It is checked against the limit of 10 at the next
    // press, which rewrites the field and shows the message.
    v->RadioBola()->setText("12");
    EXPECT_EQ(v->Sesion().TextoRadioBola(), "12");
    Pisa(5, 5);
    EXPECT_EQ(v->RadioBola()->text(), "10");
    EXPECT_EQ(Texto(v->Informacion()), QString::fromUtf8(eradioinutilmentegrande));
    Elige(v->ItemMetrica(mTaxi));
    EXPECT_TRUE(v->ItemMetrica(mTaxi)->isChecked());
    EXPECT_FALSE(v->ItemMetrica(mEuclidea)->isChecked());
}

TEST_F(VentanaTest, VolverAlPuntoInicialDejaSoloLaPrimeraCruz)
{
    Pisa(200, 200);
    Mueve(230, 240);
    EXPECT_GT(Cuenta(kColor), 100);
    Mueve(200, 200);
    EXPECT_EQ(Cuenta(kColor), 0);
    // Back at the start the radius is 0, so the ball is empty, and the pointer's marker is not
    // added to the start cross: the red count is again the 11 of a bare press.
    EXPECT_EQ(Cuenta(clRojo32), 11);
    EXPECT_EQ(Texto(v->Distancia()), "0.000");
}

TEST_F(VentanaTest, LosMovimientosFueraDeLaSuperficieSeIgnoran)
{
    Pisa(500, 500);
    Mueve(510, 500);
    const int pintados = Cuenta(kColor);
    const QString coordenadas = Texto(v->Coordenadas());
    // The events go straight to the paint box, so it does receive these points. They lie one
    // column past the right edge, one before the left edge and below the last row; none may change
    // the end point, the picture or the readings.
    Mueve(512, 500);
    Mueve(-1, 300);
    Mueve(300, 600);
    EXPECT_EQ(v->Sesion().PuntoFinal(), (TPoint{510, 500}));
    EXPECT_EQ(Cuenta(kColor), pintados);
    EXPECT_EQ(Texto(v->Coordenadas()), coordenadas);
}

TEST_F(VentanaTest, ElBotonDerechoEmpiezaPeroNoDibuja)
{
    Pisa(100, 100);
    Mueve(150, 100);
    Suelta(150, 100);
    int llamadas = 0;
    v->Sesion().EligeColor = [&] { ++llamadas; return 0xFF102030u; };
    Pisa(300, 300, Qt::RightButton);
    // The colour is asked for once per press, with the right button too.
    EXPECT_EQ(llamadas, 1);
    EXPECT_EQ(Cuenta(kColor), 0);  // the old picture is gone
    EXPECT_EQ(Cuenta(clRojo32), 11);
    Mueve(350, 300, Qt::RightButton);
    EXPECT_EQ(Cuenta(0xFF102030u), 0);
    // The coordinates still follow the pointer: (350 - 256) * 10 / 512 = 1.836 and (256 - 300) *
    // 10 / 512 = -0.859. The radius stays at the 0 set by the press.
    EXPECT_EQ(Texto(v->Coordenadas()), "1.836\r\n-0.859");
    EXPECT_EQ(v->Sesion().Radio(), 0);
}

TEST_F(VentanaTest, MoverSinBotonReescribeElRadio)
{
    v->RadioBola()->setText("7");
    Pisa(100, 100);
    Mueve(120, 100);
    Suelta(120, 100);
    // This typed value is meant to be lost: with the centre-point ball, a hover writes back the
    // radius of the last drag, 20 pixels or 0.390625.
    v->RadioBola()->setText("3");
    Mueve(400, 400, Qt::NoButton);
    EXPECT_EQ(v->RadioBola()->text(), "0.391");
    EXPECT_EQ(Texto(v->Distancia()), "0.391");
    // 144 * 10 / 512 is exactly 2.8125, a tie at three decimals. The readings round it away from
    // zero, to 2.813, where printf in the usual rounding mode would give 2.812.
    EXPECT_EQ(Texto(v->Coordenadas()), "2.813\r\n-2.813");
}

TEST_F(VentanaTest, BolaDeRadioFijoSigueAlPuntero)
{
    Elige(v->ItemFigura(tfBolaFijadoRadio));
    EXPECT_TRUE(Texto(v->Distancia()).isEmpty());
    EXPECT_EQ(Texto(v->Informacion()), QString::fromUtf8(ebolafijadoradio));
    v->RadioBola()->setText("0.5");
    Pisa(100, 100);
    EXPECT_EQ(v->Sesion().Radio(), 0.5);
    // A radius of 0.5 is 0.5 * 512 / 10 = 25.6 pixels, so 25 falls inside and 26 outside.
    EXPECT_EQ(Pixel(100 + 25, 100), kColor);  // 25.6 pixels
    EXPECT_EQ(Pixel(100 + 26, 100), clBlanco32);
    Mueve(300, 300);
    // With a fixed radius a drag moves the centre itself. The old ball must vanish and a single
    // cross remain.
    EXPECT_EQ(v->Sesion().PuntoInicial(), (TPoint{300, 300}));
    EXPECT_EQ(Pixel(100, 100 + 10), clBlanco32);
    EXPECT_EQ(Pixel(300, 300 + 25), kColor);
    EXPECT_EQ(Cuenta(clRojo32), 11);
    EXPECT_TRUE(Texto(v->Distancia()).isEmpty());

    // Zero is a valid radius and raises no error: the open disk holds no pixel, not even its
    // centre, and the cross is drawn alone.
    v->RadioBola()->setText("0");
    Pisa(50, 50);
    EXPECT_EQ(Cuenta(kColor), 0);
    EXPECT_EQ(Cuenta(clRojo32), 11);
}

TEST_F(VentanaTest, UnRadioInvalidoRechazaLosEventos)
{
    Elige(v->ItemFigura(tfBolaFijadoRadio));
    v->RadioBola()->setText("1");
    Pisa(100, 100);
    const int antes = Cuenta(kColor);
    const QString coordenadas = Texto(v->Coordenadas());
    // Differs from kColor, so if a rejected press did redraw, the count of kColor pixels would
    // change.
    v->Sesion().EligeColor = [] { return 0xFF000001u; };

    // Texts that are not a number leave the previous radius of 1 in force, and the press, the
    // hover and the release that follow are all ignored.
    for (const char* malo : {"2,5,0", "", "abc"}) {
        v->RadioBola()->setText(malo);
        Pisa(300, 300);
        EXPECT_TRUE(v->Sesion().EntornoErroneo());
        EXPECT_EQ(Texto(v->Informacion()), QString::fromUtf8(eradioinvalido));
        EXPECT_EQ(v->Sesion().Radio(), 1);
        EXPECT_EQ(Cuenta(kColor), antes);  // picture, colour and points stay
        Mueve(310, 310, Qt::NoButton);
        EXPECT_EQ(Texto(v->Coordenadas()), coordenadas);
        Suelta(320, 320);
        EXPECT_EQ(v->Sesion().PuntoFinal(), (TPoint{100, 100}));
    }
    v->RadioBola()->setText("-0.5");
    Pisa(300, 300);
    EXPECT_TRUE(v->Sesion().EntornoErroneo());
    EXPECT_EQ(Texto(v->Informacion()), QString::fromUtf8(ermayorquecero));
    // Unlike the texts above, "-0.5" is a number, so it is stored as the radius and then refused
    // with a message of its own.
    EXPECT_EQ(v->Sesion().Radio(), -0.5);

    // Another figure kind does not clear the message, the next press does draw.
    Elige(v->ItemFigura(tfSegmento));
    EXPECT_TRUE(v->Sesion().EntornoErroneo());
    Pisa(300, 300);
    EXPECT_FALSE(v->Sesion().EntornoErroneo());
    EXPECT_EQ(Texto(v->Informacion()), QString::fromUtf8(esegmento));
}

TEST_F(VentanaTest, UnRadioMayorQue10SeRecorta)
{
    Elige(v->ItemFigura(tfBolaFijadoRadio));
    v->RadioBola()->setText("10.5");
    Pisa(0, 0);
    // Too large a radius is cut to 10 and the press goes on, unlike an invalid one, which stops
    // it.
    EXPECT_EQ(v->Sesion().PuntoInicial(), (TPoint{0, 0}));
    EXPECT_FALSE(v->Sesion().EntornoErroneo());
    EXPECT_EQ(v->RadioBola()->text(), "10");
    EXPECT_EQ(v->Sesion().Radio(), 10);
    EXPECT_EQ(Texto(v->Informacion()), QString::fromUtf8(eradioinutilmentegrande));
    // 10 units are 512 pixels. The far end of the top row is 511 away and painted, while the
    // opposite corner is about 723 away and stays white.
    EXPECT_EQ(Pixel(511, 0), kColor);
    EXPECT_EQ(Pixel(511, 511), clBlanco32);
}

TEST_F(VentanaTest, SegmentoYLineaSegunElTipo)
{
    Elige(v->ItemFigura(tfSegmento));
    EXPECT_TRUE(v->ItemFigura(tfSegmento)->isChecked());
    EXPECT_FALSE(v->ItemFigura(tfBolaCentroPunto)->isChecked());
    EXPECT_EQ(Cuenta(clBlanco32), 512 * 512);  // choosing a kind draws nothing
    Pisa(10, 10);
    Mueve(40, 10);
    EXPECT_EQ(Pixel(20, 10), kColor);
    EXPECT_EQ(Texto(v->Distancia()), "0.586");
    EXPECT_EQ(v->RadioBola()->text(), "1");  // only the centre-point ball writes the field

    Elige(v->ItemFigura(tfLinea));
    Pisa(10, 10);
    EXPECT_EQ(Cuenta(clRojo32), 0);  // a line's press shows the axes only
    Mueve(40, 10);
    // The line runs on beyond the two points that define it, whereas the segment ends at them.
    EXPECT_EQ(Pixel(500, 10), kColor);
    EXPECT_EQ(Pixel(40, 10), clRojo32);
    // Equal points define no line, so neither the figure nor any marker is left.
    Mueve(10, 10);
    EXPECT_EQ(Cuenta(kColor), 0);
    EXPECT_EQ(Cuenta(clRojo32), 0);
}

TEST_F(VentanaTest, CambiarDeMetricaBorraYConservaLasLecturas)
{
    Pisa(100, 100);
    Mueve(150, 100);
    const QString coordenadas = Texto(v->Coordenadas());
    for (const TDescriptorMetrica& e : CatalogoMetricas) {
        // The actions are triggered in catalogue order on one window, so each metric is also
        // tested as the successor of another. The figure goes away, while the coordinates keep the
        // text of the last move.
        Elige(v->ItemMetrica(e.indice));
        EXPECT_EQ(v->Sesion().Metrica(), e.indice);
        EXPECT_EQ(Texto(v->Informacion()), QString::fromUtf8(e.texto));
        EXPECT_EQ(Cuenta(kColor), 0) << e.nombre;
        EXPECT_EQ(Texto(v->Coordenadas()), coordenadas);
        EXPECT_EQ(v->Sesion().Contexto().distanciaPixel, e.distanciaPixel);
        // The items exclude each other: after each choice exactly the chosen metric is checked.
        for (const TDescriptorMetrica& otra : CatalogoMetricas)
            EXPECT_EQ(v->ItemMetrica(otra.indice)->isChecked(), otra.indice == e.indice);
    }
}

TEST_F(VentanaTest, ElSemiplanoHiperbolicoCambiaElMarcoYVuelve)
{
    // A reference, so the checks below see the frame change as the metrics are switched. It stays
    // valid because the window lives until TearDown.
    const TMarco& marco = v->Sesion().Contexto().marco;
    Elige(v->ItemMetrica(mHiperbolica));
    EXPECT_EQ(marco.Ymin, 0);
    EXPECT_EQ(marco.Ymax, 10);
    // The origin's row moves from the middle to 512, just under the last row, so that all visible
    // points have y above 0.
    EXPECT_EQ(marco.FilaOrigen, 512);
    Elige(v->ItemMetrica(mHiperbolica));  // twice: still the half-plane
    EXPECT_EQ(marco.FilaOrigen, 512);
    Mueve(256, 511, Qt::NoButton);
    // Row 511 is the lowest one: (512 - 511) * 10 / 512 = 0.0195, shown as 0.020.
    EXPECT_EQ(Texto(v->Coordenadas()), "0.000\r\n0.020");
    Elige(v->ItemMetrica(mEuclidea));
    EXPECT_EQ(marco.Ymin, -5);
    EXPECT_EQ(marco.Ymax, 5);
    EXPECT_EQ(marco.FilaOrigen, 256);
    EXPECT_EQ(marco.PixelAPunto(256, 256).y, 0);
}

TEST_F(VentanaTest, ConRadioInvalidoElBorradoNoPintaEjes)
{
    Elige(v->ItemFigura(tfBolaFijadoRadio));
    v->RadioBola()->setText("x");
    Elige(v->ItemMetrica(mCorreos));
    EXPECT_TRUE(v->Sesion().EntornoErroneo());
    EXPECT_EQ(Texto(v->Informacion()), QString::fromUtf8(eradioinvalido));
    EXPECT_EQ(Cuenta(clGrisEjes32), 0);
    v->RadioBola()->setText("2");
    // Choosing the metric that is already checked clears the surface again, now with a valid
    // radius.
    Elige(v->ItemMetrica(mCorreos));
    // One full row and one full column of 512 pixels share the crossing point: 512 + 512 - 1 =
    // 1023.
    EXPECT_EQ(Cuenta(clGrisEjes32), 1023);
}

TEST_F(VentanaTest, LasLecturasUsanPuntoConCualquierLocale)
{
    const char* antes = std::setlocale(LC_NUMERIC, nullptr);
    // Copied at once, because the string setlocale returns may be overwritten by the next call.
    // The copy is what restores the locale at the end.
    const std::string guardado = antes ? antes : "C";
    if (const char* ruta = std::getenv("ZELVANO_LOCPATH")) setenv("LOCPATH", ruta, 1);
    // When setlocale fails it leaves the locale as it was, so the skip has nothing to restore.
    if (!std::setlocale(LC_NUMERIC, "es_ES.UTF-8")) GTEST_SKIP() << "no comma locale here (test.sh builds one)";
    Pisa(48, 48);
    EXPECT_EQ(Texto(v->Coordenadas()), "-4.063\r\n4.063");
    Mueve(99, 48);
    EXPECT_EQ(Texto(v->Distancia()), "0.996");
    Elige(v->ItemFigura(tfBolaFijadoRadio));
    v->RadioBola()->setText("2.5");
    Pisa(48, 48);
    // Reading is covered as well as writing: a conversion that followed the comma locale would
    // stop at the point and give 2.
    EXPECT_EQ(v->Sesion().Radio(), 2.5);
    std::setlocale(LC_NUMERIC, guardado.c_str());
}

TEST_F(VentanaTest, SobreZelvanoAbreUnaSolaVentanaSinBloquear)
{
    v->findChild<QAction*>("SobreZelvano1")->trigger();
    v->findChild<QAction*>("SobreZelvano1")->trigger();
    int abiertas = 0;
    // Counts the visible windows of this class among all top-level ones; qobject_cast gives null
    // for the others.
    for (QWidget* w : QApplication::topLevelWidgets()) abiertas += qobject_cast<TAbout1*>(w) && w->isVisible();
    EXPECT_EQ(abiertas, 1);
    ASSERT_NE(v->About(), nullptr);
    EXPECT_FALSE(v->About()->isModal());
    EXPECT_EQ(v->About()->windowTitle(), "Acerca de...");
    EXPECT_EQ(v->About()->size(), QSize(384, 168));
    EXPECT_EQ(v->About()->Label2()->text(), QString::fromUtf8("versión 2.4 (Marzo 2014)"));
    EXPECT_EQ(v->About()->Memo1()->blockCount(), 5);
    EXPECT_TRUE(v->About()->Memo1()->isReadOnly());
    EXPECT_TRUE(v->About()->Memo1()->toPlainText().split('\n').last().startsWith("Zelvano"));
    EXPECT_TRUE(v->About()->Memo1()->toPlainText().split('\n').at(3).startsWith("email: "));
    const QImage mosaico = TAbout1::Mosaico();
    EXPECT_EQ(mosaico.size(), QSize(64, 64));
    EXPECT_NE(mosaico.pixel(0, 0), mosaico.pixel(8, 0));
    v->About()->close();
    v->AbreAbout();  // can be shown again
    EXPECT_TRUE(v->About()->isVisible());
    v->About()->close();
    Pisa(10, 10);  // the main window stays usable
    EXPECT_EQ(v->Sesion().PuntoInicial(), (TPoint{10, 10}));
}

TEST_F(VentanaTest, EditarActuaSobreLaCajaConElFoco)
{
    QAction* cortar = v->findChild<QAction*>("EditCut1");
    QAction* copiar = v->findChild<QAction*>("EditCopy1");
    QAction* pegar = v->findChild<QAction*>("EditPaste1");
    v->activateWindow();
    // Focus counts for the application only inside its active window, and the Edit actions depend
    // on the focused box.
    QApplication::setActiveWindow(v.get());
    v->RadioBola()->setFocus();
    v->RadioBola()->setText("2.5");
    v->RadioBola()->selectAll();
    EXPECT_TRUE(copiar->isEnabled());
    EXPECT_TRUE(cortar->isEnabled());
    copiar->trigger();
    EXPECT_EQ(QGuiApplication::clipboard()->text(), "2.5");
    EXPECT_TRUE(pegar->isEnabled());
    cortar->trigger();
    EXPECT_EQ(v->RadioBola()->text(), "");
    // Cutting removed the selected text, so nothing is selected any more and cut must turn itself
    // off. The clipboard still holds "2.5" for the paste.
    EXPECT_FALSE(cortar->isEnabled());
    pegar->trigger();
    EXPECT_EQ(v->RadioBola()->text(), "2.5");

    Dibujo()->setFocus();  // no text box: nothing to act on
    EXPECT_FALSE(cortar->isEnabled());
    EXPECT_FALSE(copiar->isEnabled());
    EXPECT_FALSE(pegar->isEnabled());
}

TEST_F(VentanaTest, ElMapaDeDistanciasEnElMenuImagenConSuLeyenda)
{
    QAction* item = v->ItemMapa();
    ASSERT_EQ(v->findChild<QMenu*>("Imagen1")->actions().count(item), 1);
    EXPECT_EQ(item->text(), "Mapa de distancias");
    EXPECT_TRUE(item->isCheckable());
    EXPECT_FALSE(item->isChecked());
    EXPECT_EQ(item->shortcut(), QKeySequence("Ctrl+M"));
    EXPECT_FALSE(v->LeyendaMapa()->isVisible());

    // The legend fits the free part of the right column.
    const QRect leyenda = v->LeyendaMapa()->geometry();
    EXPECT_TRUE(QRect(520, 300, 141, 196).contains(leyenda)) << leyenda.x() << "," << leyenda.y();
    for (QWidget* w : {static_cast<QWidget*>(v->RadioBola()), static_cast<QWidget*>(v->Informacion()),
                       static_cast<QWidget*>(Dibujo())})
        EXPECT_FALSE(leyenda.intersects(w->geometry())) << w->objectName().toStdString();

    Elige(v->ItemMetrica(mPuerta));
    Pisa(200, 300);
    Mueve(260, 330);
    // A copy of the pixels, since the surface is painted over from here on. It is compared pixel
    // by pixel at the end, once the map is off.
    const std::vector<TColor32> sinMapa(v->Sesion().Superficie().Bits(), v->Sesion().Superficie().Bits() + 512 * 512);

    Elige(item);  // on, mid-drag: the figure comes back over the map
    EXPECT_TRUE(item->isChecked());
    EXPECT_TRUE(v->LeyendaMapa()->isVisible());
    // The map may be finished in the background. qWaitFor runs the event loop so its result can
    // arrive, and gives up after 20 seconds.
    ASSERT_TRUE(QTest::qWaitFor([&] { return !v->Sesion().MapaPendiente(); }, 20000));
    ASSERT_NE(v->Sesion().Mapa(), nullptr);
    // Distances are measured from the pressed point, not from the pointer at (260, 330).
    EXPECT_EQ(v->Sesion().Mapa()->peticion.centro, (TPoint{200, 300}));
    const double d = v->Sesion().Contexto().DistanciaPixelActual({200, 300}, {500, 20});
    // (500, 20) is far from the ball, so the bare map shows there. Its colour comes from the
    // distance scaled by the map's largest one, recomputed here with the session's own metric.
    EXPECT_EQ(Pixel(500, 20), EscalaMapa[IndiceColorMapa(d, v->Sesion().Mapa()->rango.maximo)]);
    EXPECT_EQ(Pixel(230, 300), kColor);  // inside the ball

    Mueve(270, 330);  // dragging redraws over the kept map
    EXPECT_EQ(Pixel(500, 20), EscalaMapa[IndiceColorMapa(d, v->Sesion().Mapa()->rango.maximo)]);
    // While the map is on, the radius field also sets the step between its lines.
    v->RadioBola()->setText("0.25");  // a new step: the lines move
    EXPECT_EQ(v->Sesion().PasoMapa(), 0.25);

    // The shortcut turns it off: everything as it was without it.
    v->activateWindow();
    QApplication::setActiveWindow(v.get());
    // Key shortcuts are matched in the active window, so the key press must wait until the window
    // is active.
    ASSERT_TRUE(QTest::qWaitForWindowActive(v.get()));
    QTest::keyClick(v.get(), Qt::Key_M, Qt::ControlModifier);
    EXPECT_FALSE(item->isChecked());
    EXPECT_FALSE(v->Sesion().MapaActivo());
    EXPECT_FALSE(v->LeyendaMapa()->isVisible());
    // Returns the pointer to where it was when the copy was taken; at (270, 330) the ball would
    // have another radius.
    Mueve(260, 330);
    EXPECT_TRUE(std::equal(sinMapa.begin(), sinMapa.end(), v->Sesion().Superficie().Bits()));
}

TEST_F(VentanaTest, UnMapaLentoNoDetieneLaVentana)
{
    // The land-sea map from the middle takes longer than the window waits;
    // the press returns, the legend says so, and the map arrives later.
    Elige(v->ItemMetrica(mTierraMar));
    Elige(v->ItemMapa());
    Pisa(256, 257);
    // Conditional because a fast machine may have the map ready before the press returns; the
    // checks inside hold only while it is pending.
    if (v->Sesion().MapaPendiente()) {
        EXPECT_EQ(v->Sesion().Mapa(), nullptr);
        EXPECT_EQ(Pixel(256, 257), clRojo32);  // the press is shown meanwhile
    }
    ASSERT_TRUE(QTest::qWaitFor([&] { return v->Sesion().Mapa() != nullptr; }, 20000));
    EXPECT_EQ(v->Sesion().Mapa()->peticion.centro, (TPoint{256, 257}));
    EXPECT_NE(Pixel(500, 20), clBlanco32);
    QApplication::processEvents();
    const QImage pantalla = Dibujo()->grab().toImage().convertToFormat(QImage::Format_RGB32);
    EXPECT_EQ(pantalla.pixel(500, 20), Pixel(500, 20));
}

TEST_F(VentanaTest, SalirCierraLaVentana)
{
    EXPECT_TRUE(v->isVisible());
    v->findChild<QAction*>("Salir1")->trigger();
    EXPECT_FALSE(v->isVisible());
}

// The Voronoi diagram from the mouse: each press a site, its drag moving
// it; the undo item names the site, and "Borrar figuras" is enabled while
// there are sites and takes them away.
TEST_F(VentanaTest, ElDiagramaDeVoronoiConElRaton)
{
    Elige(v->findChild<QAction*>("Voronoi1"));
    QAction* borrar = v->findChild<QAction*>("BorrarFiguras1");
    EXPECT_FALSE(borrar->isEnabled());
    const TPoint sitios[] = {{120, 140}, {380, 160}, {250, 400}};
    for (TPoint p : sitios) {
        // Starts 10 pixels to the right and drags to p, so the test fails if a site stays where it
        // was pressed or if a move adds another.
        Pisa(p.X + 10, p.Y);
        Mueve(p.X + 5, p.Y);
        Mueve(p.X, p.Y);
        Suelta(p.X, p.Y);
    }
    EXPECT_EQ(v->Sesion().Sitios(), (std::vector<TPoint>(std::begin(sitios), std::end(sitios))));
    for (TPoint p : sitios) EXPECT_EQ(Pixel(p.X, p.Y), clRojo32);
    EXPECT_GT(Cuenta(kColor), 500);  // the three boundaries
    // The distance reads from the press to the end of the drag: 10 * 10 / 512 = 0.195.
    EXPECT_EQ(Texto(v->Distancia()), "0.195");  // 10 pixels, as for the segment
    EXPECT_TRUE(borrar->isEnabled());
    EXPECT_EQ(v->findChild<QAction*>("Deshacer1")->text(), "Deshacer añadir sitio");
    Elige(v->findChild<QAction*>("Deshacer1"));
    // One undo removes the whole last site: the press and its two moves count as a single step.
    EXPECT_EQ(v->Sesion().Sitios().size(), 2u);
    Elige(borrar);
    EXPECT_TRUE(v->Sesion().Sitios().empty());
    EXPECT_FALSE(borrar->isEnabled());
    EXPECT_EQ(Cuenta(kColor), 0);
}

}  // namespace
