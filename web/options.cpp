#include "web/options.h"

#include <QHostAddress>
#include <QString>
#include <optional>

const char UsoWeb[] = QT_TRANSLATE_NOOP(
    "Web",
    "uso: zelvano-web [--puerto N] [--escuchar DIRECCION] [--idioma es|en]\n"
    "\n"
    "Sirve Zelvano a los navegadores: cada pestaña que abre la dirección que se\n"
    "escribe al arrancar es una sesión de dibujo propia, con los mismos dibujos\n"
    "exactos que la ventana.\n"
    "\n"
    "  --puerto N             el puerto, de 0 a 65535 (8080; 0: uno libre cualquiera)\n"
    "  --escuchar DIRECCION   la dirección IP donde escuchar (127.0.0.1: solo este\n"
    "                         ordenador; 0.0.0.0: toda la red, para un aula)\n"
    "  --idioma es|en         la lengua de estos mensajes (la del entorno; la página\n"
    "                         sigue la del navegador)\n"
    "  --help                 esta ayuda\n"
    "  --version              la versión\n");

namespace {

// A value as a message quotes it: in single quotes, control characters as
// '?', cut after 40 bytes, so that the message stays one readable line.
std::string Eco(std::string v)
{
    if (v.size() > 40) {
        std::size_t corte = 40;
        while (corte > 0 && (static_cast<unsigned char>(v[corte]) & 0xC0) == 0x80) --corte;
        v = v.substr(0, corte) + "...";
    }
    for (char& c : v)
        if (static_cast<unsigned char>(c) < 0x20 || c == 0x7F) c = '?';
    return "'" + v + "'";
}

}  // namespace

TOpcionesWeb LeeOpcionesWeb(const std::vector<std::string>& args, TIdioma porDefecto)
{
    TOpcionesWeb o;
    // The language first, so that every message is in it.
    o.idioma = porDefecto;
    for (std::size_t i = 0; i + 1 < args.size(); ++i)
        if (args[i] == "--idioma")
            if (const std::optional<TIdioma> idioma = IdiomaDeCodigo(args[i + 1])) o.idioma = *idioma;
    const auto t = [&o](const char* fuente) { return Traduce(o.idioma, "Web", fuente); };
    const auto falla = [&o](std::string mensaje) {
        o.peticion = TOpcionesWeb::Error;
        o.error = std::move(mensaje);
        return o;
    };
    bool puerto = false, escuchar = false, idioma = false;
    for (std::size_t i = 0; i < args.size(); ++i) {
        const std::string& a = args[i];
        if (a == "--help" || a == "-h") {
            o.peticion = TOpcionesWeb::Ayuda;
            return o;
        }
        if (a == "--version") {
            o.peticion = TOpcionesWeb::Version;
            return o;
        }
        if (a != "--puerto" && a != "--escuchar" && a != "--idioma")
            return falla(Rellena(t(QT_TRANSLATE_NOOP("Web", "opción desconocida %1 (zelvano-web --help dice cuáles hay)")),
                                 {Eco(a)}));
        if (i + 1 == args.size()) return falla(Rellena(t(QT_TRANSLATE_NOOP("Web", "%1: falta el valor")), {a}));
        const std::string& v = args[++i];
        const auto dadaDosVeces = [&](bool& vista) {
            const bool antes = vista;
            vista = true;
            return antes;
        };
        if (a == "--idioma") {
            if (dadaDosVeces(idioma)) return falla(Rellena(t(QT_TRANSLATE_NOOP("Web", "%1: dado dos veces")), {a}));
            if (!IdiomaDeCodigo(v))
                return falla(Rellena(t(QT_TRANSLATE_NOOP("Web", "--idioma: se esperaba es o en, no %1")), {Eco(v)}));
        } else if (a == "--puerto") {
            if (dadaDosVeces(puerto)) return falla(Rellena(t(QT_TRANSLATE_NOOP("Web", "%1: dado dos veces")), {a}));
            bool ok = v.find_first_not_of("0123456789") == std::string::npos && !v.empty() && v.size() <= 5;
            const int n = ok ? std::stoi(v) : -1;
            if (!ok || n > 65535)
                return falla(Rellena(t(QT_TRANSLATE_NOOP("Web", "--puerto: se esperaba un número de 0 a 65535, no %1")),
                                     {Eco(v)}));
            o.puerto = n;
        } else {
            if (dadaDosVeces(escuchar)) return falla(Rellena(t(QT_TRANSLATE_NOOP("Web", "%1: dado dos veces")), {a}));
            if (v.find_first_not_of("0123456789abcdefABCDEF.:") != std::string::npos ||
                QHostAddress(QString::fromStdString(v)).isNull())
                return falla(Rellena(
                    t(QT_TRANSLATE_NOOP("Web", "--escuchar: se esperaba una dirección IP (127.0.0.1, 0.0.0.0, ::), no %1")),
                    {Eco(v)}));
            o.direccion = v;
        }
    }
    o.peticion = TOpcionesWeb::Servir;
    return o;
}
