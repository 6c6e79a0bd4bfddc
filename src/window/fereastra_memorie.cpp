/*
 * Keeps the state of every control in an array indexed by Control, seeded from the control table,
 * and applies to it both the program's calls and a simulated user's actions. The text of text
 * boxes and of the combo is cut to the real window's limit, and its UTF-16 length is kept beside
 * it, so a key can be refused without measuring the text. A program change raises its notification
 * only when something differs. Picking a valid item, editing the combo's field and clicking a
 * check box raise theirs even when nothing changes. Message boxes are recorded in mesaje_ instead
 * of shown.
 */
#include "window/fereastra_memorie.hpp"

#include <cstddef>

#include "numeric/utf8.hpp"
#include "window/lungime_text.hpp"

namespace olmera {

// Combo items start empty, with no selection (index -1).
FereastraMemorie::FereastraMemorie() {
    for (const auto& d : controale) {
        auto& s = stare(d.id);
        pune_text(s, d.text);
        s.vizibil = d.vizibil;
        s.activ = d.activ;
        s.valoare = d.valoare;
    }
}

namespace {

bool are_limita(Control c) {
    const Tip t = descriere(c).tip;
    return t == Tip::textbox || t == Tip::combobox;
}

// A box and the list's field take no more text than the real ones do.
std::string_view cum_incape(Control c, std::string_view text) {
    return are_limita(c) ? parte_pastrata(text) : text;
}

}  // namespace

// The text's length is kept beside it, so that a key knows at once whether it fits.
void FereastraMemorie::pune_text(StareControl& s, std::string_view text) {
    s.text = text;
    s.unitati = unitati_text(text);
}

void FereastraMemorie::set_text(Control c, std::string_view text) {
    text = cum_incape(c, text);
    auto& s = stare(c);
    // The text is compared after cutting. A long text whose kept part equals the current text
    // therefore changes nothing and raises nothing.
    if (s.text == text) return;
    pune_text(s, text);
    // Setting the combo's field also stores the text, but raises no event; only text boxes notify
    // here.
    if (descriere(c).tip == Tip::textbox) notifica_schimbare(c);
}

void FereastraMemorie::set_value(Control c, int valoare) {
    auto& s = stare(c);
    if (s.valoare == valoare) return;
    s.valoare = valoare;
    notifica_clic(c);
}

void FereastraMemorie::add_item(Control c, std::string_view item) {
    stare(c).elemente.emplace_back(item);
}

std::string FereastraMemorie::item(Control c, int index) const {
    const auto& e = stare(c).elemente;
    if (index < 0 || static_cast<std::size_t>(index) >= e.size()) return {};
    return e[static_cast<std::size_t>(index)];
}

void FereastraMemorie::set_list_index(Control c, int index) {
    auto& s = stare(c);
    // An index outside -1 up to the item count minus one is ignored, as is the index already
    // selected. -1 clears the selection but leaves the field's text as it was.
    if (index < -1 || index >= static_cast<int>(s.elemente.size()) || s.index == index) return;
    s.index = index;
    if (index >= 0) pune_text(s, s.elemente[static_cast<std::size_t>(index)]);
    notifica_clic(c);
}

void FereastraMemorie::message_box(std::string_view text, std::string_view titlu) {
    // Answered with OK at once.
    mesaje_.push_back({std::string(text), std::string(titlu)});
}

void FereastraMemorie::alege(Control c, int index) {
    auto& s = stare(c);
    if (index < 0 || index >= static_cast<int>(s.elemente.size())) return;
    s.index = index;
    pune_text(s, s.elemente[static_cast<std::size_t>(index)]);
    notifica_clic(c);  // a user's pick raises the click even on the item already selected
}

void FereastraMemorie::set_caption(Control c, std::string_view text) {
    pune_text(stare(c), cum_incape(c, text));
}

void FereastraMemorie::editeaza(Control c, std::string_view text) {
    text = cum_incape(c, text);
    auto& s = stare(c);
    pune_text(s, text);
    s.index = -1;
    for (std::size_t i = 0; i < s.elemente.size(); ++i)
        if (s.elemente[i] == text) s.index = static_cast<int>(i);
    notifica_schimbare(c);
}

void FereastraMemorie::apasa(Control c) {
    auto& s = stare(c);
    // Any value other than 1 becomes 1, so a box holding an odd value is checked by the first
    // click.
    s.valoare = s.valoare == 1 ? 0 : 1;
    notifica_clic(c);
}

void FereastraMemorie::tasteaza(Control c, std::string_view caracter) {
    if (caracter.empty()) return;
    auto& s = stare(c);
    // Bytes that continue the box's last character lengthen it by no unit.
    const int latime =
        !s.text.empty() && continuare_utf8(caracter[0]) ? 0 : unitati_utf16(caracter[0]);
    // A label has no limit and takes any length.
    if (are_limita(c) && s.unitati + latime > lungime_maxima_text) return;
    s.text += caracter;
    s.unitati += latime;
    if (descriere(c).tip == Tip::textbox) notifica_schimbare(c);
}

bool FereastraMemorie::sterge_inapoi(Control c) {
    auto& s = stare(c);
    if (s.text.empty()) return false;
    const std::size_t inceput = inceput_ultim_caracter(s.text);
    // Subtracts what the last character's lead byte counts as, mirroring how tasteaza added it.
    s.unitati -= unitati_utf16(s.text[inceput]);
    s.text.resize(inceput);
    if (descriere(c).tip == Tip::textbox) notifica_schimbare(c);
    return true;
}

}  // namespace olmera
