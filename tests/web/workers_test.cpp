// The server's workers: the earliest deadline is drawn first, every answer
// comes back on the owner's thread, and what a task holds is let go there.
#include <QCoreApplication>
#include <QTest>
#include <QThread>
#include <gtest/gtest.h>
#include <atomic>
#include <future>

#include "web/workers.h"

namespace {

using TReloj = TTrabajadores::TReloj;

// Records the thread its last copy dies on.
struct TTestigo {
    std::shared_ptr<std::atomic<QThread*>> muere = std::make_shared<std::atomic<QThread*>>(nullptr);
    struct TFin {
        std::shared_ptr<std::atomic<QThread*>> muere;
        ~TFin() { *muere = QThread::currentThread(); }
    };
    std::shared_ptr<TFin> fin = std::make_shared<TFin>(muere);
};

}  // namespace

TEST(Trabajadores, LaFechaMasTempranaVaPrimeroYLaRespuestaVuelveAlHiloDelDueno)
{
    TTrabajadores trabajadores(1);
    const auto ahora = TReloj::now();
    // The one worker is held while the others queue, out of order.
    std::promise<void> suelta;
    std::shared_future<void> soltada = suelta.get_future().share();
    trabajadores.Encarga([soltada] { soltada.wait(); }, [] {}, ahora);
    std::vector<int> orden;
    std::vector<QThread*> hilosLuego;
    std::mutex m;
    const int plazos[] = {30, 10, 20, 10, 0};
    for (int i = 0; i < 5; ++i)
        trabajadores.Encarga([&, i] {
            std::lock_guard<std::mutex> l(m);
            orden.push_back(i);
        }, [&] { hilosLuego.push_back(QThread::currentThread()); }, ahora + std::chrono::milliseconds(plazos[i]));
    TTestigo testigo;
    trabajadores.Encarga([t = testigo] {}, [] {}, ahora + std::chrono::hours(1));
    testigo.fin.reset();
    suelta.set_value();
    trabajadores.EsperaTodas();
    // Equal deadlines keep the order they were given in.
    EXPECT_EQ(orden, (std::vector<int>{4, 1, 3, 2, 0}));
    ASSERT_TRUE(QTest::qWaitFor([&] { return hilosLuego.size() == 5; }, 5000));
    for (QThread* h : hilosLuego) EXPECT_EQ(h, QThread::currentThread());
    ASSERT_TRUE(QTest::qWaitFor([&] { return testigo.muere->load() != nullptr; }, 5000));
    EXPECT_EQ(testigo.muere->load(), QThread::currentThread()) << "a task's closure died on a worker";
}

TEST(Trabajadores, AlIrseEsperaLasTareasYNoEntregaLoQueQueda)
{
    std::atomic<int> hechas{0};
    int entregadas = 0;
    {
        TTrabajadores trabajadores(2);
        for (int i = 0; i < 20; ++i)
            trabajadores.Encarga([&] {
                QThread::msleep(2);
                ++hechas;
            }, [&] { ++entregadas; }, TReloj::now());
    }
    EXPECT_EQ(hechas, 20);
    EXPECT_EQ(entregadas, 0) << "no event loop ran: nothing is delivered";
}

TEST(Trabajadores, SinLuegoLaTareaSeSueltaEnElTrabajadorSinDespertarAlDueno)
{
    TTrabajadores trabajadores(1);
    TTestigo testigo;
    std::atomic<bool> hecha{false};
    trabajadores.Encarga([t = testigo, &hecha] { hecha = true; }, nullptr, TReloj::now());
    testigo.fin.reset();
    trabajadores.EsperaTodas();
    EXPECT_TRUE(hecha);
    // Let go at once, on the worker: no event of the owner's loop was needed.
    ASSERT_NE(testigo.muere->load(), nullptr);
    EXPECT_NE(testigo.muere->load(), QThread::currentThread());
    // A task with a luego after it is still delivered on the owner's thread.
    QThread* hiloLuego = nullptr;
    trabajadores.Encarga([] {}, [&] { hiloLuego = QThread::currentThread(); }, TReloj::now());
    ASSERT_TRUE(QTest::qWaitFor([&] { return hiloLuego != nullptr; }, 5000));
    EXPECT_EQ(hiloLuego, QThread::currentThread());
}
