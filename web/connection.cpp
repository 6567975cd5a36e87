#include "web/connection.h"

#include <QPointer>
#include <QThreadPool>
#include <QWebSocket>

#include "web/page_session.h"

TConexion::TConexion(std::unique_ptr<QWebSocket> socket, const QByteArray& textos, QThreadPool& pool,
                     QObject& receptor, QObject* parent)
    : QObject(parent), socket_(std::move(socket)), pool_(pool), receptor_(receptor),
      sesion_(std::make_shared<TSesionPagina>())
{
    socket_->setMaxAllowedIncomingMessageSize(LongitudMaximaMensaje);
    socket_->setMaxAllowedIncomingFrameSize(LongitudMaximaMensaje);
    connect(socket_.get(), &QWebSocket::textMessageReceived, this, &TConexion::AlMensaje);
    connect(socket_.get(), &QWebSocket::binaryMessageReceived, this,
            [this] { socket_->sendTextMessage(QString::fromUtf8(Json(Error("mensaje no válido: se esperaba texto JSON")))); });
    connect(socket_.get(), &QWebSocket::disconnected, this, &TConexion::Cerrada);
    socket_->sendTextMessage(QString::fromUtf8(textos));
    Arranca();
}

TConexion::~TConexion() = default;

void TConexion::AlMensaje(const QString& texto)
{
    const auto lectura = LeeOrden(texto.toUtf8());
    if (const auto* error = std::get_if<std::string>(&lectura)) {
        socket_->sendTextMessage(QString::fromUtf8(Json(Error(*error))));
        return;
    }
    Encola(std::get<TOrden>(lectura));
}

void TConexion::Encola(const TOrden& o)
{
    if (!pendientes_.empty() && SeFunden(pendientes_.back(), o))
        pendientes_.back() = o;
    else
        pendientes_.push_back(o);
    Arranca();
}

void TConexion::Arranca()
{
    if (ocupada_ || (iniciada_ && pendientes_.empty())) return;
    ocupada_ = true;
    const bool inicio = !iniciada_;
    iniciada_ = true;
    std::vector<TOrden> lote;  // the first task only starts the session: orders wait for the next
    if (!inicio) lote.swap(pendientes_);
    // The task answers through a queued call on the network thread, where
    // the QPointer drops the answer if the connection is gone by then.
    QPointer<TConexion> yo(this);
    QObject* receptor = &receptor_;
    // The session goes back with the answer, so that the last reference to
    // it (a connection closed meanwhile) is dropped on the network thread.
    pool_.start([sesion = sesion_, lote = std::move(lote), inicio, yo, receptor]() mutable {
        auto r = std::make_shared<TRespuesta>(inicio ? sesion->Inicio() : sesion->Ejecuta(lote));
        QMetaObject::invokeMethod(receptor, [yo, r, sesion = std::move(sesion)] {
            if (yo) yo->Entrega(*r);
        }, Qt::QueuedConnection);
    });
}

void TConexion::Entrega(const TRespuesta& r)
{
    for (const QByteArray& t : r.textos) socket_->sendTextMessage(QString::fromUtf8(t));
    for (const QByteArray& b : r.binarios) socket_->sendBinaryMessage(b);
    ocupada_ = false;
    Arranca();
}
