#include "web/connection.h"

#include <QPointer>
#include <QWebSocket>
#include <algorithm>

#include "web/page_session.h"
#include "web/texts.h"
#include "web/workers.h"

namespace {

// Wrong class codes a page may send before it is closed: enough for typing
// slips, too few to guess by trying.
constexpr int kCodigosErroneos = 5;
// How long a closed page has to answer the close before it is cut off.
constexpr int kMsCierre = 2000;
// The workers' deadlines (the earliest is drawn first). A batch is due this
// long after its oldest order came: drags are answered in the order they
// have waited.
constexpr auto kPlazoLote = std::chrono::milliseconds(100);
// A page just let in is due its first picture within this: a session's
// first task is its costliest (megabytes of new pictures), and a class that
// arrives at once would hold up the drags of those already in; the
// newcomers take the time the drags leave, and go first once this is up.
constexpr auto kPlazoInicio = std::chrono::milliseconds(2000);

}  // namespace

TConexion::TConexion(std::unique_ptr<QWebSocket> socket, const QByteArray& textos, TIdioma idioma,
                     TTrabajadores& trabajadores, const TLimitesWeb& limites, QObject* parent)
    : QObject(parent), socket_(std::move(socket)), trabajadores_(trabajadores), limites_(limites), idioma_(idioma),
      admitida_(limites.codigo.empty()),
      fichas_(2.0 * limites.mensajesPorSegundo)
{
    const int maximo = std::min(limites_.bytesMensaje, LongitudMaximaMensaje);
    socket_->setMaxAllowedIncomingMessageSize(maximo);
    socket_->setMaxAllowedIncomingFrameSize(maximo);
    reloj_.start();
    connect(socket_.get(), &QWebSocket::textMessageReceived, this, &TConexion::AlMensaje);
    connect(socket_.get(), &QWebSocket::binaryMessageReceived, this, [this] {
        if (DentroDelRitmo()) Envia(Json(Error("mensaje no válido: se esperaba texto JSON")));
    });
    connect(socket_.get(), &QWebSocket::disconnected, this, &TConexion::Cerrada);
    // A page that has read what was sent may get the next answer.
    connect(socket_.get(), &QWebSocket::bytesWritten, this, [this] { Arranca(); });
    connect(socket_.get(), &QWebSocket::pong, this, [this] { pongPendiente_ = false; });
    if (limites_.msInactiva > 0) {
        inactiva_.setSingleShot(true);
        inactiva_.setInterval(std::chrono::milliseconds(limites_.msInactiva));
        connect(&inactiva_, &QTimer::timeout, this, [this] {
            const qint64 minutos = std::max<qint64>(1, (limites_.msInactiva + 30000) / 60000);
            Termina("inactiva", Rellena(Dice(esesioninactiva), {std::to_string(minutos)}));
        });
        inactiva_.start();
    }
    if (limites_.msLatido > 0) {
        latido_.setInterval(std::chrono::milliseconds(limites_.msLatido));
        connect(&latido_, &QTimer::timeout, this, &TConexion::Late);
        latido_.start();
    }
    Envia(textos);
}

void TConexion::Empieza()
{
    empezada_ = true;
    if (admitida_)
        Arranca();
    else
        Envia(Json({{"t", "codigo"}, {"texto", QString::fromStdString(Dice(epidecodigo))}}));
}

TConexion::~TConexion()
{
    // The socket goes with the connection: its last signals (disconnected
    // among them) must not reach a connection half destroyed.
    if (socket_) socket_->disconnect(this);
}

std::string TConexion::Dice(const char* texto) const { return Traduce(idioma_, "Web", texto); }

qint64 TConexion::BytesPorEnviar() const { return socket_->bytesToWrite(); }

void TConexion::Envia(const QByteArray& json)
{
    if (!terminada_) socket_->sendTextMessage(QString::fromUtf8(json));
}

void TConexion::Termina(const char* motivo, const std::string& texto)
{
    if (terminada_) return;
    Envia(Json(Fin(motivo, texto)));
    terminada_ = true;
    inactiva_.stop();
    latido_.stop();
    pendientes_.clear();
    socket_->close(QWebSocketProtocol::CloseCodeGoingAway, QString::fromLatin1(motivo));
    // A page that does not answer the close is not waited for.
    QWebSocket* s = socket_.get();
    QTimer::singleShot(kMsCierre, s, [s] { s->abort(); });
}

void TConexion::Late()
{
    // No answer to the last ping in a whole period: nobody is there.
    if (pongPendiente_) {
        terminada_ = true;
        socket_->abort();
        return;
    }
    pongPendiente_ = true;
    socket_->ping();
}

