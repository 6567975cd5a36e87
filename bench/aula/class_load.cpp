// A class at once against a real zelvano-web: simulated students, each a
// QWebSocket on this process's event loop, drag like students at 60 moves a
// second (a press, a circle for two seconds, a release, again), with mixed
// metrics and figure kinds, one in five with the distance map on and one in
// three keeping its figures. The server is the program itself, in its own
// process, so that its CPU time and memory are its own.
//
//   zelvano_aula_bench [--clientes N] [--segundos S] [--servidor ZELVANO_WEB]
//                      [--url ws[s]://HOST:PUERTO/sesion... --pid PID [--pid-proxy PID]]
//                      [--profesor] [--mostrar]
//
// With --url the class goes to a server already running there (through
// nginx, say: bench/aula/through_nginx.py), whose process is --pid, and a
// proxy's CPU time (--pid-proxy) is reported beside the server's; a wss
// address's certificate is not checked (a throwaway one on loopback).
//
// With --profesor a teacher's page joins with the class panel open (every
// thumbnail as it changes); with --mostrar it also shows the first student's
// surface to the class. Then it prints too: from a student's pixels frame to
// the thumbnail that follows it on the teacher's page (p50, p99, largest),
// from the shown student's move to its pixels on every other student's page
// (p50, p99, largest), and the bytes per second the teacher's page and each
// student's page receive.
//
// The class arrives within one second and settles (its first pictures, its
// metrics, its maps) for the next few; the run is measured from then on,
// and the arrival is reported apart, by its own largest waits.
//
// Prints, for the measured run: the 50th, 99th percentile and the largest wait
// from a move sent to the first pixels frame that covers it (its echo or a
// later one: a merged move is covered by the newer one drawn), clients that
// got no update for more than 250 ms, disconnections, moves drawn (batches
// answered) per second of the server's CPU, bytes received per move sent,
// and the server's resident memory per session. Exits 1 when a client was
// disconnected or got no update at all, so that a smoke run can check it.
#include <QAbstractEventDispatcher>
#include <QCoreApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QRegularExpression>
#include <QThread>
#include <QTimer>
#include <QWebSocket>
#include <algorithm>
#include <atomic>
#include <cmath>
#include <cstdio>
#include <deque>
#include <memory>
#include <mutex>
#include <unistd.h>
#include <vector>

namespace {

QElapsedTimer reloj;

double Ms() { return reloj.nsecsElapsed() / 1e6; }

// The server's resident memory (kB) and CPU time (s), from /proc.
long MemoriaKb(qint64 pid)
{
    QFile f(QString("/proc/%1/status").arg(pid));
    if (!f.open(QIODevice::ReadOnly)) return 0;
    const QRegularExpressionMatch m = QRegularExpression("VmRSS:\\s+(\\d+)").match(QString::fromLatin1(f.readAll()));
    return m.hasMatch() ? m.captured(1).toLong() : 0;
}

double CpuSegundos(qint64 pid)
{
    QFile f(QString("/proc/%1/stat").arg(pid));
    if (!f.open(QIODevice::ReadOnly)) return 0;
    const QString s = QString::fromLatin1(f.readAll());
    const QStringList campos = s.mid(s.lastIndexOf(')') + 2).split(' ');
    // Fields 14 and 15 (utime, stime), counted from the state, field 3.
    return (campos.value(11).toDouble() + campos.value(12).toDouble()) / sysconf(_SC_CLK_TCK);
}

// What the teacher's page measures: each student's first change not yet
// seen in a thumbnail (when its page got it), and the waits until it was.
// The teacher's page runs on a thread of its own (unpacking every thumbnail
// is a device's work, not the simulated class's): what both threads touch is
// under cerrojo.
struct TMedidaProfesor {
    std::mutex cerrojo;
    std::vector<double> cambioSinMiniatura;  // by student, -1: none
    std::vector<double> esperasMiniatura;
    std::vector<double> esperasPizarra;      // the class's thread only
    std::vector<double> envioDelMostrado;    // the class's thread only: when the shown student sent move n
    std::atomic<std::int64_t> bytes{0};
    std::atomic<bool> midiendo{false};
};
TMedidaProfesor medida;

struct TAlumno {
    QWebSocket socket;
    QTimer pulso;
    int indice = 0;
    std::int64_t enviado = 0;
    std::deque<std::pair<std::int64_t, double>> esperando;  // moves sent, not yet covered: (n, when)
    std::deque<int> clases;  // beside esperando: 0 a press, 1 a move, 2 a release
    std::vector<double>* esperas = nullptr;
    std::vector<double> (*porClase)[3] = nullptr;  // the same waits, by the kind of order
    double ultimaActualizacion = -1, mayorHueco = 0;
    std::int64_t bytes = 0, movimientos = 0, tramas = 0;
    bool listo = false, desconectado = false;
    int paso = 0;

