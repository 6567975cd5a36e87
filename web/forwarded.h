// The site as the student's browser reached it, when a trusted proxy (nginx)
// stands between: its scheme and host[:port], from the proxy's headers
// (Forwarded, RFC 7239, else X-Forwarded-Proto and X-Forwarded-Host). Only a
// trusted proxy's headers are read (the server decides that, web/server.cpp);
// what they say is validated here, and a value that is not one plain scheme
// or one plain host[:port] is ignored, never half taken.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "web/http.h"

struct TSitioReenviado {
    std::string esquema;  // "http", "https" or empty: not said
    std::string host;     // host[:port] in lower case (IPv6 in brackets), or empty: not said
};

// host[:port] alone, as a Host header writes it: a DNS name (letters,
// digits, hyphens, dots), an IPv4 address or a bracketed IPv6 one, a port
// of 1 to 65535; in lower case, a trailing dot dropped. Nothing else
// (no user, path, list, space or second colon).
std::optional<std::string> HostValido(std::string_view host);

// What the proxy says of the student's request. Forwarded's last element
// (the one the nearest proxy added) wins over the X- headers; a list in
// X-Forwarded-Host or X-Forwarded-Proto is not one value, and is ignored.
TSitioReenviado SitioReenviado(const TPedidoHttp& pedido);

// The origin a URL names, "scheme://host:port" (the port always written),
// for --origen URL: http or https, a valid host, an optional port and
// nothing after it but "/". Empty when it is not such a URL.
std::string OrigenDeUrl(std::string_view url);
