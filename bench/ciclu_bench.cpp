// One full calculation cycle on the in-memory window, as after a keystroke.
#include <benchmark/benchmark.h>

#include <string>

#include "core/simulator.hpp"
#include "window/fereastra_memorie.hpp"

namespace {

using olmera::Control;

void BM_calcule(benchmark::State& st) {
    olmera::FereastraMemorie w;
    olmera::Simulator sim(w);
    // Form_Load runs before the boxes are filled, as on start-up.
    sim.Form_Load();
    w.set_text(Control::vn, "3000");
    w.alege(Control::cbasig, 1);
    w.set_text(Control::tbvp, "1000");
    // The benchmark's argument is the duration in months, so each run prices a different term.
    w.set_text(Control::tbdurcred, std::to_string(st.range(0)));
    for (auto _ : st) sim.calcule();
    // The label records whether the error notice ended up visible, telling invalid offers apart
    // from valid ones in the results.
    st.SetLabel(w.visible(Control::Eroare) ? "invalid offer" : "valid offer");
}

}  // namespace

BENCHMARK(BM_calcule)->Arg(12)->Arg(24)->Arg(60)->Arg(100)->Unit(benchmark::kMicrosecond);
