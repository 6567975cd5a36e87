// The window's lessons: save and open give back the same picture and texts;
// a bad file is one message naming it and changes nothing; the title bar;
// the question before unsaved changes go (answered by a stub); the recent
// files; the title and notes; a dropped file and one named on the command
// line; the copy written aside for a crash and its recovery.
#include <QAction>
#include <QApplication>
#include <QDir>
#include <QFile>
#include <QLineEdit>
#include <QMenu>
#include <QMessageBox>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTimer>
#include <QDialog>
#include <QMimeData>
#include <QSettings>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>
#include <QUrl>
#include <gtest/gtest.h>

#include <memory>

#include "drag_window.h"
#include "session/example_lessons.h"
#include "session/lesson_file.h"
#include "window/main_window.h"

namespace {

using R = TVentanaPrincipal::TRespuestaCambios;

struct VentanaLeccionTest : ::testing::Test {
    QTemporaryDir carpeta;
    std::unique_ptr<arrastre::Ventana> w;
    QStringList avisos;            // the messages shown
    QList<R> respuestas;           // what the unsaved-changes question answers, in turn
    int preguntas = 0;
    QString destino;               // what the save dialog answers ("" cancels)
    QStringList propuestas;        // what it proposed
    QString abrir;                 // what the open dialog answers

