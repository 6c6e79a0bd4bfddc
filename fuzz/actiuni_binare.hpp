// The replay fuzzer's byte form of a session: one byte names an action and
// its control, the next bytes (if any) its text or count, and a repeat plays
// the last actions again. A mutated byte changes one action, not the reading
// of everything after it, and a few bytes make a session of thousands of
// events. The seed converter writes scripts in this form (encodeaza).
#pragma once

#include <algorithm>
#include <array>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "replay/script.hpp"
#include "window/controale.hpp"

namespace olmera::binar {

using C = Control;

// The boxes a user types into, in the order a control's index names them.
inline constexpr std::array<Control, 7> casete = {C::vn,      C::ar,        C::ad,   C::tbvp,
                                                  C::tbavans, C::tbdurcred, C::tbdob};

// Texts at the product's edges and texts a careless user types; a text byte
// below texte.size() picks one.
inline constexpr auto texte = std::to_array<std::string_view>(
    {"",        "0",      "1",        "5.99",     "6",     "6.5",      "12",
     "12.5",    "59.99",  "60",       "60.01",    "61",    "120.5",    "549",
     "550",     "550.01", "600",      "50",       "100",   "100.5",    "409.99",
     "410",     "509.99", "510",      "1000",     "2900",  "3000",     "3000.5",
     "29900",   "30000",  "30000.01", "30100.01", "45000", "1E6",      "1E300",
     "1e-310",  "-1000",  "0.001",    "1000.005", "2500",  "800",      "20000",
     "abc",     "1,5",    "1 200",    "1\t200",   "1E400", "--5",      "+5",
     "NaN",     "inf",    ".",        "1E+",      "1D3",   "0x10",     "ăîșțâ",
     "١٢٣",     "１２３", "\xff\xfe", "\xc3",     "€100",  "4.9E-324", " 5",
     "5 ",      "#5",     "½",        "Standard", "Optim", "Senior",   "Fara Asigurare",
     "Senior ", " "});

// Keys for one keystroke; a key byte at or past taste.size() types that byte itself.
inline constexpr auto taste =
    std::to_array<std::string_view>({"0", "1", "2", "3", "4", "5", "6", "7", "8", "9",  ".", "-",
                                     "E", "e", "+", ",", " ", "a", "ă", "€", "😀", "\t", "١", "D"});

// The first byte of an action: its kind in the top three bits, a parameter
// (control, item, count) in the low five.
enum class Fel : std::uint8_t {
    tasta = 0,     // one key into casete[p % 7]; a key byte follows
    sterge = 1,    // Backspace in casete[p % 7], p / 7 + 1 times
    lipeste = 2,   // set casete[p % 7] to a text
    scrie = 3,     // type a text into casete[p % 7]
    alege = 4,     // pick item p % 6 - 1 (one beyond each end)
    editeaza = 5,  // edit the list's text field
    apasa = 6,     // click Check1 or Check2 (p % 2)
    repeta = 7,    // play the last p % 16 + 1 actions again, count byte + 1 times
};

// A text byte: an index into texte, or past its end one of these.
inline constexpr std::uint8_t text_brut = 0xFF;  // a length byte and that many bytes follow
inline constexpr std::uint8_t text_lung = 0xFE;  // a paste longer than a box takes

inline std::uint8_t octet_actiune(Fel f, unsigned p) {
    return static_cast<std::uint8_t>((static_cast<unsigned>(f) << 5U) | (p & 31U));
}

class Decodor {
  public:
    explicit Decodor(std::string_view d) : d_(d) {}

