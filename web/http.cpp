/*
 * Decides the answer to an HTTP request from the request and the TSitio alone, without touching a
 * socket. LineaDePedido can judge the first line while bytes are still arriving,
 * RespuestaAErrorHttp covers what the parser refused, and AtiendeHttp takes a parsed request
 * through its checks in order: line length, host, query, WebSocket, then the file table. Error
 * answers are built by RespuestaHttp, and it and the file answer share PonCabecerasSeguras, so a
 * header added there reaches both. No state is kept between calls.
 */
#include "web/http.h"

#include <boost/beast/http/error.hpp>
#include <boost/beast/http/field.hpp>
#include <boost/beast/websocket/rfc6455.hpp>
#include <algorithm>
#include <cctype>

namespace http = boost::beast::http;

namespace {

// The page's own script and styles only, no plugin, no frame around it from
// another site, no guessed types, and no address of it sent anywhere.
void PonCabecerasSeguras(TRespuestaHttp& r)
{
    // default-src does not stand in for frame-ancestors, base-uri or form-action, so each has to
    // be named.
    r.set("Content-Security-Policy", "default-src 'self'; frame-ancestors 'none'; base-uri 'none'; form-action 'none'");
    // Says the same as frame-ancestors 'none', for browsers that do not know that directive.
    r.set(http::field::x_frame_options, "DENY");
    r.set("X-Content-Type-Options", "nosniff");
    r.set("Referrer-Policy", "no-referrer");
}

std::string Minusculas(std::string_view s)
{
    std::string r(s);
    for (char& c : r) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return r;
}

}  // namespace

bool ConsultaConClave(std::string_view consulta)
{
    // Each round takes one parameter and compares its name in lower case: "a=1&CLAVE=x" matches on
    // the second. A parameter without '=' is compared whole, so a bare "clave" counts too.
    while (!consulta.empty()) {
        const std::size_t y = consulta.find('&');
        std::string_view par = consulta.substr(0, y);
        par = par.substr(0, par.find('='));
        if (Minusculas(par) == "clave" || Minusculas(par) == "clave%2dprofesor" || Minusculas(par) == "key") return true;
        consulta = y == std::string_view::npos ? std::string_view() : consulta.substr(y + 1);
    }
    return false;
}

bool EsRutaProfesor(const TPedidoHttp& pedido)
{
    std::string_view ruta = pedido.target();
    // The match is exact once the query is cut: "/profesor?x=1" matches, "/profesor/" does not.
    return ruta.substr(0, ruta.find('?')) == "/profesor";
}

std::string NombreDeHost(std::string direccion)
{
    direccion = Minusculas(direccion);
    // Any colon is taken as the mark of IPv6, so direccion must come without a port: "::1" becomes
    // "[::1]". The result has the form HostServido looks for in nombres.
    if (direccion.find(':') != std::string::npos && direccion.front() != '[') direccion = "[" + direccion + "]";
    return direccion;
}

bool HostServido(std::string_view host, const std::vector<std::string>& nombres)
{
    // host, [v6] or either with :port; a trailing dot names the same host.
    std::string_view nombre = host;
    if (!nombre.empty() && nombre.front() == '[') {
        const std::size_t fin = nombre.find(']');
        if (fin == std::string_view::npos) return false;
        const std::string_view resto = nombre.substr(fin + 1);
        if (!resto.empty() && (resto.front() != ':' || resto.size() == 1)) return false;
        // The brackets stay on the name because nombres holds IPv6 addresses with them:
        // "[::1]:8080" is looked up as "[::1]".
        nombre = nombre.substr(0, fin + 1);
    } else if (const std::size_t dos = nombre.find(':'); dos != std::string_view::npos) {
        const std::string_view puerto = nombre.substr(dos + 1);
        // The port only has to be one to five digits; its number is not compared with anything.
        if (puerto.empty() || puerto.size() > 5 ||
            !std::all_of(puerto.begin(), puerto.end(), [](char c) { return c >= '0' && c <= '9'; }))
            return false;
        nombre = nombre.substr(0, dos);
    }
    // This comes after the port is cut off, so that "example.com.:80" loses its dot as well.
    if (!nombre.empty() && nombre.back() == '.') nombre.remove_suffix(1);
    if (nombre.empty()) return false;
    // Only the name asked for is lowered, so an entry of nombres with a capital letter would never
    // match.
    const std::string buscado = Minusculas(nombre);
    return std::find(nombres.begin(), nombres.end(), buscado) != nombres.end();
}

TRespuestaHttp RespuestaHttp(http::status estado, bool mantener, unsigned version)
{
    TRespuestaHttp r{estado, version};
    r.set(http::field::server, "zelvano-web");
    r.set(http::field::content_type, "text/plain; charset=utf-8");
    r.set(http::field::cache_control, "no-cache");
    PonCabecerasSeguras(r);
    r.body() = std::string(http::obsolete_reason(estado)) + "\n";
    r.keep_alive(mantener);
    // Sets Content-Length from the body, so it has to follow the line that fills it.
    r.prepare_payload();
    return r;
}

