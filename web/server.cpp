#include "web/server.h"

#include <QFile>
#include <QHttpServerRequest>
#include <QHttpServerResponder>
#include <QHttpServerResponse>
#include <QWebSocket>
#include <algorithm>

#include "web/connection.h"
#include "web/protocol.h"
#include "web/texts.h"

const TFicheroPagina FicherosPagina[3] = {
    {"/", ":/pagina/index.html", "text/html; charset=utf-8"},
    {"/zelvano.js", ":/pagina/zelvano.js", "text/javascript; charset=utf-8"},
    {"/zelvano.css", ":/pagina/zelvano.css", "text/css; charset=utf-8"},
};

namespace {

QByteArray Lee(const char* recurso)
{
    QFile f(QString::fromLatin1(recurso));
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

}  // namespace

TServidorWeb::TServidorWeb(QObject* parent) : QObject(parent), textos_(Json(TextosDeLaPagina()))
{
    // Only the page's own files, each by its fixed path: no part of a
    // request names a file.
    for (const TFicheroPagina& f : FicherosPagina) {
        const QByteArray contenido = Lee(f.recurso), tipo = f.tipo;
        http_.route(QString::fromLatin1(f.ruta), [contenido, tipo] {
            QHttpServerResponse r(tipo, contenido);
            r.addHeader("Cache-Control", "no-cache");
            return r;
        });
    }
    // The page's WebSocket: Qt takes the connection over when a route
    // accepts the upgrade request without answering it. A plain request
    // there is not found.
    http_.route(QString::fromLatin1(RutaSesion), [](const QHttpServerRequest& pedido, QHttpServerResponder&& respuesta) {
        if (pedido.value("upgrade").compare("websocket", Qt::CaseInsensitive) != 0)
            respuesta.write(QHttpServerResponder::StatusCode::NotFound);
    });
    connect(&http_, &QAbstractHttpServer::newWebSocketConnection, this, &TServidorWeb::AlConectar);
}

TServidorWeb::~TServidorWeb()
{
    // The tasks answer through this object: none may be left running.
    pool_.waitForDone();
    for (TConexion* c : conexiones_) delete c;
}

quint16 TServidorWeb::Escucha(const QHostAddress& direccion, quint16 puerto)
{
    return http_.listen(direccion, puerto);
}

void TServidorWeb::AlConectar()
{
    while (http_.hasPendingWebSocketConnections()) {
        std::unique_ptr<QWebSocket> s = http_.nextPendingWebSocketConnection();
        if (!s) continue;
        auto* c = new TConexion(std::move(s), textos_, pool_, *this);
        conexiones_.push_back(c);
        connect(c, &TConexion::Cerrada, this, [this, c] {
            conexiones_.erase(std::remove(conexiones_.begin(), conexiones_.end(), c), conexiones_.end());
            c->deleteLater();
            emit SesionesCambiadas(Sesiones());
        });
        emit SesionesCambiadas(Sesiones());
    }
}
