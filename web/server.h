// The zelvano-web server: the page's files over HTTP, built into the program
// (web/page, a Qt resource), and one drawing session per WebSocket
// connection (web/connection.h), all on Qt's HttpServer and WebSockets.
// The network thread only reads, checks and sends; sessions draw on a
// fixed number of worker threads.
#pragma once

#include <QByteArray>
#include <QHostAddress>
#include <QHttpServer>
#include <QObject>
#include <QSslConfiguration>
#include <optional>

#include "session/idioma.h"
#include "web/limits.h"
#include "web/workers.h"

class TConexion;

class TServidorWeb : public QObject {
    Q_OBJECT
public:
    explicit TServidorWeb(const TLimitesWeb& limites = {}, QObject* parent = nullptr);
    ~TServidorWeb() override;

    // Serves over TLS (https and wss) with this configuration: before Escucha.
    void UsaTls(const QSslConfiguration& configuracion);
    // Listens on address:puerto (0: a free port); the port, or 0 on failure.
    quint16 Escucha(const QHostAddress& direccion, quint16 puerto);
    // The pages connected now with a session (not those turned away).
    int Sesiones() const { return static_cast<int>(conexiones_.size()) - rechazadas_; }
    // Tells every page the server stops and closes it (Ctrl+C); the
    // connections are gone once SesionesCambiadas(0) has come or the event
    // loop has run a little.
    void Detiene();
    // Bytes waiting in every page's socket (to see that a page that stops
    // reading holds only so much).
    qint64 BytesPorEnviar() const;

signals:
    // A connection opened or closed (for tests).
    void SesionesCambiadas(int cuantas);

private:
    void AlConectar();

    QHttpServer http_;
    std::optional<QSslConfiguration> tls_;
    QByteArray textos_[NumeroDeIdiomas];  // the "textos" message in each language
    const TLimitesWeb limites_;
    std::vector<TConexion*> conexiones_;  // every page, those turned away too
    int rechazadas_ = 0;                   // of conexiones_, turned away and closing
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
extern const TFicheroPagina FicherosPagina[3];

// Whether a WebSocket upgrade may go on: a browser's page names the site it
// comes from (Origin), which must be this server's own address as the
// browser reached it (Host); a client that is no browser sends no Origin.
bool OrigenAdmitido(const QByteArray& origen, const QByteArray& host);
// The path of the page's WebSocket.
inline constexpr char RutaSesion[] = "/sesion";
