// The Origin check behind a proxy: the public site a trusted proxy names
// (Forwarded, X-Forwarded-Host and -Proto), validated; --origen URL; and a
// server that reads those headers from its trusted proxy only.
#include <QTcpSocket>
#include <gtest/gtest.h>

#include "web/forwarded.h"
#include "web/options.h"
#include "web/server.h"
#include "web_client.h"

namespace {

// Checks the two steps behind a forwarded site: HostValido, which normalises one host or refuses
// it, and SitioReenviado, which picks scheme and host out of a request's headers. A null expected
// value stands for a refusal.
TEST(SitioReenviado, SoloUnHostYUnEsquemaLimpiosSeToman)
{
    const std::pair<const char*, const char*> hosts[] = {
        {"Aula.Example.org", "aula.example.org"}, {"aula.example.org.:8443", "aula.example.org:8443"},
        {"127.0.0.1:080", "127.0.0.1:80"},          {"[::1]:8080", "[::1]:8080"},
        {"[FE80::1]", "[fe80::1]"},                  {"", nullptr},
        {"aula.example.org:0", nullptr},           {"aula.example.org:65536", nullptr},
        {"aula.example.org:", nullptr},            {"::1", nullptr},
        {"[::1", nullptr},                          {"[::1]x", nullptr},
        {"[1.2.3.4]", nullptr},                     {"a b", nullptr},
        {"a,b", nullptr},                           {"user@aula", nullptr},
        {"aula/ruta", nullptr},                     {"-aula.org", nullptr},
        {"aula..org", nullptr},                     {"aula:80:80", nullptr},
    };
    for (const auto& [dado, esperado] : hosts) {
        const std::optional<std::string> h = HostValido(dado);
        EXPECT_EQ(h.has_value(), esperado != nullptr) << dado;
        // EXPECT_EQ does not stop the test, so both sides are checked again before an empty
        // optional or a null pointer could be used.
        if (h && esperado) {
            EXPECT_EQ(*h, esperado) << dado;
        }
    }

    struct TCaso {
        // A vector of pairs, not a map, since one case needs the same header twice.
        std::vector<std::pair<const char*, const char*>> cabeceras;
        const char* esquema;
        const char* host;
    };
    // An empty string means the field is not known. Scheme and host are judged apart: "HTTP" alone
    // gives "http" and no host. A list or a repeat in the X- headers is ambiguous and gives
    // nothing, while a Forwarded with neither host nor proto leaves X-Forwarded-Host in use.
    const TCaso casos[] = {
        {{{"X-Forwarded-Host", "aula.example.org"}, {"X-Forwarded-Proto", "https"}}, "https", "aula.example.org"},
        {{{"X-Forwarded-Proto", "HTTP"}}, "http", ""},
        {{{"X-Forwarded-Host", "a.org, b.org"}, {"X-Forwarded-Proto", "https, http"}}, "", ""},
        {{{"X-Forwarded-Host", "a.org"}, {"X-Forwarded-Host", "b.org"}}, "", ""},
        {{{"X-Forwarded-Proto", "ftp"}, {"X-Forwarded-Host", "a.org/x"}}, "", ""},
        {{{"Forwarded", "for=1.2.3.4;proto=https;host=\"aula.example.org:8443\""}}, "https", "aula.example.org:8443"},
        // The nearest proxy's element, the last, and it wins over the X- headers.
        {{{"Forwarded", "host=malo.example;proto=http, Host=aula.example.org;Proto=https"}, {"X-Forwarded-Host", "x.org"}},
         "https", "aula.example.org"},
        {{{"Forwarded", "for=1.2.3.4"}, {"X-Forwarded-Host", "x.org"}}, "", "x.org"},
        {{{"Forwarded", "host=\"a b\";proto=gopher"}}, "", ""},
        {{}, "", ""},
    };
    for (const TCaso& c : casos) {
        TPedidoHttp p;
        for (const auto& [k, v] : c.cabeceras) p.insert(k, v);
        const TSitioReenviado s = SitioReenviado(p);
        // The first header's value labels a failure; the case without headers has no element 0 to
        // read.
        EXPECT_EQ(s.esquema, c.esquema) << (c.cabeceras.empty() ? "" : c.cabeceras[0].second);
        EXPECT_EQ(s.host, c.host) << (c.cabeceras.empty() ? "" : c.cabeceras[0].second);
    }
}

TEST(SitioReenviado, OrigenDeUrlYLaOpcion)
{
    // The result always spells out the port, 443 here for https, so an origin with the default
    // port and one that writes it compare equal. A lone final slash is dropped.
    EXPECT_EQ(OrigenDeUrl("https://Aula.Example.org"), "https://aula.example.org:443");
    EXPECT_EQ(OrigenDeUrl("http://aula.example.org:8080/"), "http://aula.example.org:8080");
    EXPECT_EQ(OrigenDeUrl("https://[::1]"), "https://[::1]:443");
    // Refusal is the empty string: no scheme, a scheme other than http or https, no host, a path,
    // a user, a query, a port out of range.
    for (const char* malo : {"aula.example.org", "ftp://aula.example.org", "https://", "https://aula.org/ruta",
                             "https://u@aula.org", "https://aula.org?x", "https://aula.org:99999"})
        EXPECT_EQ(OrigenDeUrl(malo), "") << malo;

    // A URL fills both lists, its full origin in origenes and its bare host in nombres; a plain
    // name goes to nombres only.
    const TOpcionesWeb o = LeeOpcionesWeb({"--origen", "https://zelvano.example.org", "--origen", "aula.local"});
    ASSERT_EQ(o.peticion, TOpcionesWeb::Servir) << o.error;
    EXPECT_EQ(o.limites.origenes, std::vector<std::string>{"https://zelvano.example.org:443"});
    EXPECT_EQ(o.limites.nombres, (std::vector<std::string>{"zelvano.example.org", "aula.local"}));
    const TOpcionesWeb m = LeeOpcionesWeb({"--origen", "https://zelvano.example.org/clase"});
    EXPECT_EQ(m.peticion, TOpcionesWeb::Error);
    EXPECT_EQ(m.error, "--origen: se esperaba la dirección pública del sitio (https://aula.example.org), no "
                       "'https://zelvano.example.org/clase'");
}

TEST(SitioReenviado, ElEsquemaDichoYLosOrigenesPublicos)
{
    // The scheme a trusted proxy says: the origin's must be it.
    EXPECT_TRUE(OrigenAdmitido("https://aula.example.org", "aula.example.org", "https"));
    EXPECT_FALSE(OrigenAdmitido("http://aula.example.org", "aula.example.org", "https"));
    // The Host gives no port, so https implies 443, and 8443 is another origin.
    EXPECT_FALSE(OrigenAdmitido("https://aula.example.org:8443", "aula.example.org", "https"));
    // --origen URL: admitted whatever the Host, only that scheme, host and port.
    const std::vector<std::string> publicos{"https://aula.example.org:443"};
    // The Host "zelvano" does not match the origin, so only the public list can admit it.
    EXPECT_TRUE(OrigenAdmitido("https://AULA.example.org", "zelvano", {}, publicos));
    EXPECT_TRUE(OrigenAdmitido("https://aula.example.org:443", "", {}, publicos));
    EXPECT_FALSE(OrigenAdmitido("http://aula.example.org", "zelvano", {}, publicos));
    EXPECT_FALSE(OrigenAdmitido("https://aula.example.org:8443", "zelvano", {}, publicos));
    EXPECT_FALSE(OrigenAdmitido("https://malo.example", "zelvano", {}, publicos));
}

// An upgrade by hand from a given local address: whether the server let the
// page in (its first frame is text, the captions) or refused it (a close
// frame, or an HTTP error: the status then).
std::string Actualiza(quint16 puerto, const char* desde, const QByteArray& cabeceras)
{
    QTcpSocket tcp;
    // Binding before connecting fixes the source address the server sees, which is what tells the
    // proxy from anyone else.
    if (!tcp.bind(QHostAddress(QString::fromLatin1(desde)))) return "sin " + std::string(desde);
    tcp.connectToHost(QHostAddress::LocalHost, puerto);
    if (!tcp.waitForConnected(5000)) return "no conecta";
    // The closing blank line is added here, so each header in cabeceras must bring its own line
    // ending.
    tcp.write("GET /sesion HTTP/1.1\r\nHost: 127.0.0.1:" + QByteArray::number(puerto) +
              "\r\nUpgrade: websocket\r\nConnection: Upgrade\r\n"
              "Sec-WebSocket-Key: dGhlIHNhbXBsZSBub25jZQ==\r\nSec-WebSocket-Version: 13\r\n" +
              cabeceras + "\r\n");
    QByteArray r;
    // Waits for a complete error header, or a 101 plus at least one byte of the first frame, or a
    // disconnection. The outcome is ignored because the bytes received are judged below, even
    // after a timeout.
    [[maybe_unused]] const bool llego = QTest::qWaitFor([&] {
        tcp.waitForReadyRead(50);
        r += tcp.readAll();
        const int fin = r.indexOf("\r\n\r\n");
        return (fin >= 0 && !r.startsWith("HTTP/1.1 101")) || (fin >= 0 && r.size() > fin + 4) ||
               tcp.state() != QAbstractSocket::ConnectedState;
    }, 5000);
    // Twelve characters hold the version and status, as in "HTTP/1.1 421".
    if (!r.startsWith("HTTP/1.1 101")) return r.left(12).toStdString();
    const int fin = r.indexOf("\r\n\r\n") + 4;
    if (r.size() <= fin) return "nada";
    // The first byte of a frame is the final-fragment bit plus the opcode: 0x81 is text, 0x88 is
    // close. The cast matters where char is signed, since both values would be negative.
    return static_cast<unsigned char>(r[fin]) == 0x81 ? "dentro" : static_cast<unsigned char>(r[fin]) == 0x88 ? "cerrada" : "otra";
}

TEST(SitioReenviado, ElServidorSoloCreeASuProxy)
{
    TLimitesWeb l;
    l.proxies = {"127.0.0.1"};
    l.nombres = {"zelvano.example.org"};
    TServidorWeb servidor(l);
    // Port 0 lets the system choose a free one; a returned 0 means the server is not listening.
    const quint16 puerto = servidor.Escucha(QHostAddress::LocalHost, 0);
    ASSERT_NE(puerto, 0);
    const QByteArray publico = "X-Forwarded-Host: zelvano.example.org\r\nX-Forwarded-Proto: https\r\n";
    struct TCaso {
        const char* desde;
        QByteArray cabeceras;
        const char* esperado;
    };
    const TCaso casos[] = {
        // The trusted proxy: the public site it names is the page's.
        {"127.0.0.1", publico + "Origin: https://zelvano.example.org\r\n", "dentro"},
        {"127.0.0.1", publico + "Origin: http://zelvano.example.org\r\n", "cerrada"},
        {"127.0.0.1", publico + "Origin: https://malo.example\r\n", "cerrada"},
        {"127.0.0.1", "Forwarded: proto=https;host=zelvano.example.org\r\nOrigin: https://zelvano.example.org\r\n", "dentro"},
        // A host it names that is not this server's: as any other Host.
        {"127.0.0.1", "X-Forwarded-Host: malo.example\r\nOrigin: https://malo.example\r\n", "HTTP/1.1 421"},
        // Anyone else: its forwarding headers are not read.
        {"127.0.0.2", publico + "Origin: https://zelvano.example.org\r\n", "cerrada"},
        {"127.0.0.2", "X-Forwarded-Host: malo.example\r\nOrigin: http://127.0.0.1:" + QByteArray::number(puerto) + "\r\n",
         "dentro"},
    };
    for (const TCaso& c : casos) {
        const std::string r = Actualiza(puerto, c.desde, c.cabeceras);
        if (r == "sin 127.0.0.2") GTEST_SKIP() << "no 127.0.0.2 on this machine's loopback";
        EXPECT_EQ(r, c.esperado) << c.desde << "\n" << c.cabeceras.toStdString();
    }
}

}  // namespace
