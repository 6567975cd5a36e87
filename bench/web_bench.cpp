// One page dragging at 60 moves a second over loopback: the time from a
// move sent to its changed rectangles received and decoded onto the page's
// copy of the surface, and the bytes the server sends per move. The server
// runs on a thread of its own, as zelvano-web runs it; the client is a
// QWebSocket on this thread, pressing once and then moving round a circle.
//
// Each iteration is one move (manual time: its latency). Counters: the
// median and the 99th percentile of the latencies in milliseconds, the bytes
// received per move, and "xmemset", the mean latency over the memset control
// (a wall-clock time, unlike the other benchmarks' CPU times). And what the
// tail is made of: the CPU time and the involuntary context switches of the
// slowest 1% of the moves (lentas_cpu_ms, lentas_desalojos) and the switches
// of a move on average (desalojos).
#include <benchmark/benchmark.h>

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QJsonDocument>
#include <QJsonObject>
#include <QThread>
#include <QTimer>
#include <QWebSocket>
#include <algorithm>
#include <chrono>
#include <cstring>
#include <functional>
#include <cmath>
#include <memory>
#include <thread>
#include <vector>

#include <sys/resource.h>
#include <time.h>

#include "bench/control.h"
#include "web/protocol.h"
#include "web/server.h"

namespace {

// QWebSocket needs an application object for its event loop.
QCoreApplication& Aplicacion()
{
    static int argc = 1;
    static char nombre[] = "zelvano_bench";
    static char* argv[] = {nombre, nullptr};
    if (!QCoreApplication::instance()) new QCoreApplication(argc, argv);
    return *QCoreApplication::instance();
}

// The server on its own thread, listening on a free loopback port.
struct TServidorEnHilo {
    QThread hilo;
    QObject contexto;  // lives on hilo: what calls run there through
    TServidorWeb* servidor = nullptr;
    quint16 puerto = 0;

    TServidorEnHilo()
    {
        contexto.moveToThread(&hilo);
        hilo.start();
        QMetaObject::invokeMethod(
            &contexto,
            [this] {
                servidor = new TServidorWeb;
                puerto = servidor->Escucha(QHostAddress::LocalHost, 0);
            },
            Qt::BlockingQueuedConnection);
    }
    ~TServidorEnHilo()
    {
        QMetaObject::invokeMethod(&contexto, [this] { delete servidor; }, Qt::BlockingQueuedConnection);
        hilo.quit();
        hilo.wait();
    }
};

// CPU time of the whole process, every thread.
double SegundosDeProceso()
{
    timespec t{};
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &t);
    return static_cast<double>(t.tv_sec) + 1e-9 * static_cast<double>(t.tv_nsec);
}

// Involuntary context switches of the process so far: its threads taken off
// a core while they could still run, for another thread or process.
long Desalojos()
{
    rusage u{};
    getrusage(RUSAGE_SELF, &u);
    return u.ru_nivcsw;
}

// Waits, asleep, until listo() holds after some event, or ms have passed.
// processEvents with a time limit never sleeps (it returns at once when
// nothing is pending), so the client would spin on a core the server and its
// workers need; the untimed form sleeps until an event, and a timer bounds
// the wait.
bool Espera(const std::function<bool()>& listo, int ms = 5000)
{
    QElapsedTimer reloj;
    reloj.start();
    QTimer despertador;
    despertador.start(ms);
    while (!listo()) {
        if (reloj.elapsed() > ms) return false;
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
    }
    return true;
}

