/*
 * Turns the command line into a TOpcionesWeb, or into a request for help, the version or an error
 * message. The line is split into steps, and LeeOpcionesWeb takes them in order, checking each
 * value before storing it. Whole-number limits come from a table that gives their range and their
 * setter; the other options have a branch each. The first fault ends the reading, with its message
 * in the language found beforehand. Nothing is opened or listened on here: certificate and key
 * files are only named, and main acts on the result.
 */
#include "web/options.h"

#include <QHostAddress>
#include <QString>
#include <algorithm>
#include <optional>

#include "session/command_line.h"
#include "web/forwarded.h"
#include "web/links.h"

// The macro only marks the text for translation and leaves it as it is; main looks it up with
// Traduce before printing. The ranges and defaults written here are plain text, tied to nothing: a
// change in kLimites, in a branch of LeeOpcionesWeb or in a default of TLimitesWeb has to be
// repeated here by hand. For example, the 268435456 of --max-pendiente is the table's 1 << 28.
const char UsoWeb[] = QT_TRANSLATE_NOOP(
    "Web",
    "uso: zelvano-web [--puerto N] [--escuchar DIRECCION] [--idioma es|en] [--codigo TEXTO]\n"
    "                  [--max-sesiones N] [--inactiva MINUTOS] [--max-mensaje BYTES]\n"
    "                  [--mensajes-por-segundo N] [--certificado FICHERO --clave FICHERO]\n"
    "                  [--origen NOMBRE|URL]... [--proxy-de-confianza DIRECCION]...\n"
    "                  [--clase CODIGO] [--clave-profesor FICHERO] [LÍMITES]\n"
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
    "  --codigo TEXTO         el código de la clase, que la página pide antes de\n"
    "                         empezar (sin él, no se pide)\n"
    "  --max-sesiones N       las pestañas atendidas a la vez, de 1 a 10000 (100); la\n"
    "                         siguiente ve \"Aula completa\"\n"
    "  --inactiva MINUTOS     cierra una sesión sin actividad tras esos minutos, de\n"
    "                         0 a 1440 (30; 0: nunca)\n"
    "  --max-mensaje BYTES    el mensaje más largo que se lee, de 256 a 4096 (4096)\n"
    "  --mensajes-por-segundo N  los mensajes por segundo de una pestaña, de 10 a\n"
    "                         10000 (240); los que sobran se descartan\n"
    "  --certificado FICHERO  el certificado del servidor (PEM), para servir por https\n"
    "  --clave FICHERO        la clave privada del certificado (PEM, sin contraseña)\n"
    "  --origen NOMBRE|URL    otro nombre de este ordenador por el que se le llama\n"
    "                         (aula.local), o la dirección pública del sitio tras\n"
    "                         un proxy (https://aula.example.org); se puede repetir\n"
    "  --proxy-de-confianza DIRECCION  un proxy (nginx) que nombra al alumno en\n"
    "                         X-Forwarded-For; se puede repetir\n"
    "  --clase CODIGO         la clase de este servidor en el enlace de los alumnos\n"
    "                         (?clase=CODIGO), por la que nginx la lleva siempre al\n"
    "                         mismo; letras, cifras, - y _ (sin ella, una al azar)\n"
    "  --clave-profesor FICHERO  la clave de la página del profesor, guardada en el\n"
    "                         fichero (se crea si no existe); sin ella, una nueva\n"
    "                         al azar cada vez\n"
    "  --help                 esta ayuda\n"
    "  --version              la versión\n"
    "\n"
    "Límites (los que sobrepasa un cliente no molestan a los demás):\n"
    "  --max-linea BYTES      la línea de petición HTTP más larga, de 256 a 65536 (4096)\n"
    "  --max-cabecera BYTES   la cabecera HTTP más larga, de 1024 a 1048576 (16384)\n"
    "  --max-cuerpo BYTES     el cuerpo HTTP más largo, de 0 a 1048576 (1024)\n"
    "  --plazo-peticion SEGUNDOS  para enviar una petición entera, de 1 a 600 (10)\n"
    "  --espera SEGUNDOS      una conexión HTTP sin peticiones se cierra tras ellos,\n"
    "                         de 1 a 3600 (15)\n"
    "  --max-conexiones N     las conexiones a la vez, de 1 a 100000 (512)\n"
    "  --max-por-direccion N  las conexiones a la vez de una dirección, de 1 a\n"
    "                         100000 (64)\n"
    "  --plazo-codigo SEGUNDOS  para dar el código de la clase, de 1 a 3600 (60)\n"
    "  --latido SEGUNDOS      un ping cada tantos; sin respuesta en dos, se cierra,\n"
    "                         de 0 a 3600 (15; 0: ninguno)\n"
    "  --max-pendiente BYTES  lo que espera a una pestaña que no lee antes de que sus\n"
    "                         dibujos esperen, de 65536 a 268435456 (4194304)\n"
    "  --plazo-escritura SEGUNDOS  una pestaña que no lee nada en ellos se cierra,\n"
    "                         de 1 a 3600 (60)\n"
    "  --max-ordenes N        las órdenes sin dibujar de una pestaña, de 16 a 100000\n"
    "                         (256)\n"
    "  --max-encargos N       las hojas e imágenes pendientes de una pestaña, de 1 a\n"
    "                         100 (4)\n"
    "  --encargos-a-la-vez N  las hojas, imágenes y mapas que se hacen a la vez, de 0\n"
    "                         a 1024 (0: la mitad de los procesadores)\n"
    "  --lecciones-por-direccion MIB  los trozos de lecciones que se guardan a la vez\n"
    "                         para una dirección, de 2 a 1024 MiB (8)\n"
    "  --lecciones-a-la-vez MIB  los de todas, de 2 a 16384 MiB (64)\n");

