// General > Idioma: every caption of the window, its dialogs and Qt's own
// texts in the language chosen, at once and remembered; back in Spanish,
// every caption exactly as before. And zelvano-render's --idioma.
#include <QAction>
#include <QApplication>
#include <QDialogButtonBox>
#include <QAbstractProxyModel>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QFileSystemModel>
#include <QLibraryInfo>
#include <QLocale>
#include <QMimeDatabase>
#include <QSignalSpy>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QMenuBar>
#include <QPlainTextEdit>
#include <QProcess>
#include <QPushButton>
#include <QSettings>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <map>
#include <memory>
#include <vector>

#include "session/catalogue.h"
#include "session/metric_names.h"
#include "session/sheet.h"
#include "texts/recursoscadenas.h"
#include "window/about.h"
#include "window/exact_points_dialog.h"
#include "window/legend.h"
#include "window/main_window.h"
#include "window/translators.h"

namespace {

// Every caption the window shows, by what shows it: menu titles and items
// with their shortcuts, labels, the window title, the readouts' boxes.
std::map<QString, QString> Rotulos(const TVentanaPrincipal& v)
{
    // Each caption goes in under a key built from where it stands, not from what it says. The maps
    // taken in two languages can therefore be compared entry by entry.
    std::map<QString, QString> r;
    r["titulo"] = v.windowTitle();
    // The lambda calls itself for submenus, so it has to be a named std::function captured by
    // reference. Keys are positions: with General first in the menu bar, its title is under "0"
    // and its twelfth entry, Language, under "0/11".
    std::function<void(const QMenu*, const QString&)> menu = [&](const QMenu* m, const QString& ruta) {
        r[ruta] = m->title();
        int i = 0;
        for (const QAction* a : m->actions()) {
            // The counter advances on separators too, though they get no entry. A separator added
            // or moved shifts the keys of the items after it.
            const QString clave = ruta + "/" + QString::number(i++);
            if (a->isSeparator()) continue;
            // QKeySequence::toString() gives the portable form unless told otherwise, so the part
            // in brackets does not depend on the language. An item without a shortcut ends in "
            // []".
            r[clave] = a->text() + " [" + a->shortcut().toString() + "]";
            // For an item that opens a submenu, the recursive call writes to the same key and
            // replaces the text just stored by the submenu's title, which has no brackets.
            if (a->menu()) menu(a->menu(), clave);
        }
    };
    int i = 0;
    // Each entry of the menu bar must have a menu, since its title is read without a null check.
    for (const QAction* a : v.menuBar()->actions()) menu(a->menu(), QString::number(i++));
    // Labels are told apart by object name alone: two with the same name would share one entry and
    // the later text would win.
    for (const QLabel* l : v.findChildren<QLabel*>()) r["label " + l->objectName()] = l->text();
    r["informacion"] = TVentanaPrincipal::Texto(v.Informacion());
    // Legend rows have no names, so their position is the key; another row would change the size
    // of the map.
    for (int i = 0; i < v.Leyenda()->count(); ++i) r["leyenda " + QString::number(i)] = v.Leyenda()->item(i)->text();
    return r;
}

// The captions that read the same in both languages.
bool IgualEnAmbos(const QString& rotulo)
{
    // These are matched as prefixes. The " [" ends an item's text, so "Radial [" fits the item
    // called exactly Radial and not a longer caption that starts with the word. "Cu&t", "&Copy"
    // and "&Paste" are Qt's own source texts, which also appear in the Spanish window where Qt has
    // no Spanish translation installed.
    static const QStringList iguales = {"General", "Radial [", "Cu&t [", "&Copy [", "&Paste [", "Español [",
                                        "English [", "x=", "y="};
    for (const QString& i : iguales)
        if (rotulo.startsWith(i)) return true;
    return rotulo.isEmpty() || rotulo == "Zelvano";  // the window's title
}

// Starts each test with a shown window and no remembered language, and leaves none behind. The
// setting lives in the user's stored preferences and the translators belong to the whole
// application, so both would otherwise reach the next test.
struct IdiomaVentanaTest : ::testing::Test {
    std::unique_ptr<TVentanaPrincipal> v;
    void SetUp() override
    {
        // This must come before the window is built, so that a language remembered from an earlier
        // run cannot decide the one it starts in.
        QSettings("Zelvano", "Zelvano").remove("General/idioma");
        v = std::make_unique<TVentanaPrincipal>();
        v->show();
    }
    void TearDown() override
    {
        v->PonIdioma(idEspanol);
        v.reset();
        // Removed once the window is gone, because choosing a language in a test writes this key,
        // Spanish included.
        QSettings("Zelvano", "Zelvano").remove("General/idioma");
        InstalaTraductores(idEspanol);
    }
    QString Item(const char* nombre) const { return v->findChild<QAction*>(nombre)->text(); }
    QString Menu(const char* nombre) const { return v->findChild<QMenu*>(nombre)->title(); }
};

// Takes all captions in Spanish, switches through the menu item, compares them one by one, and
// switches back. The captions are read right after the switch and again after the event loop has
// run.
TEST_F(IdiomaVentanaTest, EnInglesNoQuedaNingunRotuloEnEspanolYAlVolverTodoEsComoEra)
{
    // Something in the undo history and the legend, so that they speak too.
    v->Sesion().PonConservar(true);
    v->Sesion().CambiaMetrica(mTaxi);
    // With figures being kept, this complete drag, from press to release, is what gives the legend
    // its row.
    v->Sesion().AlPisar({100, 100});
    v->Sesion().AlMover({150, 120}, true);
    v->Sesion().AlSoltar({150, 120});
    v->Sesion().EligeFigura(tfSegmento);  // its explanation in the information box
    const std::map<QString, QString> espanol = Rotulos(*v);
    // Guards against a map that is nearly empty, with which the loop below would pass while
    // checking next to nothing.
    ASSERT_GT(espanol.size(), 50u);

    v->ItemIdioma(idIngles)->trigger();
    EXPECT_EQ(v->Idioma(), idIngles);
    EXPECT_TRUE(v->ItemIdioma(idIngles)->isChecked());
    EXPECT_FALSE(v->ItemIdioma(idEspanol)->isChecked());
    const std::map<QString, QString> ingles = Rotulos(*v);
    // Equal sizes, together with the lookup of each English key among the Spanish ones, prove that
    // both maps have the same keys.
    ASSERT_EQ(ingles.size(), espanol.size());
    for (const auto& [clave, texto] : ingles) {
        ASSERT_TRUE(espanol.count(clave)) << clave.toStdString();
        const QString& antes = espanol.at(clave);
        if (!IgualEnAmbos(antes)) {
            EXPECT_NE(texto, antes) << clave.toStdString() << ": " << texto.toStdString();
        }
        // The shortcuts stay as they were.
        if (antes.endsWith("]")) {
            // section(" [", -1) is what follows the last " [": "Bola Fijado el Radio [Ctrl+F1]"
            // gives "Ctrl+F1]". Captions that are not menu items have no closing bracket and are
            // passed over.
            EXPECT_EQ(texto.section(" [", -1), antes.section(" [", -1)) << clave.toStdString();
        }
    }
    QApplication::processEvents();  // the other windows hear of the change through the event loop
    // The language events delivered late must neither change nor undo what the switch had already
    // written.
    EXPECT_EQ(Rotulos(*v), ingles);

    v->ItemIdioma(idEspanol)->trigger();
    QApplication::processEvents();
    // Comparing whole maps checks keys and texts at once, so a caption left in English or a legend
    // row lost on the way fails here.
    EXPECT_EQ(Rotulos(*v), espanol);
}

TEST_F(IdiomaVentanaTest, LosMenusEnIngles)
{
    v->PonIdioma(idIngles);
    QStringList menus;
    for (QAction* a : v->menuBar()->actions()) menus << a->text();
    EXPECT_EQ(menus, (QStringList{"General", "Edit", "Figure", "Metrics", "Picture", "View"}));
    // Separators are listed as "-", so the expected lists fix the grouping of the items as well as
    // their order and words.
    auto items = [&](const char* nombre) {
        QStringList r;
        for (QAction* a : v->findChild<QMenu*>(nombre)->actions()) r << (a->isSeparator() ? "-" : a->text());
        return r;
    };
    EXPECT_EQ(items("General"), (QStringList{"About Zelvano", "-", "New Lesson", "Open Lesson...", "Recent Lessons", "Example Lessons",
                                             "Save Lesson", "Save Lesson As...", "Title and Notes...", "Lesson Notes",
                                             "-", "Language", "-", "Quit"}));
    // The names of the languages stay each in its own language, so that a user can find theirs
    // from either one.
    EXPECT_EQ(items("Idioma1"), (QStringList{"Español", "English"}));
    EXPECT_EQ(items("Preferencias1"),
              (QStringList{"Fixed-Radius Ball", "Ball Through a Point", "Segment", "Line", "-",
                           "Perpendicular Bisector", "Ellipse", "Hyperbola", "Voronoi Diagram", "-"}));
    EXPECT_EQ(items("Metricas1"),
              (QStringList{"Discrete", "Euclidean", "Elevator", "Post Office", "Taxicab", "Chessboard",
                           "Hyperbolic Half-Plane", "Land-Sea", "Plateau", "Flat Torus", "Wall with a Door", "Missing Strip",
                           "Radial"}));
    EXPECT_EQ(items("Imagen1"),
              (QStringList{"Undo", "Redo", "-", "Save Picture...", "Copy Picture", "Metrics Sheet...", "-",
                           "Keep Figures", "Clear Kept Figures", "-", "Distance Map", "-", "Enter Points...", "-",
                           "Figure Color...", "Random Colors", "Fixed Colors", "-", "Grid"}));
    EXPECT_EQ(items("Ver1"), (QStringList{"Zoom 1x", "Zoom 2x", "Zoom 3x", "-", "Zoom In", "Zoom Out"}));
    EXPECT_EQ(v->windowTitle(), "Zelvano");
    // The metrics' tooltips: their other names.
    EXPECT_TRUE(v->findChild<QMenu*>("Metricas1")->toolTipsVisible());
    EXPECT_TRUE(v->ItemMetrica(mAscensor)->toolTip().startsWith("Also called the jungle river metric."));
    EXPECT_TRUE(v->ItemMetrica(mCorreos)->toolTip().contains("British Rail"));
    // A trip to Spanish and back: the tooltip must return to the Spanish text, and the labels
    // checked next must be English after a second switch, not just the first.
    v->PonIdioma(idEspanol);
    EXPECT_EQ(v->ItemMetrica(mCorreos)->toolTip().toStdString(), PistaDeMetrica(mCorreos));
    v->PonIdioma(idIngles);
    EXPECT_EQ(v->findChild<QLabel*>("Label3")->text(), "Distance");
    EXPECT_EQ(v->findChild<QLabel*>("Label7")->text(), "Ball Radius");
    EXPECT_EQ(v->findChild<QLabel*>("Label6")->text(), "Information");
    // The first 25 characters are enough to tell the language of the general explanation shown
    // while nothing has been drawn.
    EXPECT_EQ(TVentanaPrincipal::Texto(v->Informacion()).left(25), "Let d: R^2 x R^2 --> R be");
}

TEST_F(IdiomaVentanaTest, LaEleccionSeRecuerdaYElegirLaNoBorraNada)
{
    v->ItemMetrica(mCorreos)->trigger();
    v->Sesion().AlPisar({300, 300});
    // The drag is not released: the language changes with the ball half drawn, and neither the
    // picture nor the distance may move.
    v->Sesion().AlMover({350, 320}, true);
    // A copy of the 512 x 512 pixels, since Bits() points into the live surface and comparing that
    // with itself would prove nothing.
    const std::vector<std::uint32_t> pixeles(v->Sesion().Superficie().Bits(),
                                             v->Sesion().Superficie().Bits() + 512 * 512);
    const QString distancia = TVentanaPrincipal::Texto(v->Distancia());

    v->ItemIdioma(idIngles)->trigger();
    EXPECT_EQ(QSettings("Zelvano", "Zelvano").value("General/idioma").toString(), "en");
    EXPECT_EQ(IdiomaPreferido(), idIngles);
    EXPECT_TRUE(std::equal(pixeles.begin(), pixeles.end(), v->Sesion().Superficie().Bits()));
    EXPECT_EQ(TVentanaPrincipal::Texto(v->Distancia()), distancia);
    EXPECT_EQ(TVentanaPrincipal::Texto(v->Informacion()).toStdString(), Traduce(idIngles, "Textos", emetricacorreos));
    // The undo item is composed from the step and the metric's name, so both halves must be
    // translated. The step is still the metric change, as the unfinished drag has added none.
    EXPECT_EQ(v->ItemDeshacer()->text(), "Undo Metric Change (Post Office)");
    EXPECT_EQ(v->ItemMetrica(mCorreos)->isChecked(), true);

    v->ItemIdioma(idEspanol)->trigger();
    // Going back to Spanish stores "es" instead of dropping the key: the choice is remembered as a
    // choice.
    EXPECT_EQ(QSettings("Zelvano", "Zelvano").value("General/idioma").toString(), "es");
    EXPECT_EQ(v->ItemDeshacer()->text(), "Deshacer métrica De Correos");
    EXPECT_EQ(TVentanaPrincipal::Texto(v->Informacion()), QString::fromUtf8(emetricacorreos));
}

TEST_F(IdiomaVentanaTest, LasOtrasVentanasYLosTextosDeQtSiguenElIdioma)
{
    TAbout1 about;
    v->AbrePuntosExactos();
    TDialogoPuntosExactos* d = v->PuntosExactos();
    ASSERT_NE(d, nullptr);
    EXPECT_EQ(d->Dibujar()->text(), "Dibujar");
    v->PonIdioma(idEspanol);
    // QCoreApplication::translate returns the source text when it finds no translation, so "&Copy"
    // here means that Qt's Spanish texts are not installed. The last check of the test depends on
    // this value.
    const QString copiarEnEspanol = QCoreApplication::translate("QLineEdit", "&Copy");

    v->PonIdioma(idIngles);
    QApplication::processEvents();
    EXPECT_EQ(about.windowTitle(), "About Zelvano");
    EXPECT_EQ(about.Label2()->text(), QString("version %1 (March 2014)").arg(ZELVANO_VERSION));
    EXPECT_TRUE(about.Memo1()->toPlainText().contains("Zelvano is distributed under the GNU General Public License"));
    EXPECT_EQ(d->windowTitle(), "Enter Points");
    EXPECT_EQ(d->Dibujar()->text(), "Draw");
    EXPECT_EQ(d->Nombre(0)->text(), "Center:");
    // Changing the field is enough to bring up the message, with no button pressed. 9 is beyond
    // the range from -5 to 5, and the text must be composed in the language in force now.
    d->X(0)->setText("9");
    EXPECT_EQ(d->Mensaje()->text(), "The center (9, 0) lies outside the picture (x from -5 to 5, y from -5 to 5).");
    d->X(0)->setText("0");
    // Qt's own texts: the text fields' context menu.
    EXPECT_EQ(QCoreApplication::translate("QLineEdit", "&Copy"), "&Copy");

    v->PonIdioma(idEspanol);
    QApplication::processEvents();
    EXPECT_EQ(about.windowTitle(), "Acerca de...");
    EXPECT_EQ(about.Label2()->text(), QString::fromUtf8(eversion));
    EXPECT_EQ(d->Dibujar()->text(), "Dibujar");
    EXPECT_EQ(d->Nombre(0)->text(), "Centro:");
    if (copiarEnEspanol != "&Copy") {  // where Qt's Spanish translation is installed
        EXPECT_EQ(QCoreApplication::translate("QLineEdit", "&Copy"), copiarEnEspanol);
    }
}

// Whatever the system's locale (CMakeLists.txt runs this under en_US too),
// the Spanish window has Qt's own texts in Spanish: the Edit menu and the
// text fields' context menu say the same, and the file dialog's labels,
// file types and dates follow the language chosen, not the system's.
TEST_F(IdiomaVentanaTest, LosTextosDeQtSiguenElIdiomaElegidoNoElDelSistema)
{
    // Exact Spanish words from Qt can be demanded only where its catalogue is installed; the other
    // checks hold either way.
    const bool qtEnEspanol =
        QFile::exists(QLibraryInfo::path(QLibraryInfo::TranslationsPath) + "/qtbase_es.qm");
    v->PonIdioma(idEspanol);
    // QLocale() is the application's default locale. Switching the language must set it, since
    // dates and the names of file types are taken from it.
    EXPECT_EQ(QLocale().language(), QLocale::Spanish);
    QStringList edicion;
    for (QAction* a : v->findChild<QMenu*>("Editar1")->actions()) edicion << a->text();
    // createStandardContextMenu() hands over a new menu that the caller must delete.
    std::unique_ptr<QMenu> contexto(v->RadioBola()->createStandardContextMenu());
    QStringList delCampo;
    // Qt writes the shortcut after a tab in these texts, so only the part before the tab can be
    // compared with the Edit menu.
    for (QAction* a : contexto->actions()) delCampo << a->text().section('\t', 0, 0);
    // The field's menu has more items than the Edit menu, so the check is that it contains each of
    // them, not that the lists are equal.
    for (const QString& item : edicion) EXPECT_TRUE(delCampo.contains(item)) << item.toStdString();
    if (qtEnEspanol) {
        EXPECT_EQ(edicion, (QStringList{"Cor&tar", "&Copiar", "&Pegar"}));
        EXPECT_EQ(v->findChild<QAction*>("EditCopy1")->toolTip(), "Copiar");
    }

    // A save dialog on a folder with a picture in it.
    QTemporaryDir carpeta;
    {
        // The inner scope closes the file before the dialog lists the folder, so that its contents
        // and date are settled.
        QFile f(carpeta.filePath("taxi-segmento.png"));
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write("png");
    }
    QFileDialog d(v.get());
    // The file system model and the label looked up below exist as child objects only in Qt's own
    // dialog, not in the platform's.
    d.setOption(QFileDialog::DontUseNativeDialog);
    // A QFileDialog has no proxy model of its own accord, and the dates and types below are read
    // through d.proxyModel(), so this call has to come before them.
    FechasEnIdioma(d);
    auto* ficheros = d.findChild<QFileSystemModel*>();
    ASSERT_NE(ficheros, nullptr);
    // The model reads folders in the background. The spy is connected before the folder is set so
    // that the signal cannot be missed.
    QSignalSpy cargada(ficheros, &QFileSystemModel::directoryLoaded);
    d.setDirectory(carpeta.path());
    // The count is looked at first because wait() waits for a further signal: if the folder had
    // already loaded, it would run out its five seconds and fail.
    ASSERT_TRUE(cargada.count() > 0 || cargada.wait(5000));
    const QModelIndex fuente = ficheros->index(carpeta.filePath("taxi-segmento.png"));
    ASSERT_TRUE(fuente.isValid());
    // Column 3 of QFileSystemModel is the modification date and column 2 the file type. The index
    // belongs to the source model and must be mapped to the proxy before its text is read.
    const QModelIndex fecha = d.proxyModel()->mapFromSource(fuente.siblingAtColumn(3));
    const QDateTime cuando = ficheros->lastModified(fuente);
    EXPECT_EQ(fecha.data().toString(), QLocale(QLocale::Spanish, QLocale::Spain).toString(cuando, QLocale::ShortFormat));
    const QString tipo = d.proxyModel()->mapFromSource(fuente.siblingAtColumn(2)).data().toString();
    EXPECT_EQ(tipo, QMimeDatabase().mimeTypeForFile(carpeta.filePath("taxi-segmento.png")).comment());
    if (QFile::exists("/usr/share/mime/packages/freedesktop.org.xml")) {  // the system's names of file types
        EXPECT_EQ(tipo, "imagen PNG");
    }
    if (qtEnEspanol) {
        const auto* nombre = d.findChild<QLabel*>("fileNameLabel");
        ASSERT_NE(nombre, nullptr);
        EXPECT_EQ(nombre->text(), QCoreApplication::translate("QFileDialog", "File &name:"));
        // The line above would also hold if both texts had stayed in English; this one shows that
        // the label was really translated.
        EXPECT_NE(nombre->text(), "File &name:");
    }

    // In English, all of it in English again.
    v->PonIdioma(idIngles);
    edicion.clear();
    for (QAction* a : v->findChild<QMenu*>("Editar1")->actions()) edicion << a->text();
    EXPECT_EQ(edicion, (QStringList{"Cu&t", "&Copy", "&Paste"}));
    EXPECT_EQ(QLocale().language(), QLocale::English);
    // The same index is asked again after the switch: the date must be formatted when it is read,
    // with the locale of that moment, and not kept from the first time.
    EXPECT_EQ(fecha.data().toString(), QLocale(QLocale::English, QLocale::UnitedStates).toString(cuando, QLocale::ShortFormat));
}

TEST_F(IdiomaVentanaTest, LosDialogosDeImagenEnIngles)
{
    QStringList preguntas, fallos;
    v->PideDestino = [&preguntas](const TVentanaPrincipal::TPregunta& p) {
        preguntas << p.titulo;
        return TVentanaPrincipal::TDestino{};  // cancelled
    };
    v->AvisaFallo = [&fallos](const QString& titulo, const QString& texto) { fallos << titulo << texto; };
    // Notes the title and the file name proposed, without its folder, and answers with an empty
    // destination, so no file is written.
    v->PideDestino = [&preguntas](const TVentanaPrincipal::TPregunta& p) {
        preguntas << p.titulo << p.propuesta.section('/', -1);
        return TVentanaPrincipal::TDestino{};  // cancelled
    };
    // The names proposed are made from the metric and the figure: the same choice gives
    // "taxicab-segment.png" in English and "taxi-segmento.png" in Spanish.
    v->ItemMetrica(mTaxi)->trigger();
    v->ItemFigura(tfSegmento)->trigger();
    v->PonIdioma(idIngles);
    v->GuardaImagen();
    v->GuardaHoja();
    // The names proposed are English too; in Spanish they are the command line's.
    v->PonIdioma(idEspanol);
    v->GuardaImagen();
    v->GuardaHoja();
    EXPECT_EQ(preguntas, (QStringList{"Save Picture", "taxicab-segment.png", "Metrics Sheet",
                                      "metrics-sheet-segment.png", "Guardar imagen", "taxi-segmento.png",
                                      "Hoja de métricas", "hoja-segmento.png"}));
    preguntas.clear();
    v->PonIdioma(idIngles);
    // A radius a press would refuse refuses the sheet, in the window's language.
    v->ItemFigura(tfBolaFijadoRadio)->trigger();
    // Setting the text raises no complaint by itself; it is the sheet that reports the negative
    // radius, through AvisaFallo, with its own title.
    v->RadioBola()->setText("-1");
    v->GuardaHoja();
    EXPECT_EQ(fallos, (QStringList{"Metrics Sheet", "The radius cannot be negative."}));
    // Only the first line of the failure is compared; what follows the line break is left out.
    EXPECT_EQ(v->GuardaImagenEn("/nonexistent-folder/a.png", 1).section('\n', 0, 0), "Could not save the picture to");
}

// zelvano-render --idioma: its help and messages in the language, the
// pictures the same; without it, the environment's language.
struct RenderIdiomaTest : ::testing::Test {
    QTemporaryDir dir;
    struct Resultado {
        int codigo = -1;
        QString salida, error;
    };
    // Runs the program with LANGUAGE set for it, Spanish unless the test says otherwise, so the
    // results do not depend on the language of whoever runs the tests.
    Resultado Ejecuta(const QStringList& argumentos, const QString& language = "es")
    {
        QProcess p;
        QProcessEnvironment entorno = QProcessEnvironment::systemEnvironment();
        entorno.insert("LANGUAGE", language);
        // Without this variable Qt may print a warning on the error output, which the tests
        // compare to the letter.
        if (!entorno.contains("XDG_RUNTIME_DIR")) entorno.insert("XDG_RUNTIME_DIR", dir.path());
        p.setProcessEnvironment(entorno);
        p.start(ZELVANO_RENDER_EXE, argumentos);
        // EXPECT and not ASSERT, because ASSERT returns without a value and this method has to
        // return a result.
        EXPECT_TRUE(p.waitForFinished(60000));
        // A crash or a program still running gives -1, which a check for success cannot mistake
        // for 0.
        return {p.exitStatus() == QProcess::NormalExit ? p.exitCode() : -1, QString::fromUtf8(p.readAllStandardOutput()),
                QString::fromUtf8(p.readAllStandardError())};
    }
};

TEST_F(RenderIdiomaTest, AyudaYMensajesEnElIdiomaElegido)
{
    // Four cases: Spanish from the environment, the option against a Spanish environment, English
    // from a regional name such as en_US, and the option against an English environment, placed
    // before --help.
    EXPECT_TRUE(Ejecuta({"--help"}).salida.startsWith("uso: zelvano-render"));
    EXPECT_TRUE(Ejecuta({"--help", "--idioma", "en"}).salida.startsWith("usage: zelvano-render"));
    EXPECT_TRUE(Ejecuta({"--help"}, "en_US").salida.startsWith("usage: zelvano-render"));
    EXPECT_TRUE(Ejecuta({"--idioma", "es", "--help"}, "en").salida.startsWith("uso: zelvano-render"));

    // Each case has one bad argument and the whole of the English error output, line break
    // included: an unknown metric, a radius that is no number, a point out of range and an
    // unsupported extension.
    const struct {
        QStringList argumentos;
        const char* ingles;
    } casos[] = {
        {{"--metrica", "nada", "--figura", "segmento", "--p", "1,1", "--salida", "a.png"},
         "zelvano-render: --metrica: unknown metric 'nada'\n"},
        {{"--metrica", "taxi", "--figura", "bolafijadoradio", "--p", "1,1", "--radio", "x", "--salida", "a.png"},
         "zelvano-render: --radio: Ball Radius is empty or not a number. ('x')\n"},
        {{"--metrica", "taxi", "--figura", "segmento", "--pm", "9,0", "--salida", "a.png"},
         "zelvano-render: --pm: the point '9,0' lies outside the picture: x from -5 to 5, y from -5 to 5\n"},
        {{"--metrica", "taxi", "--figura", "segmento", "--p", "1,1", "--salida", "a.gif"},
         "zelvano-render: --salida: the file name must end in .png or .ppm, not 'a.gif'\n"},
    };
    for (const auto& c : casos) {
        const Resultado es = Ejecuta(c.argumentos);
        const Resultado en = Ejecuta(QStringList(c.argumentos) << "--idioma" << "en");
        EXPECT_NE(en.codigo, 0);
        // The language may change the words of a refusal but not its exit code, on which scripts
        // may rely.
        EXPECT_EQ(en.codigo, es.codigo);
        EXPECT_EQ(en.error, c.ingles);
        EXPECT_NE(es.error, en.error);
    }
    const Resultado malo = Ejecuta({"--idioma", "fr", "--help"});
    EXPECT_EQ(malo.salida.left(4), "uso:");  // --help answers first, whatever follows
    // Here the language itself is the bad argument, so the complaint comes in the environment's
    // language, Spanish.
    const Resultado maloDibujo = Ejecuta({"--metrica", "taxi", "--figura", "segmento", "--p", "1,1", "--salida", "a.png",
                                          "--idioma", "fr"});
    EXPECT_EQ(maloDibujo.error, "zelvano-render: --idioma: se esperaba es o en, no 'fr'\n");
}

TEST_F(RenderIdiomaTest, LosDibujosSonLosMismosEnAmbosIdiomasYLaHojaRotulaEnElSuyo)
{
    // Both runs differ only in the language and the output file, and the figure is drawn with map
    // and grid, so that all these layers are compared.
    for (const QString idioma : {"es", "en"}) {
        const Resultado r = Ejecuta({"--metrica", "correos", "--figura", "bolacentropunto", "--p", "250,250", "--q",
                                     "300,280", "--mapa", "--cuadricula", "--idioma", idioma, "--salida",
                                     dir.filePath("dibujo-" + idioma + ".png")});
        ASSERT_EQ(r.codigo, 0) << r.error.toStdString();
        EXPECT_TRUE(r.salida.contains("distancia="));  // the readouts' keys are not words to translate
    }
    EXPECT_EQ(QImage(dir.filePath("dibujo-es.png")), QImage(dir.filePath("dibujo-en.png")));

    for (const QString idioma : {"es", "en"}) {
        const Resultado r = Ejecuta({"--hoja", "--metricas", "taxi,euclidea", "--figura", "segmento", "--p", "200,200",
                                     "--q", "300,260", "--idioma", idioma, "--salida",
                                     dir.filePath("hoja-" + idioma + ".png")});
        ASSERT_EQ(r.codigo, 0) << r.error.toStdString();
    }
    const QImage es(dir.filePath("hoja-es.png")), en(dir.filePath("hoja-en.png"));
    // The sheets must be of one size for the same cell rectangles to fit both.
    ASSERT_EQ(es.size(), en.size());
    EXPECT_NE(es, en);  // the captions
    // The cells themselves, pixel for pixel.
    for (int i = 0; i < 2; ++i) {
        // Cell i of a sheet of two at scale 1. The captions fall outside these rectangles, so the
        // drawings must match although the whole sheets differ.
        const QRect celda = CeldaDeHoja(i, 2, 1);
        EXPECT_EQ(es.copy(celda), en.copy(celda)) << i;
    }
}

}  // namespace
