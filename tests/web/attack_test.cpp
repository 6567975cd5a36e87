// Attacks on zelvano-web, as one student with a script of their own could
// make them on the class's network, each against the program itself on
// 127.0.0.1 (its limits set by its options), bounded in connections, bytes
// and time. For each: the server's answer (the status, the connection
// closed), its memory (VmRSS of /proc/PID/status) staying under a stated
// bound, and a sentinel page dragging at 60 Hz beside it whose moves are
// drawn and back within a stated time at the 99th percentile: 16 ms, or
// 50 ms for the floods that keep every worker busy (a 2-core machine runs
// the attacker, the server and the sentinel at once).
//
// The attackers are plain sockets on a thread of their own, from other
// loopback addresses (127.0.0.2 and up) than the sentinel's, so that limits
// per address fall on them; the sentinel is a QWebSocket on this thread.
// Then, on a server in this process, HTTP and WebSocket by the standards,
// and the class's seats and codes.
#include <QElapsedTimer>
#include <QFile>
#include <QProcess>
#include <QRegularExpression>
#include <arpa/inet.h>
#include <gtest/gtest.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>
#include <algorithm>
#include <atomic>
#include <chrono>
#include <cstring>
#include <fstream>
#include <functional>
#include <sstream>
#include <string>
#include <thread>

#include "web/texts.h"
#include "web_client.h"

