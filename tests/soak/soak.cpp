// A soak of the drawing session: random presses, moves (far off the surface
// too, up to the 32-bit extremes), releases, choices of metric and figure
// kind and radius texts, kept figures and their undo history, driven through
// the same calls the window makes, with the session's invariants checked
// after every step; now and then a new session restored to the lasting
// state must draw the same picture.
//
//   zelvano_soak [--semilla N] [--segundos S]
//
// Prints the seed, the steps and redraws done, and the first broken invariant
// (exit 1). Sanitizer builds catch what the invariants cannot see, such as a
// write outside the surface.
#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <random>
#include <string>
#include <vector>

#include "plane/frame.h"
#include "session/session.h"

namespace {

// Radius texts worth trying: valid, clamped, refused, odd but valid.
const char* const kRadios[] = {"1", "0", "-0", "2.5", " 3 ", "10", "10.5", "1e1", "1e400", "-1e400", "-0.5", "",
                               "abc", "2,5", "nan", "inf", "0x10", "1e-300", "9.999999999999999", ".5", "5.",
                               "+7", "--1", "1e", "\t4\n"};

// Thrown by TSoak::Comprueba and caught in main, so the first broken invariant leaves the step at
// once and no later step runs on a session already in doubt.
struct TFallo {
    std::string que;
};

// Five draws in eight land on the surface; the rest try to overflow or escape it. In the near case
// the remainder 0..1599 less 544 gives -544..1055, so the margin is 544 pixels on either side of
// 0..511. The cast comes before the subtraction because the generator's type is unsigned and would
// wrap below zero.
std::int32_t Coordenada(std::mt19937_64& azar)
{
    switch (azar() % 8) {
    case 0: return static_cast<std::int32_t>(azar());  // anywhere in 32 bits
    case 1: return azar() % 2 ? INT32_MAX : INT32_MIN;
    case 2: return static_cast<std::int32_t>(azar() % 1600) - 544;  // near the surface
    default: return static_cast<std::int32_t>(azar() % 512);
    }
}

bool EnSuperficie(TPoint p) { return p.X >= 0 && p.Y >= 0 && p.X < 512 && p.Y < 512; }

// Holds the session and the generator that drives it. The colour callback captures this object's
// address, so a copied or moved TSoak would draw its colours through the old one.
struct TSoak {
    TSesion s;
    std::mt19937_64 azar;
    long pasos = 0, redibujos = 0;
    // The simulated button: set by an accepted press, cleared by a release, and read by Mueve to
    // tell a drag from a hover.
    bool izquierdo = false;

    explicit TSoak(std::uint64_t semilla) : azar(semilla)
    {
        // Colours come from the same generator as the steps, so a seed repeats them too; each
        // colour asked for also shifts the draws that follow. The high byte is kept at 0xFF,
        // opaque.
        s.EligeColor = [this] { return 0xFF000000u | static_cast<TColor32>(azar() % 0xFFFFFF); };
    }

    void Comprueba(bool condicion, const char* que)
    {
        if (!condicion) throw TFallo{que};
    }

    std::vector<TColor32> Pixeles() const
    {
        // A copy, since callers compare it with the surface after the session may have drawn over
        // it.
        return {s.Superficie().Bits(), s.Superficie().Bits() + 512 * 512};
    }

