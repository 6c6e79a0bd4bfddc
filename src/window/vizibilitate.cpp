#include "window/vizibilitate.hpp"

#include <optional>

namespace olmera {

namespace {

bool se_suprapun(const Geometrie& a, const Geometrie& b) {
    return a.left < b.left + b.width && b.left < a.left + a.width && a.top < b.top + b.height &&
           b.top < a.top + a.height;
}

// Only the raised controls cover: the others are laid out side by side, and
// a caption running a few twips under its box is still read.
bool acoperit(const Fereastra& w, Control c) {
    const auto& d = descriere(c);
    for (Control sus : ridicate)
        if (strat(sus) > strat(c) && descriere(sus).parinte == d.parinte && w.visible(sus) &&
            se_suprapun(d.loc, descriere(sus).loc))
            return true;
    return false;
}

}  // namespace

bool vazut(const Fereastra& w, Control c) {
    for (std::optional<Control> p = c; p; p = descriere(*p).parinte)
        if (!w.visible(*p) || acoperit(w, *p)) return false;
    return true;
}

}  // namespace olmera
