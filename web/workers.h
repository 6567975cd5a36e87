// The threads sessions draw on: a fixed number, one per processor, whatever
// the number of pages. Each task has a deadline and the earliest goes first
// (in the order given among equals): a page's drag is answered before a page
// that has just come in gets its first picture, unless that page has waited
// longer than its own, longer, deadline. A task's answer comes back to the
// thread that owns the workers (the network thread), from its event loop.
//
// Everything that passes between threads passes under one standard mutex,
// and the call that wakes the owner carries nothing: so the hand-over is
// ordered for the thread checker as much as for the program. Both closures
// of a task are destroyed on the owner's thread, never on a worker.
#pragma once

#include <QObject>
#include <chrono>
#include <condition_variable>
#include <cstdint>
#include <functional>
#include <map>
#include <mutex>
#include <thread>
#include <vector>

class TTrabajadores : public QObject {
    Q_OBJECT
public:
    // hilos: 0 for one per processor.
    explicit TTrabajadores(int hilos = 0, QObject* parent = nullptr);
    // Waits for every task given; the answers not yet delivered are dropped.
    ~TTrabajadores() override;
    TTrabajadores(const TTrabajadores&) = delete;
    TTrabajadores& operator=(const TTrabajadores&) = delete;

    using TReloj = std::chrono::steady_clock;
    // tarea runs on a worker, by plazo; then luego runs on the owner's thread.
    void Encarga(std::function<void()> tarea, std::function<void()> luego, TReloj::time_point plazo);
    // Until no task is waiting or running (their luego may still be due).
    void EsperaTodas();
    int Hilos() const { return static_cast<int>(hilos_.size()); }

private:
    Q_INVOKABLE void Reparte();
    void Trabaja();

    struct TEncargo {
        std::function<void()> tarea, luego;
    };
    std::mutex cerrojo_;
    std::condition_variable hayTarea_, ociosos_;
    // Under cerrojo_, by deadline, then by arrival.
    std::map<std::pair<TReloj::time_point, std::uint64_t>, TEncargo> cola_;
    std::uint64_t llegadas_ = 0;     // under cerrojo_
    std::vector<TEncargo> hechos_;   // under cerrojo_: their luego is due
    int enCurso_ = 0;                // under cerrojo_
    bool fin_ = false;               // under cerrojo_
    std::vector<std::thread> hilos_;
};