    // The next action, nothing at the end. A repeat gives its copies one by one.
    std::optional<Actiune> urmatoarea() {
        if (de_repetat_ > 0) {
            --de_repetat_;
            const Actiune a = istoric_[istoric_.size() - lungime_repetare_ + pozitie_repetare_];
            pozitie_repetare_ = (pozitie_repetare_ + 1) % lungime_repetare_;
            return a;
        }
        while (i_ < d_.size()) {
            const unsigned b = octet();
            const auto fel = static_cast<Fel>(b >> 5U);
            const unsigned p = b & 31U;
            Actiune a;
            a.control = casete[p % casete.size()];
            switch (fel) {
                case Fel::tasta: {
                    a.verb = Verb::type;
                    const unsigned t = octet();
                    a.argument = t < taste.size() ? std::string(taste[t])
                                                  : std::string(1, static_cast<char>(t));
                    break;
                }
                case Fel::sterge:
                    a.verb = Verb::backspace;
                    a.numar = static_cast<int>(p / casete.size()) + 1;
                    break;
                case Fel::lipeste:
                    a.verb = Verb::set;
                    a.argument = text();
                    break;
                case Fel::scrie:
                    a.verb = Verb::type;
                    a.argument = text();
                    break;
                case Fel::alege:
                    a.verb = Verb::select;
                    a.control = C::cbasig;
                    a.numar = static_cast<int>(p % 6) - 1;
                    break;
                case Fel::editeaza:
                    a.verb = Verb::edit;
                    a.control = C::cbasig;
                    a.argument = text();
                    break;
                case Fel::apasa:
                    a.verb = Verb::click;
                    a.control = (p & 1U) != 0 ? C::Check2 : C::Check1;
                    break;
                case Fel::repeta: {
                    const unsigned ori = octet() + 1;
                    lungime_repetare_ = std::min<std::size_t>(p % 16 + 1, istoric_.size());
                    if (lungime_repetare_ == 0) continue;
                    pozitie_repetare_ = 0;
                    de_repetat_ = lungime_repetare_ * ori;
                    return urmatoarea();
                }
            }
            istoric_.push_back(a);
            if (istoric_.size() > 64) istoric_.erase(istoric_.begin(), istoric_.begin() + 32);
            return a;
        }
        return std::nullopt;
    }

  private:
    unsigned octet() { return i_ < d_.size() ? static_cast<unsigned char>(d_[i_++]) : 0U; }

    std::string text() {
        const unsigned t = octet();
        if (t < texte.size()) return std::string(texte[t]);
        if (t == text_lung) return std::string(40000, static_cast<char>('0' + octet() % 10));
        if (t != text_brut) return std::string(texte[t % texte.size()]);
        const std::size_t n = std::min<std::size_t>(octet(), d_.size() - std::min(i_, d_.size()));
        std::string r(d_.substr(i_, n));
        i_ += n;
        return r;
    }

    std::string_view d_;
    std::size_t i_ = 0;
    std::vector<Actiune> istoric_;
    std::size_t de_repetat_ = 0;
    std::size_t lungime_repetare_ = 0;
    std::size_t pozitie_repetare_ = 0;
};

// A script's action in the byte form; show, which changes nothing, has none.
// A text is cut to the 255 bytes a length byte counts: the seeds' texts are
// short but for a few long numbers, whose digits past that change little.
inline std::string encodeaza(const Actiune& a) {
    const auto index = [](Control c) {
        return static_cast<unsigned>(std::find(casete.begin(), casete.end(), c) - casete.begin());
    };
    const auto text = [](std::string_view t) {
        const auto gasit = std::find(texte.begin(), texte.end(), t);
        if (gasit != texte.end()) return std::string(1, static_cast<char>(gasit - texte.begin()));
        const std::size_t n = std::min<std::size_t>(t.size(), 255);
        return std::string(1, static_cast<char>(text_brut)) + static_cast<char>(n) +
               std::string(t.substr(0, n));
    };
    switch (a.verb) {
        case Verb::set:
            return static_cast<char>(octet_actiune(Fel::lipeste, index(a.control))) +
                   text(a.argument);
        case Verb::type:
            return static_cast<char>(octet_actiune(Fel::scrie, index(a.control))) +
                   text(a.argument);
        case Verb::backspace: {
            std::string r;
            for (int n = a.numar; n > 0; n -= 5)
                r += static_cast<char>(octet_actiune(
                    Fel::sterge, index(a.control) + 7 * static_cast<unsigned>(std::min(n, 5) - 1)));
            return r;
        }
        case Verb::select:
            return std::string(1, static_cast<char>(octet_actiune(
                                      Fel::alege, static_cast<unsigned>(a.numar + 1))));
        case Verb::edit:
            return static_cast<char>(octet_actiune(Fel::editeaza, 0)) + text(a.argument);
        case Verb::click:
            return std::string(
                1, static_cast<char>(octet_actiune(Fel::apasa, a.control == C::Check2 ? 1 : 0)));
        case Verb::show:
            break;
    }
    return {};
}

}  // namespace olmera::binar
