// The server alone, against real WebSocket clients: the texts and state a
// page starts with, drags whose pictures and readouts equal a session driven
// directly, moves merged while a batch draws, files, and bad messages.
#include <QBuffer>
#include <QImage>
#include <QJsonArray>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <gtest/gtest.h>

#include "session/catalogue.h"
#include "session/example_lessons.h"
#include "session/exact_points.h"
#include "session/pixel_scale.h"
#include "session/session.h"
#include "session/surface_image.h"
#include "texts/menus.h"
#include "texts/recursoscadenas.h"
#include "web/options.h"
#include "web_client.h"

namespace {

// Gives each test its own server, so sessions and counts do not carry over. Clients are locals of
// the test body and are gone before servidor_ is destroyed.
class ServidorTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        // Port 0 asks the system for a free one, so runs side by side do not clash; getting 0 back
        // means the server is not listening.
        puerto_ = servidor_.Escucha(QHostAddress::LocalHost, 0);
        ASSERT_NE(puerto_, 0);
    }
    // Returns a page that already has its first picture, so a test can read its texts and canvas
    // at once. The check is an EXPECT because an ASSERT cannot be used in a function that returns
    // a value.
    std::unique_ptr<TClientePrueba> Conecta()
    {
        auto c = std::make_unique<TClientePrueba>(puerto_);
        EXPECT_TRUE(c->AlDia()) << "no first picture";
        return c;
    }
    TServidorWeb servidor_;
    quint16 puerto_ = 0;
};

// Builds a page's message: "t" names the order and the pairs are its fields. A pair with a
// repeated key replaces the earlier value.
QJsonObject Orden(const char* t, std::initializer_list<std::pair<QString, QJsonValue>> campos = {})
{
    QJsonObject o{{"t", t}};
    for (const auto& [k, v] : campos) o[k] = v;
    return o;
}

// Checks what a page gets before it sends anything: the texts come first, then a state and a
// picture equal to those of a new session.
TEST_F(ServidorTest, UnaPaginaEmpiezaConLosTextosElEstadoYLaSuperficieEntera)
{
    auto c = Conecta();
    ASSERT_FALSE(c->textos.empty());
    const QJsonObject textos = c->textos.front();
    ASSERT_EQ(textos.value("t").toString(), "textos");
    // The window's menus in its order, General without Salir.
    QStringList menus;
    for (const QJsonValue& m : textos.value("menus").toArray()) menus << m.toObject().value("titulo").toString();
    // Comparing the whole list fixes the number and order of the menus, which the indexes 0 and 2
    // below rely on.
    EXPECT_EQ(menus, QStringList({emenugeneral, emenupreferencias, QString::fromUtf8(emenumetricas), emenuimagen, emenuver}));
    const QJsonArray general = textos.value("menus").toArray()[0].toObject().value("items").toArray();
    // The lesson's items but the recent files and Save As (the window's), the
    // example lessons set off as the window's submenu, then the language, as
    // the window's General > Idioma.
    ASSERT_EQ(general.size(), 12 + static_cast<qsizetype>(LeccionesDeEjemplo().size()));
    EXPECT_EQ(general[0].toObject().value("titulo").toString(), eitemsobre);
    const QJsonArray metricas = textos.value("menus").toArray()[2].toObject().value("items").toArray();
    ASSERT_EQ(metricas.size(), NumeroDeMetricas);
    // Position i in the menu holds metric OrdenMenuMetricas[i], not metric i; the catalogue is
    // indexed by metric.
    for (int i = 0; i < NumeroDeMetricas; ++i)
        EXPECT_EQ(metricas[i].toObject().value("titulo").toString(),
                  QString::fromUtf8(CatalogoMetricas[OrdenMenuMetricas[i]].titulo));

    // An untouched session is the reference, so no expected text or picture has to be written out
    // here.
    TSesion directa;
    EXPECT_EQ(c->Ultimo("informacion").toString().toStdString(), directa.TextoInformacion());
    EXPECT_EQ(c->Ultimo("metrica").toInt(), directa.Metrica());
    EXPECT_EQ(c->lienzo, Pixeles(directa.Superficie()));
    EXPECT_FALSE(c->tramaMala);
}

