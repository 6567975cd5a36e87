// Sessions are independent values: any number of them, driven at once from
// as many threads (or interleaved on one), each draw exactly what the same
// protocol draws in a session alone.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <memory>
#include <random>
#include <string>
#include <thread>
#include <vector>

#include "session/catalogue.h"
#include "session/session.h"

namespace {

// FNV-1a over the surface and the readouts: one number per step.
std::uint64_t Huella(const TSesion& s)
{
    std::uint64_t h = 1469598103934665603ull;
    const auto mezcla = [&h](const void* datos, std::size_t n) {
        const auto* b = static_cast<const unsigned char*>(datos);
        for (std::size_t i = 0; i < n; ++i) h = (h ^ b[i]) * 1099511628211ull;
    };
    mezcla(s.Superficie().Bits(), std::size_t{512} * 512 * 4);
    for (const std::string* t : {&s.TextoCoordenadas(), &s.TextoDistancia(), &s.TextoRadioBola(),
                                 &s.TextoInformacion()})
        mezcla(t->data(), t->size());
    const std::uint32_t color = s.Contexto().ColorFigura;
    mezcla(&color, sizeof color);
    return h;
}

// A random protocol: presses, drags, releases, changes of metric and figure
// kind, radii, kept figures and the distance map, as a user makes them. Each
// session draws its colours from its own generator, seeded from the protocol.
class TProtocolo {
public:
    explicit TProtocolo(std::uint32_t semilla) : azar_(semilla) { sesion_.Colores().SiembraColores(semilla); }

    // Takes one step; false once the protocol is over.
    bool Paso()
    {
        if (pasos_++ == kPasos) return false;
        const auto punto = [this] { return TPoint{Entero(512), Entero(512)}; };
        switch (Entero(16)) {
        case 0: sesion_.CambiaMetrica(static_cast<TMetrica>(Entero(NumeroDeMetricas))); break;
        case 1: sesion_.EligeFigura(static_cast<TTipoFigura>(Entero(4))); break;
        case 2: sesion_.PonTextoRadioBola(std::to_string(Entero(40) * 0.25)); break;
        case 3: sesion_.PonConservar(!sesion_.Conservando()); break;
        case 4: sesion_.PonMapa(Entero(3) == 0 && !sesion_.MapaActivo()); break;
        case 5: sesion_.BorraConservadas(); break;
        default: {
            const TPoint p = punto();
            sesion_.AlPisar(p);
            TPoint q = p;
            for (int k = Entero(4); k > 0; --k) {
                q = {std::clamp(q.X + Entero(61) - 30, 0, 511), std::clamp(q.Y + Entero(61) - 30, 0, 511)};
                sesion_.AlMover(q, true);
            }
            sesion_.AlSoltar(q);
        }
        }
        huellas_.push_back(Huella(sesion_));
        return true;
    }
    const std::vector<std::uint64_t>& Huellas() const { return huellas_; }

private:
    static constexpr int kPasos = 40;
    int Entero(int n) { return std::uniform_int_distribution<int>(0, n - 1)(azar_); }

    std::mt19937 azar_;
    TSesion sesion_;
    int pasos_ = 0;
    std::vector<std::uint64_t> huellas_;
};

std::vector<std::uint64_t> Sola(std::uint32_t semilla)
{
    TProtocolo p(semilla);
    while (p.Paso()) {
    }
    return p.Huellas();
}

constexpr std::uint32_t kSemillas[] = {11, 12, 13, 14};

TEST(SesionesIndependientes, IntercaladasEnUnHiloDibujanComoSolas)
{
    // One step of each in turn: state left behind by one (a frame, a metric,
    // a colour) would show in the next one's pictures.
    std::vector<std::unique_ptr<TProtocolo>> protocolos;
    for (std::uint32_t s : kSemillas) protocolos.push_back(std::make_unique<TProtocolo>(s));
    for (bool alguno = true; alguno;) {
        alguno = false;
        for (auto& p : protocolos) alguno = p->Paso() || alguno;
    }
    for (std::size_t i = 0; i < protocolos.size(); ++i)
        EXPECT_EQ(protocolos[i]->Huellas(), Sola(kSemillas[i])) << "seed " << kSemillas[i];
}

TEST(SesionesIndependientes, EnHilosALaVezDibujanComoSolas)
{
    std::vector<std::vector<std::uint64_t>> solas;
    for (std::uint32_t s : kSemillas) solas.push_back(Sola(s));
    std::vector<std::vector<std::uint64_t>> juntas(std::size(kSemillas));
    std::vector<std::thread> hilos;
    for (std::size_t i = 0; i < std::size(kSemillas); ++i)
        hilos.emplace_back([&juntas, i] { juntas[i] = Sola(kSemillas[i]); });
    for (std::thread& h : hilos) h.join();
    for (std::size_t i = 0; i < solas.size(); ++i) EXPECT_EQ(juntas[i], solas[i]) << "seed " << kSemillas[i];
}

TEST(SesionesIndependientes, ElColorDeCadaSesionSaleDeSuGenerador)
{
    // Same seed, same colours, whatever another session draws in between.
    TSesion a, b, otra;
    a.Colores().SiembraColores(5);
    b.Colores().SiembraColores(5);
    for (int i = 0; i < 6; ++i) {
        ASSERT_TRUE(a.AlPisar({10 * i, 20}));
        ASSERT_TRUE(otra.AlPisar({20, 10 * i}));
        ASSERT_TRUE(b.AlPisar({10 * i, 20}));
        EXPECT_EQ(a.Contexto().ColorFigura, b.Contexto().ColorFigura) << i;
    }
}

}  // namespace
