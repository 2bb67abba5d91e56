// Cost of one air-property lookup at 1 atm.
//
// First calls: the library builds no tables and reads no files, so its first lookup should
// cost what a warm one costs. BM_FirstCall is registered first, so in any run it is the
// process's first lookup; it then also pays, once per process, for the dynamic linker
// binding libm's exp and log and for mapping their pages. BM_FirstCallLibmBound calls exp,
// log, pow and sqrt once outside the timed region first, which separates that cost from the
// library's; it is a first call only when run alone:
//   thermo_bench --benchmark_filter=BM_FirstCall/
//   thermo_bench --benchmark_filter=BM_FirstCallLibmBound
#include <benchmark/benchmark.h>

#include <chrono>
#include <cmath>

#include "thermo/props.h"

namespace {

constexpr double kAtm = 101325;

// Times one lookup with the steady clock alone, leaving out the harness's own first-run cost.
void time_first_call(benchmark::State& state) {
    using Clock = std::chrono::steady_clock;
    benchmark::DoNotOptimize(Clock::now());
    for (auto _ : state) {
        const Clock::time_point start = Clock::now();
        benchmark::DoNotOptimize(thermo::PropsSI("D", "T", 293.15, "P", kAtm, "Air"));
        state.SetIterationTime(std::chrono::duration<double>(Clock::now() - start).count());
    }
}

void BM_FirstCall(benchmark::State& state) {
    time_first_call(state);
}
BENCHMARK(BM_FirstCall)->Iterations(1)->UseManualTime()->Unit(benchmark::kMicrosecond);

void BM_FirstCallLibmBound(benchmark::State& state) {
    volatile double x = 1.5;
    benchmark::DoNotOptimize(std::exp(x) + std::log(x) + std::pow(x, x) + std::sqrt(x));
    time_first_call(state);
}
BENCHMARK(BM_FirstCallLibmBound)->Iterations(1)->UseManualTime()->Unit(benchmark::kMicrosecond);

void lookup(benchmark::State& state, const char* output) {
    const auto T = static_cast<double>(state.range(0));
    for (auto _ : state) {
        benchmark::DoNotOptimize(thermo::PropsSI(output, "T", T, "P", kAtm, "Air"));
    }
}

void BM_Density(benchmark::State& state) {
    lookup(state, "D");
}
void BM_Viscosity(benchmark::State& state) {
    lookup(state, "V");
}
BENCHMARK(BM_Density)->DenseRange(250, 350, 50)->Repetitions(5)->ReportAggregatesOnly(true);
BENCHMARK(BM_Viscosity)->DenseRange(250, 350, 50)->Repetitions(5)->ReportAggregatesOnly(true);

// A different temperature on every call (250 K to 350 K in 0.01 K steps), as when a user
// types a temperature.
void sweep(benchmark::State& state, const char* output) {
    double T = 250;
    for (auto _ : state) {
        benchmark::DoNotOptimize(thermo::PropsSI(output, "T", T, "P", kAtm, "Air"));
        T = T >= 350 ? 250 : T + 0.01;
    }
}

void BM_DensitySweep(benchmark::State& state) {
    sweep(state, "D");
}
void BM_ViscositySweep(benchmark::State& state) {
    sweep(state, "V");
}
BENCHMARK(BM_DensitySweep)->Repetitions(5)->ReportAggregatesOnly(true);
BENCHMARK(BM_ViscositySweep)->Repetitions(5)->ReportAggregatesOnly(true);

}  // namespace
