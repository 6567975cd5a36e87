// The lasting state as one value: a session restored to the state of
// another draws the same pixels and shows the same readouts and choices,
// whether it starts fresh or from some other state, for every metric and
// figure kind, with figures kept, the map and the grid.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "session/history.h"
#include "session/session.h"
#include "session/state.h"
#include "tests/unit/pixel_compare.h"
#include "tests/unit/state_cases.h"

namespace {
using namespace casos_estado;

TEST(EstadoSesion, RestaurarUnEstadoDaElDibujoYLasLecturasDeSuSesion)
{
    const std::vector<TCaso>& casos = Casos();
    for (std::size_t i = 0; i < casos.size(); ++i) {
        SCOPED_TRACE(std::to_string(i) + ": " + casos[i].nombre);
        TSesion s;
        ColoresPorPixel(s);
        casos[i].hace(s);
        const TEstadoSesion e = s.Estado();

        TSesion nueva;
        nueva.Restablece(e);
        EsComo(nueva, s);

        // From the state of another case, as undo and a lesson find it.
        TSesion otra;
        ColoresPorPixel(otra);
        casos[(i + 1) % casos.size()].hace(otra);
        otra.Restablece(e);
        EsComo(otra, s);
        // Restoring adds no undo step.
        EXPECT_EQ(nueva.Historia().Cuantos(), 0);
    }
}

// The history keeps the last PasosDeHistoria steps: the oldest go first,
// and undoing all of them lands on the state before the oldest kept.
TEST(EstadoSesion, LaHistoriaGuardaLosUltimosPasos)
{
    TSesion s;
    const int pasos = PasosDeHistoria + 5;
    for (int i = 0; i < pasos; ++i) s.PonConservar(i % 2 == 0);
    EXPECT_EQ(s.Historia().Cuantos(), PasosDeHistoria);
    EXPECT_EQ(s.Historia().Hechos(), PasosDeHistoria);
    for (int i = 0; i < PasosDeHistoria; ++i) s.Deshaz();
    EXPECT_FALSE(s.Historia().PuedeDeshacer());
    EXPECT_EQ(s.Historia().TextoDeshacer(), "");
    // The oldest step kept (the sixth) turned "Conservar figuras" off.
    EXPECT_TRUE(s.Conservando());
    s.Deshaz();  // nothing left: nothing changes
    EXPECT_EQ(s.Historia().Hechos(), 0);
    s.Rehaz();
    EXPECT_FALSE(s.Conservando());
    EXPECT_EQ(s.Historia().Hechos(), 1);
}

}  // namespace
