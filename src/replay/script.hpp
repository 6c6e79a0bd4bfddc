// The replay script: what a user does to the window, one action per line.
#pragma once

#include <istream>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "replay/utilizator.hpp"
#include "window/controale.hpp"

namespace olmera {

enum class Verb { set, type, backspace, select, edit, click, show };

struct Actiune {
    int linie = 0;  // 1-based line of the script
    Verb verb = Verb::show;
    Control control{};     // unused by show
    std::string argument;  // set, type, edit: the text
    int numar = 1;         // backspace: how many times; select: the item
};

struct EroareScript {
    int linie = 0;  // 0 when the script could not be read at all
    std::string mesaj;
};

// Reads the whole script; the first bad line stops it, before anything runs.
std::variant<std::vector<Actiune>, EroareScript> citeste_script(std::istream& in);

// Runs one action (show does nothing here: printing is the caller's).
void executa(const Actiune& a, Utilizator& u);

}  // namespace olmera
