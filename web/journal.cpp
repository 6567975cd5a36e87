/*
 * Formats the server's event lines, writes them to stderr and limits how many of one kind go out.
 * EscribeEnElDiario asks EsElDiario which prefix applies and has LineaDeDiario build the line.
 * TFrenoDiario stands apart: a caller asks Deja first and writes only if it returns true.
 */
#include "web/journal.h"

#include <cstdlib>
#include <string>
#include <sys/stat.h>
#include <unistd.h>

bool EsElDiario(int fd, const char* journalStream)
{
    if (journalStream == nullptr) return false;
    const std::string v = journalStream;
    const std::size_t dos = v.find(':');
    // Requires digits on both sides of exactly one colon, so strtoull never meets a sign, a blank
    // or an empty half.
    if (dos == std::string::npos || dos == 0 || dos + 1 == v.size() ||
        v.find_first_not_of("0123456789:") != std::string::npos || v.find(':', dos + 1) != std::string::npos)
        return false;
    struct stat s {};
    if (::fstat(fd, &s) != 0) return false;
    return std::strtoull(v.substr(0, dos).c_str(), nullptr, 10) == static_cast<unsigned long long>(s.st_dev) &&
           std::strtoull(v.substr(dos + 1).c_str(), nullptr, 10) == static_cast<unsigned long long>(s.st_ino);
}

std::string LineaDeDiario(TPrioridad prioridad, std::string_view texto, bool diario)
{
    std::string r = diario ? "<" + std::to_string(static_cast<int>(prioridad)) + ">" : std::string("zelvano-web: ");
    // The cast keeps bytes from 0x80 up, and so UTF-8 letters, from looking negative and turning
    // into spaces.
    for (const char c : texto) r += static_cast<unsigned char>(c) < 0x20 || c == 0x7F ? ' ' : c;
    return r + "\n";
}

void EscribeEnElDiario(TPrioridad prioridad, const std::string& texto)
{
    static const bool diario = EsElDiario(STDERR_FILENO, std::getenv("JOURNAL_STREAM"));
    const std::string linea = LineaDeDiario(prioridad, texto, diario);
    std::size_t hecho = 0;
    // write may take only part of the line; the loop sends the rest.
    while (hecho < linea.size()) {
        const ssize_t n = ::write(STDERR_FILENO, linea.data() + hecho, linea.size() - hecho);
        if (n <= 0) return;  // nowhere to write: the event is lost, the server goes on
        hecho += static_cast<std::size_t>(n);
    }
}

bool TFrenoDiario::Deja(const std::string& clave, std::uint64_t& callados, TReloj::time_point ahora)
{
    TClase& c = clases_[clave];
    if (c.lineas == 0 || ahora - c.inicio >= kVentana) {
        c.inicio = ahora;
        // callados is not cleared with lineas: of seven calls in one window five pass and two are
        // counted, and the first call of a later window reports 2.
        c.lineas = 0;
    }
    if (c.lineas >= kLineasPorVentana) {
        ++c.callados;
        return false;
    }
    ++c.lineas;
    callados = c.callados;
    c.callados = 0;
    return true;
}
