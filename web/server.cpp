#include "web/server.h"

#include <QFile>
#include <QNetworkInterface>
#include <QSslCertificate>
#include <QSslKey>
#include <QUrl>
#include <boost/asio/ip/tcp.hpp>
#include <boost/asio/ip/v6_only.hpp>
#include <boost/asio/post.hpp>
#include <boost/asio/ssl.hpp>
#include <boost/asio/steady_timer.hpp>
#include <boost/beast/core.hpp>
#include <boost/beast/http.hpp>
#include <boost/beast/ssl.hpp>
#include <boost/beast/websocket.hpp>
#include <boost/beast/websocket/ssl.hpp>
#include <algorithm>
#include <array>
#include <fcntl.h>
#include <future>
#include <map>
#include <netinet/in.h>
#include <netinet/tcp.h>
#include <set>
#include <sys/socket.h>
#include <thread>
#include <unistd.h>

#include "session/command_line.h"
#include "web/connection.h"
#include "web/forwarded.h"
#include "web/links.h"
#include "web/http.h"
#include "web/protocol.h"
#include "web/texts.h"

namespace asio = boost::asio;
namespace beast = boost::beast;
namespace http = beast::http;
namespace websocket = beast::websocket;
using tcp = asio::ip::tcp;
using std::chrono::milliseconds;

const TFicheroPagina FicherosPagina[6] = {
    {"/", ":/pagina/index.html", "text/html; charset=utf-8"},
    // The teacher's page: the same surface, and the class panel of its own script.
    {"/profesor", ":/pagina/index.html", "text/html; charset=utf-8"},
    {"/profesor.js", ":/pagina/profesor.js", "text/javascript; charset=utf-8"},
    {"/zelvano.js", ":/pagina/zelvano.js", "text/javascript; charset=utf-8"},
    {"/zelvano.css", ":/pagina/zelvano.css", "text/css; charset=utf-8"},
    // The program's icon, the About window's mosaic, drawn at build time.
    {"/favicon.ico", ":/pagina/favicon.png", "image/png"},
};

bool OrigenAdmitido(const QByteArray& origen, const QByteArray& host, std::string_view esquema,
                    const std::vector<std::string>& publicos)
{
    if (origen.isEmpty()) return true;
    const QUrl url(QString::fromLatin1(origen), QUrl::StrictMode);
    if (!url.isValid() || (url.scheme() != "http" && url.scheme() != "https")) return false;
    const int defecto = url.scheme() == "https" ? 443 : 80;
    QString suyo = url.host(QUrl::FullyEncoded);
    if (suyo.contains(':')) suyo = "[" + suyo + "]";
    const QString conPuerto = suyo + ":" + QString::number(url.port(defecto));
    const std::string canonico = (url.scheme() + "://" + conPuerto).toLower().toStdString();
    if (std::find(publicos.begin(), publicos.end(), canonico) != publicos.end()) return true;
    if (host.isEmpty() || (!esquema.empty() && url.scheme().toStdString() != esquema)) return false;
    // The origin's host and port against the Host header, as both spell them.
    const QString h = QString::fromLatin1(host);
    return h.compare(conPuerto, Qt::CaseInsensitive) == 0 ||
           (url.port(defecto) == defecto && h.compare(suyo, Qt::CaseInsensitive) == 0);
}