// A drag as the page sends it, and the same calls on a session of its own.
struct TArrastrePrueba {
    // Becomes the last part of the test's name, so it must be unique in the table and hold only
    // letters, digits and underscores.
    const char* nombre;
    TMetrica metrica;
    TTipoFigura figura;
    // The radius as typed, not a number, so that a row can hold a text the session rejects, such
    // as "-1".
    const char* radio;
    // Pixels of the surface where the button goes down and where it comes up.
    TPoint p, q;
    // Keeps the figures and makes the drag twice, the second time 40 pixels to the right.
    bool conservar = false;
    bool mapa = false;
};

// GoogleTest finds this by the argument's type and prints the name in its messages, where it would
// otherwise dump the struct's bytes.
void PrintTo(const TArrastrePrueba& a, std::ostream* os) { *os << a.nombre; }

class ArrastreTest : public ServidorTest, public ::testing::WithParamInterface<TArrastrePrueba> {};

// Each row sets up a page and a direct session alike, drags on both, and compares the picture and
// the readouts once at the end.
TEST_P(ArrastreTest, ElDibujoYLasLecturasSonLosDeUnaSesionDirecta)
{
    const TArrastrePrueba& a = GetParam();
    auto c = Conecta();
    TSesion directa;
    // Keeps each order next to its direct call so that the two sequences cannot drift apart. The
    // page's answer is not awaited here; the orders pile up until AlDia.
    const auto ambos = [&](const QJsonObject& o, const std::function<void()>& f) {
        c->Envia(o);
        f();
    };
    // Fixed colours are chosen on both sides before anything is drawn, since the pictures are
    // compared pixel by pixel.
    ambos(Orden("color", {{"modo", "fijos"}}), [&] { directa.PonModoColor(mcFijos); });
    ambos(Orden("metrica", {{"m", a.metrica}}), [&] { directa.CambiaMetrica(a.metrica); });
    ambos(Orden("figura", {{"f", a.figura}}), [&] { directa.EligeFigura(a.figura); });
    ambos(Orden("radio", {{"texto", a.radio}}), [&] { directa.PonTextoRadioBola(a.radio); });
    if (a.conservar) ambos(Orden("conservar", {{"si", true}}), [&] { directa.PonConservar(true); });
    if (a.mapa) ambos(Orden("mapa", {{"si", true}}), [&] { directa.PonMapa(true); });
    for (int vez = 0; vez < (a.conservar ? 2 : 1); ++vez) {
        // In the "conservadas" row the first drag goes from (150,200) to (180,240) and the second
        // from (190,200) to (220,240), so two different figures are kept.
        const TPoint p{a.p.X + 40 * vez, a.p.Y}, q{a.q.X + 40 * vez, a.q.Y};
        ambos(Orden("pisar", {{"x", p.X}, {"y", p.Y}}), [&] { directa.AlPisar(p); });
        // A stop halfway, in whole pixels: from (200,250) to (260,300) it is (230,275). The server
        // may merge it with the next move while the direct session draws both, so the result must
        // not depend on it.
        ambos(Orden("mover", {{"x", (p.X + q.X) / 2}, {"y", (p.Y + q.Y) / 2}, {"boton", true}}),
              [&] { directa.AlMover({(p.X + q.X) / 2, (p.Y + q.Y) / 2}, true); });
        ambos(Orden("mover", {{"x", q.X}, {"y", q.Y}, {"boton", true}}), [&] { directa.AlMover(q, true); });
        ambos(Orden("soltar", {{"x", q.X}, {"y", q.Y}}), [&] { directa.AlSoltar(q); });
    }
    ASSERT_TRUE(c->AlDia());
    EXPECT_EQ(c->lienzo, Pixeles(directa.Superficie()));
    EXPECT_EQ(c->Ultimo("coordenadas").toString().toStdString(), directa.TextoCoordenadas());
    EXPECT_EQ(c->Ultimo("distancia").toString().toStdString(), directa.TextoDistancia());
    EXPECT_EQ(c->Ultimo("informacion").toString().toStdString(), directa.TextoInformacion());
    EXPECT_EQ(c->Ultimo("radioBola").toString().toStdString(), directa.TextoRadioBola());
    // Only the number of kept figures is compared here; what they look like is covered by the
    // canvas.
    EXPECT_EQ(c->Ultimo("conservadas").toArray().size(), static_cast<int>(directa.FigurasConservadas().size()));
    // This holds for the "-1" radius too: the message is well formed, so the session deals with
    // the value and the protocol reports no error.
    EXPECT_TRUE(c->De("error").empty());
}

