// A soak of zelvano-web's server: many simulated pages against one
// TServidorWeb on 127.0.0.1, each sending random batches of orders (presses,
// moves on and off the surface, releases, metric and figure kinds, radius
// texts, kept figures, the map, the grid, undo and redo, colours, pictures
// asked for, lessons opened from their file or link and given notes)
// with bad messages mixed in, and now and then a page dropped
// mid-drag and replaced by a fresh one. Every page has a plain TSesion beside
// it driven by the same calls; after every batch the page's canvas and
// readouts must equal that session's, whatever the pool merged or the other
// pages did. A teacher's page beside them issues random teacher orders (look
// closer, show a surface to the class, named or not, snapshots, the gallery
// downloaded) that never touch a student's session: its thumbnails, panels
// and files must be well formed, and at the end the surface it looks at must
// be the student's. (Pausing and sending a lesson change the students'
// sessions, which their twins cannot follow: the protocol tests cover them.)
//
//   zelvano_web_soak [--semilla N] [--segundos S] [--paginas P]
//
// Prints the seed, the batches and orders carried out, and the first broken
// invariant (exit 1). Bounded: P pages at once (8), S seconds (10).
#include <QGuiApplication>
#include <QJsonArray>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <functional>
#include <random>
#include <string>
#include <vector>

#include "session/lesson_file.h"
#include "session/session.h"
#include "web/server.h"
#include "web_client.h"

namespace {

const char* const kRadios[] = {"1", "0", "2.5", " 3 ", "10", "1e400", "-1", "", "abc", "2,5", "nan", ".5", "+7"};

// Messages every server must refuse with one error and nothing else.
const char* const kMalos[] = {
    "{",
    "[]",
    "null",
    "{\"t\":\"volar\"}",
    "{\"t\":\"pisar\"}",
    "{\"t\":\"pisar\",\"x\":600,\"y\":10}",
    "{\"t\":\"pisar\",\"x\":\"1\",\"y\":10}",
    "{\"t\":\"mover\",\"x\":40000,\"y\":0,\"boton\":true}",
    "{\"t\":\"mover\",\"x\":1.5,\"y\":0,\"boton\":true}",
    "{\"t\":\"metrica\",\"m\":99}",
    "{\"t\":\"figura\",\"f\":-1}",
    "{\"t\":\"radio\",\"texto\":7}",
    "{\"t\":\"color\",\"modo\":\"elegido\",\"rgb\":\"rojo\"}",
    "{\"t\":\"guardar\",\"escala\":0}",
    "{\"t\":\"conservar\",\"si\":1}",
    "{\"t\":\"mover\",\"x\":1,\"y\":1,\"boton\":true,\"n\":-3}",
};

struct TPagina {
    std::unique_ptr<TClientePrueba> cliente;
    TSesion directa;
    std::mt19937_64 azar;
    bool pisado = false;  // a press was sent and not yet released
    long lotes = 0;

    TPagina(quint16 puerto, std::uint64_t semilla) : cliente(std::make_unique<TClientePrueba>(puerto)), azar(semilla) {}

    template <class F>
    void Ambos(const QJsonObject& o, F&& f)
    {
        cliente->Envia(o);
        f();
        historia.push_back(o);
        if (historia.size() > 40) historia.erase(historia.begin());
    }
    std::vector<QJsonObject> historia;  // the last orders sent, printed on a failure
    void Imprime() const
    {
        for (const QJsonObject& o : historia) std::printf("  %s\n", Json(o).constData());
    }

    int Coordenada()
    {
        switch (azar() % 6) {
        case 0: return static_cast<int>(azar() % 65536) - 32768;  // anywhere a page may send
        case 1: return static_cast<int>(azar() % 1600) - 544;     // near the surface
        default: return static_cast<int>(azar() % 512);
        }
    }