namespace {

// When descriptors run out, accepting waits this long before it tries
// again (instead of spinning on a connection it cannot take).
constexpr auto kPausaDescriptores = milliseconds(100);
// A TLS handshake or a WebSocket's opening handshake must be done within
// the request's time; a page closed for its origin gets this to take the close.
constexpr auto kCierre = milliseconds(2000);

QByteArray Lee(const char* recurso)
{
    QFile f(QString::fromLatin1(recurso));
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// The last address of X-Forwarded-For (the one the proxy itself added), or
// porDefecto when there is none or it is no address.
std::string ClienteReenviado(const TPedidoHttp& pedido, const std::string& porDefecto)
{
    std::string_view v = pedido["X-Forwarded-For"];
    if (const std::size_t coma = v.rfind(','); coma != std::string_view::npos) v = v.substr(coma + 1);
    while (!v.empty() && (v.front() == ' ' || v.front() == '\t')) v.remove_prefix(1);
    while (!v.empty() && (v.back() == ' ' || v.back() == '\t')) v.remove_suffix(1);
    beast::error_code e;
    const asio::ip::address a = asio::ip::make_address(std::string(v), e);
    return e ? porDefecto : a.to_string();
}

template <class Flujo>
beast::tcp_stream& Tcp(Flujo& f)
{
    return beast::get_lowest_layer(f);
}

}  // namespace

struct TServidorWeb::TRed {
    TRed(TServidorWeb& servidor, TTrabajadores& trabajadores, const TLimitesWeb& limites)
        : servidor(servidor), limites(limites), aula(ioc, trabajadores, limites, trabajadores.Hilos()),
          trabajo(asio::make_work_guard(ioc))
    {
        for (const TFicheroPagina& f : FicherosPagina)
            sitio.ficheros.push_back({f.ruta, f.tipo, Lee(f.recurso).toStdString()});
        sitio.bytesLinea = static_cast<std::size_t>(limites.bytesLinea);
        sitio.nombres = {"localhost", "127.0.0.1", "[::1]"};
        for (const std::string& n : limites.nombres) sitio.nombres.push_back(NombreDeHost(n));
        for (int i = 0; i < NumeroDeIdiomas; ++i) textos[i] = Json(TextosDeLaPagina(static_cast<TIdioma>(i))).toStdString();
        // The number itself goes by the atomic: the call that wakes the
        // server's thread carries nothing (Qt's queue is not the thread
        // checker's to see).
        aula.alCambiarSesiones = [this](int) {
            QMetaObject::invokeMethod(&this->servidor, "AvisaSesiones", Qt::QueuedConnection);
        };
        aula.alDespedir = [this](const char* motivo, const std::string& direccion) { AlDespedir(motivo, direccion); };
        // A descriptor kept for when they run out: given back to take (and
        // close) the connection waiting, so that it does not wait in vain.
        reserva = ::open("/dev/null", O_RDONLY | O_CLOEXEC);
        hilo = std::thread([this] { ioc.run(); });
    }
    // Stops the network thread: nothing runs there any more, and what the
    // workers still hand it waits, undone, until it goes.
    void Para()
    {
        if (!hilo.joinable()) return;
        trabajo.reset();
        asio::post(ioc, [this] {
            for (auto& e : escuchas) e->acceptor.close();
            for (const auto& p : std::set<std::shared_ptr<TConexion>>(paginas)) p->AlCerrar = nullptr;
            paginas.clear();
            ioc.stop();
        });
        hilo.join();
    }
    ~TRed()
    {
        Para();
        paginas.clear();
        aula.refresco.reset();  // a timer of ioc, which goes before the class
        escuchas.clear();
        if (reserva >= 0) ::close(reserva);
    }

    // A connection's place among those of its address and in total. One
    // from a trusted proxy counts in total only, until its upgrade names
    // the student it carries (Reasigna).
    struct TCupo {
        TRed* red;
        std::string direccion;
        bool porDireccion;
        TCupo(TRed* r, std::string d, bool contada) : red(r), direccion(std::move(d)), porDireccion(contada)
        {
            if (porDireccion) ++red->porDireccion[direccion];
            red->conexionesPublicadas = ++red->conexiones;
        }
        ~TCupo()
        {
            Descuenta();
            red->conexionesPublicadas = --red->conexiones;
        }
        void Descuenta()
        {
            if (porDireccion && --red->porDireccion[direccion] == 0) red->porDireccion.erase(direccion);
            porDireccion = false;
        }
        // Counted as cliente's from now on: false when cliente has no place left.
        bool Reasigna(const std::string& cliente)
        {
            if (porDireccion) return true;
            const auto suyas = red->porDireccion.find(cliente);
            if (suyas != red->porDireccion.end() && suyas->second >= red->limites.conexionesPorDireccion) return false;
            direccion = cliente;
            porDireccion = true;
            ++red->porDireccion[direccion];
            return true;
        }
    };
    // The journal's line of an event of kind clave, past its flood brake.
    void Anota(TPrioridad prioridad, const std::string& clave, std::string texto)
    {
        if (!diario) return;
        std::uint64_t callados = 0;
        if (!frenoDiario.Deja(clave, callados)) return;
        if (callados > 0)
            texto += Rellena(Traduce(idiomaDiario, "Web", QT_TRANSLATE_NOOP("Web", " (y %1 más como esta, no escritas)")),
                             {std::to_string(callados)});
        diario(prioridad, texto);
    }
    // A client refused (an address, the reason already in the journal's language).
    void Rechaza(const std::string& clave, const std::string& direccion, const std::string& causa)
    {
        Anota(TPrioridad::Aviso, clave,
              Rellena(Traduce(idiomaDiario, "Web", QT_TRANSLATE_NOOP("Web", "cliente %1 rechazado: %2")), {direccion, causa}));
    }
    std::string T(const char* fuente) const { return Traduce(idiomaDiario, "Web", fuente); }
    // A page turned away by its connection (web/connection.h), by its motive.
    void AlDespedir(const std::string& motivo, const std::string& direccion)
    {
        if (motivo == "completa")
            Anota(TPrioridad::Advertencia, motivo,
                  Rellena(T(QT_TRANSLATE_NOOP("Web", "aula completa (%1 plazas, --max-sesiones): una página de %2 no entra")),
                          {std::to_string(limites.maxSesiones), direccion}));
        else if (motivo == "codigo")
            Rechaza(motivo, direccion, T(QT_TRANSLATE_NOOP("Web", "no dio el código de la clase")));
        else if (motivo == "abuso")
            Rechaza(motivo, direccion, T(QT_TRANSLATE_NOOP("Web", "demasiados mensajes, pings u órdenes")));
        else if (motivo == "clave")  // never the keys it tried
            Rechaza(motivo, direccion, T(QT_TRANSLATE_NOOP("Web", "no dio la clave del profesor")));
    }
    void RechazaPorDireccion(const std::string& direccion)
    {
        Rechaza("por_direccion", direccion,
                Rellena(T(QT_TRANSLATE_NOOP("Web", "su dirección ya tiene %1 conexiones (--max-por-direccion)")),
                        {std::to_string(limites.conexionesPorDireccion)}));
    }
    bool DeConfianza(const std::string& direccion) const
    {
        return std::find(limites.proxies.begin(), limites.proxies.end(), direccion) != limites.proxies.end();
    }