namespace {

using TReloj = std::chrono::steady_clock;
using std::chrono::milliseconds;

// ---- Plain sockets, for what no browser does ---------------------------------

// A TCP connection to 127.0.0.1:puerto from the loopback address desde;
// recibir, when not 0, shrinks the receive buffer (a client that reads
// nothing then holds little). -1 when refused.
int Abre(quint16 puerto, const std::string& desde = "127.0.0.2", int recibir = 0)
{
    const int fd = ::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
    if (fd < 0) return -1;
    if (recibir > 0) ::setsockopt(fd, SOL_SOCKET, SO_RCVBUF, &recibir, sizeof recibir);
    sockaddr_in local{};
    local.sin_family = AF_INET;
    ::inet_pton(AF_INET, desde.c_str(), &local.sin_addr);
    sockaddr_in destino{};
    destino.sin_family = AF_INET;
    destino.sin_port = htons(puerto);
    ::inet_pton(AF_INET, "127.0.0.1", &destino.sin_addr);
    const timeval espera{0, 200 * 1000};  // no call blocks longer
    ::setsockopt(fd, SOL_SOCKET, SO_SNDTIMEO, &espera, sizeof espera);
    ::setsockopt(fd, SOL_SOCKET, SO_RCVTIMEO, &espera, sizeof espera);
    if (::bind(fd, reinterpret_cast<sockaddr*>(&local), sizeof local) != 0 ||
        ::connect(fd, reinterpret_cast<sockaddr*>(&destino), sizeof destino) != 0) {
        ::close(fd);
        return -1;
    }
    return fd;
}

// Sends it all, or false once the server stops taking it (or has closed).
bool Envia(int fd, std::string_view datos)
{
    while (!datos.empty()) {
        const ssize_t n = ::send(fd, datos.data(), datos.size(), MSG_NOSIGNAL);
        if (n <= 0) return false;
        datos.remove_prefix(static_cast<std::size_t>(n));
    }
    return true;
}

// What comes within ms, or until the server closes (cerrada then true).
std::string Recibe(int fd, int ms, bool* cerrada = nullptr, std::string_view hasta = {})
{
    std::string r;
    const auto fin = TReloj::now() + milliseconds(ms);
    if (cerrada) *cerrada = false;
    while (TReloj::now() < fin) {
        pollfd p{fd, POLLIN, 0};
        if (::poll(&p, 1, 20) <= 0) continue;
        char b[65536];
        const ssize_t n = ::recv(fd, b, sizeof b, MSG_DONTWAIT);
        if (n == 0 || (n < 0 && errno != EAGAIN && errno != EWOULDBLOCK)) {
            if (cerrada) *cerrada = true;
            break;
        }
        if (n > 0) r.append(b, static_cast<std::size_t>(n));
        if (!hasta.empty() && r.find(hasta) != std::string::npos) break;
    }
    return r;
}

bool CerradaEn(int fd, int ms)
{
    bool cerrada = false;
    Recibe(fd, ms, &cerrada);
    return cerrada;
}

std::string Actualizacion(quint16 puerto, const std::string& host = "127.0.0.1")
{
    return "GET /sesion HTTP/1.1\r\nHost: " + host + ":" + std::to_string(puerto) +
           "\r\nUpgrade: websocket\r\nConnection: Upgrade\r\n"
           "Sec-WebSocket-Key: dGhlIHNhbXBsZSBub25jZQ==\r\nSec-WebSocket-Version: 13\r\n\r\n";
}

// A client's frame: masked (a zero mask keeps the payload), or not.
std::string Trama(unsigned char codigo, std::string_view carga, bool enmascarada = true)
{
    std::string f(1, static_cast<char>(0x80 | codigo));
    const char mascara = enmascarada ? char(0x80) : char(0);
    if (carga.size() < 126) {
        f += static_cast<char>(mascara | carga.size());
    } else {
        f += static_cast<char>(mascara | 126);
        f += static_cast<char>(carga.size() >> 8);
        f += static_cast<char>(carga.size() & 0xFF);
    }
    if (enmascarada) f.append(4, '\0');
    return f.append(carga);
}

// What came after each upgraded connection's handshake, read with it.
thread_local std::map<int, std::string> sobrante;

// fd upgraded to a WebSocket at /sesion, or -1.
int Abierta(int fd, quint16 puerto)
{
    if (fd < 0) return -1;
    const std::string r = Envia(fd, Actualizacion(puerto)) ? Recibe(fd, 3000, nullptr, "\r\n\r\n") : "";
    if (r.rfind("HTTP/1.1 101", 0) != 0) {
        ::close(fd);
        return -1;
    }
    sobrante[fd] = r.substr(r.find("\r\n\r\n") + 4);
    return fd;
}

// The opcodes of the server's frames in bytes (unmasked, as a server sends).
std::vector<int> Codigos(const std::string& b)
{
    std::vector<int> r;
    std::size_t i = 0;
    while (i + 2 <= b.size()) {
        std::uint64_t n = static_cast<unsigned char>(b[i + 1]) & 0x7F;
        std::size_t cabeza = 2;
        if (n == 126) {
            if (i + 4 > b.size()) break;
            n = (std::uint64_t(static_cast<unsigned char>(b[i + 2])) << 8) | static_cast<unsigned char>(b[i + 3]);
            cabeza = 4;
        } else if (n == 127) {
            if (i + 10 > b.size()) break;
            n = 0;
            for (int k = 0; k < 8; ++k) n = (n << 8) | static_cast<unsigned char>(b[i + 2 + k]);
            cabeza = 10;
        }
        if (i + cabeza + n > b.size()) break;
        r.push_back(static_cast<unsigned char>(b[i]) & 0x0F);
        i += cabeza + n;
    }
    return r;
}

// ---- The program, its memory and its time -------------------------------------

long Campo(qint64 pid, const char* nombre)
{
    std::ifstream f("/proc/" + std::to_string(pid) + "/status");
    std::string linea;
    while (std::getline(f, linea))
        if (linea.rfind(nombre, 0) == 0) return std::stol(linea.substr(std::strlen(nombre)));
    return -1;
}
long KbResidentes(qint64 pid) { return Campo(pid, "VmRSS:"); }

// Processor time the process has used, in seconds.
double SegundosDeProcesador(qint64 pid)
{
    std::ifstream f("/proc/" + std::to_string(pid) + "/stat");
    std::string todo((std::istreambuf_iterator<char>(f)), std::istreambuf_iterator<char>());
    std::istringstream campos(todo.substr(todo.rfind(')') + 2));
    std::string v;
    double tics = 0;
    for (int i = 3; i <= 15 && campos >> v; ++i)
        if (i == 14 || i == 15) tics += std::stod(v);
    return tics / static_cast<double>(::sysconf(_SC_CLK_TCK));
}

struct TPrograma {
    QProcess proceso;
    quint16 puerto = 0;
    qint64 pid = 0;
    // descriptores: when not 0, the program runs under that open-file limit.
    bool Arranca(const QStringList& opciones, int descriptores = 0)
    {
        QStringList args{"--puerto", "0"};
        args += opciones;
        if (descriptores > 0) {
            QString orden = QString("ulimit -n %1 && exec '%2'").arg(descriptores).arg(ZELVANO_WEB_PROGRAMA);
            for (const QString& a : args) orden += " '" + a + "'";
            proceso.start("bash", {"-c", orden});
        } else {
            proceso.start(ZELVANO_WEB_PROGRAMA, args);
        }
        if (!proceso.waitForStarted() || !QTest::qWaitFor([&] { return proceso.canReadLine(); }, 10000)) return false;
        const QRegularExpressionMatch m = QRegularExpression(":(\\d+)/").match(QString::fromUtf8(proceso.readLine()));
        puerto = static_cast<quint16>(m.captured(1).toUInt());
        pid = proceso.processId();
        return m.hasMatch();
    }
    ~TPrograma()
    {
        proceso.terminate();
        if (!proceso.waitForFinished(5000)) proceso.kill();
        proceso.waitForFinished(2000);
    }
};

// A GET of the page from desde: its status line, or "" for none.
std::string PidePagina(quint16 puerto, const std::string& desde = "127.0.0.9")
{
    const int fd = Abre(puerto, desde);
    if (fd < 0) return "";
    Envia(fd, "GET / HTTP/1.1\r\nHost: 127.0.0.1\r\nConnection: close\r\n\r\n");
    const std::string r = Recibe(fd, 3000, nullptr, "\r\n");
    ::close(fd);
    return r.substr(0, r.find("\r\n"));
}

// ---- The sentinel ---------------------------------------------------------------

// A page dragging round a circle at 60 Hz: for every move, the time until a
// pixels frame says it is drawn.
struct TCentinela {
    QWebSocket socket;
    std::int64_t enviado = 0;
    std::map<std::int64_t, TReloj::time_point> enVuelo;
    std::vector<double> ms;
    bool listo = false;
    std::string codigo;

