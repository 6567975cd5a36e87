// The threads sessions draw on: a fixed number, one per processor, taking
// tasks in the order given, whatever the number of pages. A task's answer
// comes back to the thread that owns the workers (the network thread),
// from its event loop.
//
// Everything that passes between threads passes under one standard mutex,
// and the call that wakes the owner carries nothing: so the hand-over is
// ordered for the thread checker as much as for the program. Both closures
// of a task are destroyed on the owner's thread, never on a worker.
#pragma once

#include <QObject>
#include <condition_variable>
#include <deque>
#include <functional>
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

    // tarea runs on a worker; then luego runs on the owner's thread.
    void Encarga(std::function<void()> tarea, std::function<void()> luego);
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
    std::deque<TEncargo> cola_;      // under cerrojo_
    std::vector<TEncargo> hechos_;   // under cerrojo_: their luego is due
    int enCurso_ = 0;                // under cerrojo_
    bool fin_ = false;               // under cerrojo_
    std::vector<std::thread> hilos_;
};