// The rows vary metric, figure, radius text and the two switches. The last two fields default to
// false, so only the rows that need them give them.
INSTANTIATE_TEST_SUITE_P(
    Tabla, ArrastreTest,
    ::testing::Values(TArrastrePrueba{"taxi_bola", mTaxi, tfBolaCentroPunto, "1", {200, 250}, {260, 300}},
                      TArrastrePrueba{"euclidea_segmento", mEuclidea, tfSegmento, "1", {100, 100}, {400, 350}},
                      TArrastrePrueba{"hiperbolica_linea", mHiperbolica, tfLinea, "1", {200, 200}, {300, 260}},
                      TArrastrePrueba{"toro_radio", mToro, tfBolaFijadoRadio, "2.5", {256, 256}, {300, 300}},
                      TArrastrePrueba{"radio_rechazado", mEuclidea, tfBolaFijadoRadio, "-1", {256, 256}, {300, 300}},
                      TArrastrePrueba{"conservadas", mAjedrez, tfBolaCentroPunto, "1", {150, 200}, {180, 240}, true},
                      TArrastrePrueba{"mapa", mCorreos, tfSegmento, "1", {150, 200}, {300, 240}, false, true}),
    [](const auto& i) { return std::string(i.param.nombre); });

// Checks merging twice over: first that far fewer frames than moves arrive, then that the picture
// left is the one for the last position.
TEST_F(ServidorTest, LosMovimientosQueLleganMientrasDibujaSeFundenEnElUltimo)
{
    auto c = Conecta();
    c->Envia(Orden("pisar", {{"x", 100}, {"y", 100}}));
    // Sent in one burst: the first batch is drawing while the rest arrive.
    const int movimientos = 200;
    // Move i goes to (100 + i, 100 + i / 2), so the last of the 200 is at (300, 200).
    for (int i = 1; i <= movimientos; ++i) c->Envia(Orden("mover", {{"x", 100 + i}, {"y", 100 + i / 2}, {"boton", true}}));
    // Taken before the wait, so the difference counts the frames the burst brings. The bound is
    // 200 / 4, fewer than 50 frames, which leaves room for slow and fast machines.
    const int antes = c->tramasPixeles;
    ASSERT_TRUE(c->AlDia());
    EXPECT_LT(c->tramasPixeles - antes, movimientos / 4) << "moves were not merged";

    // This session never makes the first drag. Figures are not being kept, so the page's second
    // press must leave nothing of that drag in the picture.
    TSesion directa;
    directa.PonModoColor(mcFijos);
    c->Envia(Orden("color", {{"modo", "fijos"}}));
    // The picture is the newest position's, whatever was skipped.
    c->Envia(Orden("pisar", {{"x", 100}, {"y", 100}}));
    directa.AlPisar({100, 100});
    for (int i = 1; i <= movimientos; ++i) c->Envia(Orden("mover", {{"x", 100 + i}, {"y", 100 + i / 2}, {"boton", true}}));
    // One move straight to the end stands for the page's 200.
    directa.AlMover({100 + movimientos, 100 + movimientos / 2}, true);
    ASSERT_TRUE(c->AlDia());
    EXPECT_EQ(c->lienzo, Pixeles(directa.Superficie()));
    EXPECT_EQ(c->Ultimo("coordenadas").toString().toStdString(), directa.TextoCoordenadas());
}