    TCentinela(quint16 puerto, std::string codigoClase = {}) : codigo(std::move(codigoClase))
    {
        QObject::connect(&socket, &QWebSocket::textMessageReceived, [this](const QString& t) {
            if (t.contains("\"t\":\"codigo\"") && !codigo.empty())
                Envia(QJsonObject{{"t", "codigo"}, {"texto", QString::fromStdString(codigo)}}, false);
        });
        QObject::connect(&socket, &QWebSocket::binaryMessageReceived, [this](const QByteArray& b) {
            std::uint32_t hecho = 0;
            std::vector<TRectPixeles> rects;
            if (b.isEmpty() || b[0] == 2 || !LeeTramaPixeles(b, hecho, rects)) return;
            listo = true;
            const auto ahora = TReloj::now();
            while (!enVuelo.empty() && enVuelo.begin()->first <= hecho) {
                ms.push_back(std::chrono::duration<double, std::milli>(ahora - enVuelo.begin()->second).count());
                enVuelo.erase(enVuelo.begin());
            }
        });
        socket.open(QUrl(QString("ws://127.0.0.1:%1%2").arg(puerto).arg(RutaSesion)));
    }
    void Envia(QJsonObject o, bool numerar = true)
    {
        if (numerar) {
            o["n"] = static_cast<double>(++enviado);
            enVuelo[enviado] = TReloj::now();
        }
        socket.sendTextMessage(QString::fromUtf8(QJsonDocument(o).toJson(QJsonDocument::Compact)));
    }
    bool Empieza()
    {
        if (!QTest::qWaitFor([this] { return listo; }, 20000)) return false;
        Envia({{"t", "pisar"}, {"x", 256}, {"y", 256}});
        return true;
    }
    void Paso(int i)
    {
        const double a = i * 0.05;
        Envia({{"t", "mover"}, {"x", 256 + static_cast<int>(std::lround(120 * std::cos(a)))},
               {"y", 256 + static_cast<int>(std::lround(120 * std::sin(a)))}, {"boton", true}});
    }
    // The 99th percentile, moves never answered counted as waiting until now.
    double P99()
    {
        std::vector<double> v = ms;
        const auto ahora = TReloj::now();
        for (const auto& [n, t] : enVuelo) v.push_back(std::chrono::duration<double, std::milli>(ahora - t).count());
        if (v.empty()) return 1e9;
        std::sort(v.begin(), v.end());
        return v[std::min(v.size() - 1, static_cast<std::size_t>(0.99 * static_cast<double>(v.size())))];
    }
};

// ---- The attacks ------------------------------------------------------------------

struct TObjetivo {
    quint16 puerto;
    qint64 pid;
};

struct TAtaque {
    const char* nombre;
    QStringList opciones;
    // Runs on the attackers' thread; "" when the server answered as it
    // should, else what it did.
    std::function<std::string(const TObjetivo&)> ataca;
    double msP99;        // the sentinel's bound during it
    long mbMemoria;      // the server's resident memory may grow by this much
    int descriptores = 0;  // the program's open-file limit, when not the machine's
    const char* codigo = nullptr;
};

std::string Direccion(int i) { return "127.0.0." + std::to_string(2 + i % 200); }

// n connections of the kind abrir makes (each from Direccion(i)), all
// asserted closed by the server within ms; then all closed here.
std::string TodasCerradas(std::vector<int>& fds, int ms, const char* que)
{
    int abiertas = 0;
    const auto fin = TReloj::now() + milliseconds(ms);
    for (int fd : fds) {
        const int queda = static_cast<int>(std::chrono::duration_cast<milliseconds>(fin - TReloj::now()).count());
        if (fd >= 0 && !CerradaEn(fd, std::max(queda, 1))) ++abiertas;
    }
    for (int fd : fds)
        if (fd >= 0) ::close(fd);
    return abiertas ? std::to_string(abiertas) + " " + que + " still open" : "";
}

// A request too large in one part, streamed up to its size: the status the
// server answered with (it stops reading long before).
std::string Enorme(const TObjetivo& o, const std::string& cabeza, std::size_t bytes, const char* estado, int cuantas)
{
    std::vector<std::thread> hilos;
    std::vector<std::string> fallos(static_cast<std::size_t>(cuantas));
    for (int i = 0; i < cuantas; ++i)
        hilos.emplace_back([&, i] {
            const int fd = Abre(o.puerto, Direccion(i));
            const std::string bloque(1 << 16, 'a');
            Envia(fd, cabeza);
            for (std::size_t enviado = 0; enviado < bytes; enviado += bloque.size()) {
                pollfd p{fd, POLLIN, 0};
                if (::poll(&p, 1, 0) > 0 || !Envia(fd, bloque)) break;  // answered, or no longer read
            }
            const std::string r = Recibe(fd, 3000, nullptr, "\r\n");
            ::close(fd);
            if (r.rfind(estado, 0) != 0) fallos[static_cast<std::size_t>(i)] = "answered '" + r.substr(0, 40) + "'";
        });
    for (std::thread& h : hilos) h.join();
    for (const std::string& f : fallos)
        if (!f.empty()) return f;
    return "";
}

const TAtaque kAtaques[] = {
    {"PingsSinLeer", {},
     [](const TObjetivo& o) {
         // Four pages that never read, sending pings as fast as they can:
         // past the rate they are closed; nothing queues their pongs.
         std::vector<int> fds;
         for (int i = 0; i < 4; ++i) fds.push_back(Abierta(Abre(o.puerto, Direccion(i), 4096), o.puerto));
         const std::string ping = Trama(0x9, std::string(125, 'p'));
         std::string lote;
         for (int i = 0; i < 64; ++i) lote += ping;
         const auto fin = TReloj::now() + milliseconds(3000);
         std::vector<bool> vivas(fds.size(), true);
         while (TReloj::now() < fin && std::count(vivas.begin(), vivas.end(), true) > 0)
             for (std::size_t i = 0; i < fds.size(); ++i)
                 if (vivas[i] && !Envia(fds[i], lote)) vivas[i] = false;
         return TodasCerradas(fds, 3000, "ping flooders");
     },
     16, 64},
    {"CuerposEnormes", {},
     [](const TObjetivo& o) {
         return Enorme(o, "POST / HTTP/1.1\r\nHost: 127.0.0.1\r\nContent-Length: 536870912\r\n\r\n", 64u << 20,
                       "HTTP/1.1 413", 4);
     },
     16, 64},
    {"CabeceraEnorme", {},
     [](const TObjetivo& o) { return Enorme(o, "GET / HTTP/1.1\r\nHost: 127.0.0.1\r\nX-Relleno: ", 64u << 20, "HTTP/1.1 431", 4); },
     16, 64},
    {"UriEnorme", {},
     [](const TObjetivo& o) { return Enorme(o, "GET /", 64u << 20, "HTTP/1.1 414", 4); }, 16, 64},
    {"Slowloris", {"--plazo-peticion", "1", "--max-por-direccion", "1000", "--max-conexiones", "2000"},
     [](const TObjetivo& o) {
         // 300 requests sent a byte at a time: each cut off once its time is up.
         std::vector<int> fds;
         for (int i = 0; i < 300; ++i) {
             fds.push_back(Abre(o.puerto, Direccion(i)));
             Envia(fds.back(), "GET / HTTP/1.1\r\nHost: 127.0.0.1\r\n");
         }
         for (int paso = 0; paso < 4; ++paso) {
             for (int fd : fds) Envia(fd, "X");
             std::this_thread::sleep_for(milliseconds(250));
         }
         return TodasCerradas(fds, 2500, "slow requests");
     },
     16, 64},
    {"Ociosas", {"--espera", "1", "--max-por-direccion", "1000", "--max-conexiones", "2000"},
     [](const TObjetivo& o) {
         std::vector<int> fds;
         for (int i = 0; i < 500; ++i) fds.push_back(Abre(o.puerto, Direccion(i)));
         return TodasCerradas(fds, 3000, "idle connections");
     },
     16, 64},
    {"PorDireccion", {"--max-por-direccion", "16"},
     [](const TObjetivo& o) {
         // 64 from one address: 16 are kept, the rest closed at once, and
         // another address is served.
         std::vector<int> fds;
         for (int i = 0; i < 64; ++i) fds.push_back(Abre(o.puerto, "127.0.0.2"));
         int cerradas = 0;
         for (int fd : fds) cerradas += CerradaEn(fd, 100);
         const std::string pagina = PidePagina(o.puerto, "127.0.0.3");
         for (int fd : fds) ::close(fd);
         if (cerradas != 48) return std::to_string(cerradas) + " of 64 closed, not 48";
         return pagina == "HTTP/1.1 200 OK" ? "" : "another address got '" + pagina + "'";
     },
     16, 64},
    {"EnTotal", {"--max-conexiones", "40"},
     [](const TObjetivo& o) {
         std::vector<int> fds;
         for (int i = 0; i < 80; ++i) fds.push_back(Abre(o.puerto, Direccion(i)));
         int cerradas = 0;
         for (int fd : fds) cerradas += CerradaEn(fd, 100);
         for (int fd : fds) ::close(fd);
         // The sentinel holds one place; the rest are the attacker's.
         if (cerradas != 80 - 39) return std::to_string(cerradas) + " of 80 closed, not 41";
         std::this_thread::sleep_for(milliseconds(200));
         const std::string pagina = PidePagina(o.puerto);
         return pagina == "HTTP/1.1 200 OK" ? "" : "once they left, the page got '" + pagina + "'";
     },
     16, 64},
    {"SinDescriptores", {"--max-conexiones", "100000", "--max-por-direccion", "100000"},
     [](const TObjetivo& o) {
         // More connections than the program has descriptors for: it takes
         // what it can, does not spin on the rest, and serves again once
         // they leave.
         std::vector<int> fds;
         for (int i = 0; i < 150; ++i) fds.push_back(Abre(o.puerto, Direccion(i)));
         std::this_thread::sleep_for(milliseconds(300));
         const double antes = SegundosDeProcesador(o.pid);
         std::this_thread::sleep_for(milliseconds(1000));
         const double usado = SegundosDeProcesador(o.pid) - antes;
         for (int fd : fds)
             if (fd >= 0) ::close(fd);
         if (usado > 0.3) return "it spun: " + std::to_string(usado) + " s of processor in 1 s";
         std::string pagina;
         for (int i = 0; i < 20 && pagina != "HTTP/1.1 200 OK"; ++i) {
             std::this_thread::sleep_for(milliseconds(100));
             pagina = PidePagina(o.puerto);
         }
         return pagina == "HTTP/1.1 200 OK" ? "" : "after, the page got '" + pagina + "'";
     },
     16, 64, 64},
    {"TramaGigante", {},
     [](const TObjetivo& o) {
         // A frame that says it brings a terabyte: closed, nothing kept for it.
         int fd = Abierta(Abre(o.puerto), o.puerto);
         std::string f = "\x81\xFF";
         for (int i = 7; i >= 0; --i) f += static_cast<char>((std::uint64_t(1) << 40) >> (8 * i));
         f.append(4, '\0');
         Envia(fd, f);
         Envia(fd, std::string(1 << 20, 'x'));
         std::vector<int> fds{fd};
         return TodasCerradas(fds, 3000, "connections with a huge frame");
     },
     16, 64},
    {"NoLee", {"--plazo-escritura", "2"},
     [](const TObjetivo& o) {
         // A page that asks for large pictures and reads none: its answers
         // wait, then it is cut off.
         int fd = Abierta(Abre(o.puerto, "127.0.0.2", 4096), o.puerto);
         Envia(fd, Trama(0x1, R"({"t":"radio","texto":"9"})") + Trama(0x1, R"({"t":"mapa","si":true})") +
                       Trama(0x1, R"({"t":"pisar","x":256,"y":256})"));
         for (int i = 0; i < 4; ++i) Envia(fd, Trama(0x1, R"({"t":"guardar","escala":8})"));
         const auto fin = TReloj::now() + milliseconds(5000);
         bool cortada = false;
         for (int i = 0; TReloj::now() < fin && !cortada; ++i) {
             // Each press a new map: the whole surface changes.
             const std::string p = R"("x":)" + std::to_string((i * 37) % 512) + R"(,"y":)" + std::to_string((i * 91) % 512);
             cortada = !Envia(fd, Trama(0x1, R"({"t":"pisar",)" + p + "}") + Trama(0x1, R"({"t":"soltar",)" + p + "}"));
             std::this_thread::sleep_for(milliseconds(20));
         }
         std::vector<int> fds{fd};
         return TodasCerradas(fds, 3000, "pages that read nothing");
     },
     16, 128},
    {"Hojas", {},
     [](const TObjetivo& o) {
         // 15 tabs asking for 20 sheets at 2x each: each gets at most its
         // share and is told to wait for the rest; the drags go first; and
         // once the tabs leave, their work is dropped.
         std::vector<int> fds;
         for (int i = 0; i < 15; ++i) fds.push_back(Abierta(Abre(o.puerto, Direccion(i)), o.puerto));
         std::string hojas;
         for (int i = 0; i < 20; ++i) hojas += Trama(0x1, R"({"t":"hoja","escala":2})");
         for (int fd : fds) Envia(fd, hojas);
         std::vector<std::string> recibido(fds.size());
         const auto fin = TReloj::now() + milliseconds(3000);
         while (TReloj::now() < fin)
             for (std::size_t i = 0; i < fds.size(); ++i) recibido[i] += Recibe(fds[i], 5);
         for (int fd : fds) ::close(fd);
         for (const std::string& r : recibido)
             if (r.find("Espere") == std::string::npos) return std::string("a tab was not told to wait");
         // Running sheets end; none waiting is started.
         std::this_thread::sleep_for(milliseconds(2000));
         const double antes = SegundosDeProcesador(o.pid);
         std::this_thread::sleep_for(milliseconds(1000));
         const double usado = SegundosDeProcesador(o.pid) - antes;
         return usado < 0.5 ? "" : "still working for gone tabs: " + std::to_string(usado) + " s of processor in 1 s";
     },
     50, 1024},
    {"SinCodigo", {"--codigo", "clave", "--max-sesiones", "2", "--plazo-codigo", "1"},
     [](const TObjetivo& o) {
         // 50 connections that never give the code hold no seat: a student
         // with it still gets in, and they are closed once their time is up.
         std::vector<int> fds;
         for (int i = 0; i < 50; ++i) fds.push_back(Abierta(Abre(o.puerto, Direccion(i)), o.puerto));
         const int alumno = Abierta(Abre(o.puerto, "127.0.0.250"), o.puerto);
         Envia(alumno, Trama(0x1, R"({"t":"codigo","texto":"clave"})"));
         std::string r = sobrante[alumno];
         for (int i = 0; i < 100; ++i) {
             const std::vector<int> c = Codigos(r += Recibe(alumno, 30));
             if (std::find(c.begin(), c.end(), 2) != c.end()) break;
         }
         ::close(alumno);
         const std::vector<int> c = Codigos(r);
         if (r.find("completa") != std::string::npos || std::find(c.begin(), c.end(), 2) == c.end())
             return std::string("the student with the code got no session");
         // Told, then cut off when they do not answer the close: 1 + 2 s.
         return TodasCerradas(fds, 4000, "connections without the code");
     },
     16, 64, 0, "clave"},
    {"AdivinaCodigos", {"--codigo", "clave"},
     [](const TObjetivo& o) {
         // 20 connections of one address guessing at once: the address's
         // guesses wait longer each time, whichever connection makes them.
         std::vector<int> fds;
         for (int i = 0; i < 20; ++i) fds.push_back(Abierta(Abre(o.puerto, "127.0.0.2"), o.puerto));
         std::string intentos;
         for (int k = 0; k < 5; ++k) intentos += Trama(0x1, R"({"t":"codigo","texto":"x)" + std::to_string(k) + "\"}");
         for (int fd : fds) Envia(fd, intentos);
         int respuestas = 0;
         const auto fin = TReloj::now() + milliseconds(2000);
         std::vector<std::string> r(fds.size());
         for (std::size_t i = 0; i < fds.size(); ++i) r[i] = sobrante[fds[i]];
         while (TReloj::now() < fin)
             for (std::size_t i = 0; i < fds.size(); ++i) r[i] += Recibe(fds[i], 5);
         for (const std::string& s : r)
             for (std::size_t p = 0; (p = s.find("\"t\":\"codigo\"", p)) != std::string::npos; ++p) ++respuestas;
         for (int fd : fds) ::close(fd);
         // Each connection's first prompt, then 0, 0.1, 0.3, 0.7, 1.5 s: five checks in 2 s.
         respuestas -= 20;
         return respuestas <= 6 ? "" : std::to_string(respuestas) + " guesses checked in 2 s";
     },
     16, 64, 0, "clave"},
    {"DnsRebinding", {},
     [](const TObjetivo& o) {
         // Another site's name for this server: no page, no session.
         int fd = Abre(o.puerto);
         Envia(fd, "GET / HTTP/1.1\r\nHost: malo.example:" + std::to_string(o.puerto) + "\r\n\r\n");
         std::string r = Recibe(fd, 2000, nullptr, "\r\n");
         ::close(fd);
         if (r.rfind("HTTP/1.1 421", 0) != 0) return "the page for another host: '" + r.substr(0, 30) + "'";
         fd = Abre(o.puerto);
         std::string pedido = Actualizacion(o.puerto, "malo.example");
         pedido.insert(pedido.size() - 2, "Origin: http://malo.example:" + std::to_string(o.puerto) + "\r\n");
         Envia(fd, pedido);
         r = Recibe(fd, 2000, nullptr, "\r\n");
         ::close(fd);
         return r.rfind("HTTP/1.1 421", 0) == 0 ? "" : "a session for another host: '" + r.substr(0, 30) + "'";
     },
     16, 64},
};

