#include "vedere.hpp"

#include <algorithm>
#include <cstddef>
#include <sstream>
#include <string>
#include <string_view>

#include "replay/oferta_json.hpp"
#include "replay/stare_json.hpp"
#include "window/instantaneu.hpp"

namespace olmera {

std::string vedere_json(const FereastraMemorie& w, const Simulator& sim, bool grafic) {
    nlohmann::ordered_json j;
    j["title"] = w.title();
    j["cycles"] = sim.cicluri();
    auto mesaje = nlohmann::ordered_json::array();
    for (const auto& m : w.mesaje()) mesaje.push_back({{"text", m.text}, {"title", m.titlu}});
    j["messages"] = mesaje;
    j["controls"] = controale_json(w);
    j["state"] = stare_json(sim.stare());
    j["offer"] = oferta_json(sim.oferta(), sim.produs());
    if (grafic) j["schedule"] = grafic_json(sim.stare());
    // Invalid UTF-8 typed into a box is shown replaced, never refused.
    return j.dump(-1, ' ', false, nlohmann::ordered_json::error_handler_t::replace);
}

namespace {

using C = Control;

// The length of the well-formed UTF-8 character at the start of `t`, or 0.
std::size_t caracter_utf8(std::string_view t) {
    const auto b = [&](std::size_t i) { return static_cast<unsigned char>(t[i]); };
    const unsigned c = b(0);
    std::size_t n = 0;
    unsigned min = 0;
    unsigned max = 0xBF;  // the second byte's range, narrowed where a form is overlong or reserved
    if (c >= 0xC2 && c <= 0xDF) {
        n = 2;
        min = 0x80;
    } else if (c >= 0xE0 && c <= 0xEF) {
        n = 3;
        min = c == 0xE0 ? 0xA0 : 0x80;
        max = c == 0xED ? 0x9F : 0xBF;
    } else if (c >= 0xF0 && c <= 0xF4) {
        n = 4;
        min = c == 0xF0 ? 0x90 : 0x80;
        max = c == 0xF4 ? 0x8F : 0xBF;
    } else {
        return 0;
    }
    if (t.size() < n || b(1) < min || b(1) > max) return 0;
    for (std::size_t i = 2; i < n; ++i)
        if ((b(i) & 0xC0U) != 0x80U) return 0;
    return n;
}

// A text as the terminal may show it: a control character (C0, DEL, C1) or a
// byte that is not UTF-8 is written out as \xHH, so a script cannot move the
// cursor, retitle or recolour the terminal of whoever replays it.
std::string vizibil(std::string_view t) {
    static constexpr char hex[] = "0123456789abcdef";
    std::string out;
    out.reserve(t.size());
    for (std::size_t i = 0; i < t.size();) {
        const auto c = static_cast<unsigned char>(t[i]);
        std::size_t n = c < 0x80 ? 1 : caracter_utf8(t.substr(i));
        // U+0080 to U+009F are the C1 controls, a terminal's CSI among them.
        const bool control = c < 0x20 || c == 0x7F || n == 0 ||
                             (c == 0xC2 && static_cast<unsigned char>(t[i + 1]) < 0xA0);
        if (!control) {
            out.append(t.substr(i, n));
        } else {
            if (n == 0) n = 1;
            for (std::size_t k = i; k < i + n; ++k) {
                const auto o = static_cast<unsigned char>(t[k]);
                out += "\\x";
                out += hex[o >> 4U];
                out += hex[o & 0xFU];
            }
        }
        i += n;
    }
    return out;
}

// Line breaks inside a caption continue on the next line, indented.
std::string pe_randuri(const std::string& text, const std::string& indent) {
    std::string out;
    std::size_t inceput = 0;
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (text[i] == '\r' || text[i] == '\n') {
            out += vizibil(std::string_view(text).substr(inceput, i - inceput));
            if (text[i] == '\r' && i + 1 < text.size() && text[i + 1] == '\n') ++i;
            out += "\n" + indent;
            inceput = i + 1;
        }
    }
    return out + vizibil(std::string_view(text).substr(inceput));
}

// Named too: the two notice frames share the caption "Eroare".
bool cadru(std::ostream& o, const FereastraMemorie& w, C c) {
    o << descriere(c).nume << " [" << vizibil(w.text(c)) << "]";
    if (!w.visible(c)) o << " (ascuns)";
    o << '\n';
    return w.visible(c);
}

// A box or result label with the caption that names it.
void rand(std::ostream& o, const FereastraMemorie& w, C c, std::string_view unitate = "") {
    const auto& d = descriere(c);
    std::string eticheta = w.text(*d.eticheta);
    if (!w.text(c).empty()) eticheta.resize(std::max<std::size_t>(eticheta.size() + 1, 24), ' ');
    o << "  " << vizibil(eticheta) << vizibil(w.text(c));
    if (!unitate.empty() && !w.text(c).empty()) o << ' ' << unitate;
    if (!w.visible(c)) o << " (ascuns)";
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
    if (cadru(o, w, C::Eroare) && w.visible(C::Label10))
        o << "  " << pe_randuri(w.text(C::Label10), "  ") << '\n';
    o << "cicluri: " << sim.cicluri() << '\n';
    for (const auto& m : w.mesaje())
        o << "mesaj [" << vizibil(m.titlu) << "] " << vizibil(m.text) << '\n';
    return o.str();
}

}  // namespace olmera
