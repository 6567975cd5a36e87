// Attacks on zelvano-web, as one student with a script of their own could
// make them on the class's network, each against the program itself on
// 127.0.0.1 (its limits set by its options), bounded in connections, bytes
// and time. For each: the server's answer (the status, the connection
// closed), its memory (VmRSS of /proc/PID/status) staying under a stated
// bound, and a sentinel page dragging at 60 Hz beside it whose moves are
// drawn and back within a stated time at the 99th percentile: 16 ms, or
// 50 ms for the heavy floods (every worker busy with sheets, hundreds of
// connections cut off at once, megabytes of maps a second), as a 2-core
// machine runs the attacker, the server and the sentinel at once. They run alone (no
// other test beside them), for the sentinel's times to mean anything.
//
// The attackers are plain sockets on a thread of their own, from other
// loopback addresses (127.0.0.2 and up) than the sentinel's, so that limits
// per address fall on them; the sentinel is a QWebSocket on this thread.
#include <QElapsedTimer>
#include <QProcess>
#include <QRegularExpression>
#include <gtest/gtest.h>
#include <algorithm>
#include <atomic>
#include <cmath>
#include <cstring>
#include <fstream>
#include <functional>
#include <sstream>
#include <string>
#include <thread>

#include "raw_socket.h"
#include "web/texts.h"
#include "web_client.h"

namespace {

using namespace crudo;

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
     // Hundreds of connections cut off in the same instant: closing them is
     // the network thread's work, and the sentinel's moves wait behind it.
     50, 64},
    {"Ociosas", {"--espera", "1", "--max-por-direccion", "1000", "--max-conexiones", "2000"},
     [](const TObjetivo& o) {
         std::vector<int> fds;
         for (int i = 0; i < 500; ++i) fds.push_back(Abre(o.puerto, Direccion(i)));
         return TodasCerradas(fds, 3000, "idle connections");
     },
     50, 64},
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
     // Whole-surface maps, megabytes a second, written beside the sentinel's.
     50, 128},
    {"Lecciones", {},
     [](const TObjetivo& o) {
         // 24 tabs from 3 addresses, each sending a largest lesson's worth
         // of pieces and never the order that takes them: an address holds
         // its share and no more (the rest are told to wait); then each
         // opens a lesson that is garbage, and is told so.
         std::vector<int> fds;
         for (int i = 0; i < 24; ++i) fds.push_back(Abierta(Abre(o.puerto, Direccion(i % 3)), o.puerto));
         std::vector<std::string> recibido(fds.size());
         const std::string relleno(3000, 'A');
         for (int k = 0; k < 460; k += 20) {
             for (std::size_t i = 0; i < fds.size(); ++i) {
                 std::string lote;
                 for (int j = k; j < k + 20; ++j)
                     lote += Trama(0x1, R"({"t":"trozo","k":)" + std::to_string(j) + R"(,"texto":")" + relleno + R"("})");
                 Envia(fds[i], lote);
                 recibido[i] += Recibe(fds[i], 1);
             }
         }
         for (int fd : fds)
             Envia(fd, Trama(0x1, R"({"t":"trozo","k":0,"texto":"bm8gZXMgdW5hIGxlY2Npw7Nu"})") +
                           Trama(0x1, R"({"t":"abrirLeccion","trozos":1,"nombre":"basura.zelvano"})"));
         const auto fin = TReloj::now() + milliseconds(3000);
         while (TReloj::now() < fin)
             for (std::size_t i = 0; i < fds.size(); ++i) recibido[i] += Recibe(fds[i], 5);
         for (int fd : fds) ::close(fd);
         int esperan = 0, avisadas = 0;
         for (const std::string& r : recibido) {
             if (r.find("todas las lecciones") != std::string::npos) ++esperan;
             if (r.find("basura.zelvano") != std::string::npos) ++avisadas;
         }
         if (esperan == 0) return std::string("no tab was told the lessons' share was full");
         if (avisadas < 24) return std::to_string(24 - avisadas) + " tabs were not told their lesson is garbage";
         return std::string();
     },
     50, 128},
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
    {"AdivinaClaveProfesor", {},
     [](const TObjetivo& o) {
         // The same for the teacher key, at /profesor: its own throttle.
         std::vector<int> fds;
         for (int i = 0; i < 20; ++i) fds.push_back(Abierta(Abre(o.puerto, "127.0.0.2"), o.puerto, "/profesor"));
         if (std::count(fds.begin(), fds.end(), -1)) return std::string("a teacher's WebSocket was refused");
         std::string intentos;
         for (int k = 0; k < 5; ++k) intentos += Trama(0x1, R"({"t":"clave","texto":"adivinanza-0123456789-)" + std::to_string(k) + "\"}");
         for (int fd : fds) Envia(fd, intentos);
         int respuestas = 0;
         const auto fin = TReloj::now() + milliseconds(2000);
         std::vector<std::string> r(fds.size());
         for (std::size_t i = 0; i < fds.size(); ++i) r[i] = sobrante[fds[i]];
         while (TReloj::now() < fin)
             for (std::size_t i = 0; i < fds.size(); ++i) r[i] += Recibe(fds[i], 5);
         for (const std::string& s : r) {
             for (std::size_t p = 0; (p = s.find("\"t\":\"clave\"", p)) != std::string::npos; ++p) ++respuestas;
             if (s.find("\"t\":\"clase\"") != std::string::npos) return std::string("a wrong key saw the class");
         }
         for (int fd : fds) ::close(fd);
         // No prompt; then 0, 0.1, 0.3, 0.7, 1.5 s: five checks in 2 s.
         if (respuestas < 3) return std::string("wrong teacher keys went unanswered");
         return respuestas <= 6 ? "" : std::to_string(respuestas) + " teacher keys checked in 2 s";
     },
     16, 64, 0, nullptr},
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

}  // namespace
