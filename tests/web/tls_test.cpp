// zelvano-web over https: a throwaway self-signed certificate made by
// openssl, a server serving it, and a WebSocket client that accepts it and
// gets its first picture over wss; certificates and keys that cannot be used,
// each refused in one line by the program, which exits with status 2.
#include <QProcess>
#include <QSslConfiguration>
#include <QSslSocket>
#include <QTemporaryDir>
#include <QTest>
#include <QWebSocket>
#include <gtest/gtest.h>

#include "session/session.h"
#include "web/options.h"
#include "web/protocol.h"
#include "web/server.h"
#include "web/tls.h"
#include "web_client.h"

namespace {

// Before each fixture test, openssl makes a fresh certificate and key in a temporary directory,
// and the tests then check TLS at several levels. In process, LeeTls turns the two files into a
// QSslConfiguration, UsaTls gives it to a TServidorWeb before Escucha opens the port, and a
// QWebSocket client rebuilds the picture from the frames. The program itself runs as a child
// process, judged by its output and exit code. The option checks are a plain TEST because they
// need no certificate on disk.
class TlsTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        if (!QSslSocket::supportsSsl()) GTEST_SKIP() << "no TLS backend";
        ASSERT_TRUE(dir_.isValid());
        certificado_ = dir_.filePath("cert.pem").toStdString();
        clave_ = dir_.filePath("key.pem").toStdString();
        QProcess openssl;
        // -nodes leaves the key unencrypted, so openssl does not stop to ask for a passphrase.
        openssl.start("openssl", {"req", "-x509", "-newkey", "rsa:2048", "-nodes", "-days", "1", "-subj",
                                  "/CN=127.0.0.1", "-keyout", QString::fromStdString(clave_), "-out",
                                  QString::fromStdString(certificado_)});
        // A skip in SetUp also keeps the test body from running, so a machine without openssl
        // reports a skip, whereas an openssl that starts and then fails is a failure.
        if (!openssl.waitForStarted()) GTEST_SKIP() << "openssl is missing (scripts/setup.sh installs it)";
        ASSERT_TRUE(openssl.waitForFinished(60000));
        ASSERT_EQ(openssl.exitCode(), 0) << openssl.readAllStandardError().toStdString();
    }
    // Returns the full path. The local QFile closes as the function returns, so the data is
    // flushed before the caller hands the path to another reader.
    std::string Escribe(const char* nombre, const QByteArray& datos)
    {
        QFile f(dir_.filePath(nombre));
        EXPECT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(datos);
        return f.fileName().toStdString();
    }
    QTemporaryDir dir_;
    std::string certificado_, clave_;
};

