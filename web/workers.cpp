/*
 * Queues tasks and feeds them to the process's pool a few at a time, then brings their answers
 * home. Encarga puts a task in cola_, Lanza moves the first ones to enCurso_ while there is room,
 * Trabaja runs one on a worker, and Reparte calls the answers from the owner's event loop.
 */
#include "web/workers.h"

#include "session/worker_pool.h"

TTrabajadores::TTrabajadores(int hilos, QObject* parent)
    : QObject(parent), hilos_(hilos > 0 ? hilos : TPoolDeHilos::DelProceso().Hilos())
{
}

TTrabajadores::~TTrabajadores() { EsperaTodas(); }

void TTrabajadores::Encarga(std::function<void()> tarea, std::function<void()> luego, TReloj::time_point plazo)
{
    std::lock_guard<std::mutex> l(cerrojo_);
    const std::uint64_t n = llegadas_++;
    cola_.emplace(std::make_pair(plazo, n), TEncargo{std::move(tarea), std::move(luego), plazo});
    Lanza();
}

void TTrabajadores::EsperaTodas()
{
    std::unique_lock<std::mutex> l(cerrojo_);
    ociosos_.wait(l, [this] { return cola_.empty() && enCurso_.empty(); });
}

void TTrabajadores::Lanza()
{
    while (!cola_.empty() && static_cast<int>(enCurso_.size()) < hilos_) {
        auto nodo = cola_.extract(cola_.begin());
        const std::uint64_t n = nodo.key().second;
        const TReloj::time_point plazo = nodo.mapped().plazo;
        enCurso_.emplace(n, std::move(nodo.mapped()));
        TPoolDeHilos::DelProceso().Encarga([this, n] { Trabaja(n); }, plazo);
    }
}

void TTrabajadores::Trabaja(std::uint64_t n)
{
    std::unique_lock<std::mutex> l(cerrojo_);
    TEncargo& e = enCurso_.at(n);
    l.unlock();
    e.tarea();
    l.lock();
    if (e.luego) {
        hechos_.push_back(std::move(e));
        // One wake-up for a run of answers: the owner takes them all.
        if (hechos_.size() == 1) QMetaObject::invokeMethod(this, "Reparte", Qt::QueuedConnection);
    }
    enCurso_.erase(n);  // a task with no luego goes here, on the worker, and wakes no one
    // The place just freed is filled under the same lock, so the test below sees the queue as it
    // now stands.
    Lanza();
    if (cola_.empty() && enCurso_.empty()) ociosos_.notify_all();
}

void TTrabajadores::Reparte()
{
    std::vector<TEncargo> hechos;
    {
        std::lock_guard<std::mutex> l(cerrojo_);
        // Taken out under the lock but called without it: a luego may then call Encarga, which
        // locks the same mutex.
        hechos.swap(hechos_);
    }
    for (TEncargo& e : hechos) e.luego();
}