    struct TEscucha {
        explicit TEscucha(asio::io_context& ioc) : acceptor(ioc), pausa(ioc) {}
        tcp::acceptor acceptor;
        asio::steady_timer pausa;
    };

    void Acepta(TEscucha& e);
    void AlAceptar(tcp::socket socket);
    template <class Flujo>
    void SirveHttp(Flujo flujo, std::shared_ptr<TCupo> cupo);
    template <class Flujo>
    void AbreSesion(std::shared_ptr<websocket::stream<Flujo>> ws, const TPedidoHttp& pedido, std::shared_ptr<TCupo> cupo,
                    const std::string& esquema);

    TServidorWeb& servidor;
    const TLimitesWeb& limites;
    TDiario diario;
    TIdioma idiomaDiario = idEspanol;
    TFrenoDiario frenoDiario;
    std::optional<asio::ssl::context> tls;
    TSitio sitio;
    std::string textos[NumeroDeIdiomas];  // the "textos" message in each language
    TAula aula;
    std::map<std::string, int> porDireccion;
    int conexiones = 0;
    // Connections refused and HTTP answers of 400 and above, by cause.
    std::map<std::string, std::uint64_t> rechazos;
    // /metricas, in Prometheus's text format.
    std::string Metricas() const;
    // Who may read /metricas: this machine itself or a trusted proxy.
    bool VeMetricas(const std::string& direccion) const
    {
        return direccion == "127.0.0.1" || direccion == "::1" || DeConfianza(direccion);
    }
    std::atomic<int> conexionesPublicadas{0};
    bool parando = false;
    int reserva = -1;
    std::set<std::shared_ptr<TConexion>> paginas;
    std::map<std::string, int> paginasPorClase;  // open pages by class (web/links.h)
    std::vector<std::unique_ptr<TEscucha>> escuchas;
    // After what its handlers may hold, so that it goes first; the thread last.
    asio::io_context ioc{1};
    asio::executor_work_guard<asio::io_context::executor_type> trabajo;
    std::thread hilo;
};

namespace {

// One HTTP connection: requests read one at a time under the limits, each
// answered; the upgrade at /sesion hands the connection to a page.
template <class Flujo>
class THttp : public std::enable_shared_from_this<THttp<Flujo>> {
public:
    using TRed = TServidorWeb::TRed;
    THttp(TRed& red, Flujo flujo, std::shared_ptr<TRed::TCupo> cupo)
        : red_(red), flujo_(std::move(flujo)), cupo_(std::move(cupo)),
          buffer_(static_cast<std::size_t>(red.limites.bytesLinea + red.limites.bytesCabecera + red.limites.bytesCuerpo + 8192))
    {
    }

    void Empieza()
    {
        if constexpr (std::is_same_v<Flujo, beast::tcp_stream>) {
            Espera();
        } else {
            Tcp(flujo_).expires_after(milliseconds(red_.limites.msPeticion));
            flujo_.async_handshake(asio::ssl::stream_base::server, [yo = this->shared_from_this()](beast::error_code e) {
                if (e) return yo->Cierra();
                yo->Espera();
            });
        }
    }

private:
    // Between requests: an idle connection is kept only so long.
    void Espera()
    {
        if (buffer_.size() > 0) {  // the next request came with the last
            Tcp(flujo_).expires_after(milliseconds(red_.limites.msPeticion));
            return Lee();
        }
        Tcp(flujo_).expires_after(milliseconds(red_.limites.msEspera));
        flujo_.async_read_some(buffer_.prepare(1024), [yo = this->shared_from_this()](beast::error_code e, std::size_t n) {
            if (e) return yo->Cierra();
            yo->buffer_.commit(n);
            Tcp(yo->flujo_).expires_after(milliseconds(yo->red_.limites.msPeticion));
            yo->Lee();
        });
    }