// Two pages on one server: what one does must not show in the other, and closing a page ends its
// session alone.
TEST_F(ServidorTest, CadaPaginaTieneSuSesion)
{
    auto a = Conecta();
    auto b = Conecta();
    a->Envia(Orden("metrica", {{"m", mTaxi}}));
    a->Envia(Orden("pisar", {{"x", 100}, {"y", 100}}));
    ASSERT_TRUE(a->AlDia());
    // An order of its own makes the server answer b after a has changed, so anything leaking from
    // a's session would have a chance to show.
    b->Envia(Orden("radio", {{"texto", "3"}}));
    ASSERT_TRUE(b->AlDia());
    EXPECT_EQ(b->Ultimo("metrica").toInt(), TSesion().Metrica());
    EXPECT_EQ(b->lienzo, Pixeles(TSesion().Superficie()));
    EXPECT_EQ(servidor_.Sesiones(), 2);
    a->socket.close();
    // The server hears of the closing through the event loop, so the count drops a little later
    // and has to be waited for.
    EXPECT_TRUE(QTest::qWaitFor([&] { return servidor_.Sesiones() == 1; }, 5000));
}

// Follows the frames that carry files: an image to save, one to copy, and a sheet that is refused
// and so sends no frame.
TEST_F(ServidorTest, GuardarImagenEnviaElPngAEscalaYLaHojaRechazadaUnAviso)
{
    auto c = Conecta();
    c->Envia(Orden("metrica", {{"m", mTaxi}}));
    c->Envia(Orden("figura", {{"f", tfSegmento}}));
    c->Envia(Orden("pisar", {{"x", 100}, {"y", 100}}));
    c->Envia(Orden("guardar", {{"escala", 2}}));
    ASSERT_TRUE(c->AlDia());
    ASSERT_EQ(c->ficheros.size(), 1u);
    const QByteArray f = c->ficheros[0];
    // The name's length is in bytes 2 and 3, low byte first; the name starts at byte 4 and the
    // contents follow it. "taxi-segmento.png" has 17 bytes, so the PNG starts at 21. The casts
    // keep a byte of 128 or more from turning negative where char is signed.
    const int largo = static_cast<unsigned char>(f[2]) | (static_cast<unsigned char>(f[3]) << 8);
    EXPECT_EQ(f[1], 0);
    EXPECT_EQ(f.mid(4, largo), QByteArray("taxi-segmento.png"));
    const QImage png = QImage::fromData(f.mid(4 + largo), "PNG");
    ASSERT_EQ(png.size(), QSize(1024, 1024));
    // The inner QImage uses the canvas's memory without copying it, so lienzo must stay alive and
    // unchanged until the enlarged image is made.
    QImage esperada = AmpliaPorPixeles(QImage(reinterpret_cast<const uchar*>(c->lienzo.data()), 512, 512, QImage::Format_RGB32), 2);
    // PNG decoding may give another pixel format, and images in different formats do not compare
    // as equal, hence the conversion.
    EXPECT_EQ(png.convertToFormat(QImage::Format_RGB32), esperada);

    // Copiar imagen: the picture at 1x, for the clipboard.
    c->Envia(Orden("copiar"));
    ASSERT_TRUE(c->AlDia());
    ASSERT_EQ(c->ficheros.size(), 2u);
    // Byte 1 tells the page what to do with the contents: 0 to save them as a file, 1 to put them
    // on the clipboard.
    EXPECT_EQ(c->ficheros[1][1], 1);
    // largo is still the first frame's, so this reads the PNG correctly only while both frames
    // have names of the same length.
    EXPECT_EQ(QImage::fromData(c->ficheros[1].mid(4 + largo), "PNG").size(), QSize(512, 512));

    // The ball with a typed radius is chosen first so that the radius text matters; "x" is then a
    // valid message but no radius, and the sheet is refused with a notice instead of an error.
    c->Envia(Orden("figura", {{"f", tfBolaFijadoRadio}}));
    c->Envia(Orden("radio", {{"texto", "x"}}));
    c->Envia(Orden("hoja", {{"escala", 1}}));
    ASSERT_TRUE(c->AlDia());
    ASSERT_EQ(c->De("aviso").size(), 1u);
    EXPECT_EQ(c->De("aviso")[0].value("titulo").toString(), QString::fromUtf8(etitulohoja));
    EXPECT_EQ(c->De("aviso")[0].value("texto").toString(), eradioinvalido);
    EXPECT_EQ(c->ficheros.size(), 2u);
}

