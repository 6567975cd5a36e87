/*
 * Reduces what a request's headers or a URL say of a site to a checked scheme and host.
 * SitioReenviado cuts header text into candidates, hands them to Esquema and HostValido, and
 * stores what those accept, so a field left empty means no usable value was found. OrigenDeUrl
 * puts a URL through the same two checks and then adds the port. No state is kept between calls,
 * but SinEspacios returns a view into its argument, whose text must outlive it.
 */
#include "web/forwarded.h"

#include <boost/asio/ip/address.hpp>
#include <algorithm>
#include <cctype>
#include <vector>

namespace {

std::string_view SinEspacios(std::string_view v)
{
    while (!v.empty() && (v.front() == ' ' || v.front() == '\t')) v.remove_prefix(1);
    while (!v.empty() && (v.back() == ' ' || v.back() == '\t')) v.remove_suffix(1);
    return v;
}

std::string Minusculas(std::string_view s)
{
    std::string r(s);
    // tolower is undefined for a negative value other than EOF, so a char above 127 has to pass
    // through unsigned char first.
    for (char& c : r) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return r;
}

bool EsDigito(char c) { return c >= '0' && c <= '9'; }

// A DNS name: labels of letters, digits and hyphens (not at their ends), dots between.
bool NombreDns(std::string_view n)
{
    if (n.empty() || n.size() > 253) return false;
    std::size_t inicio = 0;
    // inicio may equal n.size(), so the empty label after a final dot is still examined: for "a."
    // the second round sees "" and fails. HostValido therefore drops one trailing dot before
    // calling.
    while (inicio <= n.size()) {
        const std::size_t punto = std::min(n.find('.', inicio), n.size());
        const std::string_view etiqueta = n.substr(inicio, punto - inicio);
        if (etiqueta.empty() || etiqueta.size() > 63 || etiqueta.front() == '-' || etiqueta.back() == '-') return false;
        for (const char c : etiqueta)
            if (!std::isalnum(static_cast<unsigned char>(c)) && c != '-') return false;
        inicio = punto + 1;
    }
    return true;
}

std::optional<std::string> Esquema(std::string_view v)
{
    const std::string e = Minusculas(SinEspacios(v));
    if (e == "http" || e == "https") return e;
    return std::nullopt;
}

// A value of Forwarded: a token or a quoted string (its quotes and escapes undone).
std::string ValorForwarded(std::string_view v)
{
    v = SinEspacios(v);
    if (v.size() < 2 || v.front() != '"' || v.back() != '"') return std::string(v);
    std::string r;
    for (std::size_t i = 1; i + 1 < v.size(); ++i) {
        // The backslash goes and the character after it stays, so "a\"b" gives a"b. A backslash
        // right before the closing quote has nothing to escape and is kept.
        if (v[i] == '\\' && i + 2 < v.size()) ++i;
        r += v[i];
    }
    return r;
}

}  // namespace

