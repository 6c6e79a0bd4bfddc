/*
 * Maps format names to the enum and runs one replay: a memory window with the simulator loaded as
 * the window loads, then each action run as soon as it is read. The chosen view is printed at each
 * show and again at the end. Output goes through scrie, and a false return stops the replay with
 * scris false. A script error returns the error with scris true, and the final view is not
 * printed.
 */
#include "replay/sesiune.hpp"

#include <variant>

#include "core/simulator.hpp"
#include "document/grafic_text.hpp"
#include "replay/utilizator.hpp"
#include "replay/vedere.hpp"
#include "window/fereastra_memorie.hpp"

namespace olmera {

std::optional<FormatReluare> format_reluare(std::string_view nume) {
    if (nume == "text") return FormatReluare::text;
    if (nume == "json") return FormatReluare::json;
    if (nume == "csv") return FormatReluare::csv;
    return std::nullopt;
}

SfarsitReluare reda_script(CititorScript& cititor, const OptiuniReluare& optiuni,
                           const std::function<bool(const std::string&)>& scrie) {
    // Builds an end without a script error; only the write result varies.
    const auto sfarsit = [](bool scris) {
        return SfarsitReluare{.eroare = std::nullopt, .scris = scris};
    };
    FereastraMemorie fereastra;
    Simulator simulator(fereastra);
    simulator.Form_Load();
    UtilizatorMemorie utilizator(fereastra);

    // For csv a show prints nothing and returns true, so the replay goes on.
    const auto arata = [&] {
        switch (optiuni.format) {
            case FormatReluare::json:
                return scrie(vedere_json(fereastra, simulator, optiuni.grafic) + '\n');
            case FormatReluare::text:
                return scrie(vedere_text(fereastra, simulator) + '\n');
            case FormatReluare::csv:
                break;  // only the final offer's schedule, below
        }
        return true;
    };
    for (;;) {
        auto urmatoarea = cititor.urmatoarea();
        if (auto* eroare = std::get_if<EroareScript>(&urmatoarea))
            return {.eroare = std::move(*eroare), .scris = true};
        const auto& actiune = std::get<std::optional<Actiune>>(urmatoarea);
        if (!actiune) break;
        if (actiune->verb != Verb::show)
            executa(*actiune, utilizator);
        else if (!arata())
            return sfarsit(false);
    }
    // The final view is printed even when the script has no show.
    if (!arata()) return sfarsit(false);
    if (optiuni.format == FormatReluare::csv)
        return sfarsit(
            scrie(grafic_csv(simulator.oferta(), DialectCsv::rfc4180, simulator.produs())));
    // Json carries the schedule inside vedere_json through optiuni.grafic; only text adds the
    // table after the final view.
    if (optiuni.format == FormatReluare::text && optiuni.grafic)
        return sfarsit(scrie(grafic_tabel(simulator.oferta(), simulator.produs())));
    return sfarsit(true);
}

}  // namespace olmera
