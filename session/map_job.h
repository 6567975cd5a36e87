// The distance map's computation away from the window's thread: the rows are
// shared among the process's worker pool (session/worker_pool.h), a new
// request cancels a stale one, and the last few finished maps are kept,
// since a map depends only on the metric (with its frame) and the press
// pixel. A caller that waits for as long as it takes computes rows itself
// too, so a map asked for from a pool task finishes however busy the pool.
#pragma once

#include <chrono>
#include <memory>
#include <vector>

#include "session/distance_map.h"

// A finished map: d(centro, x) for every pixel x, row after row.
struct TMapaDistancias {
    TPeticionMapa peticion;
    std::vector<double> distancias;
    TRangoMapa rango;
};

class TCalculoMapa {
public:
    // Wait for as long as it takes.
    static constexpr std::chrono::milliseconds kSiempre = std::chrono::milliseconds::max();

    TCalculoMapa();
    ~TCalculoMapa();  // cancels the computation under way and waits for the rows being computed
    TCalculoMapa(const TCalculoMapa&) = delete;
    TCalculoMapa& operator=(const TCalculoMapa&) = delete;

    // The map of the request: from the kept ones at once, or computed. A
    // computation under way for another request is cancelled first. Waits
    // up to espera for a new computation; the map if it is ready by then,
    // else nullptr, and Pendiente() until it finishes.
    std::shared_ptr<const TMapaDistancias> Pide(const TPeticionMapa& peticion, std::chrono::milliseconds espera);
    // The map of the computation Pide started, once it has finished (it is
    // kept from then on); nullptr while it runs, and after it was taken.
    std::shared_ptr<const TMapaDistancias> Recoge();
    bool Pendiente() const;
    // The share of the rows done, 0 to 1, of the computation under way.
    double Progreso() const;
    // Stops the computation under way, if any, and waits for the rows being
    // computed; no row is started after it returns.
    void Cancela();

    // The pool's workers a computation asks for: one per processor, at most 8.
    static int Hilos();

private:
    struct TTrabajo;
    void Espera(std::chrono::milliseconds espera);
    // Shared with the pool's tasks, which may start after it was cancelled
    // (and then do nothing).
    std::shared_ptr<TTrabajo> trabajo_;
    std::vector<std::shared_ptr<const TMapaDistancias>> guardados_;  // newest last
};
