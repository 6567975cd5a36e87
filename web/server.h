// The zelvano-web server: the page's files over HTTP, built into the program
// (web/page, a Qt resource), and one drawing session per WebSocket
// connection (web/connection.h), on Boost.Beast and Boost.Asio: one network
// thread of its own reads, checks and sends, under explicit limits on every
// request, connection and message (web/limits.h, web/http.h); sessions draw
// on a fixed number of worker threads, which hand their answers straight
// back to the network thread. The thread that makes the server hears of its
// seats (SesionesCambiadas) through its Qt event loop.
#pragma once

#include <QByteArray>
#include <QHostAddress>
#include <QObject>
#include <QSslConfiguration>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "session/idioma.h"
#include "web/journal.h"
#include "web/limits.h"
#include "web/workers.h"

class TServidorWeb : public QObject {
    Q_OBJECT
public:
    explicit TServidorWeb(const TLimitesWeb& limites = {}, QObject* parent = nullptr);
    ~TServidorWeb() override;

    // Serves over TLS (https and wss) with this configuration: before
    // Escucha. False (and no TLS) when its key is not its certificate's.
    bool UsaTls(const QSslConfiguration& configuracion);
    // Writes a line for each page turned away or client refused, in idioma,
    // to diario (web/journal.h): before Escucha. Without it, none.
    void AnotaEn(TDiario diario, TIdioma idioma);
    // Listens on address:puerto (0: a free port); the port, or 0 on failure.
    quint16 Escucha(const QHostAddress& direccion, quint16 puerto);
    // The pages connected now with a seat (not those turned away or waiting
    // for the class code).
    int Sesiones() const;
    // Tells every page the server stops and closes it (Ctrl+C); the
    // connections are gone once SesionesCambiadas(0) has come or the event
    // loop has run a little.
    void Detiene();
    // Bytes waiting to go to every page (to see that a page that stops
    // reading holds only so much).
    qint64 BytesPorEnviar() const;
    // TCP connections open now, HTTP and WebSocket.
    int Conexiones() const;

    struct TRed;  // everything of the network thread (web/server.cpp)

signals:
    // The pages with a seat, when their number changes.
    void SesionesCambiadas(int cuantas);

private:
    // On this thread, when the network's count of seats has changed.
    Q_INVOKABLE void AvisaSesiones();

    std::unique_ptr<TRed> red_;
    int sesionesAvisadas_ = 0;
    const TLimitesWeb limites_;
    // Where sessions draw: as many threads as processors, never more,
    // whatever the number of pages. Last, so that it goes first.
    TTrabajadores trabajadores_;
};

// The files of the page, by path: the index at "/".
struct TFicheroPagina {
    const char* ruta;
    const char* recurso;
    const char* tipo;
};
extern const TFicheroPagina FicherosPagina[6];

// Whether a WebSocket upgrade may go on: a browser's page names the site it
// comes from (Origin), which must be this server's own address as the
// browser reached it (Host); a client that is no browser sends no Origin.
// Behind a trusted proxy, host is the public one it names (web/forwarded.h)
// and esquema the scheme it says the browser used, which the origin's must
// be ("": not said, any); publicos, the origins of --origen URL
// ("https://host:443"), are admitted whatever the Host.
bool OrigenAdmitido(const QByteArray& origen, const QByteArray& host, std::string_view esquema = {},
                    const std::vector<std::string>& publicos = {});
// The path of the page's WebSocket, and of the teacher's page and its WebSocket.
inline constexpr char RutaSesion[] = "/sesion";
inline constexpr char RutaProfesor[] = "/profesor";