    void Envia(QJsonObject o, bool mover = false, int clase = 1)
    {
        o["n"] = static_cast<double>(++enviado);
        if (mover) {
            esperando.emplace_back(enviado, Ms());
            clases.push_back(clase);
            ++movimientos;
            if (indice == 0 && medida.midiendo) {
                if (medida.envioDelMostrado.size() <= std::size_t(enviado)) medida.envioDelMostrado.resize(enviado + 1024, -1);
                medida.envioDelMostrado[enviado] = Ms();
            }
        }
        socket.sendTextMessage(QString::fromUtf8(QJsonDocument(o).toJson(QJsonDocument::Compact)));
    }

    void Empieza()
    {
        listo = true;
        // Mixed: every metric and figure kind across the class.
        Envia({{"t", "color"}, {"modo", "fijos"}});
        Envia({{"t", "metrica"}, {"m", indice % 13}});
        Envia({{"t", "figura"}, {"f", indice % 4}});
        if (indice % 5 == 0) Envia({{"t", "mapa"}, {"si", true}});
        if (indice % 3 == 0) Envia({{"t", "conservar"}, {"si", true}});
        pulso.start();
    }

    // One tick of 60 a second: 120 ticks a drag round a circle, then again.
    void Tick()
    {
        const int k = paso++ % 120;
        const double a = 2 * M_PI * k / 120 + indice;
        const int cx = 256 + (indice * 37) % 100 - 50, cy = 256 + (indice * 53) % 100 - 50;
        const int x = cx + static_cast<int>(std::lround(120 * std::cos(a))), y = cy + static_cast<int>(std::lround(120 * std::sin(a)));
        if (k == 0) {
            if (paso > 1200 && indice % 3 == 0) Envia({{"t", "borrarFiguras"}});
            Envia({{"t", "pisar"}, {"x", cx}, {"y", cy}}, true, 0);
        } else if (k == 119) {
            Envia({{"t", "soltar"}, {"x", x}, {"y", y}}, true, 2);
        } else {
            Envia({{"t", "mover"}, {"x", x}, {"y", y}, {"boton", true}}, true);
        }
    }

    void AlBinario(const QByteArray& b)
    {
        bytes += b.size();
        if (b.size() >= 16 && b[0] == 5 && b[1] == 2) {
            // The shown surface on this page: its frame echoes the shown student's move.
            const auto* q = reinterpret_cast<const unsigned char*>(b.constData()) + 8;
            const std::uint32_t n = q[4] | (q[5] << 8) | (q[6] << 16) | (std::uint32_t(q[7]) << 24);
            if (medida.midiendo && n < medida.envioDelMostrado.size() && medida.envioDelMostrado[n] > 0)
                medida.esperasPizarra.push_back(Ms() - medida.envioDelMostrado[n]);
            return;
        }
        if (b.size() < 8 || (b[0] != 1 && b[0] != 3)) return;
        if (b[0] == 3) {
            std::lock_guard<std::mutex> l(medida.cerrojo);
            if (indice < static_cast<int>(medida.cambioSinMiniatura.size()) && medida.cambioSinMiniatura[indice] < 0)
                medida.cambioSinMiniatura[indice] = Ms();
        }
        const auto* p = reinterpret_cast<const unsigned char*>(b.constData());
        const std::uint32_t n = p[4] | (p[5] << 8) | (p[6] << 16) | (std::uint32_t(p[7]) << 24);
        const double ahora = Ms();
        ++tramas;
        if (!listo) {
            Empieza();
            ultimaActualizacion = ahora;
            return;
        }
        while (!esperando.empty() && esperando.front().first <= n) {
            esperas->push_back(ahora - esperando.front().second);
            (*porClase)[clases.front()].push_back(ahora - esperando.front().second);
            esperando.pop_front();
            clases.pop_front();
        }
        if (ultimaActualizacion >= 0) mayorHueco = std::max(mayorHueco, ahora - ultimaActualizacion);
        ultimaActualizacion = ahora;
    }
};

double Percentil(std::vector<double> v, double p)
{
    if (v.empty()) return 0;
    std::sort(v.begin(), v.end());
    return v[std::min(v.size() - 1, static_cast<std::size_t>(p * (v.size() - 1) + 0.5))];
}

}  // namespace