    // A whole request, header and body, within the request's time: its
    // first line whole first, to tell a line too long (414) from a header.
    void Lee()
    {
        const auto datos = buffer_.cdata();
        switch (LineaDePedido({static_cast<const char*>(datos.data()), datos.size()}, red_.sitio.bytesLinea)) {
        case TLineaPedido::Larga:
            return Responde(RespuestaHttp(http::status::uri_too_long, false));
        case TLineaPedido::Falta:
            flujo_.async_read_some(buffer_.prepare(4096), [yo = this->shared_from_this()](beast::error_code e, std::size_t n) {
                if (e) return yo->Cierra();
                yo->buffer_.commit(n);
                yo->Lee();
            });
            return;
        case TLineaPedido::Completa:
            break;
        }
        parser_.emplace();
        parser_->header_limit(static_cast<std::uint32_t>(red_.limites.bytesCabecera));
        parser_->body_limit(static_cast<std::uint64_t>(red_.limites.bytesCuerpo));
        http::async_read(flujo_, buffer_, *parser_, [yo = this->shared_from_this()](beast::error_code e, std::size_t) {
            yo->AlLeer(e);
        });
    }

    void AlLeer(beast::error_code e)
    {
        if (e == http::error::end_of_stream || e == beast::error::timeout || e == asio::error::operation_aborted ||
            e == asio::error::connection_reset || e == asio::error::eof || e == asio::ssl::error::stream_truncated)
            return Cierra();
        if (e) return Responde(RespuestaAErrorHttp(e));
        pedido_ = parser_->release();
        // Through a trusted proxy, the site as the student's browser reached
        // it: the host it names stands for Host, its scheme is the origin's.
        // Anyone else's forwarding headers are never read.
        std::string esquema;
        if (red_.DeConfianza(cupo_->direccion)) {
            TSitioReenviado publico = SitioReenviado(pedido_);
            if (!publico.host.empty()) pedido_.set(http::field::host, publico.host);
            esquema = std::move(publico.esquema);
        }
        TRespuestaHttp respuesta;
        if (AtiendeServicio(respuesta)) return Responde(std::move(respuesta));
        if (!AtiendeHttp(pedido_, red_.sitio, respuesta)) {
            if (respuesta.result() == http::status::misdirected_request)
                red_.Rechaza("host", cupo_->direccion,
                             Rellena(red_.T(QT_TRANSLATE_NOOP("Web", "pidió el nombre %1, que no es de este servidor (--origen)")),
                                     {Eco(std::string(pedido_[http::field::host]))}));
            return Responde(std::move(respuesta));
        }
        // Through a trusted proxy, the student is the last address it forwards.
        if (red_.DeConfianza(cupo_->direccion)) {
            const std::string alumno = ClienteReenviado(pedido_, cupo_->direccion);
            if (!cupo_->Reasigna(alumno)) {
                red_.RechazaPorDireccion(alumno);
                return Responde(RespuestaHttp(http::status::too_many_requests, false));
            }
        }
        Tcp(flujo_).expires_never();
        auto ws = std::make_shared<websocket::stream<Flujo>>(std::move(flujo_));
        red_.AbreSesion(std::move(ws), pedido_, cupo_, esquema);
    }

    // The proxy's and the monitors' paths, for a host served: /salud (200
    // while the server accepts) and /metricas (only for this machine and
    // the trusted proxies, 403 for anyone else). False for any other path.
    bool AtiendeServicio(TRespuestaHttp& respuesta)
    {
        std::string_view ruta = pedido_.target();
        if (const std::size_t q = ruta.find('?'); q != std::string_view::npos) ruta = ruta.substr(0, q);
        if (ruta != "/salud" && ruta != "/metricas") return false;
        const auto host = pedido_.find(http::field::host);
        if (host != pedido_.end() && !HostServido(host->value(), red_.sitio.nombres)) return false;  // 421 as any page
        if (pedido_.method() != http::verb::get && pedido_.method() != http::verb::head) return false;  // 405 likewise
        const bool mantener = pedido_.keep_alive();
        const unsigned version = pedido_.version() == 10 ? 10 : 11;
        if (ruta == "/metricas" && !red_.VeMetricas(cupo_->direccion)) {
            red_.Rechaza("metricas", cupo_->direccion,
                         red_.T(QT_TRANSLATE_NOOP("Web", "/metricas es solo para este ordenador y los proxies de confianza")));
            respuesta = RespuestaHttp(http::status::forbidden, mantener, version);
            return true;
        }
        respuesta = RespuestaHttp(red_.parando ? http::status::service_unavailable : http::status::ok, mantener, version);
        if (ruta == "/metricas") {
            respuesta.set(http::field::content_type, "text/plain; version=0.0.4; charset=utf-8");
            respuesta.body() = red_.Metricas();
        } else {
            respuesta.body() = red_.parando ? "parando\n" : "ok\n";
        }
        if (pedido_.method() == http::verb::head) {
            const std::size_t n = respuesta.body().size();
            respuesta.body().clear();
            respuesta.content_length(n);
        } else {
            respuesta.prepare_payload();
        }
        return true;
    }