TEST_F(TlsTest, UnaPaginaPorWssRecibeSuPrimeraImagen)
{
    std::string error;
    const std::optional<QSslConfiguration> c = LeeTls(certificado_, clave_, error);
    ASSERT_TRUE(c) << error;
    TServidorWeb servidor;
    ASSERT_TRUE(servidor.UsaTls(*c));
    // Port 0 lets the system pick a free port; the returned number goes into the URLs below, and 0
    // here means that listening failed.
    const quint16 puerto = servidor.Escucha(QHostAddress::LocalHost, 0);
    ASSERT_NE(puerto, 0);

    QWebSocket socket;
    // The throwaway certificate is nobody's: accepted here on purpose.
    QObject::connect(&socket, &QWebSocket::sslErrors, &socket, [&](const QList<QSslError>&) { socket.ignoreSslErrors(); });
    std::vector<std::uint32_t> lienzo(512 * 512, 0);
    int tramas = 0;
    bool textos = false;
    // Looks for the quoted word in the raw message and stays true once it has been seen.
    QObject::connect(&socket, &QWebSocket::textMessageReceived, [&](const QString& t) {
        textos = textos || t.contains("\"textos\"");
    });
    QObject::connect(&socket, &QWebSocket::binaryMessageReceived, [&](const QByteArray& b) {
        std::uint32_t n = 0;
        std::vector<TRectPixeles> rects;
        // A frame that does not parse is not counted, so if no good one comes the wait below times
        // out.
        if (!LeeTramaPixeles(b, n, rects)) return;
        ++tramas;
        for (const TRectPixeles& r : rects)
            for (int y = r.r.Top; y < r.r.Bottom; ++y)
                for (int x = r.r.Left; x < r.r.Right; ++x) {
                    // Rows are packed at the rectangle's own width, four bytes a pixel: with Left
                    // 10, Right 14 and Top 20, pixel (12, 21) starts at (1 * 4 + 2) * 4 = 24.
                    const std::uint8_t* p = &r.rgba[((y - r.r.Top) * (r.r.Right - r.r.Left) + (x - r.r.Left)) * 4];
                    // Bytes come as R, G, B, A and become $AARRGGBB: 12 80 40 FF gives FF128040.
                    // Alpha is widened to unsigned first, since shifting it by 24 as an int could
                    // overflow.
                    lienzo[y * 512 + x] = (std::uint32_t(p[3]) << 24) | (p[0] << 16) | (p[1] << 8) | p[2];
                }
    });
    socket.open(QUrl(QString("wss://127.0.0.1:%1%2").arg(puerto).arg(RutaSesion)));
    // qWaitFor runs the event loop, without which none of the handlers above would be called.
    ASSERT_TRUE(QTest::qWaitFor([&] { return tramas > 0; }, 20000)) << "no picture over wss";
    // There is no further wait, so the text message must have arrived by the time the first
    // picture has.
    EXPECT_TRUE(textos);
    // The canvas began as zeros, so the frames so far must by themselves reproduce the surface of
    // a new session.
    EXPECT_EQ(lienzo, Pixeles(TSesion().Superficie()));
    EXPECT_EQ(servidor.Sesiones(), 1);

    // A plain ws:// client gets nothing from a server that speaks only TLS.
    TClientePrueba llano(puerto);
    // Silence gives no signal to wait for, so the loop runs for a fixed time before the count is
    // checked.
    QTest::qWait(300);
    EXPECT_EQ(llano.tramasPixeles, 0);
    socket.close();
}

TEST_F(TlsTest, UnCertificadoOUnaClaveQueNoSirvenSonUnaLineaYEstado2)
{
    // The PEM markers are there but the content is not valid; the file serves below as a bad
    // certificate and as a bad key.
    const std::string basura = Escribe("basura.pem", "-----BEGIN CERTIFICATE-----\nno\n-----END CERTIFICATE-----\n");
    const std::string falta = dir_.filePath("no-existe.pem").toStdString();
    // A name with a line break in it still makes a one-line message.
    const std::string partida = Escribe("dos\nlineas.pem", "-----BEGIN CERTIFICATE-----\nno\n-----END CERTIFICATE-----\n");
    // dice is a fragment that must appear both in the error from LeeTls and in what the program
    // prints.
    struct TCaso {
        std::string certificado, clave;
        const char* dice;
    };
    // A key of the same kind, another's.
    const std::string otraClave = dir_.filePath("otra.pem").toStdString();
    QProcess openssl;
    openssl.start("openssl", {"genpkey", "-algorithm", "RSA", "-pkeyopt", "rsa_keygen_bits:2048", "-out",
                              QString::fromStdString(otraClave)});
    ASSERT_TRUE(openssl.waitForFinished(60000));
    ASSERT_EQ(openssl.exitCode(), 0);
    // Each row spoils one thing and keeps the other argument good. A line break in a name is
    // expected back as '?', so "dos\nlineas.pem" is reported as "dos?lineas.pem".
    const TCaso casos[] = {
        {falta, clave_, "--certificado: no se puede leer"},
        {falta, clave_, "no-existe.pem': No existe el fichero o el directorio"},  // whatever the machine's locale
        {certificado_, falta, "--clave: no se puede leer"},
        {basura, clave_, "no es un certificado PEM"},
        {certificado_, basura, "no es una clave privada PEM"},
        {certificado_, certificado_, "no es una clave privada PEM"},
        {partida, clave_, "dos?lineas.pem' no es un certificado PEM"},
        {certificado_, dir_.filePath("otra\nlinea.pem").toStdString(), "otra?linea.pem': "},
        {certificado_, otraClave, "no es la del certificado"},
    };
    for (const TCaso& k : casos) {
        SCOPED_TRACE(k.dice);
        std::string error;
        EXPECT_FALSE(LeeTls(k.certificado, k.clave, error));
        EXPECT_NE(error.find(k.dice), std::string::npos) << error;
        // The message carries no line break of its own; the single one counted in the program's
        // output below ends the line.
        EXPECT_EQ(error.find('\n'), std::string::npos);

        QProcess web;
        web.start(ZELVANO_WEB_PROGRAMA, {"--puerto", "0", "--certificado", QString::fromStdString(k.certificado),
                                         "--clave", QString::fromStdString(k.clave)});
        // The program has to exit by itself: if it accepted the files and went on serving, this
        // wait would run out.
        ASSERT_TRUE(web.waitForFinished(20000));
        EXPECT_EQ(web.exitCode(), 2);
        const QString salida = QString::fromUtf8(web.readAllStandardError());
        EXPECT_EQ(salida.count('\n'), 1) << salida.toStdString();
        EXPECT_TRUE(salida.contains(QString::fromUtf8(k.dice))) << salida.toStdString();
        EXPECT_TRUE(web.readAllStandardOutput().isEmpty());
    }
}