void Arrastre60Hz(benchmark::State& estado, TMetrica metrica, TTipoFigura figura)
{
    Aplicacion();
    TServidorEnHilo servidor;
    QWebSocket socket;
    std::vector<std::uint32_t> lienzo(512 * 512);
    std::uint32_t hecho = 0;
    std::int64_t bytes = 0, n = 0;
    std::vector<TRectPixeles> rects;
    QObject::connect(&socket, &QWebSocket::textMessageReceived, [&](const QString& t) { bytes += t.toUtf8().size(); });
    QObject::connect(&socket, &QWebSocket::binaryMessageReceived, [&](const QByteArray& b) {
        bytes += b.size();
        if (b.isEmpty() || (b[0] != 1 && b[0] != 3) || !LeeTramaPixeles(b, hecho, rects)) return;
        for (const TRectPixeles& r : rects)  // onto the page's copy, as putImageData does
            for (int y = r.r.Top; y < r.r.Bottom; ++y)
                std::memcpy(&lienzo[y * 512 + r.r.Left], &r.rgba[(y - r.r.Top) * (r.r.Right - r.r.Left) * 4],
                            (r.r.Right - r.r.Left) * 4);
    });
    socket.open(QUrl(QString("ws://127.0.0.1:%1%2").arg(servidor.puerto).arg(RutaSesion)));
    const auto envia = [&](QJsonObject o) {
        o["n"] = static_cast<double>(++n);
        socket.sendTextMessage(QString::fromUtf8(QJsonDocument(o).toJson(QJsonDocument::Compact)));
    };
    if (!Espera([&] { return socket.state() == QAbstractSocket::ConnectedState; })) {
        estado.SkipWithError("no connection");
        return;
    }
    envia({{"t", "metrica"}, {"m", metrica}});
    envia({{"t", "figura"}, {"f", figura}});
    envia({{"t", "pisar"}, {"x", 256}, {"y", 256}});
    Espera([&] { return hecho == n; });
    bytes = 0;

    // 60 moves a second: each sent a frame after the last, round a circle.
    const auto periodo = std::chrono::microseconds(16667);
    auto siguiente = std::chrono::steady_clock::now();
    std::vector<double> latencias;
    // What each move's wait was made of: the CPU time the whole process
    // (client, server and workers) spent in it, and how often its threads
    // were taken off a core they still wanted (involuntary switches).
    struct TMedida {
        double latencia, cpu;
        long desalojos;
    };
    std::vector<TMedida> medidas;
    int paso = 0;
    for (auto _ : estado) {
        std::this_thread::sleep_until(siguiente);
        siguiente += periodo;
        const double angulo = paso++ * 0.05;
        const int x = 256 + static_cast<int>(std::lround(120 * std::cos(angulo)));
        const int y = 256 + static_cast<int>(std::lround(120 * std::sin(angulo)));
        const double cpu0 = SegundosDeProceso();
        const long desalojos0 = Desalojos();
        const auto t0 = std::chrono::steady_clock::now();
        envia({{"t", "mover"}, {"x", x}, {"y", y}, {"boton", true}});
        if (!Espera([&] { return hecho == n; })) {
            estado.SkipWithError("no answer");
            break;
        }
        const double s = std::chrono::duration<double>(std::chrono::steady_clock::now() - t0).count();
        medidas.push_back({s, SegundosDeProceso() - cpu0, Desalojos() - desalojos0});
        latencias.push_back(s);
        estado.SetIterationTime(s);
        if (std::chrono::steady_clock::now() > siguiente) siguiente = std::chrono::steady_clock::now();
    }
    socket.close();
    if (latencias.empty()) return;
    std::sort(latencias.begin(), latencias.end());
    estado.counters["mediana_ms"] = latencias[latencias.size() / 2] * 1e3;
    estado.counters["p99_ms"] = latencias[std::min(latencias.size() - 1, latencias.size() * 99 / 100)] * 1e3;
    // The slowest 1% of the moves: their CPU time and involuntary switches
    // per move, beside the latency. A slow move that used no more CPU than a
    // median one waited, and one with switches waited for a core.
    std::sort(medidas.begin(), medidas.end(), [](const TMedida& a, const TMedida& b) { return a.latencia > b.latencia; });
    const std::size_t lentas = std::max<std::size_t>(1, medidas.size() / 100);
    double cpuLentas = 0, desalojosLentas = 0, desalojosTodas = 0;
    for (std::size_t i = 0; i < lentas; ++i) {
        cpuLentas += medidas[i].cpu;
        desalojosLentas += static_cast<double>(medidas[i].desalojos);
    }
    for (const TMedida& m : medidas) desalojosTodas += static_cast<double>(m.desalojos);
    estado.counters["lentas_cpu_ms"] = cpuLentas / static_cast<double>(lentas) * 1e3;
    estado.counters["lentas_desalojos"] = desalojosLentas / static_cast<double>(lentas);
    estado.counters["desalojos"] = desalojosTodas / static_cast<double>(medidas.size());
    estado.counters["bytes_por_movimiento"] = static_cast<double>(bytes) / static_cast<double>(latencias.size());
    // The memset control, against the mean latency (the time reported).
    double suma = 0;
    for (double l : latencias) suma += l;
    estado.counters["xmemset"] = suma / static_cast<double>(latencias.size()) / SegundosMemset();
}

}  // namespace

BENCHMARK_CAPTURE(Arrastre60Hz, euclidea_bola, mEuclidea, tfBolaCentroPunto)->UseManualTime()->Iterations(300)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(Arrastre60Hz, taxi_segmento, mTaxi, tfSegmento)->UseManualTime()->Iterations(300)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(Arrastre60Hz, toro_linea, mToro, tfLinea)->UseManualTime()->Iterations(300)->Unit(benchmark::kMillisecond);
