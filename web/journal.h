// zelvano-web's journal: one line per event of the server (it starts, where
// it listens and with which options, a class full, a client refused and
// why, it stops), never a student's drawing or any key or class code.
// Lines go to stderr whole, one write each. When stderr is systemd's
// journal ($JOURNAL_STREAM names its device and inode), each line starts
// with its syslog priority, "<N>", which the journal takes and drops;
// elsewhere (a terminal) with the program's name.
//
// A flood of one kind of event writes a few lines and counts the rest:
// TFrenoDiario lets kLineasPorVentana lines of a kind through per window
// and tells the number held back with the next line of that kind.
#pragma once

#include <chrono>
#include <cstdint>
#include <functional>
#include <map>
#include <string>
#include <string_view>

// syslog's priorities, as sd-daemon's prefixes number them.
enum class TPrioridad { Error = 3, Advertencia = 4, Aviso = 5, Informacion = 6 };

// Where the server's lines go: unset, nowhere.
using TDiario = std::function<void(TPrioridad, const std::string&)>;

// Whether the file descriptor fd is the stream $JOURNAL_STREAM names
// ("DEVICE:INODE", decimal): false when it is unset or names another.
bool EsElDiario(int fd, const char* journalStream);

// The line as written: "<N>texto\n" for the journal, "zelvano-web: texto\n"
// otherwise. A line break or control character inside texto becomes a
// space, so one event is always one line.
std::string LineaDeDiario(TPrioridad prioridad, std::string_view texto, bool diario);

// Writes the line to stderr in one write(2); whether stderr is the journal is
// found once, at the first line.
void EscribeEnElDiario(TPrioridad prioridad, const std::string& texto);

// Lines of one kind (clave) let through: kLineasPorVentana in each window of
// kVentana; the others are counted. On one thread.
class TFrenoDiario {
public:
    static constexpr int kLineasPorVentana = 5;
    static constexpr std::chrono::seconds kVentana{10};
    using TReloj = std::chrono::steady_clock;
    // Whether a line of this kind goes now; callados, the ones of its kind
    // held back since the last that went (to be told with it).
    bool Deja(const std::string& clave, std::uint64_t& callados, TReloj::time_point ahora = TReloj::now());

private:
    struct TClase {
        TReloj::time_point inicio{};
        int lineas = 0;
        std::uint64_t callados = 0;
    };
    std::map<std::string, TClase> clases_;
};
