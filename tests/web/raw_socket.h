// Plain sockets for the web tests, for what no browser does: connections
// from other loopback addresses (127.0.0.2 and up, so that limits per address
// fall on them), requests of any shape, WebSocket frames by hand, and waits
// bounded in time. None blocks longer than 200 ms a call.
#pragma once

#include <arpa/inet.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>
#include <cerrno>
#include <chrono>
#include <cstdint>
#include <map>
#include <string>
#include <string_view>
#include <vector>

namespace crudo {

using TReloj = std::chrono::steady_clock;
using std::chrono::milliseconds;

// A TCP connection to 127.0.0.1:puerto from the loopback address desde;
// recibir, when not 0, shrinks the receive buffer (a client that reads
// nothing then holds little). -1 when refused.
inline int Abre(quint16 puerto, const std::string& desde = "127.0.0.2", int recibir = 0)
{
    const int fd = ::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
    if (fd < 0) return -1;
    if (recibir > 0) ::setsockopt(fd, SOL_SOCKET, SO_RCVBUF, &recibir, sizeof recibir);
    sockaddr_in local{};
    local.sin_family = AF_INET;
    ::inet_pton(AF_INET, desde.c_str(), &local.sin_addr);
    sockaddr_in destino{};
    destino.sin_family = AF_INET;
    destino.sin_port = htons(puerto);
    ::inet_pton(AF_INET, "127.0.0.1", &destino.sin_addr);
    const timeval espera{0, 200 * 1000};  // no call blocks longer
    ::setsockopt(fd, SOL_SOCKET, SO_SNDTIMEO, &espera, sizeof espera);
    ::setsockopt(fd, SOL_SOCKET, SO_RCVTIMEO, &espera, sizeof espera);
    if (::bind(fd, reinterpret_cast<sockaddr*>(&local), sizeof local) != 0 ||
        ::connect(fd, reinterpret_cast<sockaddr*>(&destino), sizeof destino) != 0) {
        ::close(fd);
        return -1;
    }
    return fd;
}

// Sends it all, or false once the server stops taking it (or has closed).
inline bool Envia(int fd, std::string_view datos)
{
    while (!datos.empty()) {
        const ssize_t n = ::send(fd, datos.data(), datos.size(), MSG_NOSIGNAL);
        if (n <= 0) return false;
        datos.remove_prefix(static_cast<std::size_t>(n));
    }
    return true;
}

// What comes within ms, or until the server closes (cerrada then true).
inline std::string Recibe(int fd, int ms, bool* cerrada = nullptr, std::string_view hasta = {})
{
    std::string r;
    const auto fin = TReloj::now() + milliseconds(ms);
    if (cerrada) *cerrada = false;
    while (TReloj::now() < fin) {
        pollfd p{fd, POLLIN, 0};
        if (::poll(&p, 1, 20) <= 0) continue;
        char b[65536];
        const ssize_t n = ::recv(fd, b, sizeof b, MSG_DONTWAIT);
        if (n == 0 || (n < 0 && errno != EAGAIN && errno != EWOULDBLOCK)) {
            if (cerrada) *cerrada = true;
            break;
        }
        if (n > 0) r.append(b, static_cast<std::size_t>(n));
        if (!hasta.empty() && r.find(hasta) != std::string::npos) break;
    }
    return r;
}

inline bool CerradaEn(int fd, int ms)
{
    bool cerrada = false;
    Recibe(fd, ms, &cerrada);
    return cerrada;
}

inline std::string Actualizacion(quint16 puerto, const std::string& host = "127.0.0.1", const std::string& ruta = "/sesion")
{
    return "GET " + ruta + " HTTP/1.1\r\nHost: " + host + ":" + std::to_string(puerto) +
           "\r\nUpgrade: websocket\r\nConnection: Upgrade\r\n"
           "Sec-WebSocket-Key: dGhlIHNhbXBsZSBub25jZQ==\r\nSec-WebSocket-Version: 13\r\n\r\n";
}

// A client's frame: masked (a zero mask keeps the payload), or not.
inline std::string Trama(unsigned char codigo, std::string_view carga, bool enmascarada = true)
{
    std::string f(1, static_cast<char>(0x80 | codigo));
    const char mascara = enmascarada ? char(0x80) : char(0);
    if (carga.size() < 126) {
        f += static_cast<char>(mascara | carga.size());
    } else {
        f += static_cast<char>(mascara | 126);
        f += static_cast<char>(carga.size() >> 8);
        f += static_cast<char>(carga.size() & 0xFF);
    }
    if (enmascarada) f.append(4, '\0');
    return f.append(carga);
}

// What came after each upgraded connection's handshake, read with it.
inline thread_local std::map<int, std::string> sobrante;

// fd upgraded to a WebSocket at /sesion, or -1.
inline int Abierta(int fd, quint16 puerto, const std::string& ruta = "/sesion")
{
    if (fd < 0) return -1;
    const std::string r = Envia(fd, Actualizacion(puerto, "127.0.0.1", ruta)) ? Recibe(fd, 3000, nullptr, "\r\n\r\n") : "";
    if (r.rfind("HTTP/1.1 101", 0) != 0) {
        ::close(fd);
        return -1;
    }
    sobrante[fd] = r.substr(r.find("\r\n\r\n") + 4);
    return fd;
}

// The opcodes of the server's frames in bytes (unmasked, as a server sends).
inline std::vector<int> Codigos(const std::string& b)
{
    std::vector<int> r;
    std::size_t i = 0;
    while (i + 2 <= b.size()) {
        std::uint64_t n = static_cast<unsigned char>(b[i + 1]) & 0x7F;
        std::size_t cabeza = 2;
        if (n == 126) {
            if (i + 4 > b.size()) break;
            n = (std::uint64_t(static_cast<unsigned char>(b[i + 2])) << 8) | static_cast<unsigned char>(b[i + 3]);
            cabeza = 4;
        } else if (n == 127) {
            if (i + 10 > b.size()) break;
            n = 0;
            for (int k = 0; k < 8; ++k) n = (n << 8) | static_cast<unsigned char>(b[i + 2 + k]);
            cabeza = 10;
        }
        if (i + cabeza + n > b.size()) break;
        r.push_back(static_cast<unsigned char>(b[i]) & 0x0F);
        i += cabeza + n;
    }
    return r;
}

}  // namespace crudo