    void Responde(TRespuestaHttp r)
    {
        if (r.result_int() >= 400) ++red_.rechazos["http_" + std::to_string(r.result_int())];
        respuesta_ = std::move(r);
        Tcp(flujo_).expires_after(milliseconds(red_.limites.msEscritura));
        http::async_write(flujo_, respuesta_, [yo = this->shared_from_this()](beast::error_code e, std::size_t) {
            if (e) return yo->Cierra();
            if (!yo->respuesta_.keep_alive()) return yo->CierraDespacio();
            yo->Espera();
        });
    }

    void Cierra()
    {
        beast::error_code e;
        Tcp(flujo_).socket().shutdown(tcp::socket::shutdown_send, e);
        Tcp(flujo_).close();
    }

    // After an answer the client may still be sending (a body refused):
    // what it sends is read and dropped for a moment, so that closing with
    // unread bytes does not reset the connection before it reads the answer.
    void CierraDespacio()
    {
        beast::error_code e;
        Tcp(flujo_).socket().shutdown(tcp::socket::shutdown_send, e);
        Tcp(flujo_).expires_after(kCierre);
        Descarta();
    }
    void Descarta()
    {
        Tcp(flujo_).async_read_some(asio::buffer(descarte_), [yo = this->shared_from_this()](beast::error_code e, std::size_t) {
            if (e) return Tcp(yo->flujo_).close();
            yo->Descarta();
        });
    }

    TRed& red_;
    Flujo flujo_;
    std::shared_ptr<TRed::TCupo> cupo_;
    beast::flat_buffer buffer_;
    std::optional<http::request_parser<http::string_body>> parser_;
    TPedidoHttp pedido_;
    TRespuestaHttp respuesta_;
    std::array<char, 4096> descarte_;
};

// A page's WebSocket, over TCP or TLS, for its connection.
template <class Flujo>
class TConexionWs : public TConexion {
public:
    TConexionWs(TAula& aula, std::string textos, TIdioma idioma, std::string direccion, TRol rol,
                std::shared_ptr<websocket::stream<Flujo>> ws, std::shared_ptr<void> cupo)
        : TConexion(aula, std::move(textos), idioma, std::move(direccion), rol), ws_(std::move(ws)), cupo_(std::move(cupo)),
          buffer_(static_cast<std::size_t>(aula.limites.bytesMensaje) + 1024)
    {
        ws_->control_callback([this](websocket::frame_type tipo, beast::string_view) {
            if (tipo == websocket::frame_type::ping) AlPing();
        });
    }
    ~TConexionWs() override { ws_->control_callback(); }

protected:
    std::shared_ptr<TConexionWs> Yo() { return std::static_pointer_cast<TConexionWs>(shared_from_this()); }

