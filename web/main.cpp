// zelvano-web: serves Zelvano to browsers. Each tab that opens the address
// printed at the start gets a drawing session of its own, drawn here by the
// same library as the window, and shows its pixels exactly.
#include <QGuiApplication>
#include <QHostAddress>
#include <QNetworkInterface>
#include <QSocketNotifier>
#include <QTimer>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <sys/socket.h>
#include <unistd.h>

#include "session/idioma.h"
#include "texts/version.h"
#include "web/journal.h"
#include "web/links.h"
#include "web/options.h"
#include "web/server.h"
#include "web/teacher_key.h"
#include "web/tls.h"

namespace {

QString Url(const QHostAddress& a, quint16 puerto, bool tls)
{
    const QString host = a.protocol() == QAbstractSocket::IPv6Protocol ? "[" + a.toString() + "]" : a.toString();
    return QString("%1://%2:%3/").arg(tls ? "https" : "http", host).arg(puerto);
}

// Every address of this machine that the students' devices may use to reach
// an address listening on all of them, the network's first, this machine's own last.
QList<QHostAddress> DireccionesDeLaMaquina(bool ipv6)
{
    QList<QHostAddress> red, propias;
    for (const QHostAddress& a : QNetworkInterface::allAddresses()) {
        if (a.protocol() == QAbstractSocket::IPv6Protocol && (!ipv6 || a.isLinkLocal())) continue;
        if (a.protocol() != QAbstractSocket::IPv4Protocol && a.protocol() != QAbstractSocket::IPv6Protocol) continue;
        (a.isLoopback() ? propias : red) << a;
    }
    return red + propias;
}

// Qt's own notes are not the program's to print.
void CallaQt(QtMsgType tipo, const QMessageLogContext&, const QString& mensaje)
{
    if (tipo == QtFatalMsg || tipo == QtCriticalMsg) EscribeEnElDiario(TPrioridad::Error, mensaje.toStdString());
}

// The journal's line of the start: where it listens and the options that
// shape the class (never the class code itself).
std::string LineaDeArranque(const TOpcionesWeb& o, const std::string& donde, const std::string& clase)
{
    const auto t = [&o](const char* fuente) { return Traduce(o.idioma, "Web", fuente); };
    const auto lista = [&t](const std::vector<std::string>& v) {
        std::string r;
        for (const std::string& x : v) r += (r.empty() ? "" : ", ") + x;
        return r.empty() ? t(QT_TRANSLATE_NOOP("Web", "ninguno")) : r;
    };
    const TLimitesWeb& l = o.limites;
    return Rellena(t(QT_TRANSLATE_NOOP("Web", "versión %1, escucha en %2; clase %3; hasta %4 páginas, %5 conexiones, %6 por "
                                              "dirección; código de la clase: %7; proxies de confianza: %8; otros nombres: %9")),
                   {ZELVANO_VERSION, donde, clase, std::to_string(l.maxSesiones), std::to_string(l.maxConexiones),
                    std::to_string(l.conexionesPorDireccion),
                    l.codigo.empty() ? t(QT_TRANSLATE_NOOP("Web", "no se pide")) : t(QT_TRANSLATE_NOOP("Web", "se pide")),
                    lista(l.proxies), lista(l.nombres)});
}

// Ctrl+C and SIGTERM reach the event loop through a socket pair: the
// handler only writes a byte, the loop closes the sessions and quits.
int senal[2] = {-1, -1};

void AlDetener(int)
{
    const char b = 1;
    [[maybe_unused]] const ssize_t escrito = ::write(senal[1], &b, 1);
}

}  // namespace

