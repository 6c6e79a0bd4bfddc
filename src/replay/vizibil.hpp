// What the command writes to a terminal: the text view and the messages on
// standard error show a script's bytes the same way, so a script (or the name
// of its file) cannot move the cursor, retitle or recolour the terminal of
// whoever replays it.
#pragma once

#include <string>
#include <string_view>

#include "replay/script.hpp"

namespace olmera {

// `t` with every control character (C0, DEL, C1) and every byte that is not
// part of well-formed UTF-8 written out as \xHH; the rest as it is.
std::string vizibil(std::string_view t);

// One line of standard error: `olmera-replay: MESSAGE`, the message shown visibly.
std::string mesaj_eroare(std::string_view mesaj);

// A script that stopped: `olmera-replay: FILE:LINE: message`, the form editors
// jump to, or `olmera-replay: FILE: message` when it could not be read at all.
// `nume` is the script's file as given, or <stdin>.
std::string mesaj_eroare_script(std::string_view nume, const EroareScript& eroare);

}  // namespace olmera
