// The example lessons (lessons/NAME.LANG.zelvano): each is made here from
// session commands, with its title from the catalogue and its notes in both
// languages, and the files in the sources must be exactly what this writes,
// so they never drift from the lesson format. To write them again after a
// deliberate change:
//
//     ZELVANO_ESCRIBE_EJEMPLOS=1 ./build/zelvano_unit_tests --gtest_filter='LeccionesDeEjemplo*'
//
// (with ZELVANO_ESCRIBE_EJEMPLOS=/some/folder, a PNG of each picture goes
// there too, to look at). The installed copies (the build tree's, found as
// the programs find them) open in a session in both languages.
#include <gtest/gtest.h>

#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QImage>
#include <functional>
#include <string>

#include "session/example_lessons.h"
#include "session/figures/bisector.h"
#include "session/lesson_file.h"
#include "session/session.h"
#include "session/surface_image.h"

namespace {

using C = TComando;

// World point (x, y) of the default frame as its pixel: 51.2 pixels a unit,
// the origin at (256, 256); the coordinates used are multiples of 1.25, a
// whole 64 pixels.
TPoint P(double x, double y) { return {static_cast<int>(256 + x * 51.2), static_cast<int>(256 - y * 51.2)}; }
// The same in the hyperbolic half-plane's frame, [-5,5] x [0,10].
TPoint H(double x, double y) { return {static_cast<int>(256 + x * 51.2), static_cast<int>(512 - y * 51.2)}; }

// A press and a release on the same pixel draw one ball. It takes the metric and the radius the
// session has at that moment, so a recipe must set both before calling this.
void Bola(TSesion& s, TPoint centro)
{
    s.Ejecuta(C::Pisar(centro));
    s.Ejecuta(C::Soltar(centro));
}

// What makes one lesson: the commands that draw its picture and its notes. The title is not here;
// it comes from the catalogue by the recipe's position in the list.
struct TReceta {
    const char* nombre;
    // Gets a new session in which only the fixed colours have been set, so it must choose its own
    // metric, figure and radius wherever the picture depends on them.
    std::function<void(TSesion&)> hace;
    // Indexed directly by TIdioma, so the order of the two texts must follow that of idEspanol and
    // idIngles.
    const char* notas[NumeroDeIdiomas];  // Spanish, English
};

// Built once, on first use. The order is part of the contract: position n also picks the title and
// the file name in the catalogue, so a recipe out of place would be written under another lesson's
// name.
const std::vector<TReceta>& Recetas()
{
    static const std::vector<TReceta> r{
        {"circulos-taxi",
         [](TSesion& s) {
             s.Ejecuta(C::Metrica(mTaxi));
             s.Ejecuta(C::Figura(tfBolaFijadoRadio));
             // Turned on before the first ball, so that the three stay together in one picture.
             s.Ejecuta(C::Conservar(true));
             for (const char* radio : {"3", "2", "1"}) {  // the largest first: the balls are filled
                 s.Ejecuta(C::Radio(radio));
                 Bola(s, P(0, 0));
             }
         },
         {"Tres circunferencias del taxista con centro en el origen y radios 1, 2 y 3.\n"
          "1. ¿Qué forma tienen? ¿Dónde están sus vértices?\n"
          "2. Mida el perímetro de cada una con la misma métrica del taxista (sume |dx| + |dy| de cada lado).\n"
          "3. El cociente entre perímetro y diámetro es π en la euclídea: ¿cuánto vale aquí? ¿Depende del radio?",
          "Three taxicab circles centred at the origin, of radius 1, 2 and 3.\n"
          "1. What shape are they? Where are their corners?\n"
          "2. Measure the perimeter of each with the taxicab metric itself (add up |dx| + |dy| of each side).\n"
          "3. Perimeter over diameter is π in the Euclidean plane: what is it here? Does it depend on the radius?"}},
        {"trece-metricas",
         [](TSesion& s) {
             // The figure, the keeping of earlier balls and the radius are set once here and hold
             // through the changes of metric below.
             s.Ejecuta(C::Figura(tfBolaFijadoRadio));
             s.Ejecuta(C::Conservar(true));
             s.Ejecuta(C::Radio("1"));
             // Each metric's ball at a place of its own, by rows. The
             // hyperbolic half-plane has a frame of its own and shares no
             // picture, and the discrete ball of radius 1 is the whole
             // plane: the notes send to the sheet of metrics for those two.
             const struct {
                 // The centres stand 2.5 apart, so balls that reach 1 unit each way, as the
                 // chessboard's square does, leave a gap of half a unit. The first, (-3.75, 2.5),
                 // is pixel (64, 128).
                 TMetrica m;
                 double x, y;
             } bolas[] = {{mEuclidea, -3.75, 2.5}, {mTaxi, -1.25, 2.5},     {mAjedrez, 1.25, 2.5},
                          {mAscensor, 3.75, 2.5},  {mCorreos, -3.75, 0},    {mRadial, -1.25, 0},
                          {mMeseta, 1.25, 0},      {mTierraMar, 3.75, 0},      {mToro, -3.75, -2.5},
                          {mPuerta, -1.25, -2.5},  {mTiraPerdida, 1.25, -2.5}};
             for (const auto& b : bolas) {
                 // The metric goes before the press, since the ball is drawn in the one then
                 // chosen.
                 s.Ejecuta(C::Metrica(b.m));
                 Bola(s, P(b.x, b.y));
             }
         },
         {"Bolas de radio 1 en once métricas, cada una con su centro (la cruz); la leyenda dice qué color es cada "
          "métrica.\n"
          "1. Arriba, la euclídea, la del taxista, la del ajedrez y la del ascensor: ¿qué forma tiene cada una? ¿Por "
          "qué la del ascensor es solo un trozo de vertical?\n"
          "2. En medio, Correos con centro en (-3.75, 0): ¿por qué su bola es solo el centro? ¿Y qué tiene de especial "
          "la radial?\n"
          "3. Faltan la discreta y la hiperbólica: con Imagen > Hoja de métricas... se ve una misma bola en las trece. "
          "¿Por qué la discreta de radio 1 es todo el plano?",
          "Balls of radius 1 in eleven metrics, each with its own centre (the cross); the legend tells which colour is "
          "which metric.\n"
          "1. At the top, the Euclidean, taxicab, chessboard and elevator ones: what shape is each? Why is the elevator "
          "one just a piece of a vertical?\n"
          "2. In the middle, the post office one centred at (-3.75, 0): why is its ball just its centre? And what is "
          "special about the radial one?\n"
          "3. The discrete and hyperbolic ones are missing: Picture > Metrics Sheet... shows one ball in all thirteen. "
          "Why is the discrete ball of radius 1 the whole plane?"}},
        {"correos-radial",
         [](TSesion& s) {
             s.Ejecuta(C::Figura(tfBolaFijadoRadio));
             s.Ejecuta(C::Conservar(true));
             s.Ejecuta(C::Radio("3"));
             s.Ejecuta(C::Metrica(mCorreos));
             // The centre is about 1.77 from the origin, which leaves 3 - 1.77 = 1.23 as the
             // radius of the disc around the origin. A radius below 1.77 would leave only the
             // centre and the lesson would lose its point.
             Bola(s, P(1.25, 1.25));
             s.Ejecuta(C::Metrica(mRadial));
             // The centre is about 2.80 from the origin, so only about 0.20 of the radius is left
             // for points off its own line. That gives a long piece of line with a small disc at
             // the origin.
             Bola(s, P(-2.5, -1.25));
         },
         {"Dos bolas de radio 3: la de Correos con centro en (1.25, 1.25) y la radial con centro en (-2.5, -1.25).\n"
          "1. En Correos todo viaje pasa por el origen: ¿por qué la bola es un disco alrededor del origen, más su centro?\n"
          "2. En la radial se puede ir recto por la recta que pasa por el origen: ¿de dónde sale el trozo de recta?\n"
          "3. ¿Con qué radio dejarían las dos de contener el origen?",
          "Two balls of radius 3: the post office one centred at (1.25, 1.25) and the radial one at (-2.5, -1.25).\n"
          "1. In the post office metric every trip goes through the origin: why is the ball a disc around the origin, "
          "plus its centre?\n"
          "2. In the radial metric one may go straight along the line through the origin: where does the piece of "
          "line come from?\n"
          "3. For which radius would neither contain the origin?"}},
        {"segmento-rectangulo",
         [](TSesion& s) {
             s.Ejecuta(C::Metrica(mTaxi));
             s.Ejecuta(C::Figura(tfSegmento));
             // The ends differ in both coordinates, which is what gives a rectangle: the distance
             // is 5 + 2.5 = 7.5, and each point between the corners splits it exactly. The pixels
             // are (128, 320) and (384, 192).
             s.Ejecuta(C::Arrastre(P(-2.5, -1.25), P(2.5, 1.25)));
         },
         {"El segmento del taxista entre (-2.5, -1.25) y (2.5, 1.25): los puntos x con d(p,x) + d(x,q) = d(p,q).\n"
          "1. ¿Por qué es todo un rectángulo y no una línea?\n"
          "2. Cuente los caminos más cortos por una cuadrícula de calles entre las dos esquinas.\n"
          "3. Arrastre con los dos puntos en una misma horizontal: ¿qué queda del rectángulo?",
          "The taxicab segment from (-2.5, -1.25) to (2.5, 1.25): the points x with d(p,x) + d(x,q) = d(p,q).\n"
          "1. Why is it a whole rectangle and not a line?\n"
          "2. Count the shortest paths along a grid of streets between the two corners.\n"
          "3. Drag with both points on one horizontal: what is left of the rectangle?"}},
        {"bolas-hiperbolicas",
         [](TSesion& s) {
             // This metric brings the half-plane's frame, so the centres below must go through H
             // and not P. For (-2.5, 2.5) H gives row 384; P would give row 128, which this frame
             // reads as height 7.5.
             s.Ejecuta(C::Metrica(mHiperbolica));
             s.Ejecuta(C::Figura(tfBolaFijadoRadio));
             s.Ejecuta(C::Conservar(true));
             s.Ejecuta(C::Radio("0.3"));
             // Scaling the half-plane from a point of its boundary keeps hyperbolic distances, so
             // with one radius the drawn size grows with the height: the ball at 5 is four times
             // as large as the one at 1.25.
             for (double y : {1.25, 2.5, 5.0}) Bola(s, H(-2.5, y));
             s.Ejecuta(C::Radio("0.6"));
             // At the same height as the middle ball of radius 0.3, so that only the radius
             // differs when the notes ask to compare them.
             Bola(s, H(2.5, 2.5));
         },
         {"En el semiplano hiperbólico (y > 0): bolas de radio 0.3 con centros a alturas 1.25, 2.5 y 5, y una de "
          "radio 0.6 a la altura 2.5.\n"
          "1. Todas las de radio 0.3 tienen el mismo radio hiperbólico: ¿por qué se ven más grandes cuanto más arriba?\n"
          "2. Son circunferencias euclídeas, pero su centro no es el euclídeo: ¿hacia dónde está desplazado?\n"
          "3. Compare la altura de la bola de radio 0.6 con la de radio 0.3 a la misma altura.",
          "In the hyperbolic half-plane (y > 0): balls of radius 0.3 centred at heights 1.25, 2.5 and 5, and one of "
          "radius 0.6 at height 2.5.\n"
          "1. All those of radius 0.3 have the same hyperbolic radius: why do they look larger the higher they are?\n"
          "2. They are Euclidean circles, but their centre is not the Euclidean one: which way is it moved?\n"
          "3. Compare the height of the ball of radius 0.6 with that of radius 0.3 at the same height."}},
        {"mediatriz-taxi",
         [](TSesion& s) {
             s.Ejecuta(C::Metrica(mTaxi));
             s.Ejecuta(C::Cuadricula(true));
             s.Ejecuta(C::Figura(tfMediatriz));
             // The two shaded regions need |dx| = |dy|, here 2.5 each. For example (-2.5, 2.5) is
             // at 1.25 + 3.75 = 5 from one point and 3.75 + 1.25 = 5 from the other. Moving either
             // point off that diagonal loses the regions the notes ask about.
             s.Ejecuta(C::Arrastre(P(-1.25, -1.25), P(1.25, 1.25)));
         },
         {"La mediatriz del taxista de (-1.25, -1.25) y (1.25, 1.25): los puntos a la misma distancia de los dos.\n"
          "1. ¿Por qué tiene dos regiones enteras sombreadas y no solo una línea?\n"
          "2. Mueva q un poco a la derecha: ¿qué pasa con las regiones?\n"
          "3. ¿Para qué posiciones de p y q es la mediatriz una sola línea quebrada?",
          "The taxicab perpendicular bisector of (-1.25, -1.25) and (1.25, 1.25): the points as far from one as from "
          "the other.\n"
          "1. Why does it have two whole shaded regions and not just a line?\n"
          "2. Move q a little to the right: what happens to the regions?\n"
          "3. For which positions of p and q is the bisector a single broken line?"}},
    };
    return r;
}

// Makes lesson n in a session of its own, so nothing passes from one lesson or language to the
// next. The recipe is the same for both languages and only the title and notes differ. The result
// has to be the same bytes on each run, because it is compared with a stored file.
QByteArray Escribe(int n, TIdioma idioma, QImage* imagen = nullptr)
{
    const TReceta& r = Recetas()[static_cast<size_t>(n)];
    TSesion s;
    s.Ejecuta(C::Colores(mcFijos));  // colours that do not depend on the run
    r.hace(s);
    s.Ejecuta(C::TextosLeccion(TituloEjemplo(n, idioma), r.notas[idioma]));
    // Taken from the finished surface, only for a caller that asks for the picture.
    if (imagen) *imagen = ImagenDeSuperficie(s.Superficie());
    return EscribeLeccion(s.Leccion());
}

// The lesson's file in the source tree, not the installed copy that LeeEjemplo finds.
// ZELVANO_FUENTES has to be a string literal, since it is joined to the next one at compile time.
QString Fuente(int n, TIdioma idioma)
{
    return QString(ZELVANO_FUENTES "/lessons/") + QString::fromStdString(ArchivoEjemplo(n, idioma));
}

TEST(LeccionesDeEjemploTest, LasRecetasSonLasDelCatalogo)
{
    // An assertion that stops the test, because the loop below indexes both lists with the same n.
    ASSERT_EQ(Recetas().size(), LeccionesDeEjemplo().size());
    for (size_t n = 0; n < Recetas().size(); ++n) {
        EXPECT_STREQ(Recetas()[n].nombre, LeccionesDeEjemplo()[n].nombre);
        EXPECT_EQ(IndiceEjemplo(LeccionesDeEjemplo()[n].nombre), static_cast<int>(n));
        // Equal titles would mean that one language is answering for the other.
        EXPECT_NE(TituloEjemplo(static_cast<int>(n), idEspanol), TituloEjemplo(static_cast<int>(n), idIngles));
    }
    // A name is matched whole and in its own case: a path, a language suffix or capitals give no
    // index.
    for (const char* ajeno : {"", "../circulos-taxi", "circulos-taxi.es", "/etc/passwd", "CIRCULOS-TAXI"})
        EXPECT_FALSE(IndiceEjemplo(ajeno)) << ajeno;
}

TEST(LeccionesDeEjemploTest, LosArchivosSonLosQueEscribenSusRecetas)
{
    // Empty when the variable is not set, and then the test only compares and writes nothing.
    const QByteArray escribe = qgetenv("ZELVANO_ESCRIBE_EJEMPLOS");
    for (int n = 0; n < static_cast<int>(Recetas().size()); ++n)
        for (TIdioma idioma : {idEspanol, idIngles}) {
            SCOPED_TRACE(ArchivoEjemplo(n, idioma));
            QImage imagen;
            const QByteArray bytes = Escribe(n, idioma, &imagen);
            if (!escribe.isEmpty()) {
                // This file object lives only in this block. Its destructor flushes and closes it
                // before the same path is opened again below, so the comparison reads the whole
                // new content.
                QFile f(Fuente(n, idioma));
                ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
                ASSERT_EQ(f.write(bytes), bytes.size());
                // The value "1" asks for the lessons alone; any other is taken as the folder for
                // the pictures. The PNG's name has no language, so the second language writes over
                // the first one's.
                if (escribe != "1")
                    imagen.save(QDir(QString::fromUtf8(escribe)).filePath(Recetas()[n].nombre + QString(".png")));
            }
            // Read back after a writing run too, so that run also checks what reached the disk.
            QFile f(Fuente(n, idioma));
            ASSERT_TRUE(f.open(QIODevice::ReadOnly)) << Fuente(n, idioma).toStdString();
            EXPECT_EQ(f.readAll(), bytes) << "write them again (see the top of this file)";
        }
}

TEST(LeccionesDeEjemploTest, CadaUnaSeAbreEnLosDosIdiomasComoLaEncuentranLosProgramas)
{
    // Without a folder each lesson would fail in turn, so the test stops here with a single
    // failure.
    ASSERT_NE(CarpetaEjemplos(), "");
    for (int n = 0; n < static_cast<int>(LeccionesDeEjemplo().size()); ++n) {
        // The same picture in both languages; the texts in each.
        std::vector<TColor32> pixeles[NumeroDeIdiomas];
        for (TIdioma idioma : {idEspanol, idIngles}) {
            SCOPED_TRACE(ArchivoEjemplo(n, idioma));
            std::string bytes, motivo;
            ASSERT_TRUE(LeeEjemplo(n, idioma, bytes, motivo)) << motivo;
            TSesion s;
            // The session is put in the lesson's language before the lesson is opened.
            s.PonIdioma(idioma);
            const TResultadoComando r = s.Ejecuta(C::AbreLeccion(bytes));
            ASSERT_FALSE(r.rechazado) << r.motivo;
            EXPECT_EQ(s.TituloLeccion(), TituloEjemplo(n, idioma));
            EXPECT_EQ(s.NotasLeccion(), Recetas()[static_cast<size_t>(n)].notas[idioma]);
            // Opening must show the notes at once and leave nothing pending to save, although a
            // command has just changed the session.
            EXPECT_TRUE(s.NotasMostradas());
            EXPECT_FALSE(s.SinGuardar());
            const TBitmap32& b = s.Superficie();
            // Copied out because the session, and its surface with it, ends with this turn of the
            // loop, while the comparison needs both languages' pixels.
            pixeles[idioma].assign(b.Bits(), b.Bits() + LadoSuperficie * LadoSuperficie);
        }
        // Outside the inner loop, once both pictures are there. A difference means that the two
        // files of a lesson no longer hold the same drawing.
        EXPECT_EQ(pixeles[idEspanol], pixeles[idIngles]) << LeccionesDeEjemplo()[static_cast<size_t>(n)].nombre;
    }
}

}  // namespace