bool AtiendeHttp(const TPedidoHttp& pedido, const TSitio& sitio, TRespuestaHttp& respuesta)
{
    const bool mantener = pedido.keep_alive();
    // A 1.0 client gets a 1.0 answer, which says keep-alive when it asked for it.
    const unsigned version = pedido.version() == 10 ? 10 : 11;
    // The 10 covers the two spaces and the eight characters of "HTTP/1.1": "GET / HTTP/1.1" counts
    // 3 + 1 + 10 = 14.
    const std::size_t linea = pedido.method_string().size() + pedido.target().size() + 10;
    if (linea > sitio.bytesLinea) {
        respuesta = RespuestaHttp(http::status::uri_too_long, false, version);
        return false;
    }
    // HTTP/1.1 names its host; 1.0 may not, and then only the address reached it.
    const auto host = pedido.find(http::field::host);
    if (host == pedido.end() && pedido.version() >= 11) {
        respuesta = RespuestaHttp(http::status::bad_request, false, version);
        return false;
    }
    // A 1.0 request may omit Host, but one that sends it is held to the same names.
    if (host != pedido.end() && !HostServido(host->value(), sitio.nombres)) {
        respuesta = RespuestaHttp(http::status::misdirected_request, false, version);
        return false;
    }
    // The path alone, without a query; no part of it names a file.
    std::string_view ruta = pedido.target();
    if (const std::size_t q = ruta.find('?'); q != std::string_view::npos) {
        // The teacher key goes in the link's fragment and over the
        // WebSocket, never in a query, which logs and Referers keep.
        if (ConsultaConClave(ruta.substr(q + 1))) {
            respuesta = RespuestaHttp(http::status::bad_request, false, version);
            return false;
        }
        ruta = ruta.substr(0, q);
    }
    // Without an upgrade, /profesor goes on to the file table like any other path, while /sesion
    // ends in a 404 below. When true is returned, respuesta is left untouched.
    if (ruta == "/sesion" || ruta == "/profesor") {
        if (pedido.method() == http::verb::get && boost::beast::websocket::is_upgrade(pedido)) return true;
    }
    if (ruta == "/sesion") {
        if (pedido.method() == http::verb::get && boost::beast::websocket::is_upgrade(pedido)) return true;
        respuesta = RespuestaHttp(http::status::not_found, mantener, version);
        return false;
    }
    // The path is compared as text with each fixed ruta and never resolved, so "/a/../b" matches
    // only an entry spelled that way.
    const auto f = std::find_if(sitio.ficheros.begin(), sitio.ficheros.end(),
                                [&](const TFicheroServido& f) { return f.ruta == ruta; });
    if (f == sitio.ficheros.end()) {
        respuesta = RespuestaHttp(http::status::not_found, mantener, version);
        return false;
    }
    const bool cabeza = pedido.method() == http::verb::head;
    // Tested after the lookup, so an unknown path gets 404 whatever its method, and 405 means the
    // path exists.
    if (!cabeza && pedido.method() != http::verb::get) {
        respuesta = RespuestaHttp(http::status::method_not_allowed, mantener, version);
        respuesta.set(http::field::allow, "GET, HEAD");
        return false;
    }
    respuesta = TRespuestaHttp{http::status::ok, version};
    respuesta.set(http::field::server, "zelvano-web");
    respuesta.set(http::field::content_type, f->tipo);
    respuesta.set(http::field::cache_control, "no-cache");
    PonCabecerasSeguras(respuesta);
    respuesta.keep_alive(mantener);
    if (cabeza) {
        // HEAD announces the size GET would send, with the body left empty. prepare_payload would
        // work the length out from that empty body.
        respuesta.content_length(f->contenido.size());
    } else {
        respuesta.body() = f->contenido;
        respuesta.prepare_payload();
    }
    return false;
}

TLineaPedido LineaDePedido(std::string_view leido, std::size_t bytesLinea)
{
    const std::size_t fin = leido.find('\n');
    // With a limit of 4096, 4096 bytes without a line break may still become a whole line; 4097
    // cannot.
    if (fin == std::string_view::npos) return leido.size() > bytesLinea ? TLineaPedido::Larga : TLineaPedido::Falta;
    // fin is the line's length, counting a '\r' before the '\n'.
    return fin > bytesLinea ? TLineaPedido::Larga : TLineaPedido::Completa;
}

// These answers close the connection, since after a parse error there is no known point where a
// next request would begin.
TRespuestaHttp RespuestaAErrorHttp(boost::beast::error_code error)
{
    if (error == http::error::header_limit || error == http::error::buffer_overflow)
        return RespuestaHttp(http::status::request_header_fields_too_large, false);
    if (error == http::error::body_limit) return RespuestaHttp(http::status::payload_too_large, false);
    return RespuestaHttp(http::status::bad_request, false);
}
