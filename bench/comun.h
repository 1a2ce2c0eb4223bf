#pragma once
//! Settings that every workload shares: medians of five repetitions, wall-clock time.

#include <benchmark/benchmark.h>

#define TRAZALIA_AJUSTES_BANCO                                                                     \
    ->Unit(benchmark::kMillisecond)->UseRealTime()->Repetitions(5)->ReportAggregatesOnly(true)

#define TRAZALIA_BANCO(funcion) BENCHMARK(funcion) TRAZALIA_AJUSTES_BANCO

//! One workload run with arguments, named funcion/caso.
#define TRAZALIA_BANCO_CASO(funcion, caso, ...)                                                    \
    BENCHMARK_CAPTURE(funcion, caso, __VA_ARGS__) TRAZALIA_AJUSTES_BANCO
