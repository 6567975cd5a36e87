// The class an instance serves and the links it prints: the code's form,
// one picked at random when none is given, and the students' link that
// carries it, on the machine's own address or the site's public one.
#include <QProcess>
#include <QTcpSocket>
#include <QRegularExpression>
#include <QTest>
#include <gtest/gtest.h>
#include <set>

#include "web/links.h"
#include "web/options.h"
#include "web/server.h"
#include "web_client.h"

namespace {

// Plain function checks with no server running: the form of a class code, the random one, the link
// built on it and the option that sets it.
TEST(Clase, ElCodigoSuFormaYElEnlace)
{
    // The last code here is 26 letters and 6 digits, 32 characters, the longest accepted; the last
    // of the bad ones has 33. An accented letter is refused as well as the characters that would
    // break up a query.
    for (const char* bueno : {"a", "geo-3B", "clase_7", "abcdefghijklmnopqrstuvwxyz012345"}) EXPECT_TRUE(ClaseValida(bueno)) << bueno;
    for (const char* malo : {"", "a b", "a&b=c", "a#b", "a/b", "geometría", "abcdefghijklmnopqrstuvwxyz0123456"})
        EXPECT_FALSE(ClaseValida(malo)) << malo;
    std::set<std::string> vistas;
    for (int i = 0; i < 20; ++i) {
        const std::string c = ClaseAlAzar();
        // Six characters from an alphabet of 31: the letters without i, l and o, and the digits
        // without 0 and 1.
        EXPECT_TRUE(QRegularExpression("^[a-hj-km-np-z2-9]{6}$").match(QString::fromStdString(c)).hasMatch()) << c;
        vistas.insert(c);
    }
    // The set drops duplicates, so up to four repeats among the 20 draws still pass.
    EXPECT_GT(vistas.size(), 15u) << "codes picked at random repeat";
    EXPECT_EQ(EnlaceDeAlumnos("http://127.0.0.1:8080/", "geo-3b"), "http://127.0.0.1:8080/?clase=geo-3b");
    // A port is dropped only when it is its own scheme's default, so 80 goes with http and stays
    // with https. The result ends in the slash that the query is appended to.
    EXPECT_EQ(DireccionDeOrigen("https://aula.example.org:443"), "https://aula.example.org/");
    EXPECT_EQ(DireccionDeOrigen("http://aula.example.org:80"), "http://aula.example.org/");
    EXPECT_EQ(DireccionDeOrigen("https://aula.example.org:80"), "https://aula.example.org:80/");
    EXPECT_EQ(DireccionDeOrigen("http://[::1]:8080"), "http://[::1]:8080/");

    EXPECT_EQ(LeeOpcionesWeb({"--clase", "geo-3b"}).clase, "geo-3b");
    const TOpcionesWeb m = LeeOpcionesWeb({"--clase", "3ºB"});
    EXPECT_EQ(m.peticion, TOpcionesWeb::Error);
    EXPECT_EQ(m.error, "--clase: se esperaban de 1 a 32 letras, cifras, - o _, no '3ºB'");
    EXPECT_EQ(LeeOpcionesWeb({"--clase", "a", "--clase", "b"}).error, "--clase: dado dos veces");
}

// /metricas counts the instance's own class and every other with a page
// open: a page with no class, or a class that is no code, is in its own.
TEST(Clase, LasClasesConPaginasAbiertasSeCuentan)
{
    TLimitesWeb l;
    l.clase = "propia";
    TServidorWeb servidor(l);
    const quint16 puerto = servidor.Escucha(QHostAddress::LocalHost, 0);
    ASSERT_NE(puerto, 0);
    // Each call is a fresh request; "Connection: close" makes the server end the connection, which
    // ends the read loop. Failures give -1 (no connection) or -2 (no such metric), which match no
    // expected count.
    const auto clases = [puerto] {
        QTcpSocket t;
        t.connectToHost(QHostAddress::LocalHost, puerto);
        if (!t.waitForConnected(5000)) return -1;
        t.write("GET /metricas HTTP/1.1\r\nHost: 127.0.0.1\r\nConnection: close\r\n\r\n");
        QByteArray r;
        while (t.waitForReadyRead(5000)) r += t.readAll();
        const QRegularExpressionMatch m = QRegularExpression("\nzelvano_clases (\\d+)\n").match(QString::fromLatin1(r));
        return m.hasMatch() ? m.captured(1).toInt() : -2;
    };
    EXPECT_EQ(clases(), 1);
    std::vector<std::unique_ptr<QWebSocket>> paginas;
    const auto abre = [&](const QString& consulta) {
        paginas.push_back(std::make_unique<QWebSocket>());
        QWebSocket* w = paginas.back().get();
        bool llego = false;
        QObject::connect(w, &QWebSocket::textMessageReceived, [&llego](const QString&) { llego = true; });
        w->open(QUrl(QString("ws://127.0.0.1:%1%2%3").arg(puerto).arg(RutaSesion).arg(consulta)));
        EXPECT_TRUE(QTest::qWaitFor([&] { return llego; }, 10000)) << consulta.toStdString();
        // The handler holds a reference to llego, a local of this call; a later message would
        // write to it after its life ended.
        QObject::disconnect(w, &QWebSocket::textMessageReceived, nullptr, nullptr);
    };
    abre("?clase=geo-3b&idioma=en");
    abre("?clase=geo-3b");
    // The instance's own class plus geo-3b, counted once for its two pages.
    EXPECT_EQ(clases(), 2);
    abre("");
    abre("?clase=propia");
    abre("?clase=no%20es");
    // All three pages fall in "propia": one has no class, one names it, and one has a space in its
    // code once decoded.
    EXPECT_EQ(clases(), 2);
    abre("?clase=otra");
    EXPECT_EQ(clases(), 3);
    // These two are the only pages of geo-3b. The server learns of the closing later, hence the
    // wait for the count.
    for (int i : {0, 1}) paginas[i]->close();
    EXPECT_TRUE(QTest::qWaitFor([&] { return clases() == 2; }, 5000));
    paginas.clear();
    EXPECT_TRUE(QTest::qWaitFor([&] { return clases() == 1; }, 5000));
}

#ifdef ZELVANO_WEB_PROGRAMA
TEST(ProgramaWeb, ElEnlaceImpresoLlevaLaClase)
{
    // Runs the program on a free port until it prints "Ctrl+C" or ends, then stops it and returns
    // its output by lines. The split gives at least one element, so [0] exists even with no
    // output.
    const auto primeras = [](const QStringList& argumentos) {
        QProcess p;
        p.start(ZELVANO_WEB_PROGRAMA, QStringList{"--puerto", "0", "--idioma", "es"} + argumentos);
        QByteArray salida;
        EXPECT_TRUE(QTest::qWaitFor([&] {
            salida += p.readAllStandardOutput();
            return salida.contains("Ctrl+C") || p.state() == QProcess::NotRunning;
        }, 10000));
        p.terminate();
        p.waitForFinished(10000);
        return QString::fromUtf8(salida).split('\n');
    };
    // Picked at random: each instance its own.
    const QRegularExpression abra("^Abra http://127\\.0\\.0\\.1:\\d+/\\?clase=([a-z2-9]{6}) en el navegador\\.$");
    const QRegularExpressionMatch a = abra.match(primeras({})[0]), b = abra.match(primeras({})[0]);
    ASSERT_TRUE(a.hasMatch() && b.hasMatch());
    EXPECT_NE(a.captured(1), b.captured(1));
    EXPECT_TRUE(QRegularExpression("^Abra http://127\\.0\\.0\\.1:\\d+/\\?clase=geo-3b en el navegador\\.$")
                    .match(primeras({"--clase", "geo-3b"})[0])
                    .hasMatch());
    // Behind a proxy: the site's public address.
    const QStringList publicas = primeras({"--clase", "geo-3b", "--origen", "https://zelvano.example.org"});
    ASSERT_GE(publicas.size(), 2);
    EXPECT_EQ(publicas[0], "Los alumnos abren:");
    EXPECT_EQ(publicas[1], "  https://zelvano.example.org/?clase=geo-3b");
}
#endif

}  // namespace
