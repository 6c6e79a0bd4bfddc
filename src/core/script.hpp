// The replay script: what a user does to the window, one action per line.
#pragma once

#include <istream>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "core/controale.hpp"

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

// What a user can do to a window; each window has its own way of doing it.
class Utilizator {
  public:
    virtual ~Utilizator() = default;
    virtual void scrie(Control c, std::string_view text) = 0;     // the whole text, as a paste
    virtual void tasteaza(Control c, std::string_view text) = 0;  // one character at a time
    // One Backspace at the end; false when the box was already empty.
    virtual bool sterge_inapoi(Control c) = 0;
    virtual void alege(Control c, int index) = 0;                 // picks an item from the list
    virtual void editeaza(Control c, std::string_view text) = 0;  // types into the combo's field
    virtual void apasa(Control c) = 0;                            // clicks a check box
};

// A keystroke types one character, which UTF-8 may spread over several bytes.
inline bool continuare_utf8(char c) {
    return (static_cast<unsigned char>(c) & 0xC0U) == 0x80U;
}

// The end of the character that starts at byte `i` of `text`.
std::size_t capat_caracter(std::string_view text, std::size_t i);

// Runs one action (show does nothing here: printing is the caller's).
void executa(const Actiune& a, Utilizator& u);

}  // namespace olmera
