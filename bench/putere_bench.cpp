// The engine's own power next to the C library's, for the costs it adds: one
// whole power per installment and largest credit, fractional durations by the
// logarithm, and the successive powers of an NPV over 12 flows.
#include <benchmark/benchmark.h>

#include <cmath>

#include "numeric/putere_reala.hpp"

namespace {

constexpr double baza = 1 + 0.167 / 12 + 0.015;

void BM_putere_reala(benchmark::State& st) {
    const double exponent = static_cast<double>(st.range(0)) / 10;
    for (auto _ : st) {
        double b = baza;
        benchmark::DoNotOptimize(b);
        benchmark::DoNotOptimize(olmera::putere_reala(b, exponent));
    }
}

void BM_pow_c(benchmark::State& st) {
    const double exponent = static_cast<double>(st.range(0)) / 10;
    for (auto _ : st) {
        double b = baza;
        benchmark::DoNotOptimize(b);
        benchmark::DoNotOptimize(std::pow(b, exponent));
    }
}

void BM_puteri_succesive_12(benchmark::State& st) {
    for (auto _ : st) {
        double b = baza;
        benchmark::DoNotOptimize(b);
        olmera::PuteriSuccesive p(b);
        double s = 0;
        for (int k = 0; k < 12; ++k) s += 1 / p.urmatoarea();
        benchmark::DoNotOptimize(s);
    }
}

}  // namespace

// Exponents in tenths: 60 and 600 months whole, 12.5 months.
BENCHMARK(BM_putere_reala)->Arg(600)->Arg(6000)->Arg(125)->Unit(benchmark::kNanosecond);
BENCHMARK(BM_pow_c)->Arg(600)->Arg(6000)->Arg(125)->Unit(benchmark::kNanosecond);
BENCHMARK(BM_puteri_succesive_12)->Unit(benchmark::kNanosecond);
