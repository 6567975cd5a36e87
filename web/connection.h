// One page's connection: its WebSocket and its drawing session. Orders are
// read and checked on the network thread as they arrive and queued; the
// session carries them out on a task of the server's workers (web/workers.h),
// one batch at a time, and the answers are sent back from the network thread. While a
// batch is being drawn, a move that arrives takes the place of a waiting
// move (same button state), so the queue never grows with the pointer: the
// page always gets the newest position drawn, never a backlog.
//
// The connection also holds the page to the server's limits (web/limits.h):
// the class code before the session starts, the size and rate of messages,
// idleness, a ping that finds half-open connections, and the bytes waiting
// to be sent: while a page does not read, no batch starts, so its changes
// merge in the session's changed zone instead of piling up here.
#pragma once

#include <QElapsedTimer>
#include <QObject>
#include <QTimer>
#include <chrono>
#include <memory>
#include <vector>

#include "session/idioma.h"
#include "web/limits.h"
#include "web/page_session.h"
#include "web/protocol.h"

class QWebSocket;
class TTrabajadores;

class TConexion : public QObject {
    Q_OBJECT
public:
    // Takes the socket and sends it textos (the "textos" message, in idioma,
    // the language its own notices start in). The workers must outlive it.
    TConexion(std::unique_ptr<QWebSocket> socket, const QByteArray& textos, TIdioma idioma,
              TTrabajadores& trabajadores, const TLimitesWeb& limites, QObject* parent = nullptr);
    ~TConexion() override;

    // Makes and starts the session (its first answer: the whole state and
    // surface), or first asks for the class code. A page turned away is
    // never started.
    void Empieza();
    // Bytes waiting in the socket to go to the page.
    qint64 BytesPorEnviar() const;
    // Tells the page why ({"t":"fin"}) and closes; Cerrada follows.
    void Termina(const char* motivo, const std::string& texto);
    // A notice of the server's (web/texts.h) in the page's language.
    std::string Dice(const char* texto) const;

signals:
    void Cerrada();

private:
    void AlMensaje(const QString& texto);
    void Encola(const TOrden& o);
    // Hands the waiting orders to a worker, unless one is running, the
    // session has not been let in, or the page has not read what was sent.
    void Arranca();
    // One task's work: the session (made by the first), its orders and
    // what they answered.
    struct TTanda {
        std::shared_ptr<TSesionPagina> sesion;
        std::vector<TOrden> ordenes;
        TRespuesta respuesta;
    };
    void Entrega(const TTanda& t);
    void AlCodigo(const std::string& codigo);
    void Envia(const QByteArray& json);
    bool DentroDelRitmo();
    void Late();

    std::unique_ptr<QWebSocket> socket_;
    TTrabajadores& trabajadores_;
    const TLimitesWeb& limites_;
    TIdioma idioma_;  // the page's: from its address, then from its idioma orders
    // Made by the first task once the page is let in (none for a page turned
    // away). Shared with the running task, which may outlive the connection
    // (and is let go on the network thread).
    std::shared_ptr<TSesionPagina> sesion_;
    std::vector<TOrden> pendientes_;
    std::chrono::steady_clock::time_point desde_;  // when the oldest of pendientes_ came
    bool ocupada_ = false;
    bool iniciada_ = false;
    bool admitida_ = false;  // the class code given (or none asked)
    bool terminada_ = false;
    bool empezada_ = false;
    int codigosErroneos_ = 0;
    // The rate limit, a token bucket: fichas_ messages may come now; it
    // refills at the allowed rate up to twice that.
    double fichas_ = 0;
    QElapsedTimer reloj_;
    qint64 ultimaRecarga_ = 0;
    qint64 ultimoAvisoRitmo_ = -1000000;
    QTimer inactiva_;
    QTimer latido_;
    bool pongPendiente_ = false;
};