    // One random order sent to the page's server and made on the session.
    void Orden()
    {
        const int x = Coordenada(), y = Coordenada();
        const TPoint p{x, y};
        const int px = static_cast<int>(azar() % 512), py = static_cast<int>(azar() % 512);
        switch (azar() % 24) {
        case 0:
            if (const auto m = static_cast<TMetrica>(azar() % NumeroDeMetricas); true)
                Ambos({{"t", "metrica"}, {"m", m}}, [&] { directa.CambiaMetrica(m); });
            break;
        case 1:
            if (const auto f = static_cast<TTipoFigura>(azar() % 4); true)
                Ambos({{"t", "figura"}, {"f", f}}, [&] { directa.EligeFigura(f); });
            break;
        case 2:
            if (const char* r = kRadios[azar() % std::size(kRadios)]; true)
                Ambos({{"t", "radio"}, {"texto", r}}, [&] { directa.PonTextoRadioBola(r); });
            break;
        case 3:
            if (const bool si = azar() % 2; true) Ambos({{"t", "conservar"}, {"si", si}}, [&] { directa.PonConservar(si); });
            break;
        case 4:
            if (azar() % 4 == 0)
                if (const bool si = azar() % 2; true) Ambos({{"t", "mapa"}, {"si", si}}, [&] { directa.PonMapa(si); });
            break;
        case 5:
            if (const bool si = azar() % 2; true)
                Ambos({{"t", "cuadricula"}, {"si", si}}, [&] { directa.PonCuadricula(si); });
            break;
        case 6:
            Ambos({{"t", "deshacer"}}, [&] { directa.Deshaz(); });
            break;
        case 7:
            Ambos({{"t", "rehacer"}}, [&] { directa.Rehaz(); });
            break;
        case 8:
            Ambos({{"t", "borrarFiguras"}}, [&] { directa.BorraConservadas(); });
            break;
        case 9:
            if (const TColor32 c = 0xFF000000u | static_cast<TColor32>(azar() % 0x1000000); true) {
                const QString rgb = QString("#%1").arg(c & 0xFFFFFFu, 6, 16, QLatin1Char('0'));
                Ambos({{"t", "color"}, {"modo", "elegido"}, {"rgb", rgb}}, [&] {
                    directa.PonColorElegido(c);
                    directa.PonModoColor(mcElegido);
                });
            }
            break;
        case 10:
            Ambos({{"t", "color"}, {"modo", "fijos"}}, [&] { directa.PonModoColor(mcFijos); });
            break;
        case 11:
            if (azar() % 8 == 0) cliente->Envia({{"t", "copiar"}});  // a file back, nothing drawn
            break;
        case 12:
            cliente->socket.sendTextMessage(QString::fromUtf8(kMalos[azar() % std::size(kMalos)]));
            break;
        case 13:
        case 14:
            Ambos({{"t", "pisar"}, {"x", px}, {"y", py}}, [&] { directa.AlPisar({px, py}); });
            pisado = true;
            break;
        case 15:
            Ambos({{"t", "soltar"}, {"x", x}, {"y", y}}, [&] { directa.AlSoltar(p); });
            pisado = false;
            break;
        case 16:
            if (azar() % 4 == 0) Leccion();
            break;
        default:
            // Moves come in runs, as a dragging pointer sends them, and the
            // server may draw only the newest of a run. Off the surface a
            // move leaves the readouts of the last one on it, so a run that
            // skipped its middle could end with other readouts than the same
            // run made move by move: every run ends on the surface.
            for (int i = 0, n = static_cast<int>(azar() % 12); i <= n; ++i) {
                const TPoint q = i == n ? TPoint{px, py}
                                        : TPoint{std::clamp(x + 7 * i, -32768, 32767), std::clamp(y - 3 * i, -32768, 32767)};
                Ambos({{"t", "mover"}, {"x", q.X}, {"y", q.Y}, {"boton", pisado}}, [&] { directa.AlMover(q, pisado); });
            }
            break;
        }
    }

