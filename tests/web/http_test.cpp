// zelvano-web's HTTP and WebSocket by the standards (on a server in this
// process, answered on its own network thread), the class's seats and codes,
// and a trusted proxy naming its students.
#include <QElapsedTimer>
#include <QFile>
#include <QRegularExpression>
#include <gtest/gtest.h>
#include <algorithm>
#include <string>

#include "raw_socket.h"
#include "web/texts.h"
#include "web_client.h"

namespace {

using namespace crudo;

// ---- HTTP and WebSocket by the standards -------------------------------------

struct TPeticionHttp {
    // Goes into the gtest case name through the lambda at the end of the instantiation, so it must
    // be unique among the cases and hold only ASCII letters, digits and underscores.
    const char* nombre;
    std::string peticion;
    const char* estado;              // the first answer's status line starts so
    bool cerrada;                    // the server closes the connection after it
    // Plain substrings, looked for in everything received: headers and bodies of all the answers
    // on the connection, in no particular order.
    std::vector<std::string> tiene;  // in the answer
};

// Each case gets a server of its own, so counters such as those of /metricas start from zero and a
// case that ends its connection does not touch the next.
class HttpTest : public ::testing::TestWithParam<TPeticionHttp> {
protected:
    void SetUp() override
    {
        TLimitesWeb l;
        // Mixed case on purpose: the case HostDeOrigen asks for aula.LOCAL.:8080 and must be
        // served, so case, a final dot and the port do not count in the comparison.
        l.nombres = {"Aula.local"};
        // Longer than the 1.5 s that Pregunta reads. With a shorter wait the idle close would fall
        // inside the reading, and the cases that expect the connection to stay open would fail.
        l.msEspera = 3000;
        servidor_ = std::make_unique<TServidorWeb>(l);
        // Port 0 lets the system pick a free one; the real port comes back, and 0 is taken as a
        // failure to listen.
        puerto_ = servidor_->Escucha(QHostAddress::LocalHost, 0);
        ASSERT_NE(puerto_, 0);
    }
    std::unique_ptr<TServidorWeb> servidor_;
    quint16 puerto_ = 0;
};

// Sends peticion from the address desde and reads for 1.5 s or until the
// server closes: what came, and whether it closed. The server runs on its
// own thread; this one only waits for its answers.
std::string Pregunta(quint16 puerto, const char* desde, const std::string& peticion, bool* cerrada = nullptr)
{
    const int fd = Abre(puerto, desde);
    // EXPECT and not ASSERT, because ASSERT returns without a value and this function returns a
    // string.
    EXPECT_GE(fd, 0);
    EXPECT_TRUE(Envia(fd, peticion));
    std::string r;
    bool cerro = false;
    QElapsedTimer t;
    t.start();
    // Reads in short slices so that a close ends the loop early. An answer that leaves the
    // connection open costs the whole 1.5 s, since nothing here works out where an answer ends.
    while (t.elapsed() < 1500 && !cerro) {
        r += Recibe(fd, 50, &cerro);
        QCoreApplication::processEvents();
    }
    ::close(fd);
    if (cerrada) *cerrada = cerro;
    return r;
}

TEST_P(HttpTest, ContestaComoDiceLaNorma)
{
    const TPeticionHttp& p = GetParam();
    bool cerrada = false;
    const std::string r = Pregunta(puerto_, "127.0.0.1", p.peticion, &cerrada);
    // rfind with position 0 can match only at the very start: 0 means that r begins with the text,
    // npos that it does not.
    EXPECT_EQ(r.rfind(p.estado, 0), 0u) << r.substr(0, 200);
    EXPECT_EQ(cerrada, p.cerrada) << r.substr(0, 200);
    for (const std::string& s : p.tiene) EXPECT_NE(r.find(s), std::string::npos) << "no '" << s << "' in " << r.substr(0, 600);
}

// The first two are pieces of one header, the content policy, kept apart so that other directives
// may stand between them.
const std::string kSeguras[] = {"Content-Security-Policy: default-src 'self'", "frame-ancestors 'none'",
                                "X-Frame-Options: DENY", "X-Content-Type-Options: nosniff",
                                "Referrer-Policy: no-referrer"};

// Whether the connection survives depends on whether the end of the request is known. Post sends
// the 4 bytes it announces and TrozosBuenos a chunk of 4 and the final 0, so both stay open; in
// TrozosMalos zz is no hexadecimal size, so the server must close. CuerpoGrande announces 2000
// bytes and sends none: the 413 must come from the headers alone. DosSeguidas sends two requests
// in one write; the status is checked on the first answer and the two content types show that both
// came. MetricasPost accepts any status from 400 to 409.
INSTANTIATE_TEST_SUITE_P(
    Http, HttpTest,
    ::testing::Values(
        TPeticionHttp{"LaPaginaConSusCabeceras", "GET / HTTP/1.1\r\nHost: 127.0.0.1\r\n\r\n", "HTTP/1.1 200", false,
                      {std::begin(kSeguras), std::end(kSeguras)}},
        TPeticionHttp{"DosSeguidas", "GET /zelvano.css HTTP/1.1\r\nHost: localhost\r\n\r\nHEAD / HTTP/1.1\r\nHost: localhost\r\n\r\n",
                      "HTTP/1.1 200", false, {"text/css", "text/html"}},
        TPeticionHttp{"ConnectionClose", "GET / HTTP/1.1\r\nHost: 127.0.0.1\r\nConnection: close\r\n\r\n", "HTTP/1.1 200",
                      true, {"Connection: close"}},
        TPeticionHttp{"Http10", "GET /zelvano.js HTTP/1.0\r\n\r\n", "HTTP/1.0 200", true, {"text/javascript"}},
        TPeticionHttp{"Post", "POST / HTTP/1.1\r\nHost: 127.0.0.1\r\nContent-Length: 4\r\n\r\nhola", "HTTP/1.1 405", false,
                      {"Allow: GET, HEAD"}},
        TPeticionHttp{"Delete", "DELETE /zelvano.js HTTP/1.1\r\nHost: 127.0.0.1\r\n\r\n", "HTTP/1.1 405", false, {}},
        TPeticionHttp{"TrozosMalos",
                      "POST / HTTP/1.1\r\nHost: 127.0.0.1\r\nTransfer-Encoding: chunked\r\n\r\nzz\r\nhola\r\n0\r\n\r\n",
                      "HTTP/1.1 400", true, {}},
        TPeticionHttp{"TrozosBuenos",
                      "GET / HTTP/1.1\r\nHost: 127.0.0.1\r\nTransfer-Encoding: chunked\r\n\r\n4\r\nhola\r\n0\r\n\r\n",
                      "HTTP/1.1 200", false, {}},
        TPeticionHttp{"CuerpoGrande", "POST / HTTP/1.1\r\nHost: 127.0.0.1\r\nContent-Length: 2000\r\n\r\n", "HTTP/1.1 413",
                      true, {}},
        TPeticionHttp{"LineaLarga", "GET /" + std::string(5000, 'a') + " HTTP/1.1\r\nHost: 127.0.0.1\r\n\r\n",
                      "HTTP/1.1 414", true, {}},
        TPeticionHttp{"CabeceraLarga", "GET / HTTP/1.1\r\nHost: 127.0.0.1\r\nX: " + std::string(20000, 'a') + "\r\n\r\n",
                      "HTTP/1.1 431", true, {}},
        TPeticionHttp{"SinHost", "GET / HTTP/1.1\r\n\r\n", "HTTP/1.1 400", true, {}},
        TPeticionHttp{"HostAjeno", "GET / HTTP/1.1\r\nHost: malo.example\r\n\r\n", "HTTP/1.1 421", true, {}},
        TPeticionHttp{"HostDeOrigen", "GET / HTTP/1.1\r\nHost: aula.LOCAL.:8080\r\n\r\n", "HTTP/1.1 200", false, {}},
        TPeticionHttp{"Favicon", "GET /favicon.ico HTTP/1.1\r\nHost: 127.0.0.1\r\n\r\n", "HTTP/1.1 200", false,
                      {"Content-Type: image/png", "\x89PNG"}},
        TPeticionHttp{"Http10SeQuedaSiLoPide", "GET / HTTP/1.0\r\nConnection: keep-alive\r\n\r\n", "HTTP/1.0 200", false,
                      {"Connection: keep-alive"}},
        TPeticionHttp{"Salud", "GET /salud HTTP/1.1\r\nHost: 127.0.0.1\r\n\r\n", "HTTP/1.1 200", false, {"\r\n\r\nok\n"}},
        TPeticionHttp{"SaludDeOtroHost", "GET /salud HTTP/1.1\r\nHost: malo.example\r\n\r\n", "HTTP/1.1 421", true, {}},
        TPeticionHttp{"Metricas", "GET /metricas?x=1 HTTP/1.1\r\nHost: 127.0.0.1\r\n\r\n", "HTTP/1.1 200", false,
                      {"text/plain; version=0.0.4", "# TYPE zelvano_sesiones gauge\nzelvano_sesiones 0\n",
                       "zelvano_clases 1", "# TYPE zelvano_ordenes_total counter", "zelvano_bytes_enviados_total 0",
                       "zelvano_encargos_en_espera 0", "# TYPE zelvano_rechazos_total counter"}},
        TPeticionHttp{"MetricasSinCuerpo", "HEAD /metricas HTTP/1.1\r\nHost: 127.0.0.1\r\n\r\n", "HTTP/1.1 200", false,
                      {"Content-Length: "}},
        TPeticionHttp{"MetricasPost", "POST /metricas HTTP/1.1\r\nHost: 127.0.0.1\r\nContent-Length: 0\r\n\r\n",
                      "HTTP/1.1 40", false, {}}),
    [](const auto& i) { return std::string(i.param.nombre); });

// /metricas answers this machine and the trusted proxies only; /salud
// anyone; and what was refused is counted by its cause.
TEST(Http, LasMetricasSoloParaEsteOrdenadorYSusProxies)
{
    TLimitesWeb l;
    l.proxies = {"127.0.0.3"};
    TServidorWeb servidor(l);
    const quint16 puerto = servidor.Escucha(QHostAddress::Any, 0);
    ASSERT_NE(puerto, 0);
    // Connection: close makes the server end the exchange, so Pregunta returns at once instead of
    // reading for its full 1.5 s.
    const auto pide = [puerto](const char* desde, const std::string& ruta) {
        return Pregunta(puerto, desde, "GET " + ruta + " HTTP/1.1\r\nHost: 127.0.0.1\r\nConnection: close\r\n\r\n");
    };
    EXPECT_EQ(pide("127.0.0.2", "/metricas").rfind("HTTP/1.1 403", 0), 0u);
    EXPECT_EQ(pide("127.0.0.2", "/salud").rfind("HTTP/1.1 200", 0), 0u);
    EXPECT_EQ(pide("127.0.0.2", "/nada").rfind("HTTP/1.1 404", 0), 0u);
    EXPECT_EQ(pide("127.0.0.3", "/metricas").rfind("HTTP/1.1 200", 0), 0u);
    // Asked last, after exactly one 403 and one 404, so each cause must stand at 1. The line end
    // in the searched text keeps 10 or 12 from passing as 1.
    const std::string r = pide("127.0.0.1", "/metricas");
    EXPECT_EQ(r.rfind("HTTP/1.1 200", 0), 0u);
    EXPECT_NE(r.find("zelvano_rechazos_total{causa=\"http_403\"} 1\n"), std::string::npos) << r;
    EXPECT_NE(r.find("zelvano_rechazos_total{causa=\"http_404\"} 1\n"), std::string::npos) << r;
}

TEST(Http, UnaConexionOciosaSeCierraTrasSuEspera)
{
    TLimitesWeb l;
    l.msEspera = 300;
    TServidorWeb servidor(l);
    const quint16 puerto = servidor.Escucha(QHostAddress::LocalHost, 0);
    const int fd = Abre(puerto, "127.0.0.1");
    // An HTTP/1.1 request without Connection: close leaves the connection open, so the close seen
    // below has to come from the 300 ms wait.
    Envia(fd, "GET / HTTP/1.1\r\nHost: 127.0.0.1\r\n\r\n");
    bool cerrada = false;
    const std::string r = Recibe(fd, 2000, &cerrada);
    ::close(fd);
    EXPECT_EQ(r.rfind("HTTP/1.1 200", 0), 0u);
    EXPECT_TRUE(cerrada) << "kept idle for more than its time";
}

// Reads the page from the program's Qt resources, without a server. The policy allows only what
// comes from 'self', so a browser would silently drop inline code or styles and the page would
// break there, not here.
TEST(Http, ElIndiceNoTieneGuionNiEstiloEnLinea)
{
    QFile f(":/pagina/index.html");
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    const QString html = QString::fromUtf8(f.readAll());
    // What the policy would refuse: a script without src, handlers, styles in the page.
    EXPECT_FALSE(html.contains(QRegularExpression("<script(?![^>]*\\bsrc=)[^>]*>", QRegularExpression::CaseInsensitiveOption)));
    // Any blank followed by a word in on... and an equals sign counts, as in " onclick=". The
    // whole text is searched, not just the tags, so prose of that shape in the page fails as well.
    EXPECT_FALSE(html.contains(QRegularExpression("\\son[a-z]+\\s*=", QRegularExpression::CaseInsensitiveOption)));
    EXPECT_FALSE(html.contains(QRegularExpression("<style|\\sstyle\\s*=", QRegularExpression::CaseInsensitiveOption)));
}

// The standard requires a client to mask its frames and gives 1002 as the code for a protocol
// error.
TEST(WebSocket, UnaTramaSinMascaraCierraLaConexionCon1002)
{
    TServidorWeb servidor;
    const quint16 puerto = servidor.Escucha(QHostAddress::LocalHost, 0);
    const int fd = Abierta(Abre(puerto, "127.0.0.1"), puerto);
    ASSERT_GE(fd, 0);
    // Emptied before the bad frame goes out, because the close frame is found below by its first
    // byte alone, which picture data could also contain.
    Recibe(fd, 500);  // the texts and the first picture
    Envia(fd, Trama(0x1, R"({"t":"deshacer"})", false));
    bool cerrada = false;
    const std::string r = Recibe(fd, 3000, &cerrada);
    ::close(fd);
    // 0x88 is the final-fragment bit plus opcode 8, close. A length byte follows and then, as a
    // server does not mask, the code itself at offsets 2 and 3.
    const std::size_t cierre = r.find("\x88");
    ASSERT_NE(cierre, std::string::npos) << "no close frame";
    ASSERT_GE(r.size(), cierre + 4);
    // The code travels high byte first: 0x03 and 0xEA give 3 * 256 + 234 = 1002.
    EXPECT_EQ((static_cast<unsigned char>(r[cierre + 2]) << 8) | static_cast<unsigned char>(r[cierre + 3]), 1002);
}

// ---- Seats and codes ----------------------------------------------------------------

class AulaTest : public ::testing::Test {
protected:
    // Called by each test and not from SetUp, since the limits differ and must be set before the
    // server is built.
    void Arranca(const TLimitesWeb& l)
    {
        servidor_ = std::make_unique<TServidorWeb>(l);
        puerto_ = servidor_->Escucha(QHostAddress::LocalHost, 0);
        ASSERT_NE(puerto_, 0);
    }
    std::unique_ptr<TServidorWeb> servidor_;
    quint16 puerto_ = 0;
};

// The orders would go on for 12 * 150 = 1800 ms. If they counted as activity, the session would
// outlive the 1500 ms bound; as they do not, it ends about 800 ms after the last real activity,
// with 700 ms to spare.
TEST_F(AulaTest, CambiarDeIdiomaNoEsActividad)
{
    TLimitesWeb l;
    l.msInactiva = 800;
    Arranca(l);
    TClientePrueba c(puerto_);
    ASSERT_TRUE(c.AlDia());
    // Only its language, again and again: no activity, closed on time.
    QElapsedTimer t;
    t.start();
    // Stops sending as soon as the server has closed. The language alternates, so each order asks
    // for a different one from the order before.
    for (int i = 0; i < 12 && c.socket.state() == QAbstractSocket::ConnectedState; ++i) {
        c.Envia({{"t", "idioma"}, {"idioma", i % 2 ? "es" : "en"}});
        QTest::qWait(150);
    }
    ASSERT_TRUE(QTest::qWaitFor([&] { return c.socket.state() == QAbstractSocket::UnconnectedState; }, 3000));
    EXPECT_LT(t.elapsed(), 1500);
    ASSERT_EQ(c.De("fin").size(), 1u);
    EXPECT_EQ(c.De("fin")[0].value("motivo").toString(), "inactiva");
}

// Five pages that never give the code compete with a student for a single seat: waiting for the
// code must not take it, and the wait itself ends after msCodigo.
TEST_F(AulaTest, SinElCodigoNoSeOcupaPlazaYSeCierraAlPoco)
{
    TLimitesWeb l;
    l.codigo = "clave";
    l.maxSesiones = 1;
    l.msCodigo = 500;
    Arranca(l);
    std::vector<std::unique_ptr<TClientePrueba>> sinCodigo;
    for (int i = 0; i < 5; ++i) sinCodigo.push_back(std::make_unique<TClientePrueba>(puerto_));
    // Waits until all five have been asked for the code, so that the count of sessions below is
    // taken with them connected and not before they arrive.
    ASSERT_TRUE(QTest::qWaitFor([&] {
        return std::all_of(sinCodigo.begin(), sinCodigo.end(), [](const auto& c) { return !c->De("codigo").empty(); });
    }, 5000));
    EXPECT_EQ(servidor_->Sesiones(), 0);
    TClientePrueba alumno(puerto_);
    ASSERT_TRUE(QTest::qWaitFor([&] { return !alumno.De("codigo").empty(); }, 5000));
    // Sent as soon as the code is asked for, since the same 500 ms run for this page too.
    alumno.Envia({{"t", "codigo"}, {"texto", "clave"}}, false);
    ASSERT_TRUE(alumno.AlDia()) << "the one seat was held by pages without the code";
    EXPECT_EQ(servidor_->Sesiones(), 1);
    // The five must be told why before the close: one single "fin" each, with the code as its
    // reason.
    for (const auto& c : sinCodigo) {
        ASSERT_TRUE(QTest::qWaitFor([&] { return c->socket.state() == QAbstractSocket::UnconnectedState; }, 3000));
        ASSERT_EQ(c->De("fin").size(), 1u);
        EXPECT_EQ(c->De("fin")[0].value("motivo").toString(), "codigo");
        EXPECT_EQ(c->De("fin")[0].value("texto").toString(), QString::fromUtf8(ecodigotarde));
    }
    EXPECT_EQ(alumno.socket.state(), QAbstractSocket::ConnectedState);
}

TEST_F(AulaTest, LosCodigosErroneosDeUnaDireccionEsperanEnTodasSusConexiones)
{
    TLimitesWeb l;
    l.codigo = "clave";
    Arranca(l);
    // Both connect from the same address, so they share one count of wrong codes.
    TClientePrueba a(puerto_), b(puerto_);
    ASSERT_TRUE(QTest::qWaitFor([&] { return !a.De("codigo").empty() && !b.De("codigo").empty(); }, 5000));
    // Three wrong from a, then one from b: b's waits behind a's (0, 0.1, 0.3 s, then 0.7 s).
    QElapsedTimer t;
    t.start();
    for (const char* intento : {"1", "2", "3"}) a.Envia({{"t", "codigo"}, {"texto", intento}}, false);
    // Four because the first "codigo" is the request on arrival and each of the three wrong tries
    // brings one more.
    ASSERT_TRUE(QTest::qWaitFor([&] { return a.De("codigo").size() == 4; }, 5000));
    // The third answer is due at 0.3 s; the bound leaves 50 ms for timer slack, as does 650
    // against 0.7 s below.
    EXPECT_GE(t.elapsed(), 250) << "wrong codes were not slowed";
    // The code is right and still has to wait: the delay comes before the answer, so a quick reply
    // cannot tell a right guess from a wrong one.
    b.Envia({{"t", "codigo"}, {"texto", "clave"}}, false);
    ASSERT_TRUE(b.AlDia());
    EXPECT_GE(t.elapsed(), 650) << "the other connection of the address was not slowed";
    // Once the right code came, the address starts afresh.
    QElapsedTimer u;
    u.start();
    // The waits so far grew by 0.1, 0.2 and 0.4 s. Had the count not been cleared by b's right
    // code, the next step would be 0.8 s, over the 500 ms allowed.
    a.Envia({{"t", "codigo"}, {"texto", "clave"}}, false);
    ASSERT_TRUE(a.AlDia());
    EXPECT_LT(u.elapsed(), 500);
}

}  // namespace