    void SetUp() override
    {
        Olvida();
        w = Nueva();
    }
    void TearDown() override
    {
        w.reset();
        Olvida();
        QDir datos(QStandardPaths::writableLocation(QStandardPaths::AppDataLocation));
        for (const QString& f : datos.entryList({"recuperacion*"}, QDir::Files)) datos.remove(f);
    }
    static void Olvida()
    {
        QSettings ajustes("Zelvano", "Zelvano");
        ajustes.remove("Lecciones");
    }
    std::unique_ptr<arrastre::Ventana> Nueva()
    {
        auto n = std::make_unique<arrastre::Ventana>(mTaxi, tfBolaCentroPunto, true);
        TVentanaPrincipal& v = *n->v;
        v.AvisaFallo = [this](const QString&, const QString& texto) { avisos << texto; };
        v.PreguntaCambios = [this] {
            ++preguntas;
            return respuestas.isEmpty() ? R::Cancelar : respuestas.takeFirst();
        };
        v.PideLeccionGuardar = [this](const QString& propuesta) {
            propuestas << propuesta;
            return destino;
        };
        v.PideLeccionAbrir = [this](const QString&) { return abrir; };
        v.PreguntaRecuperar = [](const QString&) { return false; };
        v.Sesion().MarcaGuardada();  // the fixture's choices are where each lesson starts
        return n;
    }
    TVentanaPrincipal& v() { return *w->v; }
    QString Ruta(const char* nombre) const { return carpeta.filePath(nombre); }
    void Dibuja(TPoint p = {200, 200}, TPoint q = {260, 230}) { w->Arrastra({p, {230, 215}, q}); }
    QStringList Recientes()
    {
        QStringList r;
        for (QAction* a : v().findChild<QMenu*>("LeccionesRecientes1")->actions()) r << a->text();
        return r;
    }
};

TEST_F(VentanaLeccionTest, GuardarYAbrirDevuelvenElMismoDibujoYTextos)
{
    Dibuja();
    v().PideTextos = [](const TVentanaPrincipal::TTextosLeccion&) {
        return TVentanaPrincipal::TTextosLeccion{"Círculos / del taxi", "Mida el perímetro.\r\nCompárelo."};
    };
    v().findChild<QAction*>("TextosLeccion1")->trigger();
    EXPECT_EQ(v().Sesion().NotasLeccion(), "Mida el perímetro.\nCompárelo.");
    EXPECT_EQ(v().windowTitle(), "Círculos / del taxi[*] — Zelvano");
    EXPECT_TRUE(v().isWindowModified());
    const arrastre::Estado antes = w->Lee();

    // Save offers the title as the file's name, made safe for one.
    destino = Ruta("circulos.zelvano");
    v().findChild<QAction*>("GuardarLeccion1")->trigger();
    ASSERT_EQ(propuestas.size(), 1);
    EXPECT_TRUE(propuestas[0].endsWith("/Círculos - del taxi.zelvano")) << propuestas[0].toStdString();
    EXPECT_TRUE(avisos.isEmpty()) << avisos.join("\n").toStdString();
    QFile f(destino);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    EXPECT_EQ(f.readAll(), EscribeLeccion(v().Sesion().Leccion()));
    EXPECT_EQ(v().windowTitle(), "circulos[*] — Zelvano");
    EXPECT_FALSE(v().isWindowModified());
    EXPECT_EQ(v().RutaLeccion(), destino);

    // A second save goes to the same file without asking.
    Dibuja({100, 300}, {120, 310});
    EXPECT_TRUE(v().isWindowModified());
    v().findChild<QAction*>("GuardarLeccion1")->trigger();
    EXPECT_EQ(propuestas.size(), 1);
    EXPECT_FALSE(v().isWindowModified());
    const arrastre::Estado guardado = w->Lee();
    EXPECT_NE(guardado, antes);

    // Another window opens it: the same pixels, readouts and notes.
    auto otra = Nueva();
    otra->v->show();
    ASSERT_TRUE(otra->v->AbreLeccionDe(destino));
    const arrastre::Estado abierto = otra->Lee();
    EXPECT_EQ(abierto.superficie, guardado.superficie) << arrastre::Diferencia(abierto, guardado);
    EXPECT_EQ(abierto.coordenadas, guardado.coordenadas);
    EXPECT_EQ(abierto.distancia, guardado.distancia);
    EXPECT_EQ(abierto.conservadas, guardado.conservadas);
    EXPECT_EQ(abierto.informacion, "Mida el perímetro.\r\nCompárelo.");
    EXPECT_EQ(otra->v->windowTitle(), "circulos[*] — Zelvano");
    EXPECT_FALSE(otra->v->isWindowModified());
}

TEST_F(VentanaLeccionTest, UnArchivoMaloEsUnAvisoQueLoNombraYNoCambiaNada)
{
    Dibuja();
    const TLeccion antes = v().Sesion().Leccion();
    const QString titulo = v().windowTitle();
    struct Caso {
        const char* nombre;
        QByteArray bytes;  // null: no file at all
        const char* dice;
    };
    const Caso casos[] = {
        {"no-json.zelvano", "esto no es JSON", "no es una lección de Zelvano"},
        {"otro.zelvano", R"({"formato": "otra-cosa", "version": 1})", "formato"},
        {"nueva.zelvano", R"({"formato": "zelvano-leccion", "version": 99})", "versión más nueva"},
        {"grande.zelvano", QByteArray(TamanoMaximoLeccion + 10, ' '), "bytes"},
        {"no-existe.zelvano", QByteArray(), ""},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nombre);
        avisos.clear();
        if (!c.bytes.isNull()) {
            QFile f(Ruta(c.nombre));
            ASSERT_TRUE(f.open(QIODevice::WriteOnly));
            f.write(c.bytes);
        }
        EXPECT_FALSE(v().AbreLeccionDe(Ruta(c.nombre)));
        ASSERT_EQ(avisos.size(), 1);
        EXPECT_TRUE(avisos[0].startsWith(Ruta(c.nombre) + ": ")) << avisos[0].toStdString();
        EXPECT_TRUE(avisos[0].contains(QString::fromUtf8(c.dice))) << avisos[0].toStdString();
        EXPECT_FALSE(avisos[0].contains('\n')) << avisos[0].toStdString();
        EXPECT_EQ(v().Sesion().Leccion(), antes);
        EXPECT_EQ(v().windowTitle(), titulo);
    }
    EXPECT_EQ(preguntas, 0);  // nothing was asked for a file that cannot be opened
    // A folder is no lesson either.
    avisos.clear();
    EXPECT_FALSE(v().AbreLeccionDe(carpeta.path()));
    ASSERT_EQ(avisos.size(), 1);
    EXPECT_EQ(v().Sesion().Leccion(), antes);
}

