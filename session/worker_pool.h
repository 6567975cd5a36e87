// The process's worker threads, one pool for everything that runs beside the
// caller: the rows of a distance map and the web server's session tasks.
// Sized once from the processors the process may run on (its affinity mask,
// which a container or `taskset` narrows), so that a 2-processor slot of a
// 64-processor machine starts 2 workers, not 64.
//
// Each task has a deadline and the earliest runs first (in the order given
// among equals). A task never waits for another task to start: whoever
// needs a result from the pool helps with the work itself (the map does),
// so a pool whose every worker waits still finishes.
//
// Everything passes between threads under one standard mutex. A task's
// closure is destroyed on the worker that ran it; a caller that needs it
// destroyed elsewhere keeps the state itself and gives the pool a small
// closure that points to it (web/workers.h does).
#pragma once

#include <chrono>
#include <condition_variable>
#include <cstdint>
#include <functional>
#include <map>
#include <mutex>
#include <thread>
#include <vector>

class TPoolDeHilos {
public:
    using TReloj = std::chrono::steady_clock;

    // hilos >= 1 workers, started at once.
    explicit TPoolDeHilos(int hilos);
    // Runs what is queued, then stops the workers.
    ~TPoolDeHilos();
    TPoolDeHilos(const TPoolDeHilos&) = delete;
    TPoolDeHilos& operator=(const TPoolDeHilos&) = delete;

    // tarea runs on a worker, earliest plazo first.
    void Encarga(std::function<void()> tarea, TReloj::time_point plazo);
    int Hilos() const { return static_cast<int>(hilos_.size()); }

    // The one pool of the process, with one worker per processor it may run
    // on; made on first use, stopped at exit.
    static TPoolDeHilos& DelProceso();
    // The processors the calling thread may run on (at least 1).
    static int ProcesadoresDisponibles();

private:
    void Trabaja();

    std::mutex cerrojo_;
    std::condition_variable hayTarea_;
    // Under cerrojo_, by deadline, then by arrival.
    std::map<std::pair<TReloj::time_point, std::uint64_t>, std::function<void()>> cola_;
    std::uint64_t llegadas_ = 0;  // under cerrojo_
    bool fin_ = false;            // under cerrojo_
    std::vector<std::thread> hilos_;
};