    // The lesson: the session's own opened again from its file or its link
    // (sent in pieces), or new title and notes shown.
    void Leccion()
    {
        const auto enTrozos = [&](const QByteArray& texto, QJsonObject orden, const std::function<void()>& f) {
            int k = 0;
            for (qsizetype i = 0; i < texto.size(); i += LongitudMaximaTrozo, ++k)
                cliente->Envia({{"t", "trozo"}, {"k", k}, {"texto", QString::fromLatin1(texto.mid(i, LongitudMaximaTrozo))}});
            orden["trozos"] = k;
            Ambos(orden, f);
        };
        // (No new lesson: it starts with random colours, each session's own,
        // and undo and redo would bring them back.)
        switch (azar() % 3) {
        case 0: {
            const QByteArray bytes = EscribeLeccion(directa.Leccion());
            enTrozos(bytes.toBase64(), {{"t", "abrirLeccion"}, {"nombre", "s.zelvano"}},
                     [&] { directa.Ejecuta(TComando::AbreLeccion(bytes.toStdString())); });
            pisado = false;
            break;
        }
        case 1:
            if (const std::string f = EnlaceLeccion(directa.Leccion()); !f.empty()) {
                enTrozos(QByteArray::fromStdString(f), {{"t", "abrirEnlace"}},
                         [&] { directa.Ejecuta(TComando::AbreEnlace(f)); });
                pisado = false;
            }
            break;
        default: {
            const std::string titulo = "T" + std::to_string(azar() % 100), notas = std::string(azar() % 300, 'n') + "ñ\n.";
            enTrozos(QByteArray::fromStdString(notas).toBase64(), {{"t", "textosLeccion"}, {"titulo", QString::fromStdString(titulo)}},
                     [&] { directa.Ejecuta(TComando::TextosLeccion(titulo, notas)); });
            const bool si = azar() % 2;
            Ambos({{"t", "notas"}, {"si", si}}, [&] { directa.Ejecuta(TComando::Notas(si)); });
            break;
        }
        }
    }

    // What differs between the page and its session, or empty.
    std::string Diferencia() const
    {
        const TClientePrueba& c = *cliente;
        if (c.tramaMala) return "a malformed pixels frame";
        if (c.lienzo != Pixeles(directa.Superficie())) return "the canvas differs from the session's surface";
        const auto igual = [&](const char* campo, const std::string& texto) {
            return c.Ultimo(campo).toString().toStdString() == texto;
        };
        const std::pair<const char*, std::string> textos[] = {{"coordenadas", directa.TextoCoordenadas()},
                                                              {"distancia", directa.TextoDistancia()},
                                                              {"informacion", directa.TextoInformacion()},
                                                              {"radioBola", directa.TextoRadioBola()}};
        for (const auto& [campo, texto] : textos)
            if (!igual(campo, texto))
                return std::string(campo) + " '" + c.Ultimo(campo).toString().toStdString() + "', the session's '" +
                       texto + "'";
        if (c.Ultimo("metrica").toInt() != directa.Metrica()) return "metrica differs";
        if (c.Ultimo("conservadas").toArray().size() != static_cast<qsizetype>(directa.FigurasConservadas().size()))
            return "the kept figures differ";
        return {};
    }
};

bool Entero(const char* texto, std::uint64_t& n)
{
    char* fin = nullptr;
    n = std::strtoull(texto, &fin, 10);
    return *texto != '\0' && *fin == '\0';
}

}  // namespace