namespace {

// The limits set by a whole number, each in its range, and how it is stored.
struct TLimiteNumerico {
    // The name with its dashes, compared whole with the option of each step.
    const char* opcion;
    // Both ends are allowed, and they are in the unit the user types (seconds, MiB), not in the
    // one stored.
    int desde, hasta;
    // Stores a number already found in range, converting its unit where the field needs it. It
    // checks nothing itself, so entero has to come first.
    void (*pon)(TLimitesWeb&, int);
};
// Being qint64, it makes the products below 64-bit before they reach the millisecond fields:
// --espera 15 stores 15000.
constexpr qint64 kSegundo = 1000;
// A row here is enough for a new numeric limit: Opciones offers its name to the line's reader, and
// LeeOpcionesWeb finds, checks and stores it with no branch of its own. The lambdas capture
// nothing, which is what lets them become plain function pointers. The MiB rows widen to qint64
// before shifting, since 16384 << 20 is 17179869184, too much for a 32-bit int.
const TLimiteNumerico kLimites[] = {
    {"--max-linea", 256, 65536, [](TLimitesWeb& l, int n) { l.bytesLinea = n; }},
    {"--max-cabecera", 1024, 1 << 20, [](TLimitesWeb& l, int n) { l.bytesCabecera = n; }},
    {"--max-cuerpo", 0, 1 << 20, [](TLimitesWeb& l, int n) { l.bytesCuerpo = n; }},
    {"--plazo-peticion", 1, 600, [](TLimitesWeb& l, int n) { l.msPeticion = n * kSegundo; }},
    {"--espera", 1, 3600, [](TLimitesWeb& l, int n) { l.msEspera = n * kSegundo; }},
    {"--max-conexiones", 1, 100000, [](TLimitesWeb& l, int n) { l.maxConexiones = n; }},
    {"--max-por-direccion", 1, 100000, [](TLimitesWeb& l, int n) { l.conexionesPorDireccion = n; }},
    {"--plazo-codigo", 1, 3600, [](TLimitesWeb& l, int n) { l.msCodigo = n * kSegundo; }},
    {"--latido", 0, 3600, [](TLimitesWeb& l, int n) { l.msLatido = n * kSegundo; }},
    {"--max-pendiente", 65536, 1 << 28, [](TLimitesWeb& l, int n) { l.bytesPendientes = n; }},
    {"--plazo-escritura", 1, 3600, [](TLimitesWeb& l, int n) { l.msEscritura = n * kSegundo; }},
    {"--max-ordenes", 16, 100000, [](TLimitesWeb& l, int n) { l.ordenesEnCola = n; }},
    {"--max-encargos", 1, 100, [](TLimitesWeb& l, int n) { l.costosasPorSesion = n; }},
    {"--encargos-a-la-vez", 0, 1024, [](TLimitesWeb& l, int n) { l.costosasALaVez = n; }},
    // At least one lesson's pieces (1.4 MB) fit.
    {"--lecciones-por-direccion", 2, 1024, [](TLimitesWeb& l, int n) { l.bytesLeccionesPorDireccion = qint64(n) << 20; }},
    {"--lecciones-a-la-vez", 2, 16384, [](TLimitesWeb& l, int n) { l.bytesLeccionesEnTotal = qint64(n) << 20; }},
};

// Every option, each with a value: those above and the others.
std::vector<TOpcionLinea> Opciones()
{
    // The names written out here are those with a branch of their own in LeeOpcionesWeb. One added
    // here without a branch would end in the last else there and be read as the address of
    // --escuchar.
    std::vector<TOpcionLinea> r = {{"--puerto"}, {"--escuchar"}, {"--idioma"}, {"--codigo"}, {"--max-sesiones"},
                                   {"--inactiva"}, {"--max-mensaje"}, {"--mensajes-por-segundo"}, {"--certificado"},
                                   {"--clave"}, {"--origen"}, {"--proxy-de-confianza"}, {"--clase"}, {"--clave-profesor"}};
    // The table's names are appended from the table itself, so the two cannot drift apart.
    for (const TLimiteNumerico& l : kLimites) r.push_back({l.opcion});
    return r;
}

}  // namespace

