// The process's worker pool: sized by the processors the process may run on,
// earliest deadline first, and a distance map asked for from its own tasks
// finishes (the caller computes rows) however busy the pool, equal to the
// plain rows; a map cancelled before any worker got to it touches nothing.
#include <gtest/gtest.h>
#include <algorithm>
#include <sched.h>

#include <future>
#include <latch>
#include <memory>
#include <thread>
#include <vector>

#include "session/catalogue.h"
#include "session/distance_map.h"
#include "session/map_job.h"
#include "session/worker_pool.h"

TEST(PoolDeHilos, CuentaLosProcesadoresDeSuMascaraNoLosDeLaMaquina)
{
    cpu_set_t propios;
    ASSERT_EQ(sched_getaffinity(0, sizeof propios, &propios), 0);
    std::vector<int> permitidos;
    for (int c = 0; c < CPU_SETSIZE; ++c)
        if (CPU_ISSET(c, &propios)) permitidos.push_back(c);
    ASSERT_FALSE(permitidos.empty());
    EXPECT_EQ(TPoolDeHilos::ProcesadoresDisponibles(), static_cast<int>(permitidos.size()));
    // A thread narrowed to one and then two processors, as a container or
    // taskset narrows a process.
    for (std::size_t n : {std::size_t{1}, std::size_t{2}}) {
        if (n > permitidos.size()) continue;
        int visto = 0;
        std::thread([&] {
            cpu_set_t uno;
            CPU_ZERO(&uno);
            for (std::size_t i = 0; i < n; ++i) CPU_SET(permitidos[i], &uno);
            if (sched_setaffinity(0, sizeof uno, &uno) == 0) visto = TPoolDeHilos::ProcesadoresDisponibles();
        }).join();
        EXPECT_EQ(visto, static_cast<int>(n));
    }
}

TEST(PoolDeHilos, LaFechaMasTempranaVaPrimeroYLasIgualesEnSuOrden)
{
    using TReloj = TPoolDeHilos::TReloj;
    std::vector<int> orden;
    {
        TPoolDeHilos pool(1);
        std::promise<void> suelta;
        std::shared_future<void> soltada = suelta.get_future().share();
        const auto ahora = TReloj::now();
        pool.Encarga([soltada] { soltada.wait(); }, ahora);  // holds the one worker
        const int plazos[] = {30, 10, 20, 10, 0};
        for (int i = 0; i < 5; ++i)
            pool.Encarga([&orden, i] { orden.push_back(i); }, ahora + std::chrono::milliseconds(plazos[i]));
        suelta.set_value();
    }  // the destructor runs what is queued
    EXPECT_EQ(orden, (std::vector<int>{4, 1, 3, 2, 0}));
}

TEST(PoolDeHilos, UnMapaPedidoDesdeCadaTrabajadorALaVezTermina)
{
    TPoolDeHilos& pool = TPoolDeHilos::DelProceso();
    const int n = pool.Hilos();
    const TPeticionMapa peticion = PreparaPeticionMapa(mTaxi, MarcoDeMetrica(mTaxi), {300, 200});
    std::vector<double> plano(PixelesMapa);
    FilasDeDistancias(peticion, 0, 512, plano.data());
    // Every worker waits for a map of its own: none is left to help, so each
    // computes all of its rows itself.
    std::latch todos(n);
    std::vector<std::promise<bool>> iguales(n);
    for (int i = 0; i < n; ++i)
        pool.Encarga([&, i] {
            todos.arrive_and_wait();
            TCalculoMapa calculo;
            const std::shared_ptr<const TMapaDistancias> m = calculo.Pide(peticion, TCalculoMapa::kSiempre);
            iguales[i].set_value(m && std::equal(m->distancias.begin(), m->distancias.end(), plano.begin(), plano.end()));
        }, TPoolDeHilos::TReloj::now());
    for (int i = 0; i < n; ++i) {
        std::future<bool> f = iguales[i].get_future();
        ASSERT_EQ(f.wait_for(std::chrono::seconds(60)), std::future_status::ready) << "a map waited for a busy pool";
        EXPECT_TRUE(f.get()) << "worker " << i;
    }
}

TEST(PoolDeHilos, UnMapaCanceladoAntesDeEmpezarNoTocaNada)
{
    TPoolDeHilos& pool = TPoolDeHilos::DelProceso();
    const int n = pool.Hilos();
    std::promise<void> suelta;
    std::shared_future<void> soltada = suelta.get_future().share();
    std::latch ocupados(n);
    for (int i = 0; i < n; ++i)
        pool.Encarga([&ocupados, soltada] {
            ocupados.count_down();
            soltada.wait();
        }, TPoolDeHilos::TReloj::now());
    ocupados.wait();
    {
        // Its tasks wait behind the busy workers; the job goes with it.
        auto calculo = std::make_unique<TCalculoMapa>();
        EXPECT_EQ(calculo->Pide(PreparaPeticionMapa(mEuclidea, MarcoDeMetrica(mEuclidea), {10, 10}),
                                std::chrono::milliseconds(0)),
                  nullptr);
        EXPECT_TRUE(calculo->Pendiente());
    }
    suelta.set_value();
    // The stale tasks run and find nothing to do; a new map still comes.
    TCalculoMapa calculo;
    EXPECT_NE(calculo.Pide(PreparaPeticionMapa(mEuclidea, MarcoDeMetrica(mEuclidea), {10, 10}), TCalculoMapa::kSiempre),
              nullptr);
}