class AtaqueTest : public ::testing::TestWithParam<TAtaque> {};

TEST_P(AtaqueTest, ElServidorContestaSuMemoriaNoCreceYElCentinelaSigue)
{
    const TAtaque& a = GetParam();
    TPrograma programa;
    ASSERT_TRUE(programa.Arranca(a.opciones, a.descriptores));
    TCentinela centinela(programa.puerto, a.codigo ? a.codigo : "");
    ASSERT_TRUE(centinela.Empieza()) << "no first picture for the sentinel";
    // Its steady pace first, for the memory to start from.
    int paso = 0;
    for (QElapsedTimer t; !t.isValid() || t.elapsed() < 500;) {
        if (!t.isValid()) t.start();
        centinela.Paso(paso++);
        QTest::qWait(16);
    }
    centinela.ms.clear();
    const long antes = KbResidentes(programa.pid);
    ASSERT_GT(antes, 0);
    std::atomic<bool> hecho{false};
    std::string fallo;
    std::thread atacante([&] {
        fallo = a.ataca({programa.puerto, programa.pid});
        hecho = true;
    });
    long mayor = antes;
    QElapsedTimer reloj;
    reloj.start();
    // At least two seconds of moves, however soon the attack is over.
    for (qint64 siguiente = 0; (!hecho || reloj.elapsed() < 2000) && reloj.elapsed() < 60000;) {
        if (reloj.elapsed() >= siguiente) {
            centinela.Paso(paso++);
            siguiente += 1000 / 60;
            mayor = std::max(mayor, KbResidentes(programa.pid));
        }
        QTest::qWait(1);
    }
    atacante.join();
    (void)QTest::qWaitFor([&] { return centinela.enVuelo.empty(); }, 2000);
    std::printf("%s: the sentinel's p99 %.1f ms over %zu moves; resident memory %ld MB, at most %ld MB\n", a.nombre,
                centinela.P99(), centinela.ms.size(), antes / 1024, mayor / 1024);
    EXPECT_TRUE(fallo.empty()) << fallo;
    EXPECT_LE(mayor - antes, a.mbMemoria * 1024) << "resident memory grew from " << antes / 1024 << " MB to "
                                                  << mayor / 1024 << " MB";
    EXPECT_GE(centinela.ms.size(), 30u) << "the sentinel's moves were not drawn";
    EXPECT_LE(centinela.P99(), a.msP99) << "the sentinel's p99 over " << centinela.ms.size() << " moves";
    EXPECT_EQ(centinela.socket.state(), QAbstractSocket::ConnectedState) << "the sentinel was closed";
}