// The four texts are x and height of the first point, then of the second. Written points must give
// the same picture as a drag between their pixels.
TEST_F(ServidorTest, PuntosExactosLeeLosTextosYDibujaElArrastreDeSusPixeles)
{
    auto c = Conecta();
    c->Envia(Orden("color", {{"modo", "fijos"}}));
    c->Envia(Orden("metrica", {{"m", mTaxi}}));
    // A wrong text: its message, nothing drawn.
    c->Envia(Orden("puntos", {{"textos", QJsonArray{"1", "", "3", "-1"}}, {"dibujar", true}}));
    ASSERT_TRUE(c->AlDia());
    ASSERT_EQ(c->De("puntos").size(), 1u);
    QJsonObject r = c->De("puntos")[0];
    // Only the first point's height is empty here. With the other height written, no proposal
    // fills it in, and the order to draw is not carried out.
    EXPECT_FALSE(r.value("dibujado").toBool());
    EXPECT_FALSE(r.value("mensaje").toString().isEmpty());
    EXPECT_EQ(r.value("cuantos").toInt(), 2);

    c->Envia(Orden("puntos", {{"textos", QJsonArray{"1", "2", "3,5", "-1"}}, {"dibujar", true}}));
    ASSERT_TRUE(c->AlDia());
    // Answers accumulate in the client, so the second one is at index 1.
    r = c->De("puntos")[1];
    EXPECT_TRUE(r.value("dibujado").toBool());
    EXPECT_EQ(r.value("mensaje").toString(), "");
    EXPECT_TRUE(r.value("pixeles").toArray()[0].toString().contains(QString::fromUtf8("píxel")));

    TSesion directa;
    directa.PonModoColor(mcFijos);
    directa.CambiaMetrica(mTaxi);
    // Read after the change of metric, so that the points are placed in the frame the page uses
    // for the taxi metric.
    const TMarco& marco = directa.Contexto().marco;
    // The page sent "3,5" and this reads "3.5": a decimal comma and a point must lead to the same
    // pixel. Both results are dereferenced, so the texts must be valid ones.
    const TPoint p = *LeePuntoEscrito(marco, "1", "2", "p").pixel, q = *LeePuntoEscrito(marco, "3.5", "-1", "q").pixel;
    directa.AlPisar(p);
    directa.AlMover(q, true);
    directa.AlSoltar(q);
    EXPECT_EQ(c->lienzo, Pixeles(directa.Superficie()));
    EXPECT_EQ(c->Ultimo("coordenadas").toString().toStdString(), directa.TextoCoordenadas());
}

