// The replay in WebAssembly, a module of its own for the tests only: the page
// never loads it, so its bytes stay out of what a visitor downloads.
#include "reluare.hpp"

#include <emscripten/bind.h>

#include <sstream>

#include "replay/script.hpp"
#include "replay/sesiune.hpp"
#include "replay/vizibil.hpp"

namespace olmera {

Reluare reda(const std::string& script, const std::string& format, bool grafic) {
    Reluare r;
    const auto forma = format_reluare(format);
    if (!forma) {
        // As the command refuses it: a usage error.
        r.iesire = mesaj_eroare("--format: unknown format " + format);
        r.cod = 2;
        return r;
    }
    std::istringstream in(script);
    CititorScript cititor(in);
    const auto sfarsit =
        reda_script(cititor, {.format = *forma, .grafic = grafic}, [&](const std::string& text) {
            r.iesire += text;
            return true;
        });
    if (const auto& eroare = sfarsit.eroare) {
        // As the command names a script read from standard input.
        r.iesire += mesaj_eroare_script("<stdin>", *eroare);
        r.cod = 2;
    }
    return r;
}

}  // namespace olmera

EMSCRIPTEN_BINDINGS(olmera_reluare) {
    using namespace emscripten;
    value_object<olmera::Reluare>("Reluare")
        .field("iesire", &olmera::Reluare::iesire)
        .field("cod", &olmera::Reluare::cod);
    function("reda", &olmera::reda);
}