bool TConexion::DentroDelRitmo()
{
    const qint64 ahora = reloj_.elapsed();
    const double tasa = limites_.mensajesPorSegundo;
    fichas_ = std::min(2.0 * tasa, fichas_ + (ahora - ultimaRecarga_) * tasa / 1000.0);
    ultimaRecarga_ = ahora;
    if (fichas_ >= 1) {
        fichas_ -= 1;
        return true;
    }
    // Dropped; said once a second at most, so that the answer is no flood.
    if (ahora - ultimoAvisoRitmo_ >= 1000) {
        ultimoAvisoRitmo_ = ahora;
        Envia(Json(Error(Rellena(Dice(edemasiadosmensajes), {std::to_string(limites_.mensajesPorSegundo)}))));
    }
    return false;
}

void TConexion::AlMensaje(const QString& texto)
{
    if (terminada_ || !DentroDelRitmo()) return;
    if (limites_.msInactiva > 0) inactiva_.start();
    const auto lectura = LeeOrden(texto.toUtf8());
    if (const auto* error = std::get_if<std::string>(&lectura)) {
        Envia(Json(Error(*error)));
        return;
    }
    const TOrden& o = std::get<TOrden>(lectura);
    if (o.tipo == TOrden::Codigo) {
        AlCodigo(o.texto);
        return;
    }
    // The language may come before the class code: the server's words
    // follow it at once, the session once it starts.
    if (o.tipo == TOrden::Idioma) idioma_ = static_cast<TIdioma>(o.valor);
    if (!admitida_ && o.tipo != TOrden::Idioma) {
        Envia(Json(Error("mensaje no válido: falta el código de la clase")));
        return;
    }
    Encola(o);
}

void TConexion::AlCodigo(const std::string& codigo)
{
    if (admitida_) return;
    if (codigo == limites_.codigo) {
        admitida_ = true;
        Arranca();
        return;
    }
    if (++codigosErroneos_ >= kCodigosErroneos) {
        Termina("codigo", Dice(ecodigoagotado));
        return;
    }
    Envia(Json({{"t", "codigo"}, {"texto", QString::fromStdString(Dice(ecodigoerroneo))}}));
}

void TConexion::Encola(const TOrden& o)
{
    if (pendientes_.empty()) desde_ = TTrabajadores::TReloj::now();
    if (!pendientes_.empty() && SeFunden(pendientes_.back(), o))
        pendientes_.back() = o;
    else
        pendientes_.push_back(o);
    if (static_cast<int>(pendientes_.size()) > limites_.ordenesEnCola) {
        Termina("abuso", Dice(edemasiadasordenes));
        return;
    }
    Arranca();
}

void TConexion::Arranca()
{
    if (terminada_ || !empezada_ || !admitida_ || ocupada_ || (iniciada_ && pendientes_.empty())) return;
    // The page has not read the last answers: the session's changes wait
    // and merge there, and go in one answer once it has.
    if (socket_->bytesToWrite() > limites_.bytesPendientes) return;
    ocupada_ = true;
    const bool inicio = !iniciada_;
    iniciada_ = true;
    std::vector<TOrden> lote;  // the first task only starts the session: orders wait for the next
    if (!inicio) lote.swap(pendientes_);
    // The first task makes the session too (megabytes of pictures to fault
    // in: a worker's time, not the network thread's). The answer comes back
    // on the network thread, where the QPointer drops it if the connection
    // is gone by then; the session, made or not, goes back with it.
    auto t = std::make_shared<TTanda>();
    t->sesion = sesion_;
    t->ordenes = std::move(lote);
    QPointer<TConexion> yo(this);
    const auto plazo = inicio ? TTrabajadores::TReloj::now() + kPlazoInicio : desde_ + kPlazoLote;
    trabajadores_.Encarga([t, inicio] {
        if (!t->sesion) t->sesion = std::make_shared<TSesionPagina>();
        t->respuesta = inicio ? t->sesion->Inicio() : t->sesion->Ejecuta(t->ordenes);
    }, [yo, t] {
        if (yo) yo->Entrega(*t);
    }, plazo);
}

void TConexion::Entrega(const TTanda& t)
{
    ocupada_ = false;
    sesion_ = t.sesion;
    const TRespuesta& r = t.respuesta;
    if (terminada_) return;
    for (const QByteArray& texto : r.textos) socket_->sendTextMessage(QString::fromUtf8(texto));
    for (const QByteArray& b : r.binarios) socket_->sendBinaryMessage(b);
    Arranca();
}
