#include "session/worker_pool.h"

#include <sched.h>

#include <algorithm>

TPoolDeHilos::TPoolDeHilos(int hilos)
{
    for (int i = 0; i < std::max(1, hilos); ++i) hilos_.emplace_back([this] { Trabaja(); });
}

TPoolDeHilos::~TPoolDeHilos()
{
    {
        std::lock_guard<std::mutex> l(cerrojo_);
        fin_ = true;
    }
    hayTarea_.notify_all();
    for (std::thread& h : hilos_) h.join();
}

void TPoolDeHilos::Encarga(std::function<void()> tarea, TReloj::time_point plazo)
{
    {
        std::lock_guard<std::mutex> l(cerrojo_);
        cola_.emplace(std::make_pair(plazo, llegadas_++), std::move(tarea));
    }
    hayTarea_.notify_one();
}

void TPoolDeHilos::Trabaja()
{
    std::unique_lock<std::mutex> l(cerrojo_);
    for (;;) {
        hayTarea_.wait(l, [this] { return fin_ || !cola_.empty(); });
        if (cola_.empty()) return;  // fin_, and nothing left
        std::function<void()> tarea = std::move(cola_.extract(cola_.begin()).mapped());
        l.unlock();
        tarea();
        tarea = nullptr;  // what it holds goes before the lock is taken again
        l.lock();
    }
}

int TPoolDeHilos::ProcesadoresDisponibles()
{
    cpu_set_t procesadores;
    CPU_ZERO(&procesadores);
    if (sched_getaffinity(0, sizeof procesadores, &procesadores) == 0) return std::max(1, CPU_COUNT(&procesadores));
    // A mask wider than cpu_set_t (over 1024 processors): every one counts.
    return static_cast<int>(std::max(1u, std::thread::hardware_concurrency()));
}

TPoolDeHilos& TPoolDeHilos::DelProceso()
{
    // The one object the drawing library shares between sessions that is not
    // a constant: it holds threads, never anything a picture depends on.
    static TPoolDeHilos pool{ProcesadoresDisponibles()};
    return pool;
}
