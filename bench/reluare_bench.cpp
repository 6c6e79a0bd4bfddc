// Long typed lines in the replay: a key into a box that is already full (it
// changes nothing, so it must cost next to nothing however long the box's
// text), and a whole `type` line of N digits into the product value, as the
// command replays it (the first 32,767 fill the box, each with its cycle).
#include <benchmark/benchmark.h>

#include <cstddef>
#include <sstream>
#include <string>

#include "core/simulator.hpp"
#include "replay/script.hpp"
#include "replay/sesiune.hpp"
#include "replay/utilizator.hpp"
#include "window/fereastra_memorie.hpp"
#include "window/lungime_text.hpp"

namespace {

using olmera::Control;

void BM_tasta_in_caseta_plina(benchmark::State& st) {
    olmera::FereastraMemorie w;
    olmera::Simulator sim(w);
    sim.Form_Load();
    w.set_text(Control::vn, "3000");
    w.set_text(Control::tbvp, std::string(olmera::lungime_maxima_text, '1'));
    olmera::UtilizatorMemorie u(w);
    const long cicluri = sim.cicluri();
    for (auto _ : st) u.tasteaza(Control::tbvp, "5");
    if (sim.cicluri() != cicluri) st.SkipWithError("a key into a full box ran a cycle");
}

void BM_linie_lunga(benchmark::State& st) {
    const std::string script =
        "set vn 3000\ntype tbvp " + std::string(static_cast<std::size_t>(st.range(0)), '1') + "\n";
    for (auto _ : st) {
        std::istringstream in(script);
        olmera::CititorScript cititor(in);
        std::size_t scris = 0;
        olmera::reda_script(cititor, {}, [&](const std::string& t) {
            scris += t.size();
            return true;
        });
        benchmark::DoNotOptimize(scris);
    }
}

}  // namespace

BENCHMARK(BM_tasta_in_caseta_plina)->Unit(benchmark::kNanosecond);
// 32,767 digits fill the box; 131,058 make the longest line a script may hold.
BENCHMARK(BM_linie_lunga)->Arg(32767)->Arg(131058)->Unit(benchmark::kMillisecond)->Iterations(1);
