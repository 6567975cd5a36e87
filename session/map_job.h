// The distance map's computation away from the window's thread: the rows are
// shared among the process's worker pool (session/worker_pool.h), a new
// request cancels a stale one, and the last few finished maps are kept,
// since a map depends only on the metric (with its frame) and the press
// pixel. A caller that waits for as long as it takes computes rows itself
// too, so a map asked for from a pool task finishes however busy the pool.
#pragma once

#include <chrono>
#include <memory>
#include <new>
#include <utility>
#include <vector>

#include "session/distance_map.h"

// An allocator whose vectors leave new elements uninitialised: a map's
// 2 MiB of distances are all written by its rows, so filling them with
// zeros first, on the asking thread before any worker starts, is wasted.
template <class T>
struct TSinCeros : std::allocator<T> {
    template <class U>
    struct rebind {
        using other = TSinCeros<U>;
    };
    TSinCeros() = default;
    template <class U>
    TSinCeros(const TSinCeros<U>&) noexcept {}
    template <class U>
    void construct(U* p) noexcept
    {
        ::new (static_cast<void*>(p)) U;
    }
    template <class U, class... A>
    void construct(U* p, A&&... a)
    {
        ::new (static_cast<void*>(p)) U(std::forward<A>(a)...);
    }
};

// A finished map: d(centro, x) for every pixel x, row after row. Only a
// map whose every row is done is ever handed out.
struct TMapaDistancias {
    TPeticionMapa peticion;
    std::vector<double, TSinCeros<double>> distancias;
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