int main(int argc, char* argv[])
{
    QCoreApplication app(argc, argv);
    int clientes = 30;
    double segundos = 20;
    QString programa = QStringLiteral(ZELVANO_WEB_PROGRAMA);
    bool conProfesor = false, mostrar = false;
    QString url, clave;
    qint64 pid = 0, pidProxy = 0;
    const QStringList a = app.arguments();
    for (int i = 1; i < a.size(); i += 2) {
        if (a[i] == "--profesor" || a[i] == "--mostrar") {
            conProfesor = true;
            mostrar = mostrar || a[i] == "--mostrar";
            --i;
        } else if (i + 1 >= a.size()) {
            break;  // an option without its value: the usage below
        } else if (a[i] == "--clientes") clientes = std::clamp(a[i + 1].toInt(), 1, 2000);
        else if (a[i] == "--segundos") segundos = std::clamp(a[i + 1].toDouble(), 1.0, 600.0);
        else if (a[i] == "--servidor") programa = a[i + 1];
        else if (a[i] == "--url") url = a[i + 1];
        else if (a[i] == "--pid") pid = a[i + 1].toLongLong();
        else if (a[i] == "--pid-proxy") pidProxy = a[i + 1].toLongLong();
        else {
            std::fprintf(stderr, "uso: zelvano_aula_bench [--clientes N] [--segundos S] [--servidor ZELVANO_WEB]\n"
                                 "                          [--url ws[s]://HOST:PUERTO/sesion... --pid PID [--pid-proxy PID]] [--profesor] [--mostrar]\n");
            return 2;
        }
    }
    if (a.size() > 1 && (a.back() != "--profesor" && a.back() != "--mostrar") && (a.size() % 2) == 0 && !conProfesor) {
        std::fprintf(stderr, "uso: zelvano_aula_bench [--clientes N] [--segundos S] [--servidor ZELVANO_WEB]\n"
                             "                          [--url ws[s]://HOST:PUERTO/sesion... --pid PID [--pid-proxy PID]] [--profesor] [--mostrar]\n");
        return 2;
    }
    if (!url.isEmpty() && pid <= 0) {
        std::fprintf(stderr, "--url va con --pid, el proceso del servidor\n");
        return 2;
    }
    if (!url.isEmpty() && conProfesor) {
        std::fprintf(stderr, "--profesor y --mostrar, con el servidor que arranca el banco: su clave\n");
        return 2;
    }
    medida.cambioSinMiniatura.assign(clientes, -1);
    reloj.start();

    QProcess servidor;
    if (url.isEmpty()) {
        // Every simulated student comes from this one address.
        servidor.start(programa, {"--puerto", "0", "--max-sesiones", QString::number(clientes), "--max-por-direccion",
                                  QString::number(clientes + 16), "--max-conexiones", QString::number(clientes + 64)});
        if (!servidor.waitForStarted() || !servidor.waitForReadyRead(10000)) {
            std::fprintf(stderr, "no arranca %s\n", qPrintable(programa));
            return 2;
        }
        const QRegularExpressionMatch m = QRegularExpression(":(\\d+)/").match(QString::fromUtf8(servidor.readLine()));
        url = QString("ws://127.0.0.1:%1/sesion").arg(m.captured(1));
        pid = servidor.processId();
        // The teacher's link, the next line: its key.
        while (!servidor.canReadLine() && servidor.waitForReadyRead(2000)) {}
        clave = QRegularExpression("#clave=(\\S+)").match(QString::fromUtf8(servidor.readLine())).captured(1);
    }
    QElapsedTimer espera;
    espera.start();
    while (espera.elapsed() < 300) app.processEvents(QEventLoop::AllEvents, 50);
    const long memoriaVacio = MemoriaKb(pid);

    std::vector<double> esperas, porClase[3];
    std::vector<std::unique_ptr<TAlumno>> clase;
    for (int i = 0; i < clientes; ++i) {
        auto al = std::make_unique<TAlumno>();
        al->indice = i;
        al->esperas = &esperas;
        al->porClase = &porClase;
        al->pulso.setInterval(1000 / 60);
        al->pulso.setTimerType(Qt::PreciseTimer);
        TAlumno* p = al.get();
        QObject::connect(&p->pulso, &QTimer::timeout, [p] { p->Tick(); });
        QObject::connect(&p->socket, &QWebSocket::binaryMessageReceived, [p](const QByteArray& b) { p->AlBinario(b); });
        QObject::connect(&p->socket, &QWebSocket::textMessageReceived, [p](const QString& t) { p->bytes += t.toUtf8().size(); });
        QObject::connect(&p->socket, &QWebSocket::disconnected, [p] { p->desconectado = true; });
        QObject::connect(&p->socket, &QWebSocket::sslErrors, [p](const QList<QSslError>&) { p->socket.ignoreSslErrors(); });
        // Arriving over a second, as a class does, not all in one instant.
        QTimer::singleShot(i * 1000 / clientes, &app, [p, url] { p->socket.open(QUrl(url)); });
        clase.push_back(std::move(al));
    }
    // The teacher's page, once the class is in: the panel open from the start.
    QThread hiloProfesor;
    std::int64_t bytesProfesor0 = 0;
    QWebSocket* profesor = nullptr;
    if (conProfesor) {
        hiloProfesor.start();
        QTimer::singleShot(1500, &app, [&] {
            QMetaObject::invokeMethod(QAbstractEventDispatcher::instance(&hiloProfesor), [&] {
                profesor = new QWebSocket;
                QObject::connect(profesor, &QWebSocket::connected, [&] {
                    profesor->sendTextMessage(QString("{\"t\":\"clave\",\"texto\":\"%1\"}").arg(clave));
                    if (mostrar) profesor->sendTextMessage("{\"t\":\"mostrar\",\"alumno\":1,\"anonimo\":false}");
                });
                QObject::connect(profesor, &QWebSocket::textMessageReceived, [&](const QString& t) { medida.bytes += t.toUtf8().size(); });
                QObject::connect(profesor, &QWebSocket::binaryMessageReceived, [&](const QByteArray& b) {
                    medida.bytes += b.size();
                    if (b.size() < 12 || b[0] != 4) return;
                    const QByteArray cuerpo = qUncompress(reinterpret_cast<const uchar*>(b.constData()) + 8, b.size() - 8);
                    const int una = 4 + 128 * 128 * 4;
                    const double ahora = Ms();
                    std::lock_guard<std::mutex> l(medida.cerrojo);
                    for (int i = 0; i + una <= cuerpo.size(); i += una) {
                        const auto* p = reinterpret_cast<const unsigned char*>(cuerpo.constData()) + i;
                        const int alumno = static_cast<int>(p[0] | (p[1] << 8) | (p[2] << 16)) - 1;  // joining order from 1
                        if (alumno < 0 || alumno >= clientes) continue;
                        double& desde = medida.cambioSinMiniatura[alumno];
                        if (desde >= 0 && medida.midiendo) medida.esperasMiniatura.push_back(ahora - desde);
                        desde = -1;
                    }
                });
                profesor->open(QUrl(QString(url).replace("/sesion", "/profesor")));
            });
        });
    }
    std::int64_t tramas0 = 0;
    double inicioMedida = 0, cpuInicio = CpuSegundos(pid), cpuProxyInicio = 0, cpuClaseInicio = 0;
    long memoriaLlena = 0;
    std::vector<double> esperasLlegada;
    // One second to arrive, four to settle, then the measured run.
    constexpr int kMsLlegada = 5000;
    QTimer::singleShot(kMsLlegada, &app, [&] {
        inicioMedida = Ms();
        cpuInicio = CpuSegundos(pid);
        cpuProxyInicio = pidProxy > 0 ? CpuSegundos(pidProxy) : 0;
        cpuClaseInicio = CpuSegundos(QCoreApplication::applicationPid());
        esperasLlegada.swap(esperas);
        esperas.clear();
        for (auto& v : porClase) v.clear();
        medida.midiendo = true;
        bytesProfesor0 = medida.bytes;
        std::lock_guard<std::mutex> l(medida.cerrojo);
        std::fill(medida.cambioSinMiniatura.begin(), medida.cambioSinMiniatura.end(), -1);
        for (auto& al : clase) {
            tramas0 += al->tramas;
            al->bytes = 0;
            al->movimientos = 0;
            al->mayorHueco = 0;
        }
    });
    QTimer::singleShot(static_cast<int>(kMsLlegada + segundos * 1000), &app, [&] {
        memoriaLlena = MemoriaKb(pid);
        app.quit();
    });
    app.exec();
    const double duracion = (Ms() - inicioMedida) / 1000;
    const double cpu = CpuSegundos(pid) - cpuInicio;
    const double cpuProxy = pidProxy > 0 ? CpuSegundos(pidProxy) - cpuProxyInicio : 0;
    // The simulated class's own: past a core, its waits are its own too.
    const double cpuClase = CpuSegundos(QCoreApplication::applicationPid()) - cpuClaseInicio;
    std::int64_t tramas = -tramas0, bytes = 0, movimientos = 0;
    int desconectados = 0, sinActualizar = 0, lentos = 0;
    double mayorHueco = 0;
    for (auto& al : clase) {
        tramas += al->tramas;
        bytes += al->bytes;
        movimientos += al->movimientos;
        desconectados += al->desconectado;
        sinActualizar += al->tramas == 0;
        lentos += al->mayorHueco > 250;
        mayorHueco = std::max(mayorHueco, al->mayorHueco);
        // A move still waiting at the end has waited at least this long.
        for (const auto& [n, cuando] : al->esperando) esperas.push_back(Ms() - cuando);
    }
    const double bytesProfesor = double(medida.bytes - bytesProfesor0);
    if (conProfesor) {
        QMetaObject::invokeMethod(QAbstractEventDispatcher::instance(&hiloProfesor), [&] { delete profesor; },
                                  Qt::BlockingQueuedConnection);
        hiloProfesor.quit();
        hiloProfesor.wait();
    }
    if (servidor.state() != QProcess::NotRunning) {
        servidor.terminate();
        servidor.waitForFinished(5000);
    }

    std::printf("clientes %d, %.1f s medidos, %lld movimientos enviados\n", clientes, duracion,
                static_cast<long long>(movimientos));
    std::printf("movimiento -> actualización: p50 %.1f ms, p99 %.1f ms, máximo %.1f ms\n", Percentil(esperas, 0.5),
                Percentil(esperas, 0.99), esperas.empty() ? 0.0 : *std::max_element(esperas.begin(), esperas.end()));
    std::printf("por orden: pisar p99 %.1f ms, mover p99 %.1f ms, soltar p99 %.1f ms (%zu, %zu, %zu)\n",
                Percentil(porClase[0], 0.99), Percentil(porClase[1], 0.99), Percentil(porClase[2], 0.99),
                porClase[0].size(), porClase[1].size(), porClase[2].size());
    std::printf("llegada (toda la clase en 1 s, los %d s primeros): p99 %.1f ms, máximo %.1f ms\n", kMsLlegada / 1000,
                Percentil(esperasLlegada, 0.99),
                esperasLlegada.empty() ? 0.0 : *std::max_element(esperasLlegada.begin(), esperasLlegada.end()));
    std::printf("mayor hueco entre actualizaciones: %.1f ms; clientes con un hueco de más de 250 ms: %d\n", mayorHueco,
                lentos);
    std::printf("desconectados: %d; sin ninguna actualización: %d\n", desconectados, sinActualizar);
    std::printf("dibujados (tandas) por segundo de CPU del servidor: %.0f (CPU del servidor %.2f s, %.0f %% de un núcleo)\n",
                cpu > 0 ? tramas / cpu : 0.0, cpu, 100 * cpu / duracion);
    if (pidProxy > 0)
        std::printf("CPU del proxy %.2f s, %.0f %% de un núcleo\n", cpuProxy, 100 * cpuProxy / duracion);
    std::printf("CPU de la clase simulada %.2f s, %.0f %% de un núcleo\n", cpuClase, 100 * cpuClase / duracion);
    std::printf("bytes por movimiento: %.0f\n", movimientos ? double(bytes) / movimientos : 0.0);
    std::printf("memoria por sesión: %.0f kB (%ld kB vacío, %ld kB con la clase)\n",
                double(memoriaLlena - memoriaVacio) / clientes, memoriaVacio, memoriaLlena);
    std::printf("bytes por segundo de cada alumno: %.0f\n", double(bytes) / clientes / duracion);
    if (conProfesor) {
        const auto& mi = medida.esperasMiniatura;
        std::printf("profesor: bytes por segundo %.0f; cambio -> miniatura: p50 %.1f ms, p99 %.1f ms, máximo %.1f ms (%zu)\n",
                    bytesProfesor / duracion, Percentil(mi, 0.5), Percentil(mi, 0.99),
                    mi.empty() ? 0.0 : *std::max_element(mi.begin(), mi.end()), mi.size());
    }
    if (mostrar) {
        const auto& pz = medida.esperasPizarra;
        std::printf("mostrar a la clase: movimiento -> pizarra de los demás: p50 %.1f ms, p99 %.1f ms, máximo %.1f ms (%zu)\n",
                    Percentil(pz, 0.5), Percentil(pz, 0.99), pz.empty() ? 0.0 : *std::max_element(pz.begin(), pz.end()),
                    pz.size());
    }
    std::fflush(stdout);
    return desconectados || sinActualizar ? 1 : 0;
}
