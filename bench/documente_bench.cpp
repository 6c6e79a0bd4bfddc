// The documents an agent saves, for a 60-month offer: the workbook (target
// under 50 ms), the CSV, and the comparison of durations with its acceptance
// and largest-value columns.
#include <benchmark/benchmark.h>

#include "core/comparatie.hpp"
#include "document/grafic_text.hpp"
#include "document/xlsx.hpp"
#include "oferte.hpp"

namespace {

void BM_foaie_calcul_xlsx(benchmark::State& state) {
    const olmera::Oferta o = olmera::bench::oferta(static_cast<double>(state.range(0)));
    for (auto _ : state)
        benchmark::DoNotOptimize(olmera::foaie_calcul_xlsx(o, olmera::produs_olmera, "13.12.2026"));
}
BENCHMARK(BM_foaie_calcul_xlsx)->Arg(60)->Unit(benchmark::kMillisecond);

void BM_grafic_csv(benchmark::State& state) {
    const olmera::Oferta o = olmera::bench::oferta(static_cast<double>(state.range(0)));
    for (auto _ : state)
        benchmark::DoNotOptimize(olmera::grafic_csv(o, olmera::DialectCsv::romana));
}
BENCHMARK(BM_grafic_csv)->Arg(60)->Unit(benchmark::kMicrosecond);

void BM_compara_durate(benchmark::State& state) {
    const olmera::Oferta o = olmera::bench::oferta(static_cast<double>(state.range(0)));
    for (auto _ : state)
        benchmark::DoNotOptimize(olmera::compara_durate(o, olmera::produs_olmera, {}));
}
BENCHMARK(BM_compara_durate)->Arg(60)->Unit(benchmark::kMicrosecond);

}  // namespace