// The page's first opening sends the proposed x texts and no heights: the
// points are read with the heights proposed, so the dialog opens drawable,
// in the plane and in the half-plane alike.
TEST_F(ServidorTest, PuntosExactosAlAbrirPorPrimeraVezSeLeenConLasAlturasPropuestas)
{
    auto c = Conecta();
    // The plane proposes heights 0 and 1, the half-plane 5 and 6; its points need a height above
    // 0, so the plane's pair would not do there.
    for (const auto& [metrica, propuesta] : {std::pair{mEuclidea, QJsonArray{"0", "1"}},
                                             std::pair{mHiperbolica, QJsonArray{"5", "6"}}}) {
        c->Envia(Orden("metrica", {{"m", metrica}}));
        // With dibujar false the texts are only read, and the answer still brings the proposal,
        // the message and the pixels.
        c->Envia(Orden("puntos", {{"textos", QJsonArray{"0", "", "1", ""}}, {"dibujar", false}}));
        ASSERT_TRUE(c->AlDia());
        const QJsonObject r = c->De("puntos").back();
        EXPECT_EQ(r.value("propuesta").toArray(), propuesta) << metrica;
        EXPECT_EQ(r.value("mensaje").toString(), "") << metrica;
        for (const QJsonValue& p : r.value("pixeles").toArray()) EXPECT_FALSE(p.toString().isEmpty()) << metrica;
        // Copied after the change of metric, so a difference further down can come only from
        // drawing the points.
        const std::vector<std::uint32_t> antes = c->lienzo;
        c->Envia(Orden("puntos", {{"textos", QJsonArray{"0", "", "1", ""}}, {"dibujar", true}}));
        ASSERT_TRUE(c->AlDia());
        EXPECT_TRUE(c->De("puntos").back().value("dibujado").toBool()) << metrica;
        EXPECT_NE(c->lienzo, antes) << metrica;
    }
}

// Sends a run of messages that are refused, then one good order, and checks that there is one
// error for each bad message and no other effect.
TEST_F(ServidorTest, CadaMensajeMaloRecibeUnErrorYNoCambiaNada)
{
    auto c = Conecta();
    // Most of these are one step from a valid order: a missing field, a wrong type, or a value
    // just outside its range, such as x = 512 on a surface whose pixels run from 0 to 511.
    const QByteArray malos[] = {
        "no es json", "[1,2]", R"({"x":1})", R"({"t":"volar"})", R"({"t":"pisar","x":1})",
        R"({"t":"pisar","x":512,"y":0})", R"({"t":"pisar","x":1.5,"y":0})", R"({"t":"mover","x":1,"y":2})",
        R"({"t":"mover","x":1,"y":99999,"boton":true})", R"({"t":"mover","x":1,"y":2,"boton":"si"})",
        R"({"t":"metrica","m":13})", R"({"t":"figura","f":-1})", R"({"t":"guardar","escala":3})",
        R"({"t":"color","modo":"elegido","rgb":"#12345g"})", R"({"t":"color","modo":"rosa"})",
        R"({"t":"conservar","si":1})", R"({"t":"radio","texto":7})", R"({"t":"deshacer","n":-1})",
        R"({"t":"puntos","textos":["1","2","3"],"dibujar":true})", R"({"t":"puntos","textos":["1","2","3",4],"dibujar":true})",
        R"({"t":"puntos","textos":["1","2","3","4"]})",
    };
    for (const QByteArray& m : malos) c->socket.sendTextMessage(QString::fromUtf8(m));
    // Too long a text for the radius, though it is a string as the order asks.
    c->socket.sendTextMessage(QString(R"({"t":"radio","texto":"%1"})").arg(QString(300, 'x')));
    c->socket.sendBinaryMessage("\x01\x02");
    // The two added are the 300-character radius and the binary message, sent outside the array.
    const std::size_t esperados = std::size(malos) + 2;
    ASSERT_TRUE(QTest::qWaitFor([&] { return c->De("error").size() >= esperados; }, 5000));
    // Nothing changed: no state but the first, and the surface a fresh session's.
    EXPECT_EQ(c->De("estado").size(), 1u);
    // A refused order is never done, so a good one is sent to have something to wait for. The
    // errors are then counted exactly, which would catch a late extra one.
    c->Envia(Orden("radio", {{"texto", "2"}}));
    ASSERT_TRUE(c->AlDia());
    EXPECT_EQ(c->De("error").size(), esperados);
    for (const QJsonObject& e : c->De("error")) {
        const QString t = e.value("texto").toString();
        EXPECT_TRUE(t.startsWith(QString::fromUtf8("mensaje no válido: "))) << t.toStdString();
        // Part of a bad message may be quoted in its error, which must still fit on one line.
        EXPECT_FALSE(t.contains('\n'));
    }
    EXPECT_EQ(c->lienzo, Pixeles(TSesion().Superficie()));
}

