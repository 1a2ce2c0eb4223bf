#pragma once
//! Settings that every workload shares: medians of five repetitions, wall-clock time.

#include <benchmark/benchmark.h>

#define TRAZALIA_BANCO(funcion)                                                                    \
    BENCHMARK(funcion)                                                                             \
        ->Unit(benchmark::kMillisecond)                                                            \
        ->UseRealTime()                                                                            \
        ->Repetitions(5)                                                                           \
        ->ReportAggregatesOnly(true)
