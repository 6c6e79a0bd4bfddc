/*
 * Builds the two printed forms of the in-memory window and its simulator. vedere_json writes one
 * JSON object through a chained ScriitorJson: title, cycles and the message list, then hands the
 * writer, positioned at a key, to the helpers for controls, state, offer, the optional schedule
 * and the presentation. vedere_text writes fixed lines: the title with Label1, the two check
 * boxes, then each frame followed by its rows, the notice frames' texts only when they are seen,
 * and last the cycle count and the messages. Every text taken from the window or a script goes
 * through vizibil, so control bytes print as \xHH.
 */
#include "replay/vedere.hpp"

#include <algorithm>
#include <cstddef>
#include <sstream>
#include <string>
#include <string_view>

#include "replay/oferta_json.hpp"
#include "replay/prezentare_json.hpp"
#include "replay/stare_json.hpp"
#include "replay/vizibil.hpp"
#include "window/instantaneu.hpp"
#include "window/vizibilitate.hpp"

namespace olmera {

// The writer's calls must nest: each obiect or lista is closed by its matching sfarsit_ call in
// reverse order, and cheie names the value that follows. The outer object opened here is closed on
// the return line.
std::string vedere_json(const FereastraMemorie& w, const Simulator& sim, bool grafic) {
    ScriitorJson j;
    j.obiect().camp("title", w.title()).camp("cycles", sim.cicluri());
    j.cheie("messages").lista();
    // Each message becomes one object with its text and title, in the order the window holds them.
    for (const auto& m : w.mesaje())
        j.obiect().camp("text", m.text).camp("title", m.titlu).sfarsit_obiect();
    j.sfarsit_lista();
    controale_json(j.cheie("controls"), w);
    stare_json(j.cheie("state"), sim.stare());
    oferta_json(j.cheie("offer"), sim.oferta(), sim.produs());
    // The "schedule" key is written only when grafic is true; otherwise the line has no such
    // field.
    if (grafic) grafic_json(j.cheie("schedule"), sim.stare());
    prezentare_json(j.cheie("presentation"), w, sim);
    // Invalid UTF-8 typed into a box is shown replaced, never refused.
    return std::move(j.sfarsit_obiect()).scoate();
}

namespace {

using C = Control;

// Line breaks inside a caption continue on the next line, indented.
std::string pe_randuri(const std::string& text, const std::string& indent) {
    // Splits at CR, LF or a CRLF pair and escapes each piece through vizibil. For "a\r\nb" with
    // indent "  " the result is "a\n  b".
    std::string out;
    std::size_t inceput = 0;
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (text[i] == '\r' || text[i] == '\n') {
            out += vizibil(std::string_view(text).substr(inceput, i - inceput));
            // A CR directly followed by LF is consumed as one break, so CRLF does not produce an
            // empty extra line.
            if (text[i] == '\r' && i + 1 < text.size() && text[i + 1] == '\n') ++i;
            out += "\n" + indent;
            inceput = i + 1;
        }
    }
    // The piece after the last break is added last; with no break it is the whole text, and an
    // empty text gives an empty string.
    return out + vizibil(std::string_view(text).substr(inceput));
}

// Named too: the two notice frames share the caption "Eroare". A frame under
// a shown notice is hidden as well: the user does not see it.
bool cadru(std::ostream& o, const FereastraMemorie& w, C c) {
    // Returns whether the frame is seen, so callers can skip the notice texts under a hidden
    // frame.
    const bool vazuta = vazut(w, c);
    o << descriere(c).nume << " [" << vizibil(w.text(c)) << "]";
    if (!vazuta) o << " (ascuns)";
    o << '\n';
    return vazuta;
}

// A box or result label with the caption that names it.
void rand(std::ostream& o, const FereastraMemorie& w, C c, std::string_view unitate = "") {
    const auto& d = descriere(c);
    // Dereferences the description's caption control, so every control passed to rand must have
    // one.
    std::string eticheta = w.text(*d.eticheta);
    // Pads the caption to at least 24 bytes and always one byte past its length, so values line
    // up. A 10-byte caption becomes 24 wide, a 30-byte one 31. With an empty value the caption is
    // left unpadded.
    if (!w.text(c).empty()) eticheta.resize(std::max<std::size_t>(eticheta.size() + 1, 24), ' ');
    o << "  " << vizibil(eticheta) << vizibil(w.text(c));
    // The unit is printed only beside a non-empty value, so an empty box shows no stray "RON".
    if (!unitate.empty() && !w.text(c).empty()) o << ' ' << unitate;
    if (!vazut(w, c)) o << " (ascuns)";
    o << '\n';
}

}  // namespace

std::string vedere_text(const FereastraMemorie& w, const Simulator& sim) {
    std::ostringstream o;
    o << vizibil(w.title()) << " - " << vizibil(w.text(C::Label1)) << '\n';
    o << "  (" << (w.value(C::Check1) == 1 ? 'x' : ' ') << ") " << vizibil(w.text(C::Check1))
      << "   (" << (w.value(C::Check2) == 1 ? 'x' : ' ') << ") " << vizibil(w.text(C::Check2))
      << '\n';
    cadru(o, w, C::Frame1);
    rand(o, w, C::vn, "RON");
    rand(o, w, C::ar, "RON");
    rand(o, w, C::ad, "RON");
    rand(o, w, C::tbratakelm, "RON");
    rand(o, w, C::bnr);
    rand(o, w, C::tbsumacc, "RON");
    cadru(o, w, C::Frame2);
    rand(o, w, C::tbvp, "RON");
    rand(o, w, C::tbavans, "RON");
    rand(o, w, C::cbasig);
    rand(o, w, C::tbdurcred, "LUNI");
    rand(o, w, C::tbdob);
    cadru(o, w, C::Frame3);
    rand(o, w, C::lbdobaferenta, "RON");
    rand(o, w, C::lbdae);
    cadru(o, w, C::Frame4);
    rand(o, w, C::lbrata, "RON");
    rand(o, w, C::lbasig, "RON");
    rand(o, w, C::lbcomisgest, "RON");
    // The notices cover the result frames; their texts matter only when shown.
    if (cadru(o, w, C::Frame6))
        o << "  " << vizibil(w.text(C::Label22)) << '\n'
          << "  " << vizibil(w.text(C::Label23)) << '\n';
    // The error text prints only when both the Eroare frame and Label10 are seen; pe_randuri
    // indents its extra lines.
    if (cadru(o, w, C::Eroare) && vazut(w, C::Label10))
        o << "  " << pe_randuri(w.text(C::Label10), "  ") << '\n';
    o << "cicluri: " << sim.cicluri() << '\n';
    for (const auto& m : w.mesaje())
        o << "mesaj [" << vizibil(m.titlu) << "] " << vizibil(m.text) << '\n';
    return o.str();
}

}  // namespace olmera
