// The HTTP side of zelvano-web, decided apart from the sockets (and so
// fuzzed alone): which host names it answers for, what each request gets,
// and what a request the parser refused gets. Only the page's own files,
// each by its fixed path, GET and HEAD only, no body wanted; the WebSocket
// at /sesion. Every answer carries the page's safety headers: its script
// and styles only from itself, never inside another site's frame, types as
// given, no referrer.
#pragma once

#include <boost/beast/core/error.hpp>
#include <boost/beast/http/message.hpp>
#include <boost/beast/http/string_body.hpp>
#include <string>
#include <string_view>
#include <vector>

struct TFicheroServido {
    std::string ruta, tipo, contenido;
};

struct TSitio {
    std::vector<TFicheroServido> ficheros;
    // The host names answered for, in lower case, IPv6 addresses in brackets.
    std::vector<std::string> nombres;
    std::size_t bytesLinea = 4096;
};

using TPedidoHttp = boost::beast::http::request<boost::beast::http::string_body>;
using TRespuestaHttp = boost::beast::http::response<boost::beast::http::string_body>;

// Whether a Host header (host[:port]) names one of nombres.
bool HostServido(std::string_view host, const std::vector<std::string>& nombres);
// The host part of an address as a Host header writes it: IPv6 in brackets, lower case.
std::string NombreDeHost(std::string direccion);

// A request read whole: true when it is the page's WebSocket to accept
// (GET /sesion, or /profesor for the teacher's page, with an upgrade, for a
// host served), else respuesta is its answer. A query naming a key (clave=)
// gets 400 on any path.
bool AtiendeHttp(const TPedidoHttp& pedido, const TSitio& sitio, TRespuestaHttp& respuesta);
// Whether a query (after the '?') names a key; whether a request is for the teacher's page.
bool ConsultaConClave(std::string_view consulta);
bool EsRutaProfesor(const TPedidoHttp& pedido);
// Whether what has come of a request holds its whole first line (the request
// line), may still (Falta), or cannot within bytesLinea (Larga: 414).
enum class TLineaPedido { Falta, Completa, Larga };
TLineaPedido LineaDePedido(std::string_view leido, std::size_t bytesLinea);
// The answer to a request the parser refused with error (its first line
// whole): 431 for a header too large, 413 for a body too large, 400 for
// anything else.
TRespuestaHttp RespuestaAErrorHttp(boost::beast::error_code error);
// A bare answer with the given status, closing the connection or not.
TRespuestaHttp RespuestaHttp(boost::beast::http::status estado, bool mantener, unsigned version = 11);
