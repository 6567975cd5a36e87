// The teacher's page against a real server: the key (right, wrong, slowed,
// replayed, in a query), the class list and thumbnails, looking closer,
// showing a surface to the class and pausing it; and what a student's page
// can never do: ask for the class, another's pixels or a teacher's order.
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QImage>
#include <QJsonArray>
#include <QProcess>
#include <QRegularExpression>
#include <QTcpSocket>
#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <chrono>
#include <cmath>
#include <csignal>
#include <functional>
#include <sys/stat.h>

#include "session/lesson_file.h"
#include "session/session.h"
#include "session/snapshot_sheet.h"
#include "web/teacher_key.h"
#include "web/thumbnail.h"
#include "web_client.h"

namespace {

// One key for both sides: SetUp hands it to the server as its limit, and Profesor and the query
// test send it back. The two must stay the same text, or no teacher's page is let in.
const char kClave[] = "clave-de-prueba-0123456789";

// Builds an order as the pages send it: the type under "t", then the fields beside it.
// Orden("pisar", {{"x", 100}, {"y", 100}}) gives {"t":"pisar","x":100,"y":100}. The fields are
// written after the type, so a field called "t" would replace it.
QJsonObject Orden(const char* t, std::initializer_list<std::pair<QString, QJsonValue>> campos = {})
{
    QJsonObject o{{"t", t}};
    for (const auto& [k, v] : campos) o[k] = v;
    return o;
}

// The documented rule, written again from its words over a page's picture.
std::array<TColor32, LadoMiniatura * LadoMiniatura> Reducida(const std::vector<std::uint32_t>& lienzo)
{
    // Written apart from the server's own reduction on purpose: comparing the thumbnails with the
    // function that made them would let an error in the rule pass on both sides.
    std::array<TColor32, LadoMiniatura * LadoMiniatura> r{};
    for (int j = 0; j < 128; ++j)
        for (int i = 0; i < 128; ++i) {
            // Three sums, red, green and blue. Sixteen samples of at most 255 add up to 4080, so
            // nothing overflows.
            std::uint32_t c[3] = {0, 0, 0};
            // Thumbnail pixel (i, j) covers the 4 by 4 block that starts at (4i, 4j): pixel (127,
            // 0) reads columns 508 to 511. The picture must therefore hold 512 rows of 512 pixels,
            // row after row, since no size is checked here.
            for (int y = 4 * j; y < 4 * j + 4; ++y)
                for (int x = 4 * i; x < 4 * i + 4; ++x)
                    for (int k = 0; k < 3; ++k) c[k] += (lienzo[y * 512 + x] >> (16 - 8 * k)) & 0xFF;
            // The alpha byte is set whole and not averaged, so the comparison with a received
            // thumbnail asks for opaque pixels.
            std::uint32_t v = 0xFF000000u;
            for (int k = 0; k < 3; ++k) {
                // A sixteenth is exact in a double, so the test for a remainder of exactly 0.5
                // below can be trusted to hit.
                const double m = c[k] / 16.0;
                double e = std::floor(m);
                // Rounds to the nearest, and a half to the even neighbour. A sum of 24 is 1.5: e
                // is 1, odd, and becomes 2. A sum of 40 is 2.5: e is 2, even, and stays. A sum of
                // 41 is 2.5625 and goes up to 3.
                if (m - e > 0.5 || (m - e == 0.5 && std::fmod(e, 2.0) == 1.0)) e += 1;
                v |= static_cast<std::uint32_t>(e) << (16 - 8 * k);
            }
            r[j * 128 + i] = v;
        }
    return r;
}

// A whole drag in its smallest form: press at p, one move to q with the button down, release at q.
// It returns without waiting for the picture, so a test that compares surfaces calls AlDia or
// polls afterwards.
void Arrastra(TClientePrueba& c, TPoint p, TPoint q)
{
    c.Envia(Orden("pisar", {{"x", p.X}, {"y", p.Y}}));
    c.Envia(Orden("mover", {{"x", q.X}, {"y", q.Y}, {"boton", true}}));
    c.Envia(Orden("soltar", {{"x", q.X}, {"y", q.Y}}));
}

// Gives each test its own server with a teacher's key, and makes the pages that talk to it. Nearly
// everything arrives by events, so tests wait with QTest::qWaitFor, which keeps the Qt event loop
// turning; a plain sleep would stop the messages being received. Messages are kept by type and
// read through De, the last one being the current state.
class ProfesorTest : public ::testing::Test {
protected:
    // The key goes into the limits before the server is built from them. Port 0 lets the system
    // choose a free one, so the real number has to be taken from Escucha. A failed assertion here
    // keeps the test body from running.
    void SetUp() override
    {
        TLimitesWeb l;
        l.claveProfesor = kClave;
        servidor_ = std::make_unique<TServidorWeb>(l);
        puerto_ = servidor_->Escucha(QHostAddress::LocalHost, 0);
        ASSERT_NE(puerto_, 0);
    }
    // Returns a student's page that already has its first picture, so a test can draw or copy
    // lienzo at once. The name is sent only when given; the first test shows what the list calls a
    // student without one. EXPECT is used because ASSERT needs a function that returns void.
    std::unique_ptr<TClientePrueba> Alumno(const QString& nombre = {})
    {
        auto c = std::make_unique<TClientePrueba>(puerto_);
        EXPECT_TRUE(c->AlDia()) << "no first picture";
        if (!nombre.isEmpty()) c->Envia(Orden("nombre", {{"texto", nombre}}), false);
        return c;
    }
    // The teacher's page, let in: its first class list has come.
    std::unique_ptr<TClientePrueba> Profesor(const char* clave = kClave)
    {
        // Waits for the connection, sends the key and returns without waiting for the answer.
        // Tests therefore call Clase next, before they count on being let in; this also lets the
        // test of wrong keys give the answer a longer time.
        auto c = std::make_unique<TClientePrueba>(puerto_, RutaProfesor);
        EXPECT_TRUE(QTest::qWaitFor([&] { return c->socket.state() == QAbstractSocket::ConnectedState; }, 5000));
        c->Envia(Orden("clave", {{"texto", clave}}), false);
        return c;
    }
    // Polls until the newest class list satisfies cumple; older lists are ignored as out of date.
    // A condition that is always true just waits for the first list, which is how the tests learn
    // that the key was accepted. A list already received can satisfy it at once, so the condition
    // must name what is expected to change.
    static bool Clase(TClientePrueba& p, const std::function<bool(const QJsonObject&)>& cumple, int ms = 5000)
    {
        return QTest::qWaitFor([&] { return !p.De("clase").empty() && cumple(p.De("clase").back()); }, ms);
    }
    // Outlives the pages: they are locals of the test bodies, which are destroyed before the
    // fixture and its members.
    std::unique_ptr<TServidorWeb> servidor_;
    quint16 puerto_ = 0;
};

// ---- The key ---------------------------------------------------------------

TEST_F(ProfesorTest, ConLaClaveVeLaClaseConNombresYMiniaturasExactas)
{
    // The order of joining matters. Ana becomes student 1 and the other student 2, the numbers
    // that index miniaturas and go in the orders, while the alumnos array counts from 0: entry 0
    // is student 1.
    auto ana = Alumno("Ana");
    auto otro = Alumno();
    Arrastra(*ana, {100, 120}, {300, 200});
    Arrastra(*otro, {50, 400}, {90, 450});
    // Both pages must have their finished drags before their pictures serve as the reference for
    // the thumbnails.
    ASSERT_TRUE(ana->AlDia());
    ASSERT_TRUE(otro->AlDia());
    auto p = Profesor();
    ASSERT_TRUE(Clase(*p, [](const QJsonObject& c) { return c["alumnos"].toArray().size() == 2; }));
    const QJsonArray alumnos = p->De("clase").back()["alumnos"].toArray();
    EXPECT_EQ(alumnos[0].toObject()["nombre"].toString(), "Ana");
    EXPECT_EQ(alumnos[1].toObject()["nombre"].toString(), "Estudiante 2");
    EXPECT_FALSE(alumnos[0].toObject()["metrica"].toString().isEmpty());
    EXPECT_FALSE(alumnos[0].toObject()["figura"].toString().isEmpty());
    ASSERT_TRUE(QTest::qWaitFor([&] { return p->miniaturas.size() == 2; }, 5000));
    EXPECT_EQ(p->miniaturas[1], Reducida(ana->lienzo));
    EXPECT_EQ(p->miniaturas[2], Reducida(otro->lienzo));
    // A change reaches the thumbnail within a second; the other, unchanged, is not sent again.
    const int antes = p->tramasMiniaturas;
    Arrastra(*ana, {10, 10}, {500, 500});
    ASSERT_TRUE(ana->AlDia());
    // The clock starts once Ana's own page is up to date, so the second measured is the way from
    // her surface to the teacher's page and not the drawing. The wait allows five, so that a slow
    // thumbnail fails on the time and not on the wait.
    const auto inicio = std::chrono::steady_clock::now();
    ASSERT_TRUE(QTest::qWaitFor([&] { return p->miniaturas[1] == Reducida(ana->lienzo); }, 5000));
    EXPECT_LT(std::chrono::steady_clock::now() - inicio, std::chrono::milliseconds(1000));
    EXPECT_EQ(p->miniaturas[2], Reducida(otro->lienzo));
    EXPECT_GT(p->tramasMiniaturas, antes);
    // A student gone is shown so.
    otro.reset();
    // A student who leaves keeps the entry in the list, here still at index 1, and only the state
    // changes.
    ASSERT_TRUE(Clase(*p, [](const QJsonObject& c) {
        return c["alumnos"].toArray()[1].toObject()["estado"].toString() == "desconectado";
    }));
    EXPECT_FALSE(p->tramaMala);
}

TEST_F(ProfesorTest, UnaClaveErroneaNoMuestraNadaSeFrenaYLaQuintaCierra)
{
    auto alumno = Alumno("Ana");
    auto p = std::make_unique<TClientePrueba>(puerto_, RutaProfesor);
    ASSERT_TRUE(QTest::qWaitFor([&] { return p->socket.state() == QAbstractSocket::ConnectedState; }, 5000));
    // An order before any key is answered with an error that speaks of the key, and the connection
    // stays open: the wrong keys below go through the same one.
    p->Envia(Orden("mirar", {{"alumno", 1}}), false);
    ASSERT_TRUE(QTest::qWaitFor([&] { return !p->De("error").empty(); }, 5000));
    EXPECT_TRUE(p->De("error").back()["texto"].toString().contains("clave"));
    std::vector<std::chrono::steady_clock::time_point> respuestas;
    for (int k = 0; k < 5; ++k) {
        // A wrong key is answered by "clave" or, when the server gives up, by "fin". Counting both
        // together lets the same loop take the fifth answer too. The count is taken before
        // sending, or a quick answer could be missed.
        const std::size_t antes = p->De("clave").size() + p->De("fin").size();
        p->Envia(Orden("clave", {{"texto", QString("mala-%1-0123456789abcdef").arg(k)}}), false);
        ASSERT_TRUE(QTest::qWaitFor([&] { return p->De("clave").size() + p->De("fin").size() > antes; }, 10000));
        respuestas.push_back(std::chrono::steady_clock::now());
    }
    // Each wrong key waits twice as long as the last before it is checked.
    EXPECT_GE(respuestas[3] - respuestas[2], std::chrono::milliseconds(350));
    ASSERT_EQ(p->De("fin").size(), 1u);
    EXPECT_EQ(p->De("fin")[0]["motivo"].toString(), "clave");
    EXPECT_TRUE(p->De("clase").empty());
    EXPECT_TRUE(p->miniaturas.empty());
    EXPECT_TRUE(p->paneles.empty());
    EXPECT_EQ(p->tramasPixeles, 0) << "a page not let in has no surface either";
    // The address stays slowed: even the right key waits its turn, then works.
    auto bueno = Profesor();
    // Longer than the usual five seconds, because the delay earned by the wrong keys also holds
    // for this new connection from the same address.
    EXPECT_TRUE(Clase(*bueno, [](const QJsonObject&) { return true; }, 20000));
}

TEST_F(ProfesorTest, LaClaveRepetidaNoCambiaNadaYEnLaConsultaSeRechaza)
{
    auto p = Profesor();
    ASSERT_TRUE(Clase(*p, [](const QJsonObject&) { return true; }));
    p->Envia(Orden("clave", {{"texto", kClave}}), false);
    // The second key earns an error and nothing worse: the page stays connected.
    ASSERT_TRUE(QTest::qWaitFor([&] { return !p->De("error").empty(); }, 5000));
    EXPECT_TRUE(p->De("error").back()["texto"].toString().contains("ya se dio"));
    EXPECT_EQ(p->socket.state(), QAbstractSocket::ConnectedState);
    // In a query, on the page or its WebSocket, a key is refused before anything.
    for (const QByteArray& ruta : {QByteArray("/profesor?clave=") + kClave, QByteArray("/sesion?idioma=es&clave=x"),
                                  QByteArray("/?CLAVE=") + kClave}) {
        // A plain socket shows the status line itself. The request is a complete WebSocket
        // upgrade, so that the 400 comes from the key in the query and not from a missing header.
        // The three routes cover the page, the WebSocket with the key as second parameter, and the
        // name in capitals.
        QTcpSocket s;
        s.connectToHost(QHostAddress::LocalHost, puerto_);
        ASSERT_TRUE(s.waitForConnected(5000));
        s.write("GET " + ruta + " HTTP/1.1\r\nHost: 127.0.0.1:" + QByteArray::number(puerto_) +
                "\r\nUpgrade: websocket\r\nConnection: Upgrade\r\nSec-WebSocket-Key: dGhlIHNhbXBsZSBub25jZQ==\r\n"
                "Sec-WebSocket-Version: 13\r\n\r\n");
        QByteArray r;
        // Each poll adds what has arrived to r, so an answer that comes in several parts is still
        // seen whole.
        ASSERT_TRUE(QTest::qWaitFor([&] { return (r += s.readAll()).contains("\r\n\r\n"); }, 5000));
        EXPECT_TRUE(r.startsWith("HTTP/1.1 400")) << ruta.constData() << ": " << r.left(40).constData();
    }
}

TEST(ClaveProfesor, SeGuardaEnSuFicheroYUnFicheroMaloSeRechaza)
{
    // The process number in the name keeps two runs at the same time out of each other's
    // directory.
    const QString dir = QDir::tempPath() + "/zelvano-clave-" + QString::number(QCoreApplication::applicationPid());
    QDir().mkpath(dir);
    const std::string fichero = (dir + "/clave").toStdString();
    std::string a, b, e;
    // The file does not exist yet, so this call has to make the key and store it; the second call
    // below finds the file and must give the same key back.
    ASSERT_TRUE(ClaveDeFichero(fichero, idEspanol, a, e)) << e;
    EXPECT_TRUE(ClaveValida(a));
    EXPECT_EQ(QFile(QString::fromStdString(fichero)).permissions() & (QFile::ReadGroup | QFile::ReadOther), 0);
    ASSERT_TRUE(ClaveDeFichero(fichero, idEspanol, b, e)) << e;
    EXPECT_EQ(a, b) << "the key survives a restart";
    EXPECT_NE(ClaveAlAzar(), ClaveAlAzar());
    QFile malo(dir + "/corta");
    ASSERT_TRUE(malo.open(QIODevice::WriteOnly));
    malo.write("corta\n");
    malo.close();
    // A file with too short a key is an error and is not replaced by a new key. The message has to
    // name the option to look at and fit on one line.
    EXPECT_FALSE(ClaveDeFichero((dir + "/corta").toStdString(), idIngles, b, e));
    EXPECT_NE(e.find("--clave-profesor"), std::string::npos);
    EXPECT_EQ(e.find('\n'), std::string::npos);
    QDir(dir).removeRecursively();
}

// ---- What a student's page can never do -----------------------------------

TEST_F(ProfesorTest, UnaPaginaDeAlumnoNoPuedeNadaDelProfesor)
{
    // A teacher is let in first, so that there is a class whose state these orders could change.
    auto p = Profesor();
    ASSERT_TRUE(Clase(*p, [](const QJsonObject&) { return true; }));
    auto ana = Alumno("Ana");
    auto curioso = Alumno();
    Arrastra(*ana, {100, 100}, {200, 300});
    ASSERT_TRUE(ana->AlDia());
    // The right key is among them: on a student's page even that is refused, so knowing the key is
    // not enough without the teacher's page.
    const std::vector<QJsonObject> ordenes = {
        Orden("clave", {{"texto", kClave}}), Orden("mirar", {{"alumno", 1}}),
        Orden("mostrar", {{"alumno", 1}, {"anonimo", false}}), Orden("pausar", {{"si", true}}),
        Orden("enviarLeccion"), Orden("instantanea", {{"alumno", 1}}), Orden("galeria", {{"como", "hoja"}})};
    for (const QJsonObject& o : ordenes) curioso->Envia(o, false);
    // One error for each order, seven in all. Once they are counted, the server has dealt with the
    // whole list and the checks below are not made too early.
    ASSERT_TRUE(QTest::qWaitFor([&] { return curioso->De("error").size() == ordenes.size(); }, 5000));
    for (const QJsonObject& e : curioso->De("error")) EXPECT_TRUE(e["texto"].toString().contains("profesor"));
    QTest::qWait(600);  // two refreshes
    EXPECT_TRUE(curioso->De("clase").empty());
    EXPECT_TRUE(curioso->De("pausa").empty());
    EXPECT_TRUE(curioso->De("pizarra").empty());
    EXPECT_TRUE(curioso->De("lecturas").empty());
    EXPECT_TRUE(curioso->miniaturas.empty());
    EXPECT_TRUE(curioso->paneles.empty());
    // Its own drawing goes on as ever.
    Arrastra(*curioso, {10, 10}, {60, 60});
    EXPECT_TRUE(curioso->AlDia());
    // And the teacher still sees the class as it is, unpaused, nothing shown.
    ASSERT_TRUE(Clase(*p, [](const QJsonObject& c) { return c["alumnos"].toArray().size() == 2; }));
    // Seen from the teacher's side, neither "pausar" nor "mostrar" left a trace; -1 in "mostrando"
    // means that nobody is shown.
    EXPECT_FALSE(p->De("clase").back()["pausada"].toBool());
    EXPECT_EQ(p->De("clase").back()["mostrando"].toInt(), -1);
}

// ---- Looking closer, showing to all, pausing --------------------------------

TEST_F(ProfesorTest, MirarDeCercaSigueLaSuperficieYSusLecturas)
{
    auto ana = Alumno("Ana");
    Arrastra(*ana, {100, 120}, {300, 200});
    ASSERT_TRUE(ana->AlDia());
    auto p = Profesor();
    ASSERT_TRUE(Clase(*p, [](const QJsonObject&) { return true; }));
    p->Envia(Orden("mirar", {{"alumno", 1}}), false);
    // The panel has to match Ana's page pixel for pixel, including the drag made before the
    // teacher looked: looking starts from the whole surface and not from the next change.
    ASSERT_TRUE(QTest::qWaitFor([&] { return p->paneles[PanelMirar] == ana->lienzo; }, 5000));
    EXPECT_EQ(p->alumnoPanel[PanelMirar], 1);
    // The first readings must be there before the check below, which takes back() of the list
    // without asking whether it is empty.
    ASSERT_TRUE(QTest::qWaitFor([&] { return !p->De("lecturas").empty(); }, 5000));
    // Pressed and moved but not released: the panel and the readings must follow a drag still
    // under way, not just its end.
    ana->Envia(Orden("pisar", {{"x", 200}, {"y", 250}}));
    ana->Envia(Orden("mover", {{"x", 400}, {"y", 260}, {"boton", true}}));
    ASSERT_TRUE(ana->AlDia());
    ASSERT_TRUE(QTest::qWaitFor([&] { return p->paneles[PanelMirar] == ana->lienzo; }, 5000));
    ASSERT_TRUE(QTest::qWaitFor([&] {
        return p->De("lecturas").back()["distancia"].toString() == ana->Ultimo("distancia").toString();
    }, 5000));
    // Closed: nothing more comes.
    p->Envia(Orden("mirar", {{"alumno", -1}}), false);
    // The class list confirms that the server has stopped looking. Counting frames before that
    // could include one sent while the order was on its way, and the comparison below would fail
    // now and then.
    ASSERT_TRUE(Clase(*p, [](const QJsonObject& c) { return c["mirando"].toInt() == -1; }));
    const int tramas = p->tramasPanel[PanelMirar];
    Arrastra(*ana, {5, 5}, {500, 300});
    ASSERT_TRUE(ana->AlDia());
    // Nothing is expected, so there is nothing to wait for; the pause gives an unwanted frame time
    // to arrive.
    QTest::qWait(300);
    EXPECT_EQ(p->tramasPanel[PanelMirar], tramas);
    // One not there is refused in words.
    p->Envia(Orden("mirar", {{"alumno", 7}}), false);
    ASSERT_TRUE(QTest::qWaitFor([&] { return !p->De("error").empty(); }, 5000));
}

TEST_F(ProfesorTest, MostrarALaClaseLlegaATodosConNombreOAnonimoHastaQueSePara)
{
    auto ana = Alumno("Ana");
    auto b = Alumno();
    auto c = Alumno();
    auto p = Profesor();
    // All three must be in the class before the order, so that the showing has its whole audience.
    ASSERT_TRUE(Clase(*p, [](const QJsonObject& x) { return x["alumnos"].toArray().size() == 3; }));
    p->Envia(Orden("mostrar", {{"alumno", 1}, {"anonimo", false}}), false);
    for (TClientePrueba* x : {b.get(), c.get()}) {
        ASSERT_TRUE(QTest::qWaitFor([&] { return !x->De("pizarra").empty(); }, 5000));
        EXPECT_TRUE(x->De("pizarra").back()["activa"].toBool());
        EXPECT_EQ(x->De("pizarra").back()["nombre"].toString(), "Ana");
    }
    // Follow the drag: every move of the one shown reaches the others.
    ana->Envia(Orden("pisar", {{"x", 100}, {"y", 100}}));
    // Ten moves, from (120, 140) to (300, 230), without a release. What is compared below is where
    // the panels end up; frames in between may be joined.
    for (int k = 0; k < 10; ++k) ana->Envia(Orden("mover", {{"x", 120 + 20 * k}, {"y", 140 + 10 * k}, {"boton", true}}));
    ASSERT_TRUE(ana->AlDia());
    for (TClientePrueba* x : {b.get(), c.get()})
        ASSERT_TRUE(QTest::qWaitFor([&] { return x->paneles[PanelPizarra] == ana->lienzo; }, 5000));
    EXPECT_TRUE(ana->paneles.empty()) << "the one shown sees its own surface already";
    // They keep drawing on their own meanwhile.
    Arrastra(*b, {300, 300}, {400, 420});
    EXPECT_TRUE(b->AlDia());
    // The teacher's own, anonymous: the name goes nowhere.
    p->Envia(Orden("mostrar", {{"alumno", 0}, {"anonimo", true}}), false);
    // Student 0 stands for the teacher's own surface, so this time Ana gets the panel as well.
    Arrastra(*p, {30, 40}, {250, 260});
    for (TClientePrueba* x : {ana.get(), b.get(), c.get()}) {
        // b and c still hold the message with Ana's name, so a message being there proves nothing.
        // The wait is for an active one with an empty name.
        ASSERT_TRUE(QTest::qWaitFor([&] {
            return !x->De("pizarra").empty() && x->De("pizarra").back()["activa"].toBool() &&
                   x->De("pizarra").back()["nombre"].toString().isEmpty();
        }, 5000));
        // The teacher's own page must catch up too, or its old picture would be compared. AlDia
        // gets a short limit because it is called anew at each poll.
        ASSERT_TRUE(QTest::qWaitFor([&] { return p->AlDia(100) && x->paneles[PanelPizarra] == p->lienzo; }, 5000));
    }
    p->Envia(Orden("mostrar", {{"alumno", -1}, {"anonimo", false}}), false);
    for (TClientePrueba* x : {ana.get(), b.get(), c.get()})
        ASSERT_TRUE(QTest::qWaitFor([&] { return !x->De("pizarra").back()["activa"].toBool(); }, 5000));
}

TEST_F(ProfesorTest, PausarCongelaLaEntradaDeLosAlumnosHastaReanudar)
{
    auto a = Alumno();
    auto p = Profesor();
    ASSERT_TRUE(Clase(*p, [](const QJsonObject&) { return true; }));
    p->Envia(Orden("pausar", {{"si", true}}), false);
    // The pause comes with its text in the language of the page: Spanish for this one, English for
    // the one that asks for it in its address.
    ASSERT_TRUE(QTest::qWaitFor([&] { return !a->De("pausa").empty(); }, 5000));
    EXPECT_TRUE(a->De("pausa").back()["si"].toBool());
    EXPECT_EQ(a->De("pausa").back()["texto"].toString(), "mira a la pizarra");
    ASSERT_TRUE(Clase(*p, [](const QJsonObject& c) { return c["pausada"].toBool(); }));
    // A student joining meanwhile is paused too.
    TClientePrueba tarde(puerto_, "/sesion?idioma=en");
    ASSERT_TRUE(QTest::qWaitFor([&] { return !tarde.De("pausa").empty(); }, 5000));
    EXPECT_EQ(tarde.De("pausa").back()["texto"].toString(), "eyes on the board");
    const std::vector<std::uint32_t> antes = a->lienzo;
    Arrastra(*a, {100, 100}, {300, 300});
    // A fixed wait, as a picture that must not change gives no event to wait for.
    QTest::qWait(400);
    EXPECT_EQ(a->lienzo, antes) << "input drawn during the pause";
    p->Envia(Orden("pausar", {{"si", false}}), false);
    ASSERT_TRUE(QTest::qWaitFor([&] { return !a->De("pausa").back()["si"].toBool(); }, 5000));
    Arrastra(*a, {100, 100}, {300, 300});
    // The same drag as during the pause now changes the picture. This shows that it was the pause
    // that held it back, and not a drag that draws nothing.
    ASSERT_TRUE(QTest::qWaitFor([&] { return a->lienzo != antes; }, 5000));
    // The teacher gone, nobody could resume: the pause ends with it.
    p->Envia(Orden("pausar", {{"si", true}}), false);
    ASSERT_TRUE(QTest::qWaitFor([&] { return a->De("pausa").back()["si"].toBool(); }, 5000));
    // Destroying the page closes its connection, with the pause still on.
    p.reset();
    ASSERT_TRUE(QTest::qWaitFor([&] { return !a->De("pausa").back()["si"].toBool(); }, 5000));
}

TEST_F(ProfesorTest, EnviarATodosPoneLaLeccionDelProfesorYCadaDeshacerLaQuita)
{
    auto a = Alumno();
    auto b = Alumno();
    // One student has drawn and the other has not, so the undo is checked both back to a drawing
    // and back to the first picture.
    Arrastra(*b, {400, 400}, {450, 420});
    ASSERT_TRUE(b->AlDia());
    const std::vector<std::uint32_t> antesA = a->lienzo, antesB = b->lienzo;
    auto p = Profesor();
    ASSERT_TRUE(Clase(*p, [](const QJsonObject&) { return true; }));
    p->Envia(Orden("metrica", {{"m", static_cast<int>(mTaxi)}}));
    p->Envia(Orden("conservar", {{"si", true}}));
    Arrastra(*p, {100, 100}, {180, 150});
    Arrastra(*p, {300, 200}, {340, 260});
    ASSERT_TRUE(p->AlDia());
    // Paused or not, the lesson lands.
    p->Envia(Orden("pausar", {{"si", true}}), false);
    p->Envia(Orden("enviarLeccion"), false);
    for (TClientePrueba* x : {a.get(), b.get()}) {
        // The student's surface becomes the teacher's pixel for pixel, in place of what was there:
        // b's earlier drag must not show through.
        ASSERT_TRUE(QTest::qWaitFor([&] { return x->lienzo == p->lienzo; }, 5000)) << "the lesson's picture";
        ASSERT_TRUE(QTest::qWaitFor([&] { return x->Ultimo("metrica").toInt() == static_cast<int>(mTaxi); }, 5000));
    }
    // The undo is a student's input and would be frozen by the pause, so the test resumes and
    // waits for the word to reach the page first.
    p->Envia(Orden("pausar", {{"si", false}}), false);
    ASSERT_TRUE(QTest::qWaitFor([&] { return !a->De("pausa").empty() && !a->De("pausa").back()["si"].toBool(); }, 5000));
    a->Envia(Orden("deshacer"));
    b->Envia(Orden("deshacer"));
    ASSERT_TRUE(a->AlDia());
    ASSERT_TRUE(b->AlDia());
    EXPECT_EQ(a->lienzo, antesA) << "one undo takes the lesson back";
    EXPECT_EQ(b->lienzo, antesB) << "one undo takes the lesson back";
    // A page cannot make the server open a lesson on it by naming the order.
    a->Envia(Orden("abrirLeccion", {{"texto", "{}"}}), false);
    ASSERT_TRUE(QTest::qWaitFor([&] { return !a->De("error").empty(); }, 5000));
}

// A file frame: its destination, name and bytes.
struct TFichero {
    int destino;
    std::string nombre;
    QByteArray datos;
};
// Takes a frame apart: byte 1 is the destination, bytes 2 and 3 the length of the name, low byte
// first, then the name and the file. For "instantanea-1.png" the length is 17, so the name fills
// bytes 4 to 20 and the file starts at 21. The casts keep a length byte above 127 from turning
// negative. The frame must have at least its four header bytes.
TFichero Fichero(const QByteArray& b)
{
    const int largo = static_cast<unsigned char>(b[2]) | (static_cast<unsigned char>(b[3]) << 8);
    return {b[1], b.mid(4, largo).toStdString(), b.mid(4 + largo)};
}
std::vector<std::uint32_t> PixelesDe(const QImage& i)
{
    // A PNG may decode to several formats; RGB32 gives one 32-bit value a pixel with the alpha
    // byte full, which can be compared directly with a page's lienzo.
    const QImage c = i.convertToFormat(QImage::Format_RGB32);
    std::vector<std::uint32_t> r;
    for (int y = 0; y < c.height(); ++y) {
        // Copied row by row by width, so that any padding at the end of a row stays out. An image
        // that failed to decode has no rows and gives an empty vector, which matches no picture.
        const auto* fila = reinterpret_cast<const std::uint32_t*>(c.constScanLine(y));
        r.insert(r.end(), fila, fila + c.width());
    }
    return r;
}

TEST_F(ProfesorTest, LaGaleriaGuardaInstantaneasAnonimasYSeDescargaComoHojaOLecciones)
{
    auto ana = Alumno("Ana");
    Arrastra(*ana, {100, 120}, {300, 200});
    ASSERT_TRUE(ana->AlDia());
    auto p = Profesor();
    ASSERT_TRUE(Clase(*p, [](const QJsonObject&) { return true; }));
    p->Envia(Orden("galeria", {{"como", "hoja"}}), false);
    ASSERT_TRUE(QTest::qWaitFor([&] { return !p->De("error").empty(); }, 5000)) << "an empty gallery says so";
    Arrastra(*p, {50, 60}, {400, 420});
    ASSERT_TRUE(p->AlDia());
    // Numbered as they are taken (each by its own session, in parallel): one after the other here.
    p->Envia(Orden("instantanea", {{"alumno", 1}}), false);
    ASSERT_TRUE(QTest::qWaitFor([&] { return p->ficheros.size() == 1; }, 5000));
    p->Envia(Orden("instantanea", {{"alumno", 0}}), false);
    ASSERT_TRUE(QTest::qWaitFor([&] { return p->ficheros.size() == 2; }, 5000));
    // In the order the snapshots were taken, Ana's and then the teacher's own, so index k fits
    // both the files and the places on the sheet.
    const std::vector<std::uint32_t> esperadas[2] = {ana->lienzo, p->lienzo};
    for (int k = 0; k < 2; ++k) {
        const TFichero f = Fichero(p->ficheros[k]);
        EXPECT_EQ(f.destino, DestinoGaleria);
        EXPECT_EQ(f.nombre, "instantanea-" + std::to_string(k + 1) + ".png") << "no name of the student in it";
        EXPECT_EQ(PixelesDe(QImage::fromData(f.datos, "PNG")), esperadas[k]);
    }
    EXPECT_TRUE(ana->ficheros.empty());
    // As one picture: both, pixel for pixel, in the order taken.
    p->Envia(Orden("galeria", {{"como", "hoja"}}), false);
    ASSERT_TRUE(QTest::qWaitFor([&] { return p->ficheros.size() == 3; }, 10000));
    const TFichero hoja = Fichero(p->ficheros[2]);
    EXPECT_EQ(hoja.destino, 0);
    EXPECT_EQ(hoja.nombre, "galeria.png");
    const QImage h = QImage::fromData(hoja.datos, "PNG");
    // Two pictures side by side with a gap before, between and after them: three gaps and 1024
    // pixels wide, two gaps and 512 high. Asserted, because the copies below rely on this layout.
    ASSERT_EQ(h.size(), QSize(3 * HuecoInstantaneas + 2 * 512, 2 * HuecoInstantaneas + 512));
    for (int k = 0; k < 2; ++k)
        EXPECT_EQ(PixelesDe(h.copy(HuecoInstantaneas + k * (512 + HuecoInstantaneas), HuecoInstantaneas, 512, 512)), esperadas[k]);
    // As lessons: each one a lesson file that opens.
    p->Envia(Orden("galeria", {{"como", "lecciones"}}), false);
    // Two snapshots and the sheet came before, so the lessons are files 3 and 4, and k - 2 turns
    // those into the numbers 1 and 2 of their names.
    ASSERT_TRUE(QTest::qWaitFor([&] { return p->ficheros.size() == 5; }, 5000));
    for (int k = 3; k < 5; ++k) {
        const TFichero f = Fichero(p->ficheros[k]);
        EXPECT_EQ(f.nombre, "instantanea-" + std::to_string(k - 2) + ".zelvano");
        EXPECT_TRUE(LeeLeccion(f.datos).leccion.has_value()) << LeeLeccion(f.datos).error;
    }
}

TEST_F(ProfesorTest, UnFicheroDeLeccionVaATodosEnTrozosYUnoMaloANadie)
{
    auto a = Alumno();
    auto p = Profesor();
    ASSERT_TRUE(Clase(*p, [](const QJsonObject&) { return true; }));
    // The lesson of a session drawn apart, as its file.
    TSesion otra;
    // The session has to differ from a fresh one in metric as well as in drawing, so that the file
    // is seen to carry both.
    otra.PonModoColor(mcFijos);
    otra.CambiaMetrica(mAjedrez);
    otra.PonConservar(true);
    // The steps keep all forty drags on the surface: the last goes from (478, 449) to (498, 464),
    // inside 512 by 512.
    for (int k = 0; k < 40; ++k) {
        otra.AlPisar({10 + 12 * k, 20 + 11 * k});
        otra.AlMover({30 + 12 * k, 35 + 11 * k}, true);
        otra.AlSoltar({30 + 12 * k, 35 + 11 * k});
    }
    TLeccion l = otra.Leccion();
    l.titulo = "Bolas del ajedrez";
    const QByteArray fichero = EscribeLeccion(l);
    // More than two pieces also means that half the file, sent broken below, takes more than one.
    ASSERT_GT(fichero.size(), 2 * TrozoLeccionMaximo) << "a file of several pieces";
    const auto envia = [&](const QByteArray& bytes) {
        // Sends the bytes in pieces, as Base64 since they travel in JSON, with "fin" on the last.
        // An end that falls exactly on a piece's edge adds no empty piece: with two full pieces,
        // the second already has i + TrozoLeccionMaximo equal to the size. Testing i == 0 makes
        // even an empty file send one piece, which carries "fin".
        for (qsizetype i = 0; i == 0 || i < bytes.size(); i += TrozoLeccionMaximo)
            p->Envia(Orden("trozoLeccion", {{"datos", QString::fromLatin1(bytes.mid(i, TrozoLeccionMaximo).toBase64())},
                                            {"fin", i + TrozoLeccionMaximo >= bytes.size()}}), false);
    };
    const std::vector<std::uint32_t> antes = a->lienzo;
    // A broken file first: an error to the teacher, nothing to the class.
    envia(fichero.left(fichero.size() / 2));
    ASSERT_TRUE(QTest::qWaitFor([&] { return !p->De("error").empty(); }, 5000));
    EXPECT_TRUE(p->De("error").back()["texto"].toString().startsWith("No se envía el fichero de lección"));
    QTest::qWait(200);
    EXPECT_EQ(a->lienzo, antes);
    envia(fichero);
    // Besides the picture, this shows that the broken file left nothing behind: its pieces in
    // front of these would spoil the lesson.
    ASSERT_TRUE(QTest::qWaitFor([&] { return a->lienzo == Pixeles(otra.Superficie()); }, 5000)) << "the file's picture";
    EXPECT_EQ(a->Ultimo("metrica").toInt(), static_cast<int>(mAjedrez));
    // Past the largest lesson: refused, and the next file starts anew.
    const QByteArray trozo(TrozoLeccionMaximo, ' ');
    // Sends one piece more than fit whole in the limit, so the total always goes past it. None
    // carries "fin": the refusal must come from the size alone, before any attempt to open the
    // lesson.
    for (qsizetype n = 0; n <= TamanoMaximoLeccion; n += trozo.size())
        p->Envia(Orden("trozoLeccion", {{"datos", QString::fromLatin1(trozo.toBase64())}, {"fin", false}}), false);
    // The error from the broken file is already in the list, so the wait is for the text and not
    // just for an error.
    ASSERT_TRUE(QTest::qWaitFor([&] {
        return !p->De("error").empty() && p->De("error").back()["texto"].toString().contains("pasa de");
    }, 20000));
    EXPECT_EQ(p->socket.state(), QAbstractSocket::ConnectedState);
}

TEST_F(ProfesorTest, LasOrdenesDelProfesorTienenSuRitmo)
{
    auto a = Alumno();
    auto p = Profesor();
    ASSERT_TRUE(Clase(*p, [](const QJsonObject&) { return true; }));
    // Alternates pausing and resuming, so that each order accepted is a real change that the
    // student would hear of.
    for (int k = 0; k < 60; ++k) p->Envia(Orden("pausar", {{"si", k % 2 == 0}}), false);
    ASSERT_TRUE(QTest::qWaitFor([&] { return !p->De("error").empty(); }, 5000));
    EXPECT_TRUE(p->De("error").back()["texto"].toString().contains("Demasiadas órdenes del profesor"));
    QTest::qWait(300);
    // Sixty were sent, so a count this low shows that the excess did not reach the class. The wait
    // above lets the accepted ones arrive before they are counted.
    EXPECT_LE(a->De("pausa").size(), 25u) << "past the burst, teacher orders are dropped";
    EXPECT_EQ(p->socket.state(), QAbstractSocket::ConnectedState);
}

TEST(ProfesorInactivo, LaPaginaDelProfesorQueSoloMiraNoSeCierraPorInactiva)
{
    TLimitesWeb l;
    l.claveProfesor = kClave;
    // An idle limit of 300 ms, short enough to wait out, is why this test builds its own server
    // instead of using the fixture. The server is declared before the pages, so they are destroyed
    // first.
    l.msInactiva = 300;
    TServidorWeb servidor(l);
    const quint16 puerto = servidor.Escucha(QHostAddress::LocalHost, 0);
    TClientePrueba p(puerto, RutaProfesor);
    ASSERT_TRUE(QTest::qWaitFor([&] { return p.socket.state() == QAbstractSocket::ConnectedState; }, 5000));
    p.Envia(Orden("clave", {{"texto", kClave}}), false);
    TClientePrueba a(puerto);
    // The student's closing proves that the limit works at all; without it, the teacher's page
    // staying open would show nothing.
    ASSERT_TRUE(QTest::qWaitFor([&] { return !a.De("fin").empty(); }, 5000)) << "an idle student is closed";
    // With this the teacher's page has been silent for longer than the limit, having sent nothing
    // since its key.
    QTest::qWait(400);
    EXPECT_TRUE(p.De("fin").empty());
    EXPECT_EQ(p.socket.state(), QAbstractSocket::ConnectedState);
    EXPECT_FALSE(p.De("clase").empty());
}

#ifdef ZELVANO_WEB_PROGRAMA
// Run as a service: stdout and stderr are the journal ($JOURNAL_STREAM names
// their file). The teacher's link is printed without its key, and wrong keys
// are one line each connection closed, none of them written.
TEST(ProgramaWeb, LaClaveDelProfesorNoLlegaAlDiario)
{
    QTemporaryDir dir;
    const QString ruta = dir.filePath("diario"), fichero = dir.filePath("clave");
    // The file must exist before stat, since its device and inode go into JOURNAL_STREAM. That is
    // how a program under systemd can tell that its output goes to the journal.
    QFile(ruta).open(QIODevice::WriteOnly);
    struct stat s {};
    ASSERT_EQ(::stat(ruta.toLocal8Bit().constData(), &s), 0);
    QProcess p;
    QProcessEnvironment e = QProcessEnvironment::systemEnvironment();
    e.insert("JOURNAL_STREAM", QString("%1:%2").arg(s.st_dev).arg(s.st_ino));
    p.setProcessEnvironment(e);
    // Both outputs open the same file separately; appending keeps one from writing over the other.
    p.setStandardOutputFile(ruta, QIODevice::Append);
    p.setStandardErrorFile(ruta, QIODevice::Append);
    p.start(ZELVANO_WEB_PROGRAMA, {"--puerto", "0", "--idioma", "es", "--clave-profesor", fichero});
    ASSERT_TRUE(p.waitForStarted());
    QString escrito;
    quint16 puerto = 0;
    // Reads the whole file again at each poll until both the address, with the port the system
    // chose, and the teacher's line are there. Until then puerto stays 0.
    ASSERT_TRUE(QTest::qWaitFor([&] {
        QFile f(ruta);
        f.open(QIODevice::ReadOnly);
        escrito = QString::fromUtf8(f.readAll());
        const QRegularExpressionMatch m = QRegularExpression("escucha en http://127.0.0.1:(\\d+)/").match(escrito);
        puerto = m.hasMatch() ? static_cast<quint16>(m.captured(1).toUInt()) : 0;
        return puerto != 0 && escrito.contains("La página del profesor");
    }, 10000)) << escrito.toStdString();
    QFile k(fichero);
    ASSERT_TRUE(k.open(QIODevice::ReadOnly));
    // The key the program made for itself, read from the file it was told to use; the line end is
    // cut off so that it can be sent and searched for.
    const QString clave = QString::fromUtf8(k.readAll()).trimmed();
    ASSERT_TRUE(ClaveValida(clave.toStdString()));
    {
        TClientePrueba malo(puerto, RutaProfesor);
        ASSERT_TRUE(QTest::qWaitFor([&] { return malo.socket.state() == QAbstractSocket::ConnectedState; }, 5000));
        // Sent one after another without waiting for answers, unlike in the test above: the server
        // must still get through them and close with "fin".
        for (int i = 0; i < 5; ++i) malo.Envia(Orden("clave", {{"texto", QString("adivinanza-secreta-%1").arg(i)}}), false);
        ASSERT_TRUE(QTest::qWaitFor([&] { return !malo.De("fin").empty(); }, 10000));
    }
    TClientePrueba bueno(puerto, RutaProfesor);
    ASSERT_TRUE(QTest::qWaitFor([&] { return bueno.socket.state() == QAbstractSocket::ConnectedState; }, 5000));
    bueno.Envia(Orden("clave", {{"texto", clave}}), false);
    ASSERT_TRUE(QTest::qWaitFor([&] { return !bueno.De("clase").empty(); }, 20000));
    ::kill(static_cast<pid_t>(p.processId()), SIGTERM);
    // The output is read again only after the program has ended, so that lines written while it
    // closes are searched too.
    ASSERT_TRUE(QTest::qWaitFor([&] { return p.state() == QProcess::NotRunning; }, 10000));
    QFile f(ruta);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    escrito = QString::fromUtf8(f.readAll());
    EXPECT_FALSE(escrito.contains(clave)) << escrito.toStdString();
    EXPECT_FALSE(escrito.contains("adivinanza")) << escrito.toStdString();
    EXPECT_TRUE(escrito.contains("/profesor?clase=")) << escrito.toStdString();
    EXPECT_TRUE(escrito.contains(fichero)) << "where the key is";
    // Five wrong keys, one line: the count is of closed connections, not of attempts.
    EXPECT_EQ(escrito.count("rechazado: no dio la clave del profesor"), 1) << escrito.toStdString();
}
#endif

// ---- The thumbnail's rule ---------------------------------------------------

TEST(Miniatura, LaMediaRedondeaAlParMasCercano)
{
    // Sums of sixteen samples with their means. The halves are the telling cases: 8 is 0.5 and
    // gives 0, 24 is 1.5 and gives 2, 40 is 2.5 and gives 2, 56 is 3.5 and gives 4, and 4072 is
    // 254.5 and gives 254. Rounding halves up would fail on 8, 40 and 4072.
    struct {
        std::uint32_t suma, media;
    } casos[] = {{0, 0}, {7, 0}, {8, 0}, {9, 1}, {24, 2}, {40, 2}, {41, 3}, {56, 4}, {16 * 255, 255}, {16 * 255 - 8, 254}};
    for (const auto& c : casos) EXPECT_EQ(MediaDe16(c.suma), c.media) << c.suma;
}

TEST(Miniatura, LaQueSigueLosCambiosEsLaDeTodaLaSuperficie)
{
    TSesion s;
    s.PonModoColor(mcFijos);
    TMiniatura m;
    m.Actualiza(s.Superficie(), {});
    // Throws away the changes gathered so far, so that the zone taken after each drag below is
    // that drag's own.
    s.TomaZonaCambiada();
    // A long slant, a line almost the full width along the top edge, and a tiny one. The last runs
    // from y = 250 to 253 and so crosses from block 62 into block 63, where a zone cut too small
    // would leave a pixel behind.
    const TPoint trazos[][2] = {{{100, 120}, {300, 200}}, {{3, 5}, {509, 7}}, {{250, 250}, {251, 253}}};
    std::uint64_t v = 0;
    for (const auto& t : trazos) {
        s.AlPisar(t[0]);
        s.AlMover(t[1], true);
        s.AlSoltar(t[1]);
        m.Actualiza(s.Superficie(), s.TomaZonaCambiada());
        // The thumbnail kept up by zones must equal one made afresh from the whole surface after
        // each drag, not just at the end, where a later drag could cover an earlier miss. Copia
        // also leaves in v the version it copied.
        EXPECT_EQ(m.Copia(v), MiniaturaDe(s.Superficie()));
    }
    EXPECT_EQ(v, m.Version());
    EXPECT_GE(v, 2u);
}

}  // namespace
