/*
 * Runs queued closures on a fixed set of threads and hands their follow-ups to the owner's event
 * loop. A task goes from cola_ to a worker's local variable, then to hechos_, where Reparte
 * collects it; each move is made under cerrojo_, but the closures run without it. The destructor
 * drains the queue before it sets fin_ and joins.
 */
#include "web/workers.h"

#include <algorithm>

TTrabajadores::TTrabajadores(int hilos, QObject* parent) : QObject(parent)
{
    // hardware_concurrency may return 0 when the count is unknown; with no thread at all,
    // EsperaTodas would never return once a task was queued.
    if (hilos <= 0) hilos = static_cast<int>(std::max(1u, std::thread::hardware_concurrency()));
    for (int i = 0; i < hilos; ++i) hilos_.emplace_back([this] { Trabaja(); });
}

TTrabajadores::~TTrabajadores()
{
    EsperaTodas();
    {
        std::lock_guard<std::mutex> l(cerrojo_);
        fin_ = true;
    }
    hayTarea_.notify_all();
    for (std::thread& h : hilos_) h.join();
}

void TTrabajadores::Encarga(std::function<void()> tarea, std::function<void()> luego, TReloj::time_point plazo)
{
    {
        std::lock_guard<std::mutex> l(cerrojo_);
        cola_.emplace(std::make_pair(plazo, llegadas_++), TEncargo{std::move(tarea), std::move(luego)});
    }
    hayTarea_.notify_one();
}

void TTrabajadores::EsperaTodas()
{
    std::unique_lock<std::mutex> l(cerrojo_);
    ociosos_.wait(l, [this] { return cola_.empty() && enCurso_ == 0; });
}

void TTrabajadores::Trabaja()
{
    std::unique_lock<std::mutex> l(cerrojo_);
    for (;;) {
        hayTarea_.wait(l, [this] { return fin_ || !cola_.empty(); });
        if (cola_.empty()) return;  // fin_, and nothing left
        TEncargo e = std::move(cola_.extract(cola_.begin()).mapped());
        ++enCurso_;
        l.unlock();
        e.tarea();
        l.lock();
        hechos_.push_back(std::move(e));
        // One wake-up for a run of answers: the owner takes them all.
        if (hechos_.size() == 1) QMetaObject::invokeMethod(this, "Reparte", Qt::QueuedConnection);
        --enCurso_;
        if (cola_.empty() && enCurso_ == 0) ociosos_.notify_all();
    }
}

void TTrabajadores::Reparte()
{
    std::vector<TEncargo> hechos;
    {
        std::lock_guard<std::mutex> l(cerrojo_);
        // Swapped out so that luego runs unlocked and may itself call Encarga, which takes the
        // same mutex.
        hechos.swap(hechos_);
    }
    for (TEncargo& e : hechos) e.luego();
}
