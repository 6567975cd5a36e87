#include "session/map_job.h"

#include <algorithm>
#include <atomic>
#include <condition_variable>
#include <mutex>

#include "session/worker_pool.h"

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

// One computation: Hilos() tasks of the pool, and the caller when it waits
// for as long as it takes, take rows in turns until none is left; whoever
// finishes the last row hands the map over under the lock.
struct TCalculoMapa::TTrabajo {
    TPeticionMapa peticion;
    std::shared_ptr<TMapaDistancias> mapa;
    std::atomic<bool> cancelado{false};
    std::atomic<int> siguiente{0};  // the next row to take
    std::atomic<int> hechas{0};     // rows finished, for the progress shown
    std::mutex cerrojo;
    std::condition_variable aviso;
    int dentro = 0;                 // under cerrojo: threads taking rows now
    int juntadas = 0;               // under cerrojo: rows whose range is in rango
    TRangoMapa rango;               // under cerrojo
    bool terminado = false;         // under cerrojo: every row done, mapa->rango set

    // Rows until none is left or the computation is cancelled. Never touches
    // peticion or mapa once cancelled: the session they came from may be gone.
    void Filas()
    {
        {
            std::lock_guard<std::mutex> l(cerrojo);
            if (cancelado.load(std::memory_order_relaxed) || terminado) return;
            ++dentro;
        }
        TRangoMapa propio;
        int mias = 0;
        for (;;) {
            if (cancelado.load(std::memory_order_relaxed)) break;
            const int y = siguiente.fetch_add(kFilasPorTurno);
            if (y >= kFilas) break;
            const int hasta = std::min(y + kFilasPorTurno, kFilas);
            propio = Une(propio, FilasDeDistancias(peticion, y, hasta, mapa->distancias.data()));
            mias += hasta - y;
            hechas.fetch_add(hasta - y, std::memory_order_relaxed);
        }
        std::lock_guard<std::mutex> l(cerrojo);
        rango = Une(rango, propio);
        juntadas += mias;
        --dentro;
        if (juntadas == kFilas && !terminado && !cancelado.load(std::memory_order_relaxed)) {
            mapa->rango = rango;
            terminado = true;
        }
        if (terminado || dentro == 0) aviso.notify_all();
    }
};

TCalculoMapa::TCalculoMapa() = default;

TCalculoMapa::~TCalculoMapa() { Cancela(); }

int TCalculoMapa::Hilos() { return std::clamp(TPoolDeHilos::DelProceso().Hilos(), 1, 8); }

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
    trabajo_ = std::make_shared<TTrabajo>();
    trabajo_->peticion = peticion;
    trabajo_->mapa = std::make_shared<TMapaDistancias>();
    trabajo_->mapa->peticion = peticion;
    trabajo_->mapa->distancias.resize(PixelesMapa);
    // Before the tasks already waiting for a later deadline: the map is
    // what its caller is waiting for now.
    TPoolDeHilos& pool = TPoolDeHilos::DelProceso();
    for (int i = 0; i < Hilos(); ++i) pool.Encarga([t = trabajo_] { t->Filas(); }, TPoolDeHilos::TReloj::now());
    Espera(espera);
    return Recoge();
}

void TCalculoMapa::Espera(std::chrono::milliseconds espera)
{
    if (espera == kSiempre) trabajo_->Filas();  // the rows no worker has taken yet
    std::unique_lock<std::mutex> l(trabajo_->cerrojo);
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
    {
        std::unique_lock<std::mutex> l(trabajo_->cerrojo);
        trabajo_->cancelado = true;
        trabajo_->aviso.wait(l, [this] { return trabajo_->dentro == 0; });
    }
    trabajo_.reset();
}