// General > "Lecciones de ejemplo": the page names a lesson of the
// catalogue, the server opens its installed file in the page's language;
// anything but a catalogue's name is refused and changes nothing.
TEST_F(ServidorTest, UnaLeccionDeEjemploSeAbrePorSuNombreYSoloPorEl)
{
    auto c = Conecta();
    // A path, a name with the language added, a number and no name at all: the lookup takes the
    // catalogue's plain name and nothing else.
    for (const QByteArray& m : {QByteArray(R"({"t":"ejemplo","nombre":"../../etc/passwd"})"),
                                QByteArray(R"({"t":"ejemplo","nombre":"segmento-rectangulo.es"})"),
                                QByteArray(R"({"t":"ejemplo","nombre":3})"), QByteArray(R"({"t":"ejemplo"})")})
        c->socket.sendTextMessage(QString::fromUtf8(m));
    ASSERT_TRUE(QTest::qWaitFor([&] { return c->De("error").size() >= 4; }, 5000));
    EXPECT_EQ(c->lienzo, Pixeles(TSesion().Superficie()));

    const int n = *IndiceEjemplo("segmento-rectangulo");
    // The page starts in Spanish, so with English first both rounds really change the language,
    // and the second opens the lesson over the one already there.
    for (TIdioma idioma : {idIngles, idEspanol}) {
        c->Envia(Orden("idioma", {{"idioma", CodigoIdioma(idioma)}}));
        c->Envia(Orden("ejemplo", {{"nombre", "segmento-rectangulo"}}));
        ASSERT_TRUE(c->AlDia());
        std::string bytes, motivo;
        // Reads the same lesson directly by its index, to open it in a session that has no server
        // in between.
        ASSERT_TRUE(LeeEjemplo(n, idioma, bytes, motivo)) << motivo;
        TSesion directa;
        // Set before the lesson is opened, in the order the page's messages have, since the
        // language also affects the information text compared below.
        directa.PonIdioma(idioma);
        ASSERT_FALSE(directa.Ejecuta(TComando::AbreLeccion(bytes)).rechazado);
        EXPECT_EQ(c->lienzo, Pixeles(directa.Superficie()));
        EXPECT_EQ(c->Ultimo("informacion").toString().toStdString(), directa.TextoInformacion());
        // The information shown must begin with the lesson's notes. The cut is at 20 bytes, not
        // characters, but it falls at the same place on both sides.
        EXPECT_EQ(c->Ultimo("informacion").toString().toStdString().substr(0, 20),
                  directa.NotasLeccion().substr(0, 20));
    }
    EXPECT_TRUE(c->De("aviso").empty());
    // Still the four from the start: neither the language orders nor the openings added one.
    EXPECT_EQ(c->De("error").size(), 4u);
}

