// The control every redraw is read against: writing the 1 MiB surface once
// with memset, measured in the same run. Each benchmark reports the counter
// "xmemset", its time per iteration as a multiple of that control.
#pragma once

#include <benchmark/benchmark.h>

// Seconds one memset of the 512 x 512 x 4 bytes takes on this machine, now:
// the median of several batches of writes, measured at each call.
double SegundosMemset();

// Adds the "xmemset" counter to a finished benchmark: time per iteration over
// SegundosMemset(), measured right after it.
void CuentaComoMemset(benchmark::State& estado);