INSTANTIATE_TEST_SUITE_P(Ataques, AtaqueTest, ::testing::ValuesIn(kAtaques),
                         [](const auto& i) { return std::string(i.param.nombre); });

// ---- HTTP and WebSocket by the standards -------------------------------------

struct TPeticionHttp {
    const char* nombre;
    std::string peticion;
    const char* estado;              // the first answer's status line starts so
    bool cerrada;                    // the server closes the connection after it
    std::vector<std::string> tiene;  // in the answer
};

class HttpTest : public ::testing::TestWithParam<TPeticionHttp> {
protected:
    void SetUp() override
    {
        TLimitesWeb l;
        l.nombres = {"Aula.local"};
        l.msEspera = 3000;
        servidor_ = std::make_unique<TServidorWeb>(l);
        puerto_ = servidor_->Escucha(QHostAddress::LocalHost, 0);
        ASSERT_NE(puerto_, 0);
    }
    std::unique_ptr<TServidorWeb> servidor_;
    quint16 puerto_ = 0;
};

TEST_P(HttpTest, ContestaComoDiceLaNorma)
{
    const TPeticionHttp& p = GetParam();
    const int fd = Abre(puerto_, "127.0.0.1");
    ASSERT_GE(fd, 0);
    ASSERT_TRUE(Envia(fd, p.peticion));
    std::string r;
    bool cerrada = false;
    QElapsedTimer t;
    t.start();
    // The server runs on its own thread; this one only waits for its answers.
    while (t.elapsed() < 1500 && !cerrada) {
        r += Recibe(fd, 50, &cerrada);
        QCoreApplication::processEvents();
    }
    ::close(fd);
    EXPECT_EQ(r.rfind(p.estado, 0), 0u) << r.substr(0, 200);
    EXPECT_EQ(cerrada, p.cerrada) << r.substr(0, 200);
    for (const std::string& s : p.tiene) EXPECT_NE(r.find(s), std::string::npos) << "no '" << s << "' in " << r.substr(0, 600);
}