TEST_F(ServidorTest, ServidorSoloLosFicherosDeLaPagina)
{
    QNetworkAccessManager red;
    // Fetches a path and returns the body, with status and content type through the references.
    // The wait runs the event loop, which the reply needs to arrive.
    const auto pide = [&](const QString& ruta, int& estado, QByteArray& tipo) {
        QNetworkReply* r = red.get(QNetworkRequest(QUrl(QString("http://127.0.0.1:%1%2").arg(puerto_).arg(ruta))));
        EXPECT_TRUE(QTest::qWaitFor([r] { return r->isFinished(); }, 5000));
        estado = r->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
        tipo = r->header(QNetworkRequest::ContentTypeHeader).toByteArray();
        const QByteArray cuerpo = r->readAll();
        // The manager leaves replies for the caller to delete; this puts it off until control is
        // back in the event loop.
        r->deleteLater();
        return cuerpo;
    };
    int estado = 0;
    QByteArray tipo;
    EXPECT_TRUE(pide("/", estado, tipo).contains("zelvano.js"));
    EXPECT_EQ(estado, 200);
    EXPECT_TRUE(tipo.startsWith("text/html"));
    EXPECT_FALSE(pide("/zelvano.js", estado, tipo).isEmpty());
    EXPECT_TRUE(tipo.startsWith("text/javascript"));
    // The page is served at "/" and not under its file's name, and a longer path that begins with
    // a served one is not found either.
    for (const char* ruta : {"/index.html", "/../CMakeLists.txt", "/sesion", "/zelvano.js/x"}) {
        pide(ruta, estado, tipo);
        EXPECT_EQ(estado, 404) << ruta;
    }
}

// Checks the reading of the command line alone: the defaults, accepted values, and bad ones, which
// give an error in place of a request to serve.
TEST(OpcionesWeb, LeeLasOpcionesYRechazaLasMalasEnUnaLinea)
{
    const TOpcionesWeb defecto = LeeOpcionesWeb({});
    EXPECT_EQ(defecto.peticion, TOpcionesWeb::Servir);
    EXPECT_EQ(defecto.direccion, "127.0.0.1");
    EXPECT_EQ(defecto.puerto, 8080);
    // Port 0 is a valid choice, the system's pick, so the accepted range is 0 to 65535.
    const TOpcionesWeb aula = LeeOpcionesWeb({"--escuchar", "0.0.0.0", "--puerto", "0"});
    EXPECT_EQ(aula.peticion, TOpcionesWeb::Servir);
    EXPECT_EQ(aula.direccion, "0.0.0.0");
    EXPECT_EQ(aula.puerto, 0);
    EXPECT_EQ(LeeOpcionesWeb({"--help"}).peticion, TOpcionesWeb::Ayuda);
    EXPECT_EQ(LeeOpcionesWeb({"--version"}).peticion, TOpcionesWeb::Version);
    // Covers a missing value, numbers out of range or with trailing characters, an option given
    // twice, a host name where an address is needed, and an unknown option.
    const std::vector<std::vector<std::string>> malas = {
        {"--puerto"}, {"--puerto", "65536"}, {"--puerto", "-1"}, {"--puerto", "8x"}, {"--puerto", "1", "--puerto", "2"},
        {"--escuchar", "aula"}, {"--escuchar", "1.2.3.4\n"}, {"--otra"},
        {"--lecciones-por-direccion", "1"}, {"--lecciones-a-la-vez", "16385"},  // in MiB: a lesson's pieces fit
    };
    const TOpcionesWeb lecciones = LeeOpcionesWeb({"--lecciones-por-direccion", "16", "--lecciones-a-la-vez", "100"});
    // The options are in MiB and the limits in bytes: 16 becomes 16777216. Widening before the
    // shift matters for large values, as 2048 MiB no longer fits in an int.
    EXPECT_EQ(lecciones.limites.bytesLeccionesPorDireccion, qint64(16) << 20);
    EXPECT_EQ(lecciones.limites.bytesLeccionesEnTotal, qint64(100) << 20);
    for (const auto& m : malas) {
        const TOpcionesWeb o = LeeOpcionesWeb(m);
        EXPECT_EQ(o.peticion, TOpcionesWeb::Error) << m[0];
        EXPECT_FALSE(o.error.empty());
        // The address with a line break in it is the case that tests this: quoted as it came, it
        // would split the message in two.
        EXPECT_EQ(o.error.find('\n'), std::string::npos) << o.error;
    }
}

}  // namespace