namespace {

// An upgrade from desde, through a proxy that names cliente: the status line.
std::string ActualizaReenviado(quint16 puerto, const std::string& desde, const std::string& cliente, int& fd)
{
    fd = Abre(puerto, desde);
    std::string pedido = Actualizacion(puerto);
    // Goes in before the last two characters, the empty line that ends the headers. The client is
    // the last name in the list, the one the nearest proxy adds; the first is the same in every
    // request and must be ignored, or all students would count as one.
    pedido.insert(pedido.size() - 2, "X-Forwarded-For: 203.0.113.9, " + cliente + "\r\n");
    Envia(fd, pedido);
    const std::string r = Recibe(fd, 2000, nullptr, "\r\n");
    // If nothing came, find gives npos and the result is an empty string; the test below relies on
    // that to recognise a connection closed without an answer.
    return r.substr(0, r.find("\r\n"));
}

// Three upgrades through the proxy stay open at once with a limit of two, so the proxy's own
// address is not counted, only the student it names.
TEST(ProxyDeConfianza, LosLimitesPorDireccionRecaenEnElAlumnoQueNombra)
{
    TLimitesWeb l;
    l.conexionesPorDireccion = 2;
    l.proxies = {"127.0.0.1"};
    TServidorWeb servidor(l);
    const quint16 puerto = servidor.Escucha(QHostAddress::LocalHost, 0);
    // The sockets stay open until the end, since closing one would free a place in its address's
    // count and let a refused connection in.
    std::vector<int> fds(6, -1);
    // Through the proxy: two for one student, the third refused; another student gets in.
    EXPECT_EQ(ActualizaReenviado(puerto, "127.0.0.1", "10.0.0.1", fds[0]), "HTTP/1.1 101 Switching Protocols");
    EXPECT_EQ(ActualizaReenviado(puerto, "127.0.0.1", "10.0.0.1", fds[1]), "HTTP/1.1 101 Switching Protocols");
    // A forwarded student is known only once the headers are read, so this refusal is a proper
    // HTTP answer, unlike the bare close for a direct address below.
    EXPECT_EQ(ActualizaReenviado(puerto, "127.0.0.1", "10.0.0.1", fds[2]).rfind("HTTP/1.1 429", 0), 0u);
    EXPECT_EQ(ActualizaReenviado(puerto, "127.0.0.1", "10.0.0.2", fds[3]), "HTTP/1.1 101 Switching Protocols");
    // From an address not trusted, what it forwards names nobody: the third is closed at once.
    EXPECT_EQ(ActualizaReenviado(puerto, "127.0.0.2", "10.0.0.3", fds[4]), "HTTP/1.1 101 Switching Protocols");
    EXPECT_EQ(ActualizaReenviado(puerto, "127.0.0.2", "10.0.0.4", fds[5]), "HTTP/1.1 101 Switching Protocols");
    int tercera = -1;
    // Three different names were forwarded, yet all three connections count for 127.0.0.2.
    // Believing the header would let one machine pass the limit by changing the name.
    EXPECT_EQ(ActualizaReenviado(puerto, "127.0.0.2", "10.0.0.5", tercera), "");
    for (int fd : fds) ::close(fd);
    ::close(tercera);
}

}  // namespace
