#include "reluare.hpp"

#include <sstream>

#include "replay/script.hpp"
#include "sesiune.hpp"

namespace olmera {

Reluare reda(const std::string& script, const std::string& format, bool grafic) {
    Reluare r;
    std::istringstream in(script);
    CititorScript cititor(in);
    const auto sfarsit =
        reda_script(cititor, {.format = format, .grafic = grafic}, [&](const std::string& text) {
            r.iesire += text;
            return true;
        });
    if (const auto& eroare = sfarsit.eroare) {
        // As the command names standard input: FILE:LINE, or FILE alone when
        // no line could be read.
        r.iesire += "olmera-replay: <stdin>" +
                    (eroare->linie == 0 ? std::string() : ':' + std::to_string(eroare->linie)) +
                    ": " + eroare->mesaj + "\n";
        r.cod = 2;
    }
    return r;
}

}  // namespace olmera
