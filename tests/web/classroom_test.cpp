// A class at once: the limits that keep one page from disturbing the others
// (bad messages and bad HTTP requests, floods, the number of sessions,
// idleness, the class code, a page that stops reading) and the faults
// (a page gone mid-drag, a half-open connection, the server stopped with a
// signal, a server restarted). Every bad case is checked for its answer and
// for a witness page drawing on undisturbed beside it.
#include <QProcess>
#include <QRegularExpression>
#include <QTcpSocket>
#include <gtest/gtest.h>
#include <algorithm>
#include <csignal>

#include "session/session.h"
#include "web/texts.h"
#include "web_client.h"

namespace {

QJsonObject Orden(const char* t, std::initializer_list<std::pair<QString, QJsonValue>> campos = {})
{
    QJsonObject o{{"t", t}};
    for (const auto& [k, v] : campos) o[k] = v;
    return o;
}

// The witness: a drag on its own page, whose picture must be the one a
// session drawn alone gives.
void TestigoDibujaBien(TClientePrueba& c, int desplazamiento = 0)
{
    const TPoint p{100 + desplazamiento, 120}, q{220, 180 + desplazamiento};
    c.Envia(Orden("color", {{"modo", "fijos"}}));
    c.Envia(Orden("pisar", {{"x", p.X}, {"y", p.Y}}));
    c.Envia(Orden("mover", {{"x", q.X}, {"y", q.Y}, {"boton", true}}));
    c.Envia(Orden("soltar", {{"x", q.X}, {"y", q.Y}}));
    ASSERT_TRUE(c.AlDia()) << "the witness page got no answer";
    TSesion sola;
    sola.PonModoColor(mcFijos);
    sola.AlPisar(p);
    sola.AlMover(q, true);
    sola.AlSoltar(q);
    EXPECT_EQ(c.lienzo, Pixeles(sola.Superficie())) << "the witness page's picture changed";
    EXPECT_EQ(c.socket.state(), QAbstractSocket::ConnectedState);
}

// A WebSocket client by hand, on a bare TCP socket, for what Qt's client
// never does: a request with any headers, never answering a ping, never
// reading. Frames from a client are masked; a zero mask keeps the payload.
struct TClienteCrudo {
    QTcpSocket tcp;
    QByteArray recibido;
    explicit TClienteCrudo(quint16 puerto, bool leer = true)
    {
        if (leer) QObject::connect(&tcp, &QTcpSocket::readyRead, [this] { recibido += tcp.readAll(); });
        tcp.connectToHost(QHostAddress::LocalHost, puerto);
        EXPECT_TRUE(tcp.waitForConnected(5000));
    }
    void Pide(const QByteArray& peticion) { tcp.write(peticion); }
    bool Actualiza(const QByteArray& origen = {})
    {
        QByteArray p = "GET /sesion HTTP/1.1\r\nHost: 127.0.0.1:" + QByteArray::number(tcp.peerPort()) +
                       "\r\nUpgrade: websocket\r\nConnection: Upgrade\r\n"
                       "Sec-WebSocket-Key: dGhlIHNhbXBsZSBub25jZQ==\r\nSec-WebSocket-Version: 13\r\n";
        if (!origen.isEmpty()) p += "Origin: " + origen + "\r\n";
        Pide(p + "\r\n");
        return QTest::qWaitFor([this] { return recibido.contains("\r\n\r\n"); }, 5000) &&
               recibido.startsWith("HTTP/1.1 101");
    }
    void Texto(const QByteArray& t)
    {
        QByteArray f;
        f.append(char(0x81));
        if (t.size() < 126) {
            f.append(char(0x80 | t.size()));
        } else {
            f.append(char(0x80 | 126));
            f.append(char(t.size() >> 8));
            f.append(char(t.size() & 0xFF));
        }
        f.append(QByteArray(4, '\0'));
        tcp.write(f + t);
    }
};

class ClaseTest : public ::testing::Test {
protected:
    void Arranca(const TLimitesWeb& l = {})
    {
        servidor_ = std::make_unique<TServidorWeb>(l);
        puerto_ = servidor_->Escucha(QHostAddress::LocalHost, 0);
        ASSERT_NE(puerto_, 0);
    }
    std::unique_ptr<TClientePrueba> Conecta()
    {
        auto c = std::make_unique<TClientePrueba>(puerto_);
        EXPECT_TRUE(c->AlDia()) << "no first picture";
        return c;
    }
    bool Sesiones(int n, int ms = 5000)
    {
        return QTest::qWaitFor([&] { return servidor_->Sesiones() == n; }, ms);
    }
    std::unique_ptr<TServidorWeb> servidor_;
    quint16 puerto_ = 0;
};

// ---- Bad messages -----------------------------------------------------------

struct TMensajeMalo {
    const char* nombre;
    QByteArray mensaje;
    int veces;            // sent in one burst
    const char* error;    // in the error answered, or nullptr
    const char* fin;      // the "fin" motive the page is closed with, or nullptr
    bool cerrada;         // the connection is closed (by WebSocket itself when no fin)
};

class MensajeMaloTest : public ClaseTest, public ::testing::WithParamInterface<TMensajeMalo> {};

TEST_P(MensajeMaloTest, RecibeSuRespuestaYLaOtraPaginaSigueIgual)
{
    const TMensajeMalo& m = GetParam();
    Arranca();
    auto malo = Conecta();
    auto testigo = Conecta();
    for (int i = 0; i < m.veces; ++i) malo->socket.sendTextMessage(QString::fromUtf8(m.mensaje));
    if (m.error) {
        EXPECT_TRUE(QTest::qWaitFor([&] {
            for (const QJsonObject& e : malo->De("error"))
                if (e.value("texto").toString().contains(QString::fromUtf8(m.error))) return true;
            return false;
        }, 5000)) << "no error saying '" << m.error << "'";
    }
    if (m.fin) {
        ASSERT_TRUE(QTest::qWaitFor([&] { return !malo->De("fin").empty(); }, 5000));
        EXPECT_EQ(malo->De("fin").front().value("motivo").toString(), m.fin);
    }
    if (m.cerrada) {
        EXPECT_TRUE(QTest::qWaitFor([&] { return malo->socket.state() == QAbstractSocket::UnconnectedState; }, 5000));
    } else {
        EXPECT_EQ(malo->socket.state(), QAbstractSocket::ConnectedState);
    }
    TestigoDibujaBien(*testigo);
    // An error is one line for the page.
    for (const QJsonObject& e : malo->De("error")) EXPECT_FALSE(e.value("texto").toString().contains('\n'));
}

QByteArray Mover(int i) { return R"({"t":"mover","x":)" + QByteArray::number(100 + i % 300) + R"(,"y":200,"boton":false})"; }

INSTANTIATE_TEST_SUITE_P(
    Clase, MensajeMaloTest,
    ::testing::Values(
        TMensajeMalo{"Truncado", R"({"t":"pisar","x":1)", 1, "no es JSON", nullptr, false},
        TMensajeMalo{"NoEsObjeto", "[1,2,3]", 1, "se esperaba un objeto", nullptr, false},
        TMensajeMalo{"TipoErroneo", R"({"t":"pisar","x":"1","y":2})", 1, "'x' debe ser un entero", nullptr, false},
        TMensajeMalo{"FueraDeRango", R"({"t":"metrica","m":99})", 1, "'m' debe ser un entero", nullptr, false},
        TMensajeMalo{"PisarFuera", R"({"t":"pisar","x":512,"y":0})", 1, "'x' debe ser un entero de 0 a 511", nullptr, false},
        TMensajeMalo{"OrdenDesconocida", R"({"t":"borrarTodo"})", 1, "desconocida", nullptr, false},
        TMensajeMalo{"NumeroNegativo", R"({"t":"deshacer","n":-1})", 1, "'n'", nullptr, false},
        TMensajeMalo{"RadioLargo", R"({"t":"radio","texto":")" + QByteArray(300, '1') + R"("})", 1, "más de 256",
                     nullptr, false},
        TMensajeMalo{"CodigoLargo", R"({"t":"codigo","texto":")" + QByteArray(300, 'a') + R"("})", 1, "más de 256",
                     nullptr, false},
        // Longer than any message read: WebSocket's own "too big" close.
        TMensajeMalo{"DemasiadoLargo", R"({"t":"radio","texto":")" + QByteArray(5000, '1') + R"("})", 1, nullptr,
                     nullptr, true},
        // A lesson's pieces: base64 only, each at most so long, in turn,
        // as many as the order that takes them says; a flood of them only
        // costs the rate limit (each k of 0 starts again).
        TMensajeMalo{"TrozoNoBase64", R"({"t":"trozo","k":0,"texto":"<script>"})", 1, "debe ser base64", nullptr, false},
        TMensajeMalo{"TrozoLargo", R"({"t":"trozo","k":0,"texto":")" + QByteArray(3100, 'A') + R"("})", 1, "más de 3072",
                     nullptr, false},
        TMensajeMalo{"TrozoFueraDeTurno", R"({"t":"trozo","k":7,"texto":"AAAA"})", 1, "faltan trozos", nullptr, false},
        TMensajeMalo{"LeccionSinTrozos", R"({"t":"abrirLeccion","trozos":3,"nombre":"x.zelvano"})", 1, "faltan trozos",
                     nullptr, false},
        TMensajeMalo{"RiadaDeTrozos", R"({"t":"trozo","k":0,"texto":")" + QByteArray(3000, 'A') + R"("})", 1000,
                     "demasiados mensajes", nullptr, false},
        // Moves merge, so a flood of them only costs the rate limit.
        TMensajeMalo{"RiadaDeMovimientos", Mover(7), 2000, "demasiados mensajes", nullptr, false},
        // Orders that do not merge, faster than they are drawn.
        TMensajeMalo{"RiadaDeOrdenes", R"({"t":"hoja","escala":8})", 400, nullptr, "abuso", true}),
    [](const auto& i) { return std::string(i.param.nombre); });

// ---- Bad HTTP requests ------------------------------------------------------

struct TPeticionMala {
    const char* nombre;
    QByteArray peticion;
    const char* estado;  // the answer's status line starts so; nullptr: the server just closes or waits
    bool rechazada = false;  // an upgrade closed at once: 1008 (policy violation), no session
};

class PeticionMalaTest : public ClaseTest, public ::testing::WithParamInterface<TPeticionMala> {};

TEST_P(PeticionMalaTest, RecibeSuRespuestaYLaOtraPaginaSigueIgual)
{
    const TPeticionMala& m = GetParam();
    Arranca();
    auto testigo = Conecta();
    TClienteCrudo crudo(puerto_);
    QByteArray p = m.peticion;
    p.replace("PUERTO", QByteArray::number(puerto_));
    crudo.Pide(p);
    if (m.estado) {
        EXPECT_TRUE(QTest::qWaitFor([&] { return crudo.recibido.contains("\r\n"); }, 5000));
        QTest::qWait(300);
        EXPECT_TRUE(crudo.recibido.startsWith(m.estado)) << crudo.recibido.left(400).toStdString();
        EXPECT_FALSE(crudo.recibido.contains("root:")) << "a file outside the page was served";
    } else {
        QTest::qWait(200);
    }
    if (m.rechazada) {
        // The close frame, with its code, and nothing else after the handshake.
        const QByteArray trama = crudo.recibido.mid(crudo.recibido.indexOf("\r\n\r\n") + 4);
        ASSERT_GE(trama.size(), 4);
        EXPECT_EQ(static_cast<unsigned char>(trama[0]), 0x88u) << "not a close frame";
        EXPECT_EQ((static_cast<unsigned char>(trama[2]) << 8) | static_cast<unsigned char>(trama[3]), 1008);
    }
    TestigoDibujaBien(*testigo);
    // The page's own origin gets its session; nothing else makes one.
    const bool admitida = m.estado && QByteArray(m.estado).contains("101") && !m.rechazada;
    EXPECT_EQ(servidor_->Sesiones(), admitida ? 2 : 1);
}

INSTANTIATE_TEST_SUITE_P(
    Clase, PeticionMalaTest,
    ::testing::Values(
        TPeticionMala{"Subida", "GET /../../../../etc/passwd HTTP/1.1\r\nHost: 127.0.0.1\r\n\r\n", "HTTP/1.1 404"},
        TPeticionMala{"SubidaCodificada", "GET /%2e%2e/%2e%2e/etc/passwd HTTP/1.1\r\nHost: 127.0.0.1\r\n\r\n",
                      "HTTP/1.1 404"},
        TPeticionMala{"DentroDeUnFichero", "GET /zelvano.js/../../etc/passwd HTTP/1.1\r\nHost: 127.0.0.1\r\n\r\n",
                      "HTTP/1.1 404"},
        TPeticionMala{"RutaDesconocida", "GET /admin HTTP/1.1\r\nHost: 127.0.0.1\r\n\r\n", "HTTP/1.1 404"},
        TPeticionMala{"SesionSinActualizar", "GET /sesion HTTP/1.1\r\nHost: 127.0.0.1\r\n\r\n", "HTTP/1.1 404"},
        TPeticionMala{"OtroSitio",
                      "GET /sesion HTTP/1.1\r\nHost: 127.0.0.1:PUERTO\r\nUpgrade: websocket\r\nConnection: Upgrade\r\n"
                      "Sec-WebSocket-Key: dGhlIHNhbXBsZSBub25jZQ==\r\nSec-WebSocket-Version: 13\r\n"
                      "Origin: http://malo.example\r\n\r\n",
                      "HTTP/1.1 101", true},
        TPeticionMala{"OtroPuerto",
                      "GET /sesion HTTP/1.1\r\nHost: 127.0.0.1:PUERTO\r\nUpgrade: websocket\r\nConnection: Upgrade\r\n"
                      "Sec-WebSocket-Key: dGhlIHNhbXBsZSBub25jZQ==\r\nSec-WebSocket-Version: 13\r\n"
                      "Origin: http://127.0.0.1:1\r\n\r\n",
                      "HTTP/1.1 101", true},
        TPeticionMala{"MismoSitio",
                      "GET /sesion HTTP/1.1\r\nHost: 127.0.0.1:PUERTO\r\nUpgrade: websocket\r\nConnection: Upgrade\r\n"
                      "Sec-WebSocket-Key: dGhlIHNhbXBsZSBub25jZQ==\r\nSec-WebSocket-Version: 13\r\n"
                      "Origin: http://127.0.0.1:PUERTO\r\n\r\n",
                      "HTTP/1.1 101"},
        TPeticionMala{"CabeceraCortada", "GET / HTTP/1.1\r\nHost: 127.0", nullptr},
        TPeticionMala{"Basura", QByteArray("\x00\x01\x02\xff garbage\r\n\r\n", 16), nullptr}),
    [](const auto& i) { return std::string(i.param.nombre); });

TEST(OrigenAdmitido, SoloElDelPropioServidor)
{
    EXPECT_TRUE(OrigenAdmitido("", "127.0.0.1:8080"));  // not a browser
    EXPECT_TRUE(OrigenAdmitido("http://127.0.0.1:8080", "127.0.0.1:8080"));
    EXPECT_TRUE(OrigenAdmitido("http://AULA.local:8080", "aula.local:8080"));
    EXPECT_TRUE(OrigenAdmitido("https://aula.local", "aula.local"));
    EXPECT_TRUE(OrigenAdmitido("http://[::1]:8080", "[::1]:8080"));
    EXPECT_FALSE(OrigenAdmitido("http://malo.example:8080", "127.0.0.1:8080"));
    EXPECT_FALSE(OrigenAdmitido("http://127.0.0.1:8081", "127.0.0.1:8080"));
    EXPECT_FALSE(OrigenAdmitido("null", "127.0.0.1:8080"));
    EXPECT_FALSE(OrigenAdmitido("file:///home", "127.0.0.1:8080"));
    EXPECT_FALSE(OrigenAdmitido("http://127.0.0.1:8080", ""));
}

// ---- Packed frames ------------------------------------------------------------

TEST(TramaComprimida, LeidaEsLaCrudaYUnaMalaSeRechaza)
{
    TSesion s;
    s.PonModoColor(mcFijos);
    s.TomaZonaCambiada();
    s.AlPisar({200, 200});
    s.AlMover({300, 260}, true);
    const std::vector<TRect> zona = s.TomaZonaCambiada();
    const QByteArray cruda = TramaPixeles(s.Superficie(), zona, 7, true), comprimida = TramaPixeles(s.Superficie(), zona, 7);
    ASSERT_EQ(comprimida[0], 3);
    EXPECT_LT(comprimida.size() * 10, cruda.size()) << "hardly packed";
    std::uint32_t n1 = 0, n2 = 0;
    std::vector<TRectPixeles> a, b;
    ASSERT_TRUE(LeeTramaPixeles(cruda, n1, a));
    ASSERT_TRUE(LeeTramaPixeles(comprimida, n2, b));
    EXPECT_EQ(n1, 7u);
    EXPECT_EQ(n2, 7u);
    ASSERT_EQ(a.size(), b.size());
    for (std::size_t i = 0; i < a.size(); ++i) {
        EXPECT_TRUE(a[i].r.Left == b[i].r.Left && a[i].r.Top == b[i].r.Top && a[i].r.Right == b[i].r.Right &&
                    a[i].r.Bottom == b[i].r.Bottom);
        EXPECT_EQ(a[i].rgba, b[i].rgba);
    }
    // Nothing drawn: a bare raw frame, "done up to n".
    EXPECT_EQ(TramaPixeles(s.Superficie(), {}, 8).size(), 8);
    // A length that lies, a stream cut short.
    QByteArray miente = comprimida;
    miente[8] = char(0x7F);
    EXPECT_FALSE(LeeTramaPixeles(miente, n1, a));
    EXPECT_FALSE(LeeTramaPixeles(comprimida.left(comprimida.size() - 3), n1, a));
}

// ---- Limits -----------------------------------------------------------------

TEST_F(ClaseTest, UnaPestanaDeMasVeAulaCompletaYLasDemasSiguen)
{
    TLimitesWeb l;
    l.maxSesiones = 2;
    Arranca(l);
    auto a = Conecta();
    auto b = Conecta();
    TClientePrueba tercera(puerto_);
    ASSERT_TRUE(QTest::qWaitFor([&] { return tercera.socket.state() == QAbstractSocket::UnconnectedState; }, 5000));
    ASSERT_EQ(tercera.De("fin").size(), 1u);
    EXPECT_EQ(tercera.De("fin")[0].value("motivo").toString(), "completa");
    EXPECT_EQ(tercera.De("fin")[0].value("texto").toString(), QString::fromUtf8(eaulacompleta));
    EXPECT_EQ(tercera.De("textos").size(), 1u) << "the captions to say it in";
    EXPECT_EQ(tercera.tramasPixeles, 0) << "a session was drawn for a page turned away";
    TestigoDibujaBien(*a);
    // A page turned away that never answers the close holds no place and
    // is cut off; once a page leaves there is room again.
    TClienteCrudo muda(puerto_);
    ASSERT_TRUE(muda.Actualiza());
    ASSERT_TRUE(QTest::qWaitFor([&] { return muda.recibido.contains("completa"); }, 5000));
    EXPECT_EQ(servidor_->Sesiones(), 2);
    b->socket.close();
    ASSERT_TRUE(Sesiones(1));
    auto c = Conecta();
    TestigoDibujaBien(*c, 5);
    EXPECT_TRUE(QTest::qWaitFor([&] { return muda.tcp.state() == QAbstractSocket::UnconnectedState; }, 5000));
    EXPECT_EQ(servidor_->Sesiones(), 2);
}

TEST_F(ClaseTest, UnaAvalanchaDePestanasDeMasSeCierraYLaClaseSigue)
{
    TLimitesWeb l;
    l.maxSesiones = 1;
    Arranca(l);
    auto a = Conecta();
    // Far more tabs than there is room for, all at once: each is told the
    // class is full and closed, none gets a session, none lingers.
    std::vector<std::unique_ptr<TClienteCrudo>> avalancha;
    for (int i = 0; i < 40; ++i) avalancha.push_back(std::make_unique<TClienteCrudo>(puerto_));
    for (auto& c : avalancha)
        c->Pide("GET /sesion HTTP/1.1\r\nHost: 127.0.0.1:" + QByteArray::number(puerto_) +
                "\r\nUpgrade: websocket\r\nConnection: Upgrade\r\n"
                "Sec-WebSocket-Key: dGhlIHNhbXBsZSBub25jZQ==\r\nSec-WebSocket-Version: 13\r\n\r\n");
    ASSERT_TRUE(QTest::qWaitFor([&] {
        return std::all_of(avalancha.begin(), avalancha.end(),
                           [](const auto& c) { return c->tcp.state() == QAbstractSocket::UnconnectedState; });
    }, 10000));
    for (const auto& c : avalancha) EXPECT_TRUE(c->recibido.contains("completa"));
    EXPECT_EQ(servidor_->Sesiones(), 1);
    TestigoDibujaBien(*a);
    // The place is still there for a page once the first leaves.
    a->socket.close();
    ASSERT_TRUE(Sesiones(0));
    auto b = Conecta();
    TestigoDibujaBien(*b, 5);
}

TEST_F(ClaseTest, UnaSesionInactivaSeCierraDiciendoloYLaActivaSigue)
{
    TLimitesWeb l;
    l.msInactiva = 600;
    Arranca(l);
    auto quieta = Conecta();
    auto activa = Conecta();
    // The active page keeps sending, more often than the limit.
    for (int i = 0; i < 8; ++i) {
        activa->Envia(Orden("mover", {{"x", 10 + i}, {"y", 10}, {"boton", false}}));
        QTest::qWait(150);
    }
    ASSERT_TRUE(QTest::qWaitFor([&] { return quieta->socket.state() == QAbstractSocket::UnconnectedState; }, 3000));
    ASSERT_EQ(quieta->De("fin").size(), 1u);
    EXPECT_EQ(quieta->De("fin")[0].value("motivo").toString(), "inactiva");
    EXPECT_TRUE(quieta->De("fin")[0].value("texto").toString().contains("sin actividad"));
    TestigoDibujaBien(*activa);
}

TEST_F(ClaseTest, ConCodigoLaSesionEmpiezaSoloTrasElCodigoBueno)
{
    TLimitesWeb l;
    l.codigo = "geometría 3ºB";
    Arranca(l);
    TClientePrueba c(puerto_);
    ASSERT_TRUE(QTest::qWaitFor([&] { return c.De("codigo").size() == 1; }, 5000));
    EXPECT_EQ(c.De("codigo")[0].value("texto").toString(), QString::fromUtf8(epidecodigo));
    // Orders before the code: refused, nothing drawn.
    c.Envia(Orden("pisar", {{"x", 10}, {"y", 10}}), false);
    c.Envia(Orden("codigo", {{"texto", "geometria 3ºB"}}), false);
    ASSERT_TRUE(QTest::qWaitFor([&] { return c.De("codigo").size() == 2; }, 5000));
    EXPECT_EQ(c.De("codigo")[1].value("texto").toString(), QString::fromUtf8(ecodigoerroneo));
    ASSERT_EQ(c.De("error").size(), 1u);
    EXPECT_TRUE(c.De("error")[0].value("texto").toString().contains("código"));
    EXPECT_EQ(c.tramasPixeles, 0);
    c.Envia(Orden("codigo", {{"texto", QString::fromUtf8("geometría 3ºB")}}), false);
    ASSERT_TRUE(c.AlDia()) << "no first picture after the right code";
    TestigoDibujaBien(c);

    // Too many wrong codes close the page.
    TClientePrueba intruso(puerto_);
    ASSERT_TRUE(QTest::qWaitFor([&] { return intruso.De("codigo").size() == 1; }, 5000));
    for (const char* intento : {"1", "2", "3", "4", "5"}) intruso.Envia(Orden("codigo", {{"texto", intento}}), false);
    ASSERT_TRUE(QTest::qWaitFor([&] { return intruso.socket.state() == QAbstractSocket::UnconnectedState; }, 5000));
    ASSERT_EQ(intruso.De("fin").size(), 1u);
    EXPECT_EQ(intruso.De("fin")[0].value("motivo").toString(), "codigo");
    EXPECT_EQ(intruso.tramasPixeles, 0);
}

TEST_F(ClaseTest, UnaPaginaQueNoLeeNoAcumulaRespuestas)
{
    TLimitesWeb l;
    l.bytesPendientes = 256 * 1024;
    Arranca(l);
    auto testigo = Conecta();
    TClienteCrudo lenta(puerto_, false);
    ASSERT_TRUE(lenta.tcp.waitForConnected());
    lenta.tcp.setReadBufferSize(1);  // reads nothing: the kernel's buffers fill, then the server's
    lenta.Pide("GET /sesion HTTP/1.1\r\nHost: 127.0.0.1\r\nUpgrade: websocket\r\nConnection: Upgrade\r\n"
               "Sec-WebSocket-Key: dGhlIHNhbXBsZSBub25jZQ==\r\nSec-WebSocket-Version: 13\r\n\r\n");
    ASSERT_TRUE(Sesiones(2));
    // Large balls dragged over the whole surface: every answer is big.
    lenta.Texto(R"({"t":"radio","texto":"9"})");
    lenta.Texto(R"({"t":"mapa","si":true})");
    lenta.Texto(R"({"t":"pisar","x":256,"y":256})");
    qint64 mayor = 0;
    for (int i = 0; i < 600; ++i) {
        lenta.Texto(R"({"t":"mover","x":)" + QByteArray::number(i % 512) + R"(,"y":)" + QByteArray::number((i * 7) % 512) +
                    R"(,"boton":true})");
        QTest::qWait(2);
        mayor = std::max(mayor, servidor_->BytesPorEnviar());
    }
    // Bounded: the limit, plus one answer (at most the whole surface and its header).
    EXPECT_LE(mayor, l.bytesPendientes + 512 * 512 * 4 + 1024);
    TestigoDibujaBien(*testigo);
}

// ---- Faults -----------------------------------------------------------------

TEST_F(ClaseTest, UnaPaginaQueSeVaAMitadDeArrastreNoMolesta)
{
    Arranca();
    auto testigo = Conecta();
    {
        auto c = Conecta();
        c->Envia(Orden("pisar", {{"x", 50}, {"y", 50}}));
        for (int i = 0; i < 50; ++i) c->Envia(Orden("mover", {{"x", 50 + i}, {"y", 60}, {"boton", true}}));
        c->socket.abort();  // gone with its batch drawing
    }
    ASSERT_TRUE(Sesiones(1));
    TestigoDibujaBien(*testigo);
}

TEST_F(ClaseTest, UnaConexionMedioAbiertaSeCierraPorElLatido)
{
    TLimitesWeb l;
    l.msLatido = 200;
    Arranca(l);
    auto testigo = Conecta();
    // A client that upgrades, then never answers anything (a pong included):
    // as a device that left the Wi-Fi without closing.
    TClienteCrudo mudo(puerto_, false);
    mudo.Pide("GET /sesion HTTP/1.1\r\nHost: 127.0.0.1\r\nUpgrade: websocket\r\nConnection: Upgrade\r\n"
              "Sec-WebSocket-Key: dGhlIHNhbXBsZSBub25jZQ==\r\nSec-WebSocket-Version: 13\r\n\r\n");
    ASSERT_TRUE(Sesiones(2));
    EXPECT_TRUE(Sesiones(1, 3000)) << "the half-open connection was kept";
    // The witness answers its pings (Qt's client does): it stays.
    TestigoDibujaBien(*testigo);
}

TEST_F(ClaseTest, UnServidorReiniciadoDaUnaSesionNuevaEnElMismoPuerto)
{
    Arranca();
    auto c = Conecta();
    c->Envia(Orden("metrica", {{"m", 1}}));
    ASSERT_TRUE(c->AlDia());
    const quint16 puerto = puerto_;
    servidor_.reset();
    ASSERT_TRUE(QTest::qWaitFor([&] { return c->socket.state() == QAbstractSocket::UnconnectedState; }, 5000));
    EXPECT_TRUE(c->De("fin").empty()) << "a lost connection, not one closed on purpose: the page retries";
    servidor_ = std::make_unique<TServidorWeb>();
    ASSERT_EQ(servidor_->Escucha(QHostAddress::LocalHost, puerto), puerto);
    puerto_ = puerto;
    auto otra = Conecta();
    TSesion nueva;
    EXPECT_EQ(otra->Ultimo("metrica").toInt(), nueva.Metrica()) << "not a fresh session";
    TestigoDibujaBien(*otra);
}

#ifdef ZELVANO_WEB_PROGRAMA
TEST(ProgramaWeb, CtrlCYSigtermCierranLasSesionesYTerminanConCero)
{
    for (int senal : {SIGINT, SIGTERM}) {
        QProcess p;
        p.start(ZELVANO_WEB_PROGRAMA, {"--puerto", "0"});
        ASSERT_TRUE(p.waitForStarted());
        ASSERT_TRUE(QTest::qWaitFor([&] { return p.canReadLine(); }, 10000));
        const QRegularExpressionMatch m = QRegularExpression(":(\\d+)/").match(QString::fromUtf8(p.readLine()));
        ASSERT_TRUE(m.hasMatch());
        TClientePrueba c(static_cast<quint16>(m.captured(1).toUInt()));
        ASSERT_TRUE(c.AlDia());
        ::kill(static_cast<pid_t>(p.processId()), senal);
        ASSERT_TRUE(QTest::qWaitFor([&] { return p.state() == QProcess::NotRunning; }, 10000));
        EXPECT_EQ(p.exitStatus(), QProcess::NormalExit) << senal;
        EXPECT_EQ(p.exitCode(), 0) << senal;
        ASSERT_EQ(c.De("fin").size(), 1u) << senal;
        EXPECT_EQ(c.De("fin")[0].value("motivo").toString(), "parada");
        EXPECT_TRUE(QTest::qWaitFor([&] { return c.socket.state() == QAbstractSocket::UnconnectedState; }, 5000));
    }
}
#endif

}  // namespace