const std::string kSeguras[] = {"Content-Security-Policy: default-src 'self'", "frame-ancestors 'none'",
                                "X-Frame-Options: DENY", "X-Content-Type-Options: nosniff",
                                "Referrer-Policy: no-referrer"};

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
                      {"Connection: keep-alive"}}),
    [](const auto& i) { return std::string(i.param.nombre); });

TEST(Http, UnaConexionOciosaSeCierraTrasSuEspera)
{
    TLimitesWeb l;
    l.msEspera = 300;
    TServidorWeb servidor(l);
    const quint16 puerto = servidor.Escucha(QHostAddress::LocalHost, 0);
    const int fd = Abre(puerto, "127.0.0.1");
    Envia(fd, "GET / HTTP/1.1\r\nHost: 127.0.0.1\r\n\r\n");
    bool cerrada = false;
    const std::string r = Recibe(fd, 2000, &cerrada);
    ::close(fd);
    EXPECT_EQ(r.rfind("HTTP/1.1 200", 0), 0u);
    EXPECT_TRUE(cerrada) << "kept idle for more than its time";
}

TEST(Http, ElIndiceNoTieneGuionNiEstiloEnLinea)
{
    QFile f(":/pagina/index.html");
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    const QString html = QString::fromUtf8(f.readAll());
    // What the policy would refuse: a script without src, handlers, styles in the page.
    EXPECT_FALSE(html.contains(QRegularExpression("<script(?![^>]*\\bsrc=)[^>]*>", QRegularExpression::CaseInsensitiveOption)));
    EXPECT_FALSE(html.contains(QRegularExpression("\\son[a-z]+\\s*=", QRegularExpression::CaseInsensitiveOption)));
    EXPECT_FALSE(html.contains(QRegularExpression("<style|\\sstyle\\s*=", QRegularExpression::CaseInsensitiveOption)));
}