TEST_F(TlsTest, ElProgramaEscribeLaDireccionHttps)
{
    QProcess web;
    web.start(ZELVANO_WEB_PROGRAMA, {"--puerto", "0", "--certificado", QString::fromStdString(certificado_), "--clave",
                                     QString::fromStdString(clave_)});
    // Also ends when the program stops early; the line is then empty or wrong, and the next check
    // shows it without waiting out the 20 seconds.
    ASSERT_TRUE(QTest::qWaitFor([&] { return web.canReadLine() || web.state() == QProcess::NotRunning; }, 20000));
    const QString linea = QString::fromUtf8(web.readLine());
    EXPECT_TRUE(linea.startsWith("Abra https://127.0.0.1:")) << linea.toStdString();
    web.terminate();
    EXPECT_TRUE(web.waitForFinished(10000));
    EXPECT_EQ(web.exitCode(), 0);
}

TEST(OpcionesTls, CertificadoYClaveVanJuntos)
{
    const TOpcionesWeb ambos = LeeOpcionesWeb({"--certificado", "c.pem", "--clave", "k.pem"});
    ASSERT_EQ(ambos.peticion, TOpcionesWeb::Servir);
    EXPECT_EQ(ambos.certificado, "c.pem");
    EXPECT_EQ(ambos.clave, "k.pem");
    EXPECT_TRUE(LeeOpcionesWeb({}).certificado.empty());
    // Messages are compared whole. An empty value ("falta el fichero") is told apart from an
    // option with nothing after it ("falta el valor").
    const struct {
        std::vector<std::string> args;
        const char* error;
    } malas[] = {
        {{"--certificado", "c.pem"}, "--certificado: falta --clave, su clave privada"},
        {{"--clave", "k.pem"}, "--clave: falta --certificado, su certificado"},
        {{"--certificado", "", "--clave", "k.pem"}, "--certificado: falta el fichero"},
        {{"--certificado", "a", "--certificado", "b", "--clave", "k"}, "--certificado: dado dos veces"},
        {{"--clave"}, "--clave: falta el valor"},
    };
    for (const auto& m : malas) {
        const TOpcionesWeb o = LeeOpcionesWeb(m.args);
        EXPECT_EQ(o.peticion, TOpcionesWeb::Error) << m.error;
        EXPECT_EQ(o.error, m.error);
    }
}

}  // namespace
