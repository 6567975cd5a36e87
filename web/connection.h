// One page's connection: its WebSocket and its drawing session. Orders are
// read and checked on the network thread as they arrive and queued; the
// session carries them out on a task of the server's thread pool, one batch
// at a time, and the answers are sent back from the network thread. While a
// batch is being drawn, a move that arrives takes the place of a waiting
// move (same button state), so the queue never grows with the pointer: the
// page always gets the newest position drawn, never a backlog.
#pragma once

#include <QObject>
#include <memory>
#include <vector>

#include "web/protocol.h"

class QThreadPool;
class QWebSocket;
class TSesionPagina;
struct TRespuesta;

class TConexion : public QObject {
    Q_OBJECT
public:
    // Takes the socket, sends it textos (the "textos" message) and starts the
    // session (its first answer: the whole state and surface). The pool's
    // tasks answer through queued calls on receptor, which must outlive
    // them (the server waits for its pool before it goes).
    TConexion(std::unique_ptr<QWebSocket> socket, const QByteArray& textos, QThreadPool& pool, QObject& receptor,
              QObject* parent = nullptr);
    ~TConexion() override;

signals:
    void Cerrada();

private:
    void AlMensaje(const QString& texto);
    void Encola(const TOrden& o);
    // Hands the waiting orders to a pool task, unless one is running.
    void Arranca();
    void Entrega(const TRespuesta& r);

    std::unique_ptr<QWebSocket> socket_;
    QThreadPool& pool_;
    QObject& receptor_;
    // Shared with the running task, which may outlive the connection.
    std::shared_ptr<TSesionPagina> sesion_;
    std::vector<TOrden> pendientes_;
    bool ocupada_ = false;
    bool iniciada_ = false;
};