    void LeeCanal() override
    {
        ws_->async_read(buffer_, [yo = Yo()](beast::error_code e, std::size_t) {
            if (e) return yo->AlPerderse();
            const bool texto = yo->ws_->got_text();
            std::string mensaje = beast::buffers_to_string(yo->buffer_.data());
            yo->buffer_.consume(yo->buffer_.size());
            if (texto)
                yo->AlTexto(mensaje);
            else
                yo->AlBinario();
            yo->LeeCanal();
        });
    }
    void EscribeCanal(QByteArray datos, bool texto, std::function<void(bool)> hecho) override
    {
        ws_->text(texto);
        const auto b = asio::buffer(datos.constData(), static_cast<std::size_t>(datos.size()));
        ws_->async_write(b, [yo = Yo(), datos = std::move(datos), hecho = std::move(hecho)](beast::error_code e, std::size_t) {
            hecho(!e);
        });
    }
    void CierraCanal(const std::string& motivo) override
    {
        ws_->async_close(websocket::close_reason(websocket::close_code::going_away, motivo),
                         [yo = Yo()](beast::error_code) {});
    }
    void AbortaCanal() override { Tcp(*ws_).close(); }

private:
    std::shared_ptr<websocket::stream<Flujo>> ws_;
    std::shared_ptr<void> cupo_;
    beast::flat_buffer buffer_;
};

}  // namespace

void TServidorWeb::TRed::Acepta(TEscucha& e)
{
    e.acceptor.async_accept([this, &e](beast::error_code error, tcp::socket socket) {
        if (error == asio::error::operation_aborted || !e.acceptor.is_open()) return;
        if (error) {
            // Out of descriptors: the one kept takes the waiting connection
            // and closes it, and accepting pauses a little, instead of
            // spinning on a connection it cannot take.
            if ((error == asio::error::no_descriptors || error.value() == ENFILE) && reserva >= 0) {
                ::close(reserva);
                const int fd = ::accept4(e.acceptor.native_handle(), nullptr, nullptr, SOCK_CLOEXEC);
                if (fd >= 0) ::close(fd);
                reserva = ::open("/dev/null", O_RDONLY | O_CLOEXEC);
            }
            e.pausa.expires_after(kPausaDescriptores);
            e.pausa.async_wait([this, &e](beast::error_code f) {
                if (!f) Acepta(e);
            });
            return;
        }
        AlAceptar(std::move(socket));
        Acepta(e);
    });
}

std::string TServidorWeb::TRed::Metricas() const
{
    std::string t;
    const auto una = [&t](const char* nombre, const char* tipo, const char* ayuda, auto valor) {
        t += std::string("# HELP ") + nombre + " " + ayuda + "\n# TYPE " + nombre + " " + tipo + "\n" + nombre + " " +
             std::to_string(valor) + "\n";
    };
    una("zelvano_sesiones", "gauge", "Pages drawing, each with its seat in the class.", aula.sesiones);
    // Its own class, and every other with a page open here (one nginx
    // brought when the class's instance stopped, or one hashed here).
    una("zelvano_clases", "gauge", "Classes this instance serves: its own and any other with a page open.",
        paginasPorClase.size() + (paginasPorClase.count(limites.clase) ? 0 : 1));
    una("zelvano_conexiones", "gauge", "Open connections, pages and requests.", conexiones);
    una("zelvano_ordenes_total", "counter", "Orders read from the pages (moves, choices, pictures).", aula.ordenes);
    una("zelvano_encargos_en_curso", "gauge", "Costly orders (sheets, pictures, maps) being made.", aula.costosasEnCurso);
    una("zelvano_encargos_en_espera", "gauge", "Pages waiting for a place for a costly order.", aula.esperandoCostosa.size());
    una("zelvano_bytes_enviados_total", "counter", "Bytes written to the pages.", aula.bytesEnviados);
    una("zelvano_bytes_pendientes", "gauge", "Bytes waiting to be written to the pages.", aula.bytesPorEnviar.load());
    t += "# HELP zelvano_rechazos_total Connections refused, requests answered 400 or above, pages turned away.\n"
         "# TYPE zelvano_rechazos_total counter\n";
    for (const auto& [causa, n] : rechazos) t += "zelvano_rechazos_total{causa=\"" + causa + "\"} " + std::to_string(n) + "\n";
    for (const auto& [motivo, n] : aula.despedidas)
        t += "zelvano_rechazos_total{causa=\"fin_" + motivo + "\"} " + std::to_string(n) + "\n";
    return t;
}

void TServidorWeb::TRed::AlAceptar(tcp::socket socket)
{
    beast::error_code e;
    const tcp::endpoint otro = socket.remote_endpoint(e);
    if (e || parando) return;
    // An IPv4 client of a listener on both families comes as ::ffff:a.b.c.d:
    // named as itself, so that its limits and a trusted proxy's address
    // (given as a.b.c.d) are the same whichever socket it reached.
    asio::ip::address desde = otro.address();
    if (desde.is_v6() && desde.to_v6().is_v4_mapped())
        desde = asio::ip::make_address_v4(asio::ip::v4_mapped, desde.to_v6());
    const std::string direccion = desde.to_string();
    // Too many from this address, or in all: closed as it comes.
    const auto suyas = porDireccion.find(direccion);
    const bool proxy = DeConfianza(direccion);
    if (conexiones >= limites.maxConexiones) {
        ++rechazos["conexiones"];
        Rechaza("conexiones", direccion,
                Rellena(T(QT_TRANSLATE_NOOP("Web", "ya hay %1 conexiones abiertas (--max-conexiones)")),
                        {std::to_string(limites.maxConexiones)}));
        return;
    }
    if (!proxy && suyas != porDireccion.end() && suyas->second >= limites.conexionesPorDireccion) {
        ++rechazos["por_direccion"];
        RechazaPorDireccion(direccion);
        return;
    }
    // An answer goes out as a few writes (its texts, then its pixels): with
    // Nagle's algorithm the last would wait for the page's acknowledgement
    // of the first, which a page sends with its next move, a whole frame later.
    socket.set_option(tcp::no_delay(true), e);
    auto cupo = std::make_shared<TCupo>(this, direccion, !proxy);
    if (tls)
        SirveHttp(beast::ssl_stream<beast::tcp_stream>(beast::tcp_stream(std::move(socket)), *tls), std::move(cupo));
    else
        SirveHttp(beast::tcp_stream(std::move(socket)), std::move(cupo));
}

template <class Flujo>
void TServidorWeb::TRed::SirveHttp(Flujo flujo, std::shared_ptr<TCupo> cupo)
{
    std::make_shared<THttp<Flujo>>(*this, std::move(flujo), std::move(cupo))->Empieza();
}

template <class Flujo>
void TServidorWeb::TRed::AbreSesion(std::shared_ptr<websocket::stream<Flujo>> ws, const TPedidoHttp& pedido,
                                    std::shared_ptr<TCupo> cupo, const std::string& esquema)
{
    ws->read_message_max(static_cast<std::size_t>(limites.bytesMensaje));
    ws->auto_fragment(false);
    // A half-open connection: a ping after a period with nothing read, and
    // closed after two.
    websocket::stream_base::timeout plazos{};
    plazos.handshake_timeout = milliseconds(limites.msPeticion);
    plazos.idle_timeout = limites.msLatido > 0 ? std::chrono::steady_clock::duration(milliseconds(2 * limites.msLatido))
                                               : websocket::stream_base::none();
    plazos.keep_alive_pings = limites.msLatido > 0;
    ws->set_option(plazos);
    ws->set_option(websocket::stream_base::decorator(
        [](websocket::response_type& r) { r.set(http::field::server, "zelvano-web"); }));
    const std::string origen(pedido[http::field::origin]), host(pedido[http::field::host]);
    const bool admitido =
        OrigenAdmitido(QByteArray::fromStdString(origen), QByteArray::fromStdString(host), esquema, limites.origenes);
    // The page says its language in its address (?idioma=en); Spanish
    // when it does not or names another. Its class too (?clase=CODE): one
    // not given, or not a code, is this instance's own.
    TIdioma idioma = idEspanol;
    std::string clase = limites.clase;
    const std::string_view destino = pedido.target();
    if (const std::size_t q = destino.find('?'); q != std::string_view::npos) {
        std::string_view consulta = destino.substr(q + 1);
        while (!consulta.empty()) {
            const std::size_t y = consulta.find('&');
            const std::string_view par = consulta.substr(0, y);
            if (par.substr(0, 7) == "idioma=")
                if (const std::optional<TIdioma> i = IdiomaDeCodigo(std::string(par.substr(7)))) idioma = *i;
            if (par.substr(0, 6) == "clase=" && ClaseValida(par.substr(6))) clase = par.substr(6);
            consulta = y == std::string_view::npos ? std::string_view() : consulta.substr(y + 1);
        }
    }
    const TRol rol = EsRutaProfesor(pedido) ? TRol::Profesor : TRol::Alumno;
    auto p = std::make_shared<TPedidoHttp>(pedido);
    ws->async_accept(*p, [this, ws, p, cupo, admitido, idioma, origen, host, esquema, clase, rol](beast::error_code e) {
        if (e) return;  // a bad handshake: answered by Beast
        if (!admitido && !parando)
            Rechaza("origen", cupo->direccion,
                    Rellena(T(QT_TRANSLATE_NOOP("Web", "una página de otro sitio (Origin %1; este sitio: %2)")),
                            {Eco(origen), Eco(esquema.empty() ? host : esquema + "://" + host)}));
        if (!admitido || parando) {
            // Another site's page: closed before a word, with no session.
            ws->async_close(websocket::close_reason(websocket::close_code::policy_error, "origen no admitido"),
                            [ws](beast::error_code) {});
            auto t = std::make_shared<asio::steady_timer>(ioc, kCierre);
            t->async_wait([ws, t](beast::error_code) { Tcp(*ws).close(); });
            return;
        }
        auto c = std::make_shared<TConexionWs<Flujo>>(aula, textos[idioma], idioma, cupo->direccion, rol, ws, cupo);
        paginas.insert(c);
        ++paginasPorClase[clase];
        c->AlCerrar = [this, w = std::weak_ptr<TConexion>(c), clase] {
            if (auto c = w.lock()) paginas.erase(c);
            if (--paginasPorClase[clase] == 0) paginasPorClase.erase(clase);
        };
        c->Empieza();
    });
}

TServidorWeb::TServidorWeb(const TLimitesWeb& limites, QObject* parent) : QObject(parent), limites_(limites)
{
    red_ = std::make_unique<TRed>(*this, trabajadores_, limites_);
}

TServidorWeb::~TServidorWeb()
{
    // The network first: no task is given once it has stopped; then no task
    // may be left running on a session (their answers, handed to the
    // stopped network, are dropped with it).
    red_->Para();
    trabajadores_.EsperaTodas();
    red_.reset();
}

void TServidorWeb::AnotaEn(TDiario diario, TIdioma idioma)
{
    std::promise<void> hecho;
    asio::post(red_->ioc, [&] {
        red_->diario = std::move(diario);
        red_->idiomaDiario = idioma;
        hecho.set_value();
    });
    hecho.get_future().wait();
}

bool TServidorWeb::UsaTls(const QSslConfiguration& configuracion)
{
    QByteArray cadena;
    for (const QSslCertificate& c : configuracion.localCertificateChain()) cadena += c.toPem();
    const QByteArray clave = configuracion.privateKey().toPem();
    asio::ssl::context c(asio::ssl::context::tls_server);
    c.set_options(asio::ssl::context::default_workarounds | asio::ssl::context::no_sslv2 |
                  asio::ssl::context::no_sslv3 | asio::ssl::context::no_tlsv1 | asio::ssl::context::no_tlsv1_1);
    beast::error_code e;
    c.use_certificate_chain(asio::buffer(cadena.constData(), static_cast<std::size_t>(cadena.size())), e);
    if (!e) c.use_private_key(asio::buffer(clave.constData(), static_cast<std::size_t>(clave.size())), asio::ssl::context::pem, e);
    if (e || SSL_CTX_check_private_key(c.native_handle()) != 1) return false;
    std::promise<void> hecho;
    asio::post(red_->ioc, [this, &c, &hecho] {
        red_->tls.emplace(std::move(c));
        hecho.set_value();
    });
    hecho.get_future().wait();
    return true;
}

quint16 TServidorWeb::Escucha(const QHostAddress& direccion, quint16 puerto)
{
    // The names it answers for: this address, or every one of the machine's
    // when it listens on all of them.
    std::vector<std::string> nombres;
    const bool todas = direccion == QHostAddress::AnyIPv4 || direccion == QHostAddress::AnyIPv6 || direccion == QHostAddress::Any;
    if (todas) {
        for (const QHostAddress& a : QNetworkInterface::allAddresses()) {
            QHostAddress b = a;
            b.setScopeId({});
            nombres.push_back(NombreDeHost(b.toString().toStdString()));
        }
    } else {
        nombres.push_back(NombreDeHost(direccion.toString().toStdString()));
    }
    std::string texto = direccion == QHostAddress::Any ? std::string("::") : direccion.toString().toStdString();
    std::promise<quint16> hecho;
    asio::post(red_->ioc, [&] {
        TRed& r = *red_;
        beast::error_code e;
        const asio::ip::address a = asio::ip::make_address(texto, e);
        if (e) return hecho.set_value(0);
        auto escucha = std::make_unique<TRed::TEscucha>(r.ioc);
        const tcp::endpoint punto(a, puerto);
        escucha->acceptor.open(punto.protocol(), e);
        if (!e) escucha->acceptor.set_option(tcp::acceptor::reuse_address(true), e);
        if (!e && a.is_v6()) escucha->acceptor.set_option(asio::ip::v6_only(direccion != QHostAddress::Any), e);
        if (!e) escucha->acceptor.bind(punto, e);
        if (!e) escucha->acceptor.listen(asio::socket_base::max_listen_connections, e);
        if (e) return hecho.set_value(0);
        const quint16 elegido = escucha->acceptor.local_endpoint().port();
        for (std::string& n : nombres)
            if (std::find(r.sitio.nombres.begin(), r.sitio.nombres.end(), n) == r.sitio.nombres.end())
                r.sitio.nombres.push_back(std::move(n));
        r.Acepta(*escucha);
        r.escuchas.push_back(std::move(escucha));
        hecho.set_value(elegido);
    });
    return hecho.get_future().get();
}

int TServidorWeb::Sesiones() const { return red_->aula.sesionesPublicadas.load(); }

void TServidorWeb::AvisaSesiones()
{
    const int n = Sesiones();
    if (n == sesionesAvisadas_) return;
    sesionesAvisadas_ = n;
    emit SesionesCambiadas(n);
}

qint64 TServidorWeb::BytesPorEnviar() const { return red_->aula.bytesPorEnviar.load(); }

int TServidorWeb::Conexiones() const { return red_->conexionesPublicadas.load(); }

void TServidorWeb::Detiene()
{
    asio::post(red_->ioc, [r = red_.get()] {
        r->parando = true;
        for (auto& e : r->escuchas) e->acceptor.close();
        for (const auto& c : std::set<std::shared_ptr<TConexion>>(r->paginas)) c->Termina("parada", c->Dice(eservidorparado));
    });
}
