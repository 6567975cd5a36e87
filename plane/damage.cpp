#include "plane/damage.h"

#include <atomic>

namespace {

// The counter every surface's version is drawn from.
std::atomic<std::uint64_t> UltimaVersion{0};

}  // namespace

std::uint64_t TLibrosDanos::Version()
{
    if (tocada_) {
        version_ = UltimaVersion.fetch_add(1, std::memory_order_relaxed) + 1;
        tocada_ = false;
    }
    return version_;
}