TEST(WebSocket, UnaTramaSinMascaraCierraLaConexionCon1002)
{
    TServidorWeb servidor;
    const quint16 puerto = servidor.Escucha(QHostAddress::LocalHost, 0);
    const int fd = Abierta(Abre(puerto, "127.0.0.1"), puerto);
    ASSERT_GE(fd, 0);
    Recibe(fd, 500);  // the texts and the first picture
    Envia(fd, Trama(0x1, R"({"t":"deshacer"})", false));
    bool cerrada = false;
    const std::string r = Recibe(fd, 3000, &cerrada);
    ::close(fd);
    const std::size_t cierre = r.find("\x88");
    ASSERT_NE(cierre, std::string::npos) << "no close frame";
    ASSERT_GE(r.size(), cierre + 4);
    EXPECT_EQ((static_cast<unsigned char>(r[cierre + 2]) << 8) | static_cast<unsigned char>(r[cierre + 3]), 1002);
}

// ---- Seats and codes ----------------------------------------------------------------

class AulaTest : public ::testing::Test {
protected:
    void Arranca(const TLimitesWeb& l)
    {
        servidor_ = std::make_unique<TServidorWeb>(l);
        puerto_ = servidor_->Escucha(QHostAddress::LocalHost, 0);
        ASSERT_NE(puerto_, 0);
    }
    std::unique_ptr<TServidorWeb> servidor_;
    quint16 puerto_ = 0;
};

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
    for (int i = 0; i < 12 && c.socket.state() == QAbstractSocket::ConnectedState; ++i) {
        c.Envia({{"t", "idioma"}, {"idioma", i % 2 ? "es" : "en"}});
        QTest::qWait(150);
    }
    ASSERT_TRUE(QTest::qWaitFor([&] { return c.socket.state() == QAbstractSocket::UnconnectedState; }, 3000));
    EXPECT_LT(t.elapsed(), 1500);
    ASSERT_EQ(c.De("fin").size(), 1u);
    EXPECT_EQ(c.De("fin")[0].value("motivo").toString(), "inactiva");
}