// Reads the arguments, without the program's name, and returns by value what main is to do. Only a
// result whose peticion is Servir has passed every check, the one on the certificate and its key
// included; with Error, the other fields may hold whatever was read before the fault. porDefecto
// is the language handed to the search for --idioma.
TOpcionesWeb LeeOpcionesWeb(const std::vector<std::string>& args, TIdioma porDefecto)
{
    // Limits that no option touches keep the defaults of TLimitesWeb.
    TOpcionesWeb o;
    // The language first, so that every message is in it.
    o.idioma = IdiomaDeLaLinea(args, porDefecto, TIdiomaLinea::ElUltimoValido);
    // Holds o by reference, so it follows o.idioma, which is already settled by now.
    const auto t = [&o](const char* fuente) { return Traduce(o.idioma, "Web", fuente); };
    // Marks o itself as failed and returns a copy of it, so that each check can end the reading
    // with a single return.
    const auto falla = [&o](std::string mensaje) {
        o.peticion = TOpcionesWeb::Error;
        o.error = std::move(mensaje);
        return o;
    };
    // Options seen so far, for the three whose repetition is checked inside their own branch; the
    // other single ones go through dadas.
    bool puerto = false, escuchar = false, idioma = false;
    // Names already given among the options that may appear only once and have no flag above.
    std::vector<std::string> dadas;
    // A whole number in [desde, hasta], or the message why not.
    const auto entero = [&t](const std::string& opcion, const std::string& v, int desde, int hasta, int& n) {
        // Digits only, so signs, spaces and decimals are refused. The test for empty is needed
        // because find_first_not_of finds nothing wrong in an empty text, on which stoi would
        // throw. Nine digits at most keep stoi from overflowing: 999999999 still fits in an int.
        const bool ok = v.find_first_not_of("0123456789") == std::string::npos && !v.empty() && v.size() <= 9;
        n = ok ? std::stoi(v) : -1;
        // An empty text means success, with the number left in n. For --max-mensaje, "4096"
        // passes, "4097" is a number out of range and "4k" is no number; both of these get the
        // same message with the range in it.
        if (ok && n >= desde && n <= hasta) return std::string();
        return Rellena(t(QT_TRANSLATE_NOOP("Web", "%1: se esperaba un número de %2 a %3, no %4")),
                       {opcion, std::to_string(desde), std::to_string(hasta), Eco(v)});
    };
    // Steps are taken in the order returned, so an earlier fault wins over a later one.
    for (const TPasoLinea& paso : PasosDeLaLinea(args, Opciones(), TValorLinea::Cualquiera)) {
        const std::string& a = paso.opcion;
        switch (paso.tipo) {
        // Help and the version return at once: the steps after them are not looked at, nor is the
        // pairing of certificate and key at the end.
        case TPasoLinea::Ayuda:
            o.peticion = TOpcionesWeb::Ayuda;
            return o;
        case TPasoLinea::Version:
            o.peticion = TOpcionesWeb::Version;
            return o;
        case TPasoLinea::Desconocida:
            return falla(Rellena(t(QT_TRANSLATE_NOOP("Web", "opción desconocida %1 (zelvano-web --help dice cuáles hay)")),
                                 {Eco(a)}));
        case TPasoLinea::SinValor:
            return falla(Rellena(t(QT_TRANSLATE_NOOP("Web", "%1: falta el valor")), {a}));
        case TPasoLinea::Opcion:
            // Only a known option with its value goes on past the switch.
            break;
        }
        const std::string& v = paso.valor;
        // Gives the end of the table when the option is not a numeric limit, which is what the
        // first branch below tests. The comparison is between texts, not pointers, as a is a
        // std::string.
        const TLimiteNumerico* numerico = std::find_if(std::begin(kLimites), std::end(kLimites),
                                                       [&](const TLimiteNumerico& l) { return a == l.opcion; });
        // Tells whether the flag was already set and sets it, so the first call gives false and
        // the next ones true.
        const auto dadaDosVeces = [&](bool& vista) {
            const bool antes = vista;
            vista = true;
            return antes;
        };
        // --origen and --proxy-de-confianza are left out because they may be repeated, each use
        // adding to a list; the other three check their own flag. An option not named here is
        // refused the second time without further code, those of the table included.
        if (a != "--puerto" && a != "--escuchar" && a != "--idioma" && a != "--origen" && a != "--proxy-de-confianza") {
            if (std::find(dadas.begin(), dadas.end(), a) != dadas.end())
                return falla(Rellena(t(QT_TRANSLATE_NOOP("Web", "%1: dado dos veces")), {a}));
            dadas.push_back(a);
        }
        TLimitesWeb& l = o.limites;
        // Filled by entero and read only after it has returned an empty message.
        int n = 0;
        std::string e;
        // The table goes first; the branches after it compare names one by one, and the URL form
        // of --origen has to come before the plain one, which would otherwise take both.
        if (numerico != std::end(kLimites)) {
            if (!(e = entero(a, v, numerico->desde, numerico->hasta, n)).empty()) return falla(e);
            numerico->pon(l, n);
        } else if (a == "--origen" && v.find("://") != std::string::npos) {
            // The site's public address (https://zelvano.example.org): its
            // origin, and its host among the names answered for.
            const std::string origen = OrigenDeUrl(v);
            // An empty origin is the sign of an address that could not be read as one.
            if (origen.empty())
                return falla(Rellena(
                    t(QT_TRANSLATE_NOOP("Web", "--origen: se esperaba la dirección pública del sitio (https://aula.example.org), no %1")),
                    {Eco(v)}));
            const std::string host = origen.substr(origen.find("://") + 3);
            // Cuts the port off. An IPv6 host has colons of its own, so it is cut after its
            // bracket: "[::1]:8443" gives 5 and leaves "[::1]". Otherwise the last colon marks the
            // end: "aula.example.org:443" gives 16 and leaves "aula.example.org".
            const std::size_t fin = host.front() == '[' ? host.find(']') + 1 : host.rfind(':');
            l.nombres.push_back(host.substr(0, fin));
            // The origin keeps its port here; DireccionDeOrigen drops a default one when main
            // prints the links.
            l.origenes.push_back(origen);
        } else if (a == "--origen") {
            // A host name or address as a Host header gives it, without a port.
            const bool bueno = !v.empty() && v.size() <= 253 &&
                               v.find_first_not_of("abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789.-:[]") ==
                                   std::string::npos;
            // 253 is the longest a DNS name can be in text. Colons and brackets are let through
            // for IPv6 addresses.
            if (!bueno)
                return falla(Rellena(
                    t(QT_TRANSLATE_NOOP("Web", "--origen: se esperaba un nombre de este ordenador en la red (aula.local), no %1")),
                    {Eco(v)}));
            l.nombres.push_back(v);
        } else if (a == "--proxy-de-confianza") {
            // An address that cannot be parsed, the empty text among them, gives a null
            // QHostAddress. The character test is still needed beside it: it keeps out a zone such
            // as "%eth0".
            const QHostAddress d(QString::fromStdString(v));
            if (v.find_first_not_of("0123456789abcdefABCDEF.:") != std::string::npos || d.isNull())
                return falla(Rellena(
                    t(QT_TRANSLATE_NOOP("Web", "--proxy-de-confianza: se esperaba una dirección IP (127.0.0.1), no %1")),
                    {Eco(v)}));
            // Kept as Qt writes it, not as typed, so that one address has one spelling:
            // "0:0:0:0:0:0:0:1" is stored as "::1".
            l.proxies.push_back(d.toString().toStdString());
        } else if (a == "--idioma") {
            // This branch only checks and stores nothing, as the language was chosen before the
            // loop. A wrong code is therefore reported in the language that search settled on.
            if (dadaDosVeces(idioma)) return falla(Rellena(t(QT_TRANSLATE_NOOP("Web", "%1: dado dos veces")), {a}));
            if (!IdiomaDeCodigo(v))
                return falla(Rellena(t(QT_TRANSLATE_NOOP("Web", "--idioma: se esperaba es o en, no %1")), {Eco(v)}));
        } else if (a == "--certificado" || a == "--clave") {
            // An empty name is refused because empty stands for "not given" in the test after the
            // loop and in main, which would then serve without TLS.
            if (v.empty()) return falla(Rellena(t(QT_TRANSLATE_NOOP("Web", "%1: falta el fichero")), {a}));
            (a == "--clave" ? o.clave : o.certificado) = v;
        } else if (a == "--clave-profesor") {
            // Main reads an empty name as no file and makes a new key, so an empty value has to
            // stop here.
            if (v.empty()) return falla(Rellena(t(QT_TRANSLATE_NOOP("Web", "%1: falta el fichero")), {a}));
            o.ficheroClaveProfesor = v;
        } else if (a == "--clase") {
            // Letters outside ASCII are refused too, so the code goes into the link's query with
            // no escaping.
            if (!ClaseValida(v))
                return falla(Rellena(
                    t(QT_TRANSLATE_NOOP("Web", "--clase: se esperaban de 1 a 32 letras, cifras, - o _, no %1")), {Eco(v)}));
            o.clase = v;
        } else if (a == "--codigo") {
            // The cast matters where char is signed: the bytes of an accented letter in UTF-8
            // would be negative, below 0x20, and the letter would be taken for a control
            // character. With it, "ñ" is 195 and 177 and passes.
            const auto control = [](char c) { return static_cast<unsigned char>(c) < 0x20 || c == 0x7F; };
            // The length is in bytes, so 64 plain letters fit but only 32 of two bytes each. Empty
            // is refused since an empty codigo means that no code is asked.
            if (v.empty() || v.size() > 64 || std::any_of(v.begin(), v.end(), control))
                return falla(Rellena(
                    t(QT_TRANSLATE_NOOP("Web", "--codigo: se esperaba un texto de 1 a 64 bytes sin caracteres de control, no %1")),
                    {Eco(v)}));
            l.codigo = v;
        } else if (a == "--max-sesiones") {
            if (!(e = entero(a, v, 1, 10000, n)).empty()) return falla(e);
            l.maxSesiones = n;
        } else if (a == "--inactiva") {
            if (!(e = entero(a, v, 0, 1440, n)).empty()) return falla(e);
            // Minutes to milliseconds: 30 gives 1800000, and 0 stays 0, which means never.
            l.msInactiva = qint64(n) * 60 * 1000;
        } else if (a == "--max-mensaje") {
            // The upper end is the default itself, so this option can only lower the limit.
            if (!(e = entero(a, v, 256, 4096, n)).empty()) return falla(e);
            l.bytesMensaje = n;
        } else if (a == "--mensajes-por-segundo") {
            if (!(e = entero(a, v, 10, 10000, n)).empty()) return falla(e);
            l.mensajesPorSegundo = n;
        } else if (a == "--puerto") {
            if (dadaDosVeces(puerto)) return falla(Rellena(t(QT_TRANSLATE_NOOP("Web", "%1: dado dos veces")), {a}));
            // Five digits still allow up to 99999, hence the separate test against 65535, which
            // also lets main narrow the number to quint16 without loss. No lower test is needed,
            // as a minus sign is not a digit.
            bool ok = v.find_first_not_of("0123456789") == std::string::npos && !v.empty() && v.size() <= 5;
            const int n = ok ? std::stoi(v) : -1;
            if (!ok || n > 65535)
                return falla(Rellena(t(QT_TRANSLATE_NOOP("Web", "--puerto: se esperaba un número de 0 a 65535, no %1")),
                                     {Eco(v)}));
            o.puerto = n;
        } else {
            // What is left by now is --escuchar, as long as each other name in Opciones has a
            // branch above or a row in the table.
            if (dadaDosVeces(escuchar)) return falla(Rellena(t(QT_TRANSLATE_NOOP("Web", "%1: dado dos veces")), {a}));
            if (v.find_first_not_of("0123456789abcdefABCDEF.:") != std::string::npos ||
                QHostAddress(QString::fromStdString(v)).isNull())
                return falla(Rellena(
                    t(QT_TRANSLATE_NOOP("Web", "--escuchar: se esperaba una dirección IP (127.0.0.1, 0.0.0.0, ::), no %1")),
                    {Eco(v)}));
            // Kept as typed; main parses it again into a QHostAddress.
            o.direccion = v;
        }
    }
    // Checked after the loop because the two may come in either order. Both empty means plain http
    // and both given means https; just one is an error that names the option missing.
    if (o.certificado.empty() != o.clave.empty())
        return falla(o.clave.empty() ? t(QT_TRANSLATE_NOOP("Web", "--certificado: falta --clave, su clave privada"))
                                     : t(QT_TRANSLATE_NOOP("Web", "--clave: falta --certificado, su certificado")));
    o.peticion = TOpcionesWeb::Servir;
    return o;
}
