/*
 * Computes distance maps on background threads and keeps finished ones for reuse. Pide answers
 * from guardados_, waits on a matching computation already running, or cancels the old one and
 * starts another; Recoge moves a finished map into guardados_. Neither trabajo_ nor guardados_ has
 * a lock, so calls on one object must not overlap.
 */
#include "session/map_job.h"

#include <algorithm>
#include <atomic>
#include <condition_variable>
#include <mutex>
#include <thread>

namespace {

constexpr int kFilas = 512;
constexpr int kFilasPorTurno = 4;   // rows a worker takes at a time
constexpr std::size_t kGuardados = 4;  // finished maps kept

// Of contexto only marco counts, so requests that differ elsewhere in it share a map.
bool MismaPeticion(const TPeticionMapa& a, const TPeticionMapa& b)
{
    return a.metrica == b.metrica && a.centro == b.centro && a.contexto.marco == b.contexto.marco;
}

}  // namespace

// One computation: a coordinating thread that works on the rows with
// Hilos() - 1 helpers, then hands the map over under the lock.
struct TCalculoMapa::TTrabajo {
    TPeticionMapa peticion;
    std::shared_ptr<TMapaDistancias> mapa;
    std::atomic<bool> cancelado{false};
    std::atomic<int> siguiente{0};  // the next row to take
    std::atomic<int> hechas{0};     // rows finished
    std::mutex cerrojo;
    std::condition_variable aviso;
    bool terminado = false;         // under cerrojo
    std::thread hilo;

    void Filas(TRangoMapa& rango)
    {
        for (;;) {
            if (cancelado.load(std::memory_order_relaxed)) return;
            // Each block goes to one worker, so rows need no lock; the counter may pass 512, as
            // each worker's last take finds nothing left.
            const int y = siguiente.fetch_add(kFilasPorTurno);
            if (y >= kFilas) return;
            const int hasta = std::min(y + kFilasPorTurno, kFilas);
            rango = Une(rango, FilasDeDistancias(peticion, y, hasta, mapa->distancias.data()));
            hechas.fetch_add(hasta - y, std::memory_order_relaxed);
        }
    }

    void Calcula()
    {
        const int ayudantes = Hilos() - 1;
        // Sized before the helpers start, because they hold references into it; slot 0 is the
        // coordinator's.
        std::vector<TRangoMapa> rangos(ayudantes + 1);
        std::vector<std::thread> hilos;
        for (int i = 0; i < ayudantes; ++i) hilos.emplace_back([this, &rangos, i] { Filas(rangos[i + 1]); });
        Filas(rangos[0]);
        for (std::thread& h : hilos) h.join();
        for (const TRangoMapa& r : rangos) mapa->rango = Une(mapa->rango, r);
        std::lock_guard<std::mutex> l(cerrojo);
        // Also reached after a cancellation, when rows may be missing; Cancela discards such a
        // map, so it never gets into guardados_.
        terminado = true;
        aviso.notify_all();
    }
};

TCalculoMapa::TCalculoMapa() = default;

TCalculoMapa::~TCalculoMapa() { Cancela(); }

int TCalculoMapa::Hilos()
{
    const unsigned n = std::thread::hardware_concurrency();
    // hardware_concurrency may return 0 when unknown; the clamp makes it 1, and the coordinator
    // then works without helpers.
    return static_cast<int>(std::clamp(n, 1u, 8u));
}

std::shared_ptr<const TMapaDistancias> TCalculoMapa::Pide(const TPeticionMapa& peticion,
                                                           std::chrono::milliseconds espera)
{
    for (auto it = guardados_.begin(); it != guardados_.end(); ++it)
        if (MismaPeticion((*it)->peticion, peticion)) {
            Cancela();
            std::shared_ptr<const TMapaDistancias> m = *it;
            guardados_.erase(it);
            guardados_.push_back(m);  // the newest again
            return m;
        }
    if (trabajo_ && MismaPeticion(trabajo_->peticion, peticion)) {
        Espera(espera);  // already under way
        return Recoge();
    }
    Cancela();
    trabajo_ = std::make_unique<TTrabajo>();
    trabajo_->peticion = peticion;
    trabajo_->mapa = std::make_shared<TMapaDistancias>();
    trabajo_->mapa->peticion = peticion;
    trabajo_->mapa->distancias.resize(PixelesMapa);
    // The thread holds a bare pointer to the job, so trabajo_ may be reset only after a join.
    trabajo_->hilo = std::thread([t = trabajo_.get()] { t->Calcula(); });
    Espera(espera);
    return Recoge();
}

void TCalculoMapa::Espera(std::chrono::milliseconds espera)
{
    std::unique_lock<std::mutex> l(trabajo_->cerrojo);
    // wait_for would add the duration to the current time, which overflows for
    // milliseconds::max().
    if (espera == kSiempre)
        trabajo_->aviso.wait(l, [this] { return trabajo_->terminado; });
    else
        trabajo_->aviso.wait_for(l, espera, [this] { return trabajo_->terminado; });
}

std::shared_ptr<const TMapaDistancias> TCalculoMapa::Recoge()
{
    if (!trabajo_) return nullptr;
    {
        std::lock_guard<std::mutex> l(trabajo_->cerrojo);
        if (!trabajo_->terminado) return nullptr;
    }
    // terminado is set while the thread still holds cerrojo, so the join lets it finish before
    // reset destroys the mutex.
    trabajo_->hilo.join();
    std::shared_ptr<const TMapaDistancias> m = std::move(trabajo_->mapa);
    trabajo_.reset();
    guardados_.push_back(m);
    if (guardados_.size() > kGuardados) guardados_.erase(guardados_.begin());
    return m;
}

bool TCalculoMapa::Pendiente() const { return trabajo_ != nullptr; }

double TCalculoMapa::Progreso() const
{
    return trabajo_ ? static_cast<double>(trabajo_->hechas.load(std::memory_order_relaxed)) / kFilas : 0;
}

void TCalculoMapa::Cancela()
{
    if (!trabajo_) return;
    trabajo_->cancelado = true;
    // Workers look at the flag only between blocks, so this waits for up to four rows from each.
    trabajo_->hilo.join();
    trabajo_.reset();
}