int main(int argc, char* argv[])
{
    std::uint64_t semilla = std::random_device{}(), segundos = 10, paginas = 8;
    for (int i = 1; i < argc; ++i) {
        std::uint64_t* destino = std::strcmp(argv[i], "--semilla") == 0    ? &semilla
                                 : std::strcmp(argv[i], "--segundos") == 0 ? &segundos
                                 : std::strcmp(argv[i], "--paginas") == 0  ? &paginas
                                                                           : nullptr;
        if (!destino || i + 1 == argc || !Entero(argv[++i], *destino) || paginas < 1 || paginas > 64 ||
            segundos > 3600) {
            std::fprintf(stderr, "uso: zelvano_web_soak [--semilla N] [--segundos S] [--paginas 1..64]\n");
            return 2;
        }
    }
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication aplicacion(argc, argv);
    std::setvbuf(stdout, nullptr, _IOLBF, 0);
    std::printf("seed %llu, %llu pages, %llu s\n", static_cast<unsigned long long>(semilla),
                static_cast<unsigned long long>(paginas), static_cast<unsigned long long>(segundos));
    std::fflush(stdout);

    // The class's limits, but room for the soak's own bursts: a batch waits
    // for the one before, so no page ever floods.
    TLimitesWeb limites;
    limites.mensajesPorSegundo = 100000;
    limites.claveProfesor = "clave-del-soak-0123456789";
    TServidorWeb servidor(limites);
    const quint16 puerto = servidor.Escucha(QHostAddress::LocalHost, 0);
    if (puerto == 0) {
        std::fprintf(stderr, "cannot listen on 127.0.0.1\n");
        return 1;
    }
    std::mt19937_64 azar(semilla);
    std::vector<std::unique_ptr<TPagina>> p;
    for (std::uint64_t i = 0; i < paginas; ++i) p.push_back(std::make_unique<TPagina>(puerto, azar()));

    TClientePrueba profesor(puerto, RutaProfesor);
    if (!QTest::qWaitFor([&] { return profesor.socket.state() == QAbstractSocket::ConnectedState; }, 5000)) {
        std::fprintf(stderr, "the teacher's page cannot connect\n");
        return 1;
    }
    profesor.Envia({{"t", "clave"}, {"texto", QString::fromStdString(limites.claveProfesor)}}, false);
    long ordenesProfesor = 0;
    const auto ordenProfesor = [&] {
        // A student now in the class, or one gone, or none.
        int ultimo = 0;
        if (const auto clases = profesor.De("clase"); !clases.empty())
            for (const QJsonValue& a : clases.back()["alumnos"].toArray()) ultimo = std::max(ultimo, a.toObject()["alumno"].toInt());
        const int alumno = static_cast<int>(azar() % (ultimo + 2)) - 1;
        switch (azar() % 6) {
        case 0: profesor.Envia({{"t", "mirar"}, {"alumno", alumno}}, false); break;
        case 1: profesor.Envia({{"t", "mostrar"}, {"alumno", alumno}, {"anonimo", azar() % 2 == 0}}, false); break;
        case 2: profesor.Envia({{"t", "instantanea"}, {"alumno", std::max(alumno, 0)}}, false); break;
        case 3: profesor.Envia({{"t", "galeria"}, {"como", azar() % 2 ? "hoja" : "lecciones"}}, false); break;
        default:  // its own drawing, shown or not
            profesor.Envia({{"t", "pisar"}, {"x", static_cast<int>(azar() % 512)}, {"y", static_cast<int>(azar() % 512)}});
            profesor.Envia({{"t", "mover"}, {"x", static_cast<int>(azar() % 512)}, {"y", static_cast<int>(azar() % 512)}, {"boton", true}});
            profesor.Envia({{"t", "soltar"}, {"x", 1}, {"y", 1}});
            break;
        }
        ++ordenesProfesor;
    };

    using Reloj = std::chrono::steady_clock;
    const auto fin = Reloj::now() + std::chrono::seconds(segundos);
    auto proximaDelProfesor = Reloj::now();
    // A page that is not up to date after this long is stuck.
    constexpr auto kAtasco = std::chrono::seconds(60);
    std::vector<Reloj::time_point> desde(p.size(), Reloj::now());
    long lotes = 0, ordenes = 0, caidas = 0;
    bool terminando = false;
    for (;;) {
        QTest::qWait(1);
        const bool tiempo = Reloj::now() >= fin;
        terminando = terminando || tiempo;
        if (!terminando && Reloj::now() >= proximaDelProfesor) {
            ordenProfesor();
            proximaDelProfesor = Reloj::now() + std::chrono::milliseconds(150);  // within its orders' rate
        }
        if (profesor.tramaMala || profesor.socket.state() != QAbstractSocket::ConnectedState) {
            std::printf("FAIL the teacher's page: %s\n", profesor.tramaMala ? "a malformed frame" : "closed");
            return 1;
        }
        bool todas = true;
        for (std::size_t i = 0; i < p.size(); ++i) {
            TPagina& g = *p[i];
            TClientePrueba& c = *g.cliente;
            const bool alDia = c.tramasPixeles > 0 && c.hecho == c.enviado;
            if (!alDia) {
                todas = false;
                if (c.socket.state() == QAbstractSocket::UnconnectedState || Reloj::now() - desde[i] > kAtasco) {
                    std::printf("FAIL page %zu after %ld batches: %s\n", i, g.lotes,
                                c.socket.state() == QAbstractSocket::UnconnectedState ? "the server closed it"
                                                                                      : "no answer for 60 s");
                    return 1;
                }
                continue;
            }
            if (const std::string d = g.Diferencia(); !d.empty()) {
                std::printf("FAIL page %zu after %ld batches: %s; its last orders:\n", i, g.lotes, d.c_str());
                g.Imprime();
                return 1;
            }
            for (const QJsonObject& e : c.De("error"))
                if (e.value("texto").toString().isEmpty()) {
                    std::printf("FAIL page %zu: an error with no text\n", i);
                    return 1;
                }
            if (terminando) continue;
            // Fixed colours first: a random colour is the session's own
            // draw, which its twin cannot repeat.
            if (g.lotes++ == 0) g.Ambos({{"t", "color"}, {"modo", "fijos"}}, [&] { g.directa.PonModoColor(mcFijos); });
            ++lotes;
            // Now and then a page goes away mid-batch (a tab closed, Wi-Fi
            // lost) and another takes its place.
            if (azar() % 64 == 0) {
                for (int k = 0; k < 4; ++k) g.Orden();
                c.socket.abort();
                p[i] = std::make_unique<TPagina>(puerto, azar());
                ++caidas;
            } else {
                const long antes = c.enviado;
                for (int k = 0, n = 1 + static_cast<int>(azar() % 16); k < n; ++k) g.Orden();
                ordenes += c.enviado - antes;
                // Anything the session does must be numbered: a batch of
                // only bad messages still waits for an echo.
                if (c.enviado == antes) g.Ambos({{"t", "cuadricula"}, {"si", g.directa.Cuadricula()}}, [] {});
            }
            desde[i] = Reloj::now();
        }
        if (terminando && todas) break;
    }
    // The teacher looks at a student still there: once caught up, its panel is one page's canvas.
    QTest::qWait(300);
    int mirado = -1;
    for (const QJsonValue& a : profesor.De("clase").back()["alumnos"].toArray())
        if (a.toObject()["estado"].toString() != "desconectado") mirado = a.toObject()["alumno"].toInt();
    profesor.Envia({{"t", "mirar"}, {"alumno", mirado}}, false);
    if (!QTest::qWaitFor([&] {
            return profesor.alumnoPanel[PanelMirar] == (mirado & 0xFFFF) &&
                   std::any_of(p.begin(), p.end(), [&](const auto& g) { return profesor.paneles[PanelMirar] == g->cliente->lienzo; });
        }, 20000)) {
        std::printf("FAIL the teacher's look closer at student %d is no page's canvas\n", mirado);
        return 1;
    }
    for (const auto& g : p) g->cliente->socket.close();
    QTest::qWait(50);
    std::printf("%ld batches, %ld orders, %ld pages dropped mid-batch; every page equal to its session; "
                "%ld teacher orders, %d thumbnail frames, %zu files\n",
                lotes, ordenes, caidas, ordenesProfesor, profesor.tramasMiniaturas, profesor.ficheros.size());
    return 0;
}