int main(int argc, char* argv[])
{
    qInstallMessageHandler(CallaQt);
    // The language of these messages: --idioma, else the environment's (LANGUAGE, LC_ALL, LANG).
    const TOpcionesWeb o = LeeOpcionesWeb(std::vector<std::string>(argv + 1, argv + argc), IdiomaDelEntorno());
    const auto t = [&o](const char* fuente) { return Traduce(o.idioma, "Web", fuente); };
    switch (o.peticion) {
    case TOpcionesWeb::Ayuda:
        std::fputs(t(UsoWeb).c_str(), stdout);
        return 0;
    case TOpcionesWeb::Version:
        std::printf("zelvano-web %s\n", ZELVANO_VERSION);
        return 0;
    case TOpcionesWeb::Error:
        EscribeEnElDiario(TPrioridad::Error, o.error);
        return 2;
    case TOpcionesWeb::Servir:
        break;
    }

    // The sheet's captions need Qt's fonts, which only a QGuiApplication
    // opens: on the offscreen platform, so that no display is needed.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication aplicacion(argc, argv);
    const std::string clase = o.clase.empty() ? ClaseAlAzar() : o.clase;
    TLimitesWeb limites = o.limites;
    limites.clase = clase;
    // The teacher key: kept in its file, or new.
    if (!o.ficheroClaveProfesor.empty()) {
        std::string error;
        if (!ClaveDeFichero(o.ficheroClaveProfesor, o.idioma, limites.claveProfesor, error)) {
            EscribeEnElDiario(TPrioridad::Error, error);
            return 2;
        }
    } else {
        limites.claveProfesor = ClaveAlAzar();
    }
    TServidorWeb servidor(limites);
    servidor.AnotaEn(EscribeEnElDiario, o.idioma);
    const bool tls = !o.certificado.empty();
    if (tls) {
        std::string error;
        const std::optional<QSslConfiguration> c = LeeTls(o.certificado, o.clave, error, o.idioma);
        if (!c) {
            EscribeEnElDiario(TPrioridad::Error, error);
            return 2;
        }
        if (!servidor.UsaTls(*c)) {
            // A key of the certificate's kind, but not its own.
            EscribeEnElDiario(TPrioridad::Error, Rellena(t(QT_TRANSLATE_NOOP("Web", "la clave '%1' no es la del certificado '%2'")),
                                                         {o.clave, o.certificado}));
            return 2;
        }
    }
    const QHostAddress direccion(QString::fromStdString(o.direccion));
    const quint16 puerto = servidor.Escucha(direccion, static_cast<quint16>(o.puerto));
    if (puerto == 0) {
        const std::string mensaje =
            Rellena(t(QT_TRANSLATE_NOOP("Web", "no se puede escuchar en %1, puerto %2 (¿está ocupado?)")),
                    {o.direccion, std::to_string(o.puerto)});
        EscribeEnElDiario(TPrioridad::Error, mensaje);
        return 1;
    }
    if (!o.limites.origenes.empty()) {
        // Behind a proxy, the site's public address is the students'.
        std::printf("%s\n", t(QT_TRANSLATE_NOOP("Web", "Los alumnos abren:")).c_str());
        for (const std::string& origen : o.limites.origenes)
            std::printf("  %s\n", EnlaceDeAlumnos(DireccionDeOrigen(origen), clase).c_str());
    } else if (direccion == QHostAddress::AnyIPv4 || direccion == QHostAddress::AnyIPv6 || direccion == QHostAddress::Any) {
        std::printf("%s\n",
                    t(QT_TRANSLATE_NOOP("Web", "Zelvano está en la red. Los alumnos pueden abrir cualquiera de estas direcciones:"))
                        .c_str());
        for (const QHostAddress& a : DireccionesDeLaMaquina(direccion != QHostAddress::AnyIPv4))
            std::printf("  %s\n", EnlaceDeAlumnos(Url(a, puerto, tls).toStdString(), clase).c_str());
    } else {
        std::printf("%s\n", Rellena(t(QT_TRANSLATE_NOOP("Web", "Abra %1 en el navegador.")),
                                    {EnlaceDeAlumnos(Url(direccion, puerto, tls).toStdString(), clase)})
                                .c_str());
    }
    // The teacher's link, with the class (the same instance behind a
    // school's proxy) and the key in its fragment: no request carries it.
    // Where the output is the journal the key stays out of it.
    const QHostAddress paraProfesor =
        direccion == QHostAddress::AnyIPv4 || direccion == QHostAddress::Any ? QHostAddress(QHostAddress::LocalHost)
        : direccion == QHostAddress::AnyIPv6                                 ? QHostAddress(QHostAddress::LocalHostIPv6)
                                                                             : direccion;
    const std::string profesor =
        EnlaceDeAlumnos((o.limites.origenes.empty() ? Url(paraProfesor, puerto, tls).toStdString()
                                                    : DireccionDeOrigen(o.limites.origenes.front())) + "profesor", clase);
    if (!EsElDiario(STDOUT_FILENO, std::getenv("JOURNAL_STREAM")))
        std::printf("%s\n", Rellena(t(QT_TRANSLATE_NOOP("Web", "La página del profesor: %1")),
                                    {profesor + "#clave=" + limites.claveProfesor}).c_str());
    else
        std::printf("%s\n", Rellena(t(QT_TRANSLATE_NOOP("Web", "La página del profesor: %1#clave= y la clave de %2")),
                                    {profesor, o.ficheroClaveProfesor.empty() ? "--clave-profesor" : o.ficheroClaveProfesor})
                                 .c_str());
    std::printf("%s\n", t(QT_TRANSLATE_NOOP("Web", "Ctrl+C lo detiene.")).c_str());
    std::fflush(stdout);
    EscribeEnElDiario(TPrioridad::Informacion, LineaDeArranque(o, Url(direccion, puerto, tls).toStdString(), clase));

    if (::socketpair(AF_UNIX, SOCK_STREAM, 0, senal) != 0) {
        EscribeEnElDiario(TPrioridad::Error, t(QT_TRANSLATE_NOOP("Web", "no se puede atender a Ctrl+C")));
        return 1;
    }
    QSocketNotifier aviso(senal[0], QSocketNotifier::Read);
    QObject::connect(&aviso, &QSocketNotifier::activated, &aplicacion, [&] {
        char b = 0;
        [[maybe_unused]] const ssize_t leido = ::read(senal[0], &b, 1);
        aviso.setEnabled(false);
        EscribeEnElDiario(TPrioridad::Informacion,
                          Rellena(t(QT_TRANSLATE_NOOP("Web", "se detiene: %1 páginas avisadas")),
                                  {std::to_string(servidor.Sesiones())}));
        // Every page is told and closed; the loop runs on until they are
        // gone, or a second at most for pages that do not answer.
        servidor.Detiene();
        if (servidor.Sesiones() == 0) aplicacion.quit();
        QObject::connect(&servidor, &TServidorWeb::SesionesCambiadas, &aplicacion, [&](int n) {
            if (n == 0) aplicacion.quit();
        });
        QTimer::singleShot(1000, &aplicacion, &QCoreApplication::quit);
    });
    struct sigaction sa {};
    sa.sa_handler = AlDetener;
    sigemptyset(&sa.sa_mask);
    sa.sa_flags = SA_RESTART;
    sigaction(SIGINT, &sa, nullptr);
    sigaction(SIGTERM, &sa, nullptr);
    const int r = aplicacion.exec();
    std::printf("%s\n", t(QT_TRANSLATE_NOOP("Web", "Detenido.")).c_str());
    std::fflush(stdout);
    EscribeEnElDiario(TPrioridad::Informacion, t(QT_TRANSLATE_NOOP("Web", "detenido")));
    return r;
}