TEST_F(VentanaLeccionTest, LosCambiosSinGuardarSePreguntanAntesDePerderse)
{
    // Nothing to lose: nothing is asked.
    v().findChild<QAction*>("NuevaLeccion1")->trigger();
    EXPECT_EQ(preguntas, 0);
    EXPECT_EQ(v().windowTitle(), "Zelvano");

    Dibuja();
    const TLeccion dibujada = v().Sesion().Leccion();
    EXPECT_EQ(v().windowTitle(), "Sin título[*] — Zelvano");
    // Cancel: the lesson stays, for New, for another file and for closing.
    respuestas = {R::Cancelar, R::Cancelar, R::Cancelar};
    v().findChild<QAction*>("NuevaLeccion1")->trigger();
    destino = Ruta("otra.zelvano");
    {
        auto otra = Nueva();
        ASSERT_EQ(otra->v->GuardaLeccionEn(destino), "");
    }
    EXPECT_FALSE(v().AbreLeccionDe(destino));
    EXPECT_FALSE(v().close());
    EXPECT_TRUE(v().isVisible());
    EXPECT_EQ(preguntas, 3);
    EXPECT_EQ(v().Sesion().Leccion(), dibujada);
    EXPECT_TRUE(avisos.isEmpty());

    // Discard: the new lesson comes.
    respuestas = {R::Descartar};
    v().findChild<QAction*>("NuevaLeccion1")->trigger();
    EXPECT_EQ(preguntas, 4);
    EXPECT_TRUE(v().Sesion().FigurasConservadas().empty());
    EXPECT_FALSE(v().isWindowModified());

    // Save: the changes go to a file (asked for, since the lesson has none),
    // then the other lesson opens; a cancelled save cancels the open.
    Dibuja();
    const TLeccion segunda = v().Sesion().Leccion();
    respuestas = {R::Guardar};
    destino = "";
    EXPECT_FALSE(v().AbreLeccionDe(Ruta("otra.zelvano")));
    EXPECT_EQ(v().Sesion().Leccion(), segunda);
    respuestas = {R::Guardar};
    destino = Ruta("segunda.zelvano");
    EXPECT_TRUE(v().AbreLeccionDe(Ruta("otra.zelvano")));
    EXPECT_EQ(v().RutaLeccion(), Ruta("otra.zelvano"));
    QFile f(Ruta("segunda.zelvano"));
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    EXPECT_EQ(LeeLeccion(f.readAll()).leccion, segunda);

    // Closing with changes, answered Discard, closes.
    Dibuja();
    respuestas = {R::Descartar};
    EXPECT_TRUE(v().close());
    EXPECT_FALSE(v().isVisible());
}

