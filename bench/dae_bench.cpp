// The DAE: the grid search is the costliest step of every keystroke.
#include <benchmark/benchmark.h>

#include "dae_referinta.hpp"
#include "oferte.hpp"
#include "rates/dae.hpp"

namespace {

// Takes the timed function as a template argument, so the engine's version and the reference share
// one setup and loop.
template <auto Dae>
void dae(benchmark::State& st) {
    const auto o = olmera::bench::oferta(static_cast<double>(st.range(0)));
    // The amount credited: product value less the advance.
    const double cs = o.intrari.val_produs - o.intrari.val_avans;
    for (auto _ : st) benchmark::DoNotOptimize(Dae(cs, o.dobanda, o.intrari.durata, o.grafic));
}

void BM_dae_ok(benchmark::State& st) {
    dae<olmera::dae_ok>(st);
}
void BM_dae_ok_referinta(benchmark::State& st) {
    dae<olmera::dae_ok_referinta>(st);
}

}  // namespace

// Each argument is the offer's duration in months.
BENCHMARK(BM_dae_ok)->Arg(12)->Arg(24)->Arg(60)->Arg(120)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_dae_ok_referinta)->Arg(12)->Arg(24)->Arg(60)->Arg(120)->Unit(benchmark::kMicrosecond);
