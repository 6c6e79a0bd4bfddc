#include "replay/utilizator.hpp"

#include <cstddef>
#include <string_view>

#include "numeric/utf8.hpp"

namespace olmera {

// A control character is a key that types no text into a box, as in the
// real window: Tab moves the focus on, Return and Escape confirm or cancel,
// Delete at the end removes nothing; Backspace removes the last character.
void UtilizatorMemorie::tasteaza(Control c, std::string_view text) {
    for (std::size_t i = 0, j = 0; i < text.size(); i = j) {
        j = capat_caracter(text, i);
        if (text[i] == '\b')
            w_.sterge_inapoi(c);
        else if (!e_tasta_de_control(text[i]))
            w_.tasteaza(c, text.substr(i, j - i));
    }
}

}  // namespace olmera