TEST_F(VentanaLeccionTest, LasRecientesListanLasUltimasYQuitanLasQueYaNoEstan)
{
    EXPECT_TRUE(Recientes().isEmpty());
    EXPECT_FALSE(v().findChild<QMenu*>("LeccionesRecientes1")->isEnabled());
    for (const char* n : {"a.zelvano", "b.zelvano", "c.zelvano"}) {
        Dibuja();
        ASSERT_EQ(v().GuardaLeccionEn(Ruta(n)), "");
    }
    ASSERT_TRUE(v().AbreLeccionDe(Ruta("a.zelvano")));
    EXPECT_EQ(Recientes(), (QStringList{"&1 a.zelvano", "&2 c.zelvano", "&3 b.zelvano"}));
    EXPECT_TRUE(v().findChild<QMenu*>("LeccionesRecientes1")->isEnabled());
    EXPECT_EQ(v().findChild<QAction*>("Reciente2")->toolTip(), Ruta("c.zelvano"));
    // The list lasts to the next window, and its items open their files.
    w = Nueva();
    EXPECT_EQ(Recientes(), (QStringList{"&1 a.zelvano", "&2 c.zelvano", "&3 b.zelvano"}));
    v().findChild<QAction*>("Reciente3")->trigger();
    EXPECT_EQ(v().RutaLeccion(), Ruta("b.zelvano"));
    EXPECT_EQ(Recientes(), (QStringList{"&1 b.zelvano", "&2 a.zelvano", "&3 c.zelvano"}));
    // One since removed: its message, and it leaves the list.
    QFile::remove(Ruta("a.zelvano"));
    v().findChild<QAction*>("Reciente2")->trigger();
    ASSERT_EQ(avisos.size(), 1);
    EXPECT_TRUE(avisos[0].startsWith(Ruta("a.zelvano") + ": "));
    EXPECT_EQ(Recientes(), (QStringList{"&1 b.zelvano", "&2 c.zelvano"}));
    EXPECT_EQ(v().RutaLeccion(), Ruta("b.zelvano"));
    // At most eight.
    for (int i = 0; i < 10; ++i) ASSERT_EQ(v().GuardaLeccionEn(Ruta("n") + QString::number(i) + ".zelvano"), "");
    EXPECT_EQ(Recientes().size(), 8);
    EXPECT_EQ(Recientes().front(), "&1 n9.zelvano");
}

