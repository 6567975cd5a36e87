// Fuzz target for what a page sends zelvano-web, the teacher's page
// included: the bytes are one text message, read by LeeOrden, and also a
// binary frame read by LeeTramaPixeles and LeeTramaMiniaturas (the readers
// the tests and the benchmark trust). Whatever the bytes, nothing
// crashes; a refusal is one line that says it is one; an accepted order has
// every field in its range, so the session it reaches never sees a press
// off the surface, a metric that is not one or a scale it cannot draw.
#include <QByteArray>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>

#include "session/catalogue.h"
#include "session/figure_colours.h"
#include "web/protocol.h"

namespace {

[[noreturn]] void Rompe(const char* condicion)
{
    std::fprintf(stderr, "no se cumple %s\n", condicion);
    std::abort();
}

#define EXIGE(c) ((c) ? (void)0 : Rompe(#c))

bool Coordenada(std::int32_t v) { return v >= -32768 && v <= 32767; }

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* datos, std::size_t tamano)
{
    const QByteArrayView mensaje(reinterpret_cast<const char*>(datos), static_cast<qsizetype>(tamano));
    const auto lectura = LeeOrden(mensaje);
    if (const auto* error = std::get_if<std::string>(&lectura)) {
        EXIGE(error->rfind("mensaje no válido: ", 0) == 0);
        EXIGE(error->find('\n') == std::string::npos);
        EXIGE(error->size() < 400);
    } else {
        const TOrden& o = std::get<TOrden>(lectura);
        EXIGE(tamano <= static_cast<std::size_t>(LongitudMaximaMensaje));
        EXIGE(o.n >= -1 && o.n <= (std::int64_t(1) << 53));
        switch (o.tipo) {
        case TOrden::Pisar:
            EXIGE(o.p.X >= 0 && o.p.X < 512 && o.p.Y >= 0 && o.p.Y < 512);
            break;
        case TOrden::Mover:
        case TOrden::Soltar:
            EXIGE(Coordenada(o.p.X) && Coordenada(o.p.Y));
            break;
        case TOrden::Metrica:
            EXIGE(o.valor >= 0 && o.valor < NumeroDeMetricas);
            break;
        case TOrden::Figura:
            EXIGE(CatalogoFiguras.Busca(static_cast<TTipoFigura>(o.valor)) != nullptr);
            break;
        case TOrden::Radio:
            EXIGE(o.texto.size() <= static_cast<std::size_t>(LongitudMaximaRadio));
            break;
        case TOrden::Codigo:
        case TOrden::Clave:
            EXIGE(o.texto.size() <= static_cast<std::size_t>(LongitudMaximaCodigo));
            break;
        case TOrden::Nombre:
            EXIGE(o.texto.size() <= static_cast<std::size_t>(LongitudMaximaNombreAlumno));
            for (const char ch : o.texto) EXIGE(static_cast<unsigned char>(ch) >= 0x20 && ch != 0x7F);
            break;
        case TOrden::Mirar:
        case TOrden::Mostrar:
        case TOrden::Instantanea:
            EXIGE(o.valor >= -1 && o.valor <= AlumnoMaximo);
            break;
        case TOrden::Galeria:
            EXIGE(o.valor == 0 || o.valor == 1);
            break;
        case TOrden::TrozoLeccion:
            EXIGE(o.texto.size() <= static_cast<std::size_t>(TrozoLeccionMaximo));
            break;
        case TOrden::LeccionEnviada:
            Rompe("a page named the server's own order");
        case TOrden::Guardar:
        case TOrden::Hoja:
            EXIGE(o.valor == 1 || o.valor == 2 || o.valor == 4 || o.valor == 8);
            break;
        case TOrden::Color:
            EXIGE(o.valor == mcAleatorio || o.valor == mcFijos || o.valor == mcElegido);
            if (o.valor == mcElegido) EXIGE((o.color >> 24) == 0xFF);
            break;
        case TOrden::Puntos:
            EXIGE(o.textos.size() == 4);
            for (const std::string& t : o.textos) EXIGE(t.size() <= static_cast<std::size_t>(LongitudMaximaCoordenada));
            break;
        case TOrden::Trozo:
            EXIGE(o.valor >= 0 && o.valor < TrozosMaximos);
            EXIGE(o.texto.size() <= static_cast<std::size_t>(LongitudMaximaTrozo));
            EXIGE(o.texto.find_first_not_of("ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/-_=") ==
                  std::string::npos);
            break;
        case TOrden::AbrirLeccion:
        case TOrden::AbrirEnlace:
        case TOrden::TextosLeccion:
            // The pieces are the connection's to join: none comes with the order.
            EXIGE(o.valor >= 0 && o.valor <= TrozosMaximos && o.texto.empty());
            EXIGE(o.titulo.size() <= static_cast<std::size_t>(o.tipo == TOrden::AbrirLeccion ? LongitudMaximaNombre
                                                                                              : 4 * TituloMaximo));
            break;
        default:
            break;
        }
        // Merging only ever joins two moves of one button state.
        EXIGE(SeFunden(o, o) == (o.tipo == TOrden::Mover));
        // Every order but the page's own requests is a command of the
        // session, with the values it was read with.
        const std::optional<TComando> c = ComandoDeOrden(o);
        const bool propia = o.tipo == TOrden::Guardar || o.tipo == TOrden::Hoja || o.tipo == TOrden::Copiar ||
                            o.tipo == TOrden::Puntos || o.tipo == TOrden::Codigo || o.tipo == TOrden::Trozo ||
                            o.tipo == TOrden::AbrirLeccion || o.tipo == TOrden::GuardarLeccion ||
                            o.tipo == TOrden::Enlace || o.tipo == TOrden::Ejemplo || o.tipo == TOrden::Nombre ||
                            EsDelProfesor(o);
        EXIGE(c.has_value() == !propia);
        if (c && (c->tipo == coPisar || c->tipo == coMover || c->tipo == coSoltar)) EXIGE(c->p == o.p);
        if (c && c->tipo == coRadio) EXIGE(c->texto == o.texto);
    }

    // A pixels frame read back, raw or packed (its claimed length a lie, its
    // stream broken): every rectangle it accepts fits its bytes.
    std::uint32_t n = 0;
    std::vector<TRectPixeles> rects;
    if (LeeTramaPixeles(mensaje, n, rects)) {
        std::size_t total = 8;
        for (const TRectPixeles& r : rects) {
            EXIGE(r.r.Right >= r.r.Left && r.r.Bottom >= r.r.Top);
            EXIGE(r.rgba.size() == std::size_t(r.r.Right - r.r.Left) * std::size_t(r.r.Bottom - r.r.Top) * 4);
            total += 8 + r.rgba.size();
        }
        EXIGE(datos[0] == 3 || total == tamano);  // a packed frame is shorter
    }
    // A thumbnails frame: only whole thumbnails, as many as it says.
    std::vector<TMiniaturaAlumno> miniaturas;
    if (LeeTramaMiniaturas(mensaje, miniaturas)) {
        EXIGE(tamano >= 12 && miniaturas.size() == static_cast<std::size_t>(datos[2] | (datos[3] << 8)));
        for (const TMiniaturaAlumno& m : miniaturas)
            for (const TColor32 c : m.pixeles) EXIGE((c >> 24) == 0xFF);
    }
    return 0;
}
