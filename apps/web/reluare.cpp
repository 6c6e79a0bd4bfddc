#include "reluare.hpp"

#include <sstream>
#include <variant>
#include <vector>

#include "core/simulator.hpp"
#include "document/grafic_text.hpp"
#include "replay/script.hpp"
#include "replay/utilizator.hpp"
#include "vedere.hpp"
#include "window/fereastra_memorie.hpp"

namespace olmera {

Reluare reda(const std::string& script, const std::string& format, bool grafic) {
    Reluare r;
    std::istringstream in(script);
    auto citit = citeste_script(in);
    if (const auto* eroare = std::get_if<EroareScript>(&citit)) {
        r.iesire =
            "olmera-replay: <stdin>:" + std::to_string(eroare->linie) + ": " + eroare->mesaj + "\n";
        r.cod = 2;
        return r;
    }

    FereastraMemorie fereastra;
    Simulator simulator(fereastra);
    simulator.Form_Load();
    UtilizatorMemorie utilizator(fereastra);
    const auto arata = [&] {
        if (format == "json")
            r.iesire += vedere_json(fereastra, simulator, grafic) + '\n';
        else if (format == "text")
            r.iesire += vedere_text(fereastra, simulator) + '\n';
    };
    for (const auto& actiune : std::get<std::vector<Actiune>>(citit)) {
        if (actiune.verb != Verb::show)
            executa(actiune, utilizator);
        else
            arata();
    }
    arata();
    if (format == "csv")
        r.iesire += grafic_csv(simulator.oferta());
    else if (format == "text" && grafic)
        r.iesire += grafic_tabel(simulator.oferta(), simulator.produs());
    return r;
}

}  // namespace olmera
