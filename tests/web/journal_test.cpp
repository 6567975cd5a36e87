// zelvano-web's journal: the lines of a started server as the journal gets
// them (its stderr named by $JOURNAL_STREAM), one per event, with their
// priorities and without the class code; how a line is written; the brake
// on a flood of one kind.
#include <QFile>
#include <QProcess>
#include <QRegularExpression>
#include <QTcpSocket>
#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <csignal>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include "web/journal.h"
#include "web_client.h"

namespace {

TEST(Diario, UnaLineaPorEventoConSuPrioridadSoloEnElDiario)
{
    EXPECT_EQ(LineaDeDiario(TPrioridad::Advertencia, "aula completa", true), "<4>aula completa\n");
    EXPECT_EQ(LineaDeDiario(TPrioridad::Aviso, "rechazado", false), "zelvano-web: rechazado\n");
    // What a client sent never breaks the line (nor forges the next one).
    EXPECT_EQ(LineaDeDiario(TPrioridad::Informacion, "a\n<3>b\rc\x1b", true), "<6>a <3>b c \n");

    const char* ruta = "/dev/null";
    const int fd = ::open(ruta, O_WRONLY);
    ASSERT_GE(fd, 0);
    struct stat s {};
    ASSERT_EQ(::fstat(fd, &s), 0);
    const std::string suyo = std::to_string(s.st_dev) + ":" + std::to_string(s.st_ino);
    EXPECT_TRUE(EsElDiario(fd, suyo.c_str()));
    for (const std::string& otro : {std::string(), std::to_string(s.st_dev) + ":" + std::to_string(s.st_ino + 1),
                                   std::string(":") + std::to_string(s.st_ino), suyo + ":1", suyo + "x", std::string("1:")})
        EXPECT_FALSE(EsElDiario(fd, otro.c_str())) << otro;
    EXPECT_FALSE(EsElDiario(fd, nullptr));
    ::close(fd);
}

TEST(Diario, UnaAvalanchaDeUnaClaseEscribePocasLineasYCuentaLasDemas)
{
    TFrenoDiario f;
    const auto t0 = TFrenoDiario::TReloj::time_point{} + std::chrono::hours(1);
    std::uint64_t callados = 0;
    int dejadas = 0;
    for (int i = 0; i < 1000; ++i) dejadas += f.Deja("por_direccion", callados, t0 + std::chrono::milliseconds(i));
    EXPECT_EQ(dejadas, TFrenoDiario::kLineasPorVentana);
    EXPECT_EQ(callados, 0u);
    // Another kind is not held back by this one.
    EXPECT_TRUE(f.Deja("completa", callados, t0 + std::chrono::seconds(1)));
    // The next window: the first line tells how many were held back.
    EXPECT_TRUE(f.Deja("por_direccion", callados, t0 + TFrenoDiario::kVentana + std::chrono::seconds(1)));
    EXPECT_EQ(callados, 1000u - TFrenoDiario::kLineasPorVentana);
    EXPECT_TRUE(f.Deja("por_direccion", callados, t0 + TFrenoDiario::kVentana + std::chrono::seconds(2)));
    EXPECT_EQ(callados, 0u);
}

#ifdef ZELVANO_WEB_PROGRAMA
// The server's stderr is a file that $JOURNAL_STREAM names, as systemd
// names the journal's socket.
TEST(ProgramaWeb, EscribeSusEventosEnElDiarioSinElCodigo)
{
    QTemporaryDir dir;
    const QString ruta = dir.filePath("diario");
    QFile(ruta).open(QIODevice::WriteOnly);
    struct stat s {};
    ASSERT_EQ(::stat(ruta.toLocal8Bit().constData(), &s), 0);
    const char* codigo = "codigo-secreto-7";
    QProcess p;
    QProcessEnvironment e = QProcessEnvironment::systemEnvironment();
    e.insert("JOURNAL_STREAM", QString("%1:%2").arg(s.st_dev).arg(s.st_ino));
    p.setProcessEnvironment(e);
    p.setStandardErrorFile(ruta);
    p.start(ZELVANO_WEB_PROGRAMA, {"--puerto", "0", "--idioma", "es", "--max-sesiones", "1", "--max-por-direccion", "4",
                                   "--codigo", codigo, "--clase", "geo-3b"});
    ASSERT_TRUE(p.waitForStarted());
    ASSERT_TRUE(QTest::qWaitFor([&] { return p.canReadLine(); }, 10000));
    const QRegularExpressionMatch m = QRegularExpression(":(\\d+)/").match(QString::fromUtf8(p.readLine()));
    ASSERT_TRUE(m.hasMatch());
    const quint16 puerto = static_cast<quint16>(m.captured(1).toUInt());
    const auto entra = [&](TClientePrueba& c) {
        EXPECT_TRUE(QTest::qWaitFor([&] { return !c.De("codigo").empty(); }, 5000));
        c.Envia(QJsonObject{{"t", "codigo"}, {"texto", codigo}}, false);
    };
    // A seat taken; one page too many; a page of another site.
    TClientePrueba a(puerto);
    entra(a);
    ASSERT_TRUE(a.AlDia());
    {
        TClientePrueba b(puerto);
        entra(b);
        ASSERT_TRUE(QTest::qWaitFor([&] { return b.socket.state() == QAbstractSocket::UnconnectedState; }, 5000));
    }
    {
        QWebSocket ajena("http://otro.example");
        ajena.open(QUrl(QString("ws://127.0.0.1:%1%2").arg(puerto).arg(RutaSesion)));
        ASSERT_TRUE(QTest::qWaitFor([&] { return ajena.closeCode() == QWebSocketProtocol::CloseCodePolicyViolated; }, 5000));
    }
    // Connections past the address's four (the seated page holds one).
    std::vector<std::unique_ptr<QTcpSocket>> muchas;
    for (int i = 0; i < 4; ++i) {
        muchas.push_back(std::make_unique<QTcpSocket>());
        muchas.back()->connectToHost(QHostAddress::LocalHost, puerto);
        ASSERT_TRUE(muchas.back()->waitForConnected(5000));
    }
    ASSERT_TRUE(QTest::qWaitFor([&] { return muchas.back()->state() == QAbstractSocket::UnconnectedState; }, 5000));
    ::kill(static_cast<pid_t>(p.processId()), SIGTERM);
    ASSERT_TRUE(QTest::qWaitFor([&] { return p.state() == QProcess::NotRunning; }, 10000));
    EXPECT_EQ(p.exitCode(), 0);

    QFile f(ruta);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    const QStringList lineas = QString::fromUtf8(f.readAll()).split('\n', Qt::SkipEmptyParts);
    const auto una = [&](const QString& prioridad, const QString& parte) {
        return std::count_if(lineas.begin(), lineas.end(), [&](const QString& l) {
            return l.startsWith(prioridad) && l.contains(parte);
        });
    };
    EXPECT_EQ(una("<6>", QString("escucha en http://127.0.0.1:%1/; clase geo-3b; hasta 1 páginas").arg(puerto)), 1) << lineas.join('\n').toStdString();
    EXPECT_EQ(una("<6>", "código de la clase: se pide"), 1);
    EXPECT_EQ(una("<4>", "aula completa (1 plazas, --max-sesiones): una página de 127.0.0.1 no entra"), 1);
    EXPECT_EQ(una("<5>", "cliente 127.0.0.1 rechazado: una página de otro sitio (Origin 'http://otro.example'"), 1);
    EXPECT_EQ(una("<5>", "cliente 127.0.0.1 rechazado: su dirección ya tiene 4 conexiones (--max-por-direccion)"), 1);
    EXPECT_EQ(una("<6>", "se detiene: 1 páginas avisadas"), 1);
    EXPECT_EQ(lineas.last(), "<6>detenido");
    for (const QString& l : lineas) {
        EXPECT_TRUE(QRegularExpression("^<[3-6]>[^<]").match(l).hasMatch()) << l.toStdString();
        EXPECT_FALSE(l.contains(codigo)) << l.toStdString();
    }
}
#endif

}  // namespace