TEST_F(AulaTest, SinElCodigoNoSeOcupaPlazaYSeCierraAlPoco)
{
    TLimitesWeb l;
    l.codigo = "clave";
    l.maxSesiones = 1;
    l.msCodigo = 500;
    Arranca(l);
    std::vector<std::unique_ptr<TClientePrueba>> sinCodigo;
    for (int i = 0; i < 5; ++i) sinCodigo.push_back(std::make_unique<TClientePrueba>(puerto_));
    ASSERT_TRUE(QTest::qWaitFor([&] {
        return std::all_of(sinCodigo.begin(), sinCodigo.end(), [](const auto& c) { return !c->De("codigo").empty(); });
    }, 5000));
    EXPECT_EQ(servidor_->Sesiones(), 0);
    TClientePrueba alumno(puerto_);
    ASSERT_TRUE(QTest::qWaitFor([&] { return !alumno.De("codigo").empty(); }, 5000));
    alumno.Envia({{"t", "codigo"}, {"texto", "clave"}}, false);
    ASSERT_TRUE(alumno.AlDia()) << "the one seat was held by pages without the code";
    EXPECT_EQ(servidor_->Sesiones(), 1);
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
    TClientePrueba a(puerto_), b(puerto_);
    ASSERT_TRUE(QTest::qWaitFor([&] { return !a.De("codigo").empty() && !b.De("codigo").empty(); }, 5000));
    // Three wrong from a, then one from b: b's waits behind a's (0, 0.1, 0.3 s, then 0.7 s).
    QElapsedTimer t;
    t.start();
    for (const char* intento : {"1", "2", "3"}) a.Envia({{"t", "codigo"}, {"texto", intento}}, false);
    ASSERT_TRUE(QTest::qWaitFor([&] { return a.De("codigo").size() == 4; }, 5000));
    EXPECT_GE(t.elapsed(), 250) << "wrong codes were not slowed";
    b.Envia({{"t", "codigo"}, {"texto", "clave"}}, false);
    ASSERT_TRUE(b.AlDia());
    EXPECT_GE(t.elapsed(), 650) << "the other connection of the address was not slowed";
    // Once the right code came, the address starts afresh.
    QElapsedTimer u;
    u.start();
    a.Envia({{"t", "codigo"}, {"texto", "clave"}}, false);
    ASSERT_TRUE(a.AlDia());
    EXPECT_LT(u.elapsed(), 500);
}

}  // namespace
