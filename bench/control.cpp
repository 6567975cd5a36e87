#include "bench/control.h"

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <ctime>
#include <vector>

namespace {

constexpr std::size_t kBytes = 512 * 512 * 4;

// The buffer the control writes, as large as the surface and kept alive so
// that it stays in the same level of the cache from one write to the next.
std::vector<std::uint32_t>& Buffer()
{
    static std::vector<std::uint32_t> b(512 * 512);
    return b;
}

void EscribeUnaVez(int valor)
{
    std::memset(Buffer().data(), valor, kBytes);
    benchmark::DoNotOptimize(Buffer().data());
    benchmark::ClobberMemory();
}

// The control as a benchmark of its own, so that it shows in every table.
void ControlMemset(benchmark::State& estado)
{
    int valor = 0;
    for (auto _ : estado) EscribeUnaVez(++valor & 0xFF);
    CuentaComoMemset(estado);
}
BENCHMARK(ControlMemset)->Name("Control/memset")->Unit(benchmark::kMicrosecond);

}  // namespace

double SegundosMemset()
{
    // 15 batches of 32 writes after a warm-up: the median batch, which a
    // stray interruption does not move. CPU time of this thread, the time the
    // benchmarks report, so that a busy machine slows both alike.
    const auto Ahora = [] {
        timespec t{};
        clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
        return static_cast<double>(t.tv_sec) + static_cast<double>(t.tv_nsec) * 1e-9;
    };
    for (int i = 0; i < 32; ++i) EscribeUnaVez(i);
    std::vector<double> lotes;
    for (int l = 0; l < 15; ++l) {
        const double t0 = Ahora();
        for (int i = 0; i < 32; ++i) EscribeUnaVez(i + l);
        lotes.push_back((Ahora() - t0) / 32);
    }
    std::nth_element(lotes.begin(), lotes.begin() + 7, lotes.end());
    return lotes[7];
}

void CuentaComoMemset(benchmark::State& estado)
{
    // The control is measured again right after each benchmark, under the
    // conditions it ran in (a machine's speed drifts over a long run by more
    // than the figures' precision). The counter is an inverted rate of the
    // control's seconds per iteration: (time per iteration) / control.
    estado.counters["xmemset"] =
        benchmark::Counter(SegundosMemset(), benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
}
