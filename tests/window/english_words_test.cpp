// Nothing Spanish in English: the window with its menus, tooltips, labels,
// boxes and dialogs, zelvano-render's help and the English manual pages
// carry none of the Spanish words of tests/i18n/spanish_words.h (the
// command line's option names and values aside, Spanish by design).
#include <QAbstractButton>
#include <QApplication>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QPlainTextEdit>
#include <QProcess>
#include <gtest/gtest.h>

#include "session/catalogue.h"
#include "tests/i18n/spanish_words.h"
#include "window/about.h"
#include "window/exact_points_dialog.h"
#include "window/main_window.h"

namespace {

// Every text a user reads in w and its children.
QStringList Textos(const QWidget& w)
{
    QStringList r{w.windowTitle(), w.toolTip()};
    for (const QLabel* l : w.findChildren<QLabel*>()) r << l->text() << l->toolTip();
    for (const QAbstractButton* b : w.findChildren<QAbstractButton*>()) r << b->text() << b->toolTip();
    for (const QLineEdit* e : w.findChildren<QLineEdit*>()) r << e->placeholderText();
    for (const QPlainTextEdit* c : w.findChildren<QPlainTextEdit*>()) r << c->toPlainText();
    for (const QMenu* m : w.findChildren<QMenu*>()) {
        r << m->title();
        for (const QAction* a : m->actions()) r << a->text() << a->toolTip() << a->statusTip();
    }
    return r;
}

void SinEspanol(const QStringList& textos, const std::string& donde)
{
    for (const QString& t : textos) {
        const QStringList halladas = PalabrasEspanolasEn(t);
        EXPECT_TRUE(halladas.isEmpty()) << donde << ": " << halladas.join(", ").toStdString() << " in\n"
                                        << t.toStdString();
    }
}

TEST(SinEspanolEnIngles, LaVentanaYSusDialogos)
{
    TVentanaPrincipal v;
    TAbout1 about;
    v.show();
    v.PonIdioma(idIngles);
    QApplication::processEvents();  // the other windows hear of the language through the event loop
    v.AbrePuntosExactos();
    QStringList textos = Textos(v) + Textos(about) + Textos(*v.PuntosExactos());
    // Every text the information box shows, and the legend of a kept figure
    // and the undo items.
    v.Sesion().PonConservar(true);
    for (const TEntradaFigura& f : CatalogoFiguras) {
        v.ItemFigura(f.tipo)->trigger();
        textos << TVentanaPrincipal::Texto(v.Informacion()) << Textos(*v.PuntosExactos());
    }
    for (const TDescriptorMetrica& e : CatalogoMetricas) {
        v.ItemMetrica(e.indice)->trigger();
        v.Sesion().AlPisar({300, 200});
        v.Sesion().AlMover({320, 230}, true);
        v.Sesion().AlSoltar({320, 230});
        textos << TVentanaPrincipal::Texto(v.Informacion()) << Textos(v);
    }
    v.RadioBola()->setText("x");
    v.ItemFigura(tfBolaFijadoRadio)->trigger();
    v.Sesion().AlPisar({300, 200});
    textos << TVentanaPrincipal::Texto(v.Informacion());
    ASSERT_GT(textos.size(), 500);
    SinEspanol(textos, "the English window");
}

TEST(SinEspanolEnIngles, LaAyudaDeZelvanoRenderYLosManuales)
{
    QProcess p;
    p.start(ZELVANO_RENDER_EXE, {"--help", "--idioma", "en"});
    ASSERT_TRUE(p.waitForFinished(60000));
    const QString ayuda = QString::fromUtf8(p.readAllStandardOutput());
    ASSERT_TRUE(ayuda.startsWith("usage:"));
    SinEspanol({ayuda}, "zelvano-render --help --idioma en");

    for (const char* pagina : {"zelvano", "zelvano-render", "zelvano-web"}) {
        QFile f(QString(ZELVANO_FUENTES "/dist/%1.en.1.in").arg(pagina));
        ASSERT_TRUE(f.open(QIODevice::ReadOnly)) << pagina;
        QStringList lineas;
        for (QString l : QString::fromUtf8(f.readAll()).split('\n')) {
            if (l.startsWith(".\\\"")) continue;  // the page's comments, for its maintainers
            lineas << l.replace("\\-", "-");
        }
        ASSERT_GT(lineas.size(), 100) << pagina;
        SinEspanol({lineas.join('\n')}, std::string(pagina) + ".en.1");
    }
}

// The check finds what it must: a Spanish word, not an option or a value.
TEST(SinEspanolEnIngles, LaComprobacionVeLoQueDebeVer)
{
    EXPECT_EQ(PalabrasEspanolasEn("Save the Hoja de métricas"), (QStringList{"métricas", "hoja"}));
    EXPECT_TRUE(PalabrasEspanolasEn("--radio R --hoja --mapa; --metrica hiperbolica --figura segmento; distancia=1.5").isEmpty());
    EXPECT_TRUE(PalabrasEspanolasEn("the radius of a Radial metric, its map and sheet").isEmpty());
}

}  // namespace