    void Paso()
    {
        // Counted before the step runs, so the number main prints on a failure is that of the
        // failing step.
        ++pasos;
        // Moves take over half of the draws, as in real dragging. Restaura, which copies and
        // compares a whole surface, gets one draw in 20 and then one in 8 of those: about one step
        // in 160.
        switch (azar() % 20) {
        case 0:
            s.CambiaMetrica(static_cast<TMetrica>(azar() % NumeroDeMetricas));
            // Both checks read as "if the metric is such, then the origin row is such": 512 for
            // the hyperbolic metric, 256 for the others.
            Comprueba(s.Metrica() != mHiperbolica || s.Contexto().marco.FilaOrigen == 512, "hyperbolic frame while hyperbolic");
            Comprueba(s.Metrica() == mHiperbolica || s.Contexto().marco.FilaOrigen == 256, "default frame otherwise");
            ++redibujos;
            break;
        case 1:
            s.EligeFigura(static_cast<TTipoFigura>(azar() % 4));
            break;
        case 2:
            s.PonTextoRadioBola(kRadios[azar() % std::size(kRadios)]);
            break;
        case 3:
        case 4: Pisa(); break;
        case 5:
            // Sent whether or not a button is down, and often off the surface. The braces fix the
            // order of the two draws, X then Y, which a seed needs to repeat a run.
            s.AlSoltar({Coordenada(azar), Coordenada(azar)});
            izquierdo = false;
            break;
        case 6:
            if (azar() % 4 == 0)
                s.BorraConservadas();
            else
                s.PonConservar(!s.Conservando());
            break;
        case 7: Historia(); break;
        case 8:
            if (azar() % 8 == 0) Restaura();
            else Mueve();
            break;
        default: Mueve(); break;
        }
    }

    // An undo, a redo, or both: each moves to another lasting state, and
    // an undo and its redo come back to the same one.
    void Historia()
    {
        // A reference, so Hechos() below gives the position after the step, while antes and paso
        // keep the values from before it.
        const THistoria& h = s.Historia();
        const TEstadoDibujo antes = s.EstadoDibujo();
        const int paso = h.Hechos();
        bool deshacer = azar() % 2 == 0;
        // If the direction drawn has nothing to do, the other is tried; with neither available the
        // step does nothing.
        if (!(deshacer ? h.PuedeDeshacer() : h.PuedeRehacer())) deshacer = !deshacer;
        if (!(deshacer ? h.PuedeDeshacer() : h.PuedeRehacer())) return;
        deshacer ? s.Deshaz() : s.Rehaz();
        Comprueba(h.Hechos() == paso + (deshacer ? -1 : 1), "an undo or redo moves one step");
        Comprueba(!(s.EstadoDibujo() == antes), "a step changes the lasting state");
        for (const TFiguraConservada& f : s.FigurasConservadas())
            Comprueba((f.metrica == mHiperbolica) == (s.Metrica() == mHiperbolica),
                      "kept figures share the frame of the metric");
        Comprueba(s.Conservando() || s.FigurasConservadas().empty(), "figures are kept only while Conservar is on");
        // Half the time the session stays where the step left it, so later steps also start from
        // the middle of the history, with redos pending.
        if (azar() % 2) return;
        deshacer ? s.Rehaz() : s.Deshaz();
        Comprueba(s.EstadoDibujo() == antes && h.Hechos() == paso, "an undo and its redo come back");
    }

    // The lasting state is all the picture needs.
    void Restaura()
    {
        // A session that never saw the random steps: whatever the picture needs beyond
        // TEstadoSesion shows up as a differing pixel.
        TSesion r;
        const TEstadoSesion e = s.Estado();
        r.Restablece(e);
        Comprueba(r.Estado() == e, "a restored session has the state it was given");
        const std::vector<TColor32> pixeles = Pixeles();
        Comprueba(std::equal(pixeles.begin(), pixeles.end(), r.Superficie().Bits()),
                  "a restored session draws the same picture");
    }

    void Pisa()
    {
        // Kept on the surface, so the only refusal accepted below is that of the radius text.
        const TPoint p{static_cast<std::int32_t>(azar() % 512), static_cast<std::int32_t>(azar() % 512)};
        const std::vector<TColor32> antes = Pixeles();
        const TPoint inicial = s.PuntoInicial(), final = s.PuntoFinal();
        if (!s.AlPisar(p)) {
            Comprueba(s.EntornoErroneo(), "a refused press leaves the radius refused");
            Comprueba(Pixeles() == antes, "a refused press changes no pixel");
            Comprueba(s.PuntoInicial() == inicial && s.PuntoFinal() == final, "a refused press keeps the points");
            return;
        }
        ++redibujos;
        izquierdo = true;
        Comprueba(s.PuntoInicial() == p && s.PuntoFinal() == p, "a press sets both points");
        if (s.TipoFigura() == tfBolaFijadoRadio)
            Comprueba(std::isfinite(s.Radio()) && s.Radio() >= 0 && s.Radio() <= 10, "an accepted radius is in 0..10");
        // The line kind is left out: a press is not required to mark its pixel there.
        if (s.TipoFigura() != tfLinea)
            Comprueba(s.Superficie().Pixel(p.X, p.Y) == clRojo32, "the marker is on the press pixel");
    }

