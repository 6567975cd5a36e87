#include "web/server.h"

#include <QFile>
#include <QHttpServerRequest>
#include <QHttpServerResponder>
#include <QHttpServerResponse>
#include <QSslServer>
#include <QTcpServer>
#include <QTimer>
#include <QUrl>
#include <QUrlQuery>
#include <QWebSocket>
#include <algorithm>
#include <netinet/in.h>
#include <netinet/tcp.h>
#include <sys/socket.h>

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

// A listener whose connections send at once (TCP_NODELAY). An answer goes
// out as a few writes (its texts, then its pixels): with Nagle's algorithm
// the last would wait for the page's acknowledgement of the first, which a
// page sends with its next move, a whole frame later.
template <class Escucha>
class TEscuchaInmediata : public Escucha {
public:
    using Escucha::Escucha;

protected:
    void incomingConnection(qintptr descriptor) override
    {
        const int si = 1;
        ::setsockopt(static_cast<int>(descriptor), IPPROTO_TCP, TCP_NODELAY, &si, sizeof si);
        Escucha::incomingConnection(descriptor);
    }
};

}  // namespace

bool OrigenAdmitido(const QByteArray& origen, const QByteArray& host)
{
    if (origen.isEmpty()) return true;
    const QUrl url(QString::fromLatin1(origen), QUrl::StrictMode);
    if (!url.isValid() || (url.scheme() != "http" && url.scheme() != "https") || host.isEmpty()) return false;
    // The origin's host and port against the Host header, as both spell them.
    const int defecto = url.scheme() == "https" ? 443 : 80;
    QString suyo = url.host(QUrl::FullyEncoded);
    if (suyo.contains(':')) suyo = "[" + suyo + "]";
    const QString conPuerto = suyo + ":" + QString::number(url.port(defecto));
    const QString h = QString::fromLatin1(host);
    return h.compare(conPuerto, Qt::CaseInsensitive) == 0 ||
           (url.port(defecto) == defecto && h.compare(suyo, Qt::CaseInsensitive) == 0);
}

TServidorWeb::TServidorWeb(const TLimitesWeb& limites, QObject* parent)
    : QObject(parent), limites_(limites)
{
    for (int i = 0; i < NumeroDeIdiomas; ++i) textos_[i] = Json(TextosDeLaPagina(static_cast<TIdioma>(i)));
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
    // accepts the upgrade request without answering it (and whatever the
    // route answers, so the Origin is checked on the socket, in AlConectar).
    // A plain request there is not found.
    http_.route(QString::fromLatin1(RutaSesion), [](const QHttpServerRequest& pedido, QHttpServerResponder&& respuesta) {
        if (pedido.value("upgrade").compare("websocket", Qt::CaseInsensitive) != 0)
            respuesta.write(QHttpServerResponder::StatusCode::NotFound);
    });
    connect(&http_, &QAbstractHttpServer::newWebSocketConnection, this, &TServidorWeb::AlConectar);
}

TServidorWeb::~TServidorWeb()
{
    // No task may be left running on a session whose connection goes.
    trabajadores_.EsperaTodas();
    // Taken out first: a connection deleted here must not reach the list.
    const std::vector<TConexion*> conexiones = std::move(conexiones_);
    conexiones_.clear();
    for (TConexion* c : conexiones) {
        c->disconnect(this);
        delete c;
    }
}

void TServidorWeb::UsaTls(const QSslConfiguration& configuracion) { tls_ = configuracion; }

quint16 TServidorWeb::Escucha(const QHostAddress& direccion, quint16 puerto)
{
    QTcpServer* escucha = nullptr;
    if (tls_) {
        auto* s = new TEscuchaInmediata<QSslServer>(this);
        s->setSslConfiguration(*tls_);
        escucha = s;
    } else {
        escucha = new TEscuchaInmediata<QTcpServer>(this);
    }
    if (!escucha->listen(direccion, puerto)) {
        delete escucha;
        return 0;
    }
    http_.bind(escucha);
    return escucha->serverPort();
}

void TServidorWeb::AlConectar()
{
    while (http_.hasPendingWebSocketConnections()) {
        std::unique_ptr<QWebSocket> s = http_.nextPendingWebSocketConnection();
        if (!s) continue;
        // Another site's page: closed before a word, with no session.
        if (!OrigenAdmitido(s->origin().toLatin1(), s->request().rawHeader("Host"))) {
            QWebSocket* w = s.release();
            w->setParent(this);
            connect(w, &QWebSocket::disconnected, w, &QObject::deleteLater);
            w->close(QWebSocketProtocol::CloseCodePolicyViolated, QStringLiteral("origen no admitido"));
            QTimer::singleShot(2000, w, [w] { w->abort(); });
            continue;
        }
        // The page says its language in its address (?idioma=en); Spanish
        // when it does not or names another.
        const std::optional<TIdioma> pedido =
            IdiomaDeCodigo(QUrlQuery(s->requestUrl()).queryItemValue(QStringLiteral("idioma")).toStdString());
        const TIdioma idioma = pedido.value_or(idEspanol);
        auto* c = new TConexion(std::move(s), textos_[idioma], idioma, trabajadores_, limites_);
        // One page too many: told so, with the captions to say it in, and
        // closed with no session. It counts for no place while it closes.
        const bool cabe = Sesiones() < limites_.maxSesiones;
        conexiones_.push_back(c);
        if (!cabe) ++rechazadas_;
        connect(c, &TConexion::Cerrada, this, [this, c, cabe] {
            conexiones_.erase(std::remove(conexiones_.begin(), conexiones_.end(), c), conexiones_.end());
            if (!cabe) --rechazadas_;
            c->deleteLater();
            emit SesionesCambiadas(Sesiones());
        });
        if (cabe) {
            emit SesionesCambiadas(Sesiones());
            c->Empieza();
        } else {
            c->Termina("completa", c->Dice(eaulacompleta));
        }
    }
}

void TServidorWeb::Detiene()
{
    http_.disconnect(this);
    for (TConexion* c : conexiones_) c->Termina("parada", c->Dice(eservidorparado));
}

qint64 TServidorWeb::BytesPorEnviar() const
{
    qint64 b = 0;
    for (const TConexion* c : conexiones_) b += c->BytesPorEnviar();
    return b;
}
