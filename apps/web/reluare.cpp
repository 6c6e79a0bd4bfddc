#include "reluare.hpp"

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