    void Mueve()
    {
        const TPoint q{Coordenada(azar), Coordenada(azar)};
        // One move in eight during a drag comes without the button, mixing hovers into it.
        const bool boton = izquierdo && azar() % 8 != 0;
        const TPoint antes = s.PuntoFinal();
        s.AlMover(q, boton);
        // Either a refused radius or a point off the surface makes the session ignore the move,
        // with the button down or not.
        if (s.EntornoErroneo() || !EnSuperficie(q)) {
            Comprueba(s.PuntoFinal() == antes, "an ignored move keeps the pointer pixel");
            return;
        }
        Comprueba(s.PuntoFinal() == q, "a move sets the pointer pixel");
        if (!boton) return;
        ++redibujos;
        const TPoint p = s.PuntoInicial();
        // With the fixed-radius ball, Radio() is the typed radius and not a distance between the
        // points, so neither check applies.
        if (s.TipoFigura() != tfBolaFijadoRadio) {
            Comprueba(std::isfinite(s.Radio()) && s.Radio() >= 0, "a distance is finite and not negative");
            Comprueba(!(p == q) || s.Radio() == 0, "the distance from a pixel to itself is 0");
        }
        // Other kinds promise a marker only once the pointer has left the press pixel: with p and
        // q both (10,10) nothing is checked.
        const bool marcado = s.TipoFigura() == tfBolaFijadoRadio || !(p == q);
        if (marcado) Comprueba(s.Superficie().Pixel(q.X, q.Y) == clRojo32, "the marker is on the pointer pixel");
    }
};

}  // namespace

int main(int argc, char* argv[])
{
    std::uint64_t semilla = static_cast<std::uint64_t>(std::chrono::system_clock::now().time_since_epoch().count());
    double segundos = 10;
    for (int i = 1; i + 1 < argc; i += 2) {
        if (std::strcmp(argv[i], "--semilla") == 0) semilla = std::strtoull(argv[i + 1], nullptr, 10);
        else if (std::strcmp(argv[i], "--segundos") == 0) segundos = std::strtod(argv[i + 1], nullptr);
        else {
            std::fprintf(stderr, "uso: zelvano_soak [--semilla N] [--segundos S]\n");
            return 2;
        }
    }
    std::printf("semilla %llu, %g s\n", static_cast<unsigned long long>(semilla), segundos);
    // Declared outside the try so that the handler can still read the state at the failure.
    TSoak soak(semilla);
    // The steady clock keeps a change of the system time from stretching or cutting the run.
    const auto fin = std::chrono::steady_clock::now() + std::chrono::duration<double>(segundos);
    try {
        // The clock is read once per 16 steps, so a run ends on a multiple of 16 unless a check
        // fails.
        while (std::chrono::steady_clock::now() < fin)
            for (int k = 0; k < 16; ++k) soak.Paso();
    } catch (const TFallo& f) {
        std::printf("FALLO en el paso %ld (métrica %d, figura %d, p=(%d,%d), q=(%d,%d)): %s\n", soak.pasos,
                    soak.s.Metrica(), soak.s.TipoFigura(), soak.s.PuntoInicial().X, soak.s.PuntoInicial().Y,
                    soak.s.PuntoFinal().X, soak.s.PuntoFinal().Y, f.que.c_str());
        return 1;
    }
    std::printf("%ld pasos, %ld redibujos, sin fallos\n", soak.pasos, soak.redibujos);
    return 0;
}
