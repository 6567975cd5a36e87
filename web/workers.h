// The web server's face of the process's worker pool (session/worker_pool.h),
// which the distance maps share: at most a fixed number of its tasks at once,
// one per processor, whatever the number of pages. Each task has a deadline
// and the earliest goes first (in the order given among equals): a page's
// drag is answered before a page that has just come in gets its first
// picture, unless that page has waited longer than its own, longer,
// deadline. A task's answer comes back to the thread that owns this object
// (the network thread), from its event loop.
//
// Everything that passes between threads passes under one standard mutex,
// and the call that wakes the owner carries nothing: so the hand-over is
// ordered for the thread checker as much as for the program. Both closures
// of a task are destroyed on the owner's thread, never on a worker: the pool
// is given only a pointer to them. The one exception is a task given no
// luego (an empty function): it is let go on the worker and the owner is not
// woken at all, for a task that sends its answer back by itself and holds
// nothing once it has (the web connections' drawing, at every move: on two
// cores a third thread to wake per move is a third to wait for).
#pragma once

#include <QObject>
#include <chrono>
#include <condition_variable>
#include <cstdint>
#include <functional>
#include <map>
#include <mutex>
#include <vector>

class TTrabajadores : public QObject {
    Q_OBJECT
public:
    // hilos: the tasks run at once; 0 for as many as the pool has workers.
    explicit TTrabajadores(int hilos = 0, QObject* parent = nullptr);
    // Waits for every task given; the answers not yet delivered are dropped.
    ~TTrabajadores() override;
    TTrabajadores(const TTrabajadores&) = delete;
    TTrabajadores& operator=(const TTrabajadores&) = delete;

    using TReloj = std::chrono::steady_clock;
    // tarea runs on a worker, by plazo; then luego, when not empty, runs on
    // the owner's thread.
    void Encarga(std::function<void()> tarea, std::function<void()> luego, TReloj::time_point plazo);
    // Until no task is waiting or running (their luego may still be due).
    void EsperaTodas();
    int Hilos() const { return hilos_; }

private:
    Q_INVOKABLE void Reparte();
    void Lanza();             // under cerrojo_: hands the pool what may run now
    void Trabaja(std::uint64_t n);  // on a worker: runs the task numbered n

    struct TEncargo {
        std::function<void()> tarea, luego;
        TReloj::time_point plazo;
    };
    int hilos_;
    std::mutex cerrojo_;
    std::condition_variable ociosos_;
    // Under cerrojo_: waiting, by deadline, then by arrival; with the pool,
    // by arrival number (their nodes stay where they are while they run).
    std::map<std::pair<TReloj::time_point, std::uint64_t>, TEncargo> cola_;
    std::map<std::uint64_t, TEncargo> enCurso_;
    std::uint64_t llegadas_ = 0;     // under cerrojo_
    std::vector<TEncargo> hechos_;   // under cerrojo_: their luego is due
};