std::optional<std::string> HostValido(std::string_view host)
{
    if (host.empty() || host.size() > 261) return std::nullopt;
    std::string_view nombre = host, puerto;
    if (host.front() == '[') {
        const std::size_t fin = host.find(']');
        if (fin == std::string_view::npos) return std::nullopt;
        nombre = host.substr(1, fin - 1);
        const std::string_view resto = host.substr(fin + 1);
        if (!resto.empty()) {
            if (resto.front() != ':') return std::nullopt;
            puerto = resto.substr(1);
            if (puerto.empty()) return std::nullopt;
        }
        boost::system::error_code e;
        const boost::asio::ip::address a = boost::asio::ip::make_address(std::string(nombre), e);
        // make_address also accepts a plain IPv4 address and a zone, as in fe80::1%eth0; both are
        // refused inside the brackets.
        if (e || !a.is_v6() || nombre.find('%') != std::string_view::npos) return std::nullopt;
    } else {
        // The split is at the first colon, so a second one lands in puerto and fails the digit
        // test below: "a:1:2" leaves "1:2".
        if (const std::size_t dos = host.find(':'); dos != std::string_view::npos) {
            nombre = host.substr(0, dos);
            puerto = host.substr(dos + 1);
            if (puerto.empty()) return std::nullopt;
        }
        if (!nombre.empty() && nombre.back() == '.') nombre.remove_suffix(1);
        if (!NombreDns(nombre)) return std::nullopt;
    }
    if (!puerto.empty()) {
        if (puerto.size() > 5 || !std::all_of(puerto.begin(), puerto.end(), EsDigito)) return std::nullopt;
        // At most five digits get here, so stoi can neither throw nor overflow.
        const int n = std::stoi(std::string(puerto));
        if (n < 1 || n > 65535) return std::nullopt;
    }
    std::string r = host.front() == '[' ? "[" + Minusculas(nombre) + "]" : Minusculas(nombre);
    // Going through a number drops leading zeros: "Example.com.:0443" comes out as
    // "example.com:443".
    if (!puerto.empty()) r += ":" + std::to_string(std::stoi(std::string(puerto)));
    return r;
}

TSitioReenviado SitioReenviado(const TPedidoHttp& pedido)
{
    TSitioReenviado r;
    const std::string_view forwarded = pedido["Forwarded"];
    if (!forwarded.empty()) {
        // Its last element; pairs separated by ';'. A quoted value holds no ',' here
        // that matters: a host or scheme with one is not valid anyway.
        const std::size_t coma = forwarded.rfind(',');
        std::string_view elemento = coma == std::string_view::npos ? forwarded : forwarded.substr(coma + 1);
        while (!elemento.empty()) {
            const std::size_t pc = elemento.find(';');
            const std::string_view par = SinEspacios(elemento.substr(0, pc));
            const std::size_t igual = par.find('=');
            if (igual != std::string_view::npos) {
                const std::string clave = Minusculas(SinEspacios(par.substr(0, igual)));
                const std::string valor = ValorForwarded(par.substr(igual + 1));
                // A later valid pair replaces an earlier one of the same name; an invalid one
                // leaves the earlier value standing.
                if (clave == "proto")
                    if (const auto e = Esquema(valor)) r.esquema = *e;
                if (clave == "host")
                    if (const auto h = HostValido(valor)) r.host = *h;
            }
            elemento = pc == std::string_view::npos ? std::string_view() : elemento.substr(pc + 1);
        }
        // One usable value ends the search: with proto alone, host stays empty instead of being
        // filled from the X- headers, so the two sources are never mixed.
        if (!r.esquema.empty() || !r.host.empty()) return r;
    }
    // One field each, once: two of either are not one value.
    if (pedido.count("X-Forwarded-Proto") == 1)
        if (const auto e = Esquema(pedido["X-Forwarded-Proto"])) r.esquema = *e;
    if (pedido.count("X-Forwarded-Host") == 1)
        if (const auto h = HostValido(SinEspacios(pedido["X-Forwarded-Host"]))) r.host = *h;
    return r;
}

std::string OrigenDeUrl(std::string_view url)
{
    const std::size_t separador = url.find("://");
    if (separador == std::string_view::npos) return {};
    const std::optional<std::string> esquema = Esquema(url.substr(0, separador));
    // Esquema trims blanks before comparing, so a scheme such as " http" has to be refused here.
    if (!esquema || url.substr(0, separador).find_first_of(" \t") != std::string_view::npos) return {};
    std::string_view resto = url.substr(separador + 3);
    if (!resto.empty() && resto.back() == '/') resto.remove_suffix(1);
    const std::optional<std::string> host = HostValido(resto);
    if (!host) return {};
    // The port always written: the default one of the scheme when none is.
    const bool conPuerto = host->front() == '[' ? host->find("]:") != std::string::npos : host->find(':') != std::string::npos;
    return *esquema + "://" + *host + (conPuerto ? "" : (*esquema == "https" ? ":443" : ":80"));
}
