// One fuzz input played as a working session on the in-memory window, the
// rules of invariante.hpp checked after every event: shared by the fuzz
// target and the tool that reports how long its inputs' sessions are.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "actiuni_binare.hpp"
#include "core/simulator.hpp"
#include "invariante.hpp"
#include "replay/script.hpp"
#include "window/fereastra_memorie.hpp"

namespace olmera::binar {

// What a session may cost: an event is 1, and 1 more for every 128 bytes the
// boxes hold, since every cycle reads them all. A long session of short texts
// gets thousands of events; one with a box full to its limit ends sooner,
// before it outlasts the fuzzer's patience under the sanitizers.
inline constexpr std::size_t buget_sesiune = 20000;
// The events a report lists before the one that broke a rule.
inline constexpr std::size_t evenimente_raportate = 200;

struct Sesiune {
    std::size_t evenimente = 0;
    std::vector<std::string> gresit;  // the rules the last event broke; empty when none did
    std::vector<Actiune> ultimele;    // the events before it, the last ones only
};

inline Sesiune joaca(std::string_view d) {
    FereastraMemorie w;
    Simulator sim(w);
    paza::Paznic paznic(w, sim);
    sim.Form_Load();
    Sesiune s;
    s.gresit = paznic.verifica();
    if (!s.gresit.empty()) return s;

    const auto cost = [&w] {
        std::size_t octeti = w.text(Control::cbasig).size();
        for (const Control c : casete) octeti += w.text(c).size();
        return 1 + octeti / 128;
    };
    std::size_t cheltuit = 0;
    Decodor decodor(d);
    while (auto a = decodor.urmatoarea()) {
        for (const auto& e : paza::evenimente(*a)) {
            if (cheltuit >= buget_sesiune) return s;
            if (s.ultimele.size() == 2 * evenimente_raportate)
                s.ultimele.erase(s.ultimele.begin(), s.ultimele.begin() + evenimente_raportate);
            s.ultimele.push_back(e);
            ++s.evenimente;
            s.gresit = paznic.executa(e);
            if (!s.gresit.empty()) return s;
            cheltuit += cost();
        }
    }
    return s;
}

}  // namespace olmera::binar
