// The replay script: what a user does to the window, one action per line.
#pragma once

#include <cstddef>
#include <cstdint>
#include <istream>
#include <optional>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "replay/utilizator.hpp"
#include "window/controale.hpp"
#include "window/lungime_text.hpp"

namespace olmera {

enum class Verb { set, type, backspace, select, edit, click, show };

struct Actiune {
    std::int64_t linie = 0;  // 1-based line of the script
    Verb verb = Verb::show;
    Control control{};     // unused by show
    std::string argument;  // set, type, edit: the text
    int numar = 1;         // backspace: how many times; select: the item
};

struct EroareScript {
    std::int64_t linie = 0;  // 0 when the script could not be read at all
    std::string mesaj;
};

// The longest line a script may hold, in bytes: the verb, the control and as
// much text as a box takes, each character in its longest UTF-8 form and
// quoted, fit with room to spare. A longer line could only be cut, and
// reading it whole would let one line take all the memory.
inline constexpr std::size_t lungime_maxima_linie =
    4 * static_cast<std::size_t>(lungime_maxima_text);

// Reads a script one line at a time, so that a script of any length runs in
// the memory of its longest line.
class CititorScript {
  public:
    // `linii_citite`: lines already counted before the first one read here.
    explicit CititorScript(std::istream& in, std::int64_t linii_citite = 0)
        : in_(in), numar_(linii_citite), la_inceput_(linii_citite == 0) {}

    // The next action; nothing at the end of the script; the error of the
    // first bad line, after which nothing more is read.
    std::variant<std::optional<Actiune>, EroareScript> urmatoarea();

  private:
    std::istream& in_;
    std::int64_t numar_;
    bool la_inceput_;
    std::string linie_;
};

// Reads the whole script; the first bad line stops it, before anything runs.
std::variant<std::vector<Actiune>, EroareScript> citeste_script(std::istream& in);

// Runs one action (show does nothing here: printing is the caller's).
void executa(const Actiune& a, Utilizator& u);

}  // namespace olmera
