// Fuzz target for what a client sends zelvano-web before any WebSocket: the
// bytes are read as HTTP requests, one after another on one connection, by
// Beast's parser under the server's own limits, and each request read is
// answered by AtiendeHttp (a refused one by RespuestaAErrorHttp). Whatever
// the bytes, nothing crashes; every answer is one of the statuses the server
// gives and carries the page's safety headers; only GET or HEAD of a page's
// file for a host served gets 200, only GET /sesion with an upgrade becomes
// a WebSocket, and no header and no body ever goes past its limit. What a
// proxy's forwarding headers name is a plain scheme and one valid
// host[:port], or nothing.
#include <boost/beast/core/flat_buffer.hpp>
#include <boost/beast/http/parser.hpp>
#include <boost/beast/http/string_body.hpp>
#include <boost/beast/websocket/rfc6455.hpp>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

#include "web/forwarded.h"
#include "web/http.h"

namespace {

namespace http = boost::beast::http;

[[noreturn]] void Rompe(const char* condicion)
{
    std::fprintf(stderr, "no se cumple %s\n", condicion);
    std::abort();
}

#define EXIGE(c) ((c) ? (void)0 : Rompe(#c))

constexpr std::size_t kLinea = 256, kCabecera = 1024, kCuerpo = 64;

const TSitio& Sitio()
{
    static const TSitio s{{{"/", "text/html; charset=utf-8", "<!doctype html>"},
                           {"/zelvano.js", "text/javascript; charset=utf-8", "export {}"}},
                          {"localhost", "127.0.0.1", "[::1]", "aula.local"},
                          kLinea};
    return s;
}

void Comprueba(const TRespuestaHttp& r)
{
    const unsigned e = r.result_int();
    EXIGE(e == 200 || e == 400 || e == 404 || e == 405 || e == 413 || e == 414 || e == 421 || e == 431);
    EXIGE(r["Content-Security-Policy"].starts_with("default-src 'self'"));
    EXIGE(r[http::field::x_frame_options] == "DENY");
    EXIGE(r["X-Content-Type-Options"] == "nosniff");
    EXIGE(r["Referrer-Policy"] == "no-referrer");
    if (e == 405) EXIGE(r[http::field::allow] == "GET, HEAD");
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* datos, std::size_t tamano)
{
    boost::beast::flat_buffer buffer;
    auto entrada = buffer.prepare(tamano);
    if (tamano) std::memcpy(entrada.data(), datos, tamano);
    buffer.commit(tamano);
    // A few requests at most, as keep-alive would read them.
    for (int pedidos = 0; pedidos < 8 && buffer.size() > 0; ++pedidos) {
        // Its first line whole, as the server reads it, or 414.
        const std::string_view todo(static_cast<const char*>(buffer.cdata().data()), buffer.size());
        const TLineaPedido linea = LineaDePedido(todo, kLinea);
        if (linea == TLineaPedido::Falta) return 0;  // the server waits for more
        if (linea == TLineaPedido::Larga) {
            const TRespuestaHttp r = RespuestaHttp(http::status::uri_too_long, false);
            Comprueba(r);
            return 0;
        }
        http::request_parser<http::string_body> parser;
        parser.eager(true);
        parser.header_limit(kCabecera);
        parser.body_limit(kCuerpo);
        boost::beast::error_code error;
        while (!parser.is_done()) {
            const std::size_t usados = parser.put(buffer.cdata(), error);
            buffer.consume(usados);
            if (!error && usados == 0 && !parser.is_done()) error = http::error::need_more;
            if (error == http::error::need_more) {
                // All there is has come: a request cut short waits (as the
                // server does, until its time is up), unless its end is the
                // connection's.
                error = {};
                parser.put_eof(error);
                if (!error || error == http::error::partial_message) return 0;
            }
            if (error) break;
        }
        if (error) {
            const TRespuestaHttp r = RespuestaAErrorHttp(error);
            Comprueba(r);
            EXIGE(r.result_int() != 200);
            EXIGE(!r.keep_alive());
            return 0;
        }
        const TPedidoHttp pedido = parser.release();
        EXIGE(pedido.body().size() <= kCuerpo);
        const TSitioReenviado reenviado = SitioReenviado(pedido);
        EXIGE(reenviado.esquema.empty() || reenviado.esquema == "http" || reenviado.esquema == "https");
        EXIGE(reenviado.host.empty() || HostValido(reenviado.host) == reenviado.host);
        EXIGE(reenviado.host.find_first_of(" ,;/@\"\t\r\n") == std::string::npos);
        const std::string origen = OrigenDeUrl(pedido.target());
        EXIGE(origen.empty() || origen.starts_with("http://") || origen.starts_with("https://"));
        EXIGE(origen.empty() || HostValido(origen.substr(origen.find("://") + 3)).has_value());
        TRespuestaHttp r;
        if (AtiendeHttp(pedido, Sitio(), r)) {
            EXIGE(pedido.method() == http::verb::get && boost::beast::websocket::is_upgrade(pedido));
            EXIGE(std::string_view(pedido.target()).substr(0, 7) == "/sesion");
            EXIGE(HostServido(pedido[http::field::host], Sitio().nombres));
            return 0;
        }
        Comprueba(r);
        if (r.result_int() == 200) {
            EXIGE(pedido.method() == http::verb::get || pedido.method() == http::verb::head);
            EXIGE(pedido.find(http::field::host) == pedido.end() || HostServido(pedido[http::field::host], Sitio().nombres));
        }
        if (!r.keep_alive()) return 0;
    }
    return 0;
}