TEST_F(VentanaLeccionTest, UnArchivoSoltadoOEnLaLineaDeOrdenesSeAbre)
{
    Dibuja();
    ASSERT_EQ(v().GuardaLeccionEn(Ruta("soltada.zelvano")), "");
    const arrastre::Estado guardado = w->Lee();

    auto otra = Nueva();
    QMimeData datos;
    datos.setUrls({QUrl::fromLocalFile(Ruta("soltada.zelvano"))});
    QDragEnterEvent entra(QPoint(100, 100), Qt::CopyAction, &datos, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(otra->v.get(), &entra);
    EXPECT_TRUE(entra.isAccepted());
    QDropEvent suelta(QPointF(100, 100), Qt::CopyAction, &datos, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(otra->v.get(), &suelta);
    ASSERT_TRUE(QTest::qWaitFor([&] { return otra->v->RutaLeccion() == Ruta("soltada.zelvano"); }, 2000));
    EXPECT_EQ(otra->Lee().superficie, guardado.superficie);

    // Dropped on the radius field, it is the window's too, not the field's text.
    auto sexta = Nueva();
    QLineEdit* radio = sexta->v->RadioBola();
    QDragEnterEvent entraCampo(QPoint(5, 5), Qt::CopyAction, &datos, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(radio, &entraCampo);
    EXPECT_TRUE(entraCampo.isAccepted());
    QDropEvent sueltaCampo(QPointF(5, 5), Qt::CopyAction, &datos, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(radio, &sueltaCampo);
    ASSERT_TRUE(QTest::qWaitFor([&] { return sexta->v->RutaLeccion() == Ruta("soltada.zelvano"); }, 2000));
    EXPECT_EQ(radio->text(), guardado.radio);  // the lesson's, not the file's name

    // Anything else is not taken.
    QMimeData imagen;
    imagen.setUrls({QUrl::fromLocalFile(Ruta("foto.png"))});
    QDragEnterEvent otraCosa(QPoint(100, 100), Qt::CopyAction, &imagen, Qt::LeftButton, Qt::NoModifier);
    otraCosa.setAccepted(false);
    QApplication::sendEvent(otra->v.get(), &otraCosa);
    EXPECT_FALSE(otraCosa.isAccepted());

    // zelvano FILE: Qt's options are no file; a bad file is its message,
    // and the window starts as usual.
    auto tercera = Nueva();
    EXPECT_TRUE(tercera->v->Arranca({"--una-opcion", Ruta("soltada.zelvano")}));
    EXPECT_EQ(tercera->v->RutaLeccion(), Ruta("soltada.zelvano"));
    auto cuarta = Nueva();
    EXPECT_TRUE(cuarta->v->Arranca({Ruta("soltada.zelvano")}));
    EXPECT_EQ(cuarta->Lee().superficie, guardado.superficie);
    auto quinta = Nueva();
    const TLeccion inicial = quinta->v->Sesion().Leccion();
    avisos.clear();
    EXPECT_FALSE(quinta->v->Arranca({Ruta("falta.zelvano")}));
    EXPECT_EQ(avisos.size(), 1);
    EXPECT_EQ(quinta->v->Sesion().Leccion(), inicial);
    EXPECT_EQ(quinta->v->windowTitle(), "Zelvano");
}

TEST_F(VentanaLeccionTest, TrasUnFalloLaLeccionApartadaSeRecuperaIgual)
{
    Dibuja();
    ASSERT_EQ(v().GuardaLeccionEn(Ruta("propia.zelvano")), "");
    const QString aparte = v().ArchivoRecuperacion();
    ASSERT_FALSE(aparte.isEmpty());
    EXPECT_FALSE(QFile::exists(aparte));
    Dibuja({300, 100}, {340, 150});
    // Written aside once the changes settle, not at once.
    EXPECT_FALSE(QFile::exists(aparte));
    ASSERT_TRUE(QTest::qWaitFor([&] { return QFile::exists(aparte); }, 5000));
    const arrastre::Estado antes = w->Lee();

    // Another window running at the same time has a place of its own: it
    // offers nothing, and its clean close leaves the first one's copy.
    QStringList ofrecidas;
    const auto acepta = [&](const QString& de) {
        ofrecidas << de;
        return true;
    };
    {
        auto otra = Nueva();
        otra->v->PreguntaRecuperar = acepta;
        EXPECT_NE(otra->v->ArchivoRecuperacion(), aparte);
        EXPECT_FALSE(otra->v->OfreceRecuperacion());
        EXPECT_TRUE(otra->v->close());
        EXPECT_TRUE(ofrecidas.isEmpty());
        EXPECT_TRUE(QFile::exists(aparte));
    }

    // As after a crash: the first window goes without closing. The next
    // one takes its place and offers the copy.
    w.reset();
    ASSERT_TRUE(QFile::exists(aparte));
    w = Nueva();
    v().PreguntaRecuperar = acepta;
    EXPECT_EQ(v().ArchivoRecuperacion(), aparte);
    ASSERT_TRUE(v().OfreceRecuperacion());
    EXPECT_EQ(ofrecidas, QStringList{Ruta("propia.zelvano")});
    const arrastre::Estado recuperado = w->Lee();
    EXPECT_EQ(recuperado.superficie, antes.superficie) << arrastre::Diferencia(recuperado, antes);
    EXPECT_EQ(recuperado.coordenadas, antes.coordenadas);
    EXPECT_EQ(recuperado.conservadas, antes.conservadas);
    EXPECT_TRUE(v().Sesion().SinGuardar());
    EXPECT_TRUE(v().isWindowModified());
    EXPECT_EQ(v().windowTitle(), "propia[*] — Zelvano");
    EXPECT_EQ(v().RutaLeccion(), Ruta("propia.zelvano"));
    // A clean close (its changes let go) removes the copy aside.
    respuestas = {R::Descartar};
    EXPECT_TRUE(v().close());
    EXPECT_FALSE(QFile::exists(aparte));
    EXPECT_FALSE(QFile::exists(aparte + ".origen"));

    // Declined: removed, and nothing changes.
    w.reset();
    w = Nueva();
    Dibuja();
    v().GuardaRecuperacion();
    ASSERT_TRUE(QFile::exists(aparte));
    w.reset();
    w = Nueva();
    const TLeccion inicial = v().Sesion().Leccion();
    EXPECT_FALSE(v().OfreceRecuperacion());
    EXPECT_FALSE(QFile::exists(aparte));
    EXPECT_EQ(v().Sesion().Leccion(), inicial);
    // Nothing aside: nothing is asked.
    EXPECT_FALSE(v().OfreceRecuperacion());
}

// The window's own dialogs, answered as a user would.
TEST(VentanaLeccionDialogos, ElTituloYLasNotasYLaPreguntaDeLosCambios)
{
    TVentanaPrincipal v;
    v.show();
    const auto responde = [](std::function<void(QWidget*)> haz) {
        QTimer::singleShot(50, [haz] {
            QWidget* w = QApplication::activeModalWidget();
            ASSERT_NE(w, nullptr);
            haz(w);
        });
    };
    responde([](QWidget* d) {
        EXPECT_EQ(d->objectName(), "TextosLeccion");
        d->findChild<QLineEdit*>("Titulo")->setText("Mediatriz");
        d->findChild<QPlainTextEdit*>("Notas")->setPlainText("¿Dónde está?\nMírela.");
        static_cast<QDialog*>(d)->accept();
    });
    v.EditaTextosLeccion();
    EXPECT_EQ(v.Sesion().TituloLeccion(), "Mediatriz");
    EXPECT_EQ(v.Sesion().NotasLeccion(), "¿Dónde está?\nMírela.");
    EXPECT_EQ(v.windowTitle(), "Mediatriz[*] — Zelvano");
    // Cancelled: nothing changes.
    responde([](QWidget* d) {
        d->findChild<QLineEdit*>("Titulo")->setText("Otra");
        static_cast<QDialog*>(d)->reject();
    });
    v.EditaTextosLeccion();
    EXPECT_EQ(v.Sesion().TituloLeccion(), "Mediatriz");

    // The question, with its three answers: Cancel keeps the lesson.
    responde([](QWidget* d) {
        auto* m = qobject_cast<QMessageBox*>(d);
        ASSERT_NE(m, nullptr);
        EXPECT_TRUE(m->text().contains("Mediatriz")) << m->text().toStdString();
        m->button(QMessageBox::Cancel)->click();
    });
    v.findChild<QAction*>("NuevaLeccion1")->trigger();
    EXPECT_EQ(v.Sesion().TituloLeccion(), "Mediatriz");
    responde([](QWidget* d) { qobject_cast<QMessageBox*>(d)->button(QMessageBox::Discard)->click(); });
    v.findChild<QAction*>("NuevaLeccion1")->trigger();
    EXPECT_EQ(v.Sesion().TituloLeccion(), "");
    EXPECT_EQ(v.windowTitle(), "Zelvano");
}

TEST_F(VentanaLeccionTest, LasLeccionesDeEjemploSeAbrenDesdeSuMenu)
{
    QMenu* menu = v().findChild<QMenu*>("LeccionesEjemplo1");
    ASSERT_NE(menu, nullptr);
    ASSERT_EQ(menu->actions().size(), static_cast<qsizetype>(LeccionesDeEjemplo().size()));
    for (size_t n = 0; n < LeccionesDeEjemplo().size(); ++n) {
        SCOPED_TRACE(LeccionesDeEjemplo()[n].nombre);
        QAction* a = menu->actions()[static_cast<qsizetype>(n)];
        EXPECT_EQ(a->text().toStdString(), TituloEjemplo(static_cast<int>(n), idEspanol));
        respuestas = {R::Descartar};
        a->trigger();
        EXPECT_TRUE(avisos.isEmpty()) << avisos.join("\n").toStdString();
        EXPECT_EQ(v().Sesion().TituloLeccion(), TituloEjemplo(static_cast<int>(n), idEspanol));
        EXPECT_EQ(v().RutaLeccion(), "");  // saving an example asks where
        EXPECT_EQ(v().windowTitle().toStdString(), TituloEjemplo(static_cast<int>(n), idEspanol) + "[*] — Zelvano");
    }
    v().PonIdioma(idIngles);
    EXPECT_EQ(menu->title(), "Example Lessons");
    respuestas = {R::Descartar};
    menu->actions()[0]->trigger();
    EXPECT_EQ(v().Sesion().TituloLeccion(), TituloEjemplo(0, idIngles));
}

}  // namespace
