/*
 * Runs a replay script against an in-memory window: the simulator loads as on start-up, then each
 * script action is carried out by a user acting on that same window. A view of the window is
 * written on each show and once at the end, as text or JSON; csv writes no views, only the final
 * schedule. Every write goes through the caller's writer, and a false return from it ends the run
 * at once.
 */
#include "sesiune.hpp"

#include <variant>

#include "core/simulator.hpp"
#include "document/grafic_text.hpp"
#include "replay/utilizator.hpp"
#include "vedere.hpp"
#include "window/fereastra_memorie.hpp"

namespace olmera {

SfarsitReluare reda_script(CititorScript& cititor, const OptiuniReluare& optiuni,
                           const std::function<bool(const std::string&)>& scrie) {
    const auto sfarsit = [](bool scris) {
        return SfarsitReluare{.eroare = std::nullopt, .scris = scris};
    };
    FereastraMemorie fereastra;
    Simulator simulator(fereastra);
    simulator.Form_Load();
    UtilizatorMemorie utilizator(fereastra);

    const auto arata = [&] {
        if (optiuni.format == "json")
            return scrie(vedere_json(fereastra, simulator, optiuni.grafic) + '\n');
        if (optiuni.format == "text") return scrie(vedere_text(fereastra, simulator) + '\n');
        return true;
    };
    for (;;) {
        auto urmatoarea = cititor.urmatoarea();
        // A bad line ends the run; scris stays true because any earlier failed write would already
        // have returned.
        if (auto* eroare = std::get_if<EroareScript>(&urmatoarea))
            return {.eroare = std::move(*eroare), .scris = true};
        const auto& actiune = std::get<std::optional<Actiune>>(urmatoarea);
        // An empty action means the script has ended.
        if (!actiune) break;
        if (actiune->verb != Verb::show)
            executa(*actiune, utilizator);
        else if (!arata())
            return sfarsit(false);
    }
    if (!arata()) return sfarsit(false);
    // For csv the final arata above wrote nothing, so the schedule is the only output.
    if (optiuni.format == "csv")
        return sfarsit(
            scrie(grafic_csv(simulator.oferta(), DialectCsv::rfc4180, simulator.produs())));
    if (optiuni.format == "text" && optiuni.grafic)
        return sfarsit(scrie(grafic_tabel(simulator.oferta(), simulator.produs())));
    return sfarsit(true);
}

}  // namespace olmera
