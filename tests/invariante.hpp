// What must hold after every single user event, whatever was typed: shared by
// the bad-input table test, the window tests and the replay fuzzer, so all
// hold the window to the same rules.
#pragma once

#include <algorithm>
#include <array>
#include <cctype>
#include <cstddef>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "core/simulator.hpp"
#include "numeric/conversii.hpp"
#include "numeric/utf8.hpp"
#include "replay/script.hpp"
#include "replay/utilizator.hpp"
#include "window/fereastra_memorie.hpp"
#include "window/lungime_text.hpp"

namespace olmera::paza {

using C = Control;

// The boxes a user can type into. All but the rate box run a cycle on change.
inline constexpr std::array<Control, 7> casete = {C::vn,      C::ar,        C::ad,   C::tbvp,
                                                  C::tbavans, C::tbdurcred, C::tbdob};

// Longest number the display patterns write: a sign, 15 digits with their
// point, and "E+308" ("-1.79769313486232E+308"); the patterns' own text for
// smaller amounts is shorter ("-999999999999999.00", 19).
inline constexpr std::size_t limita_numar = 22;
// text_general writes small fractions out in full down to 1e-15: a sign,
// "0.", 14 zeros and 15 digits. Only the first month's insurance uses it.
inline constexpr std::size_t limita_general = 32;

// The error label: the longer duration line, the separator and the longer
// value line, whose limit may be any number the grouped pattern writes.
inline constexpr std::string_view linie_durata =
    "Durata creditului este prea mare (Perioada maxima - 60 LUNI).\r";
inline constexpr std::string_view inceput_valoare =
    "Valoare produs prea mare (nu trebuie sa depaseasca ";
inline constexpr std::string_view sfarsit_valoare = " RON)";
inline constexpr std::size_t limita_eroare =
    linie_durata.size() + 1 + inceput_valoare.size() + limita_numar + sfarsit_valoare.size();

// A result control and the only forms its text may take: empty, or the
// prefix, a number and the suffix.
struct FormaRezultat {
    Control control;
    std::string_view prefix;
    std::string_view sufix;
    std::size_t limita;  // of the number alone
};

inline constexpr std::array<FormaRezultat, 9> rezultate = {{
    {C::tbdob, " ", "%", limita_numar},
    {C::tbratakelm, "", "", limita_numar},
    {C::bnr, "", "  %", limita_numar},
    {C::tbsumacc, "", "", limita_numar},  // or "REFUZAT"
    {C::lbdobaferenta, "", "", limita_numar},
    {C::lbdae, "", " %", limita_numar},
    {C::lbrata, "", "", limita_numar},
    {C::lbasig, "", "", limita_general},
    {C::lbcomisgest, "", "", limita_numar},
}};

inline bool arata_nenumar(std::string_view t) {
    std::string mic(t);
    std::transform(mic.begin(), mic.end(), mic.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return mic.find("nan") != std::string::npos || mic.find("inf") != std::string::npos;
}

// A number as the engine writes it: optional minus, digits, optional
// fraction, optional exponent "E+dd"/"E-dd".
inline bool e_numar(std::string_view t) {
    std::size_t i = 0;
    const auto cifre = [&] {
        const std::size_t inceput = i;
        while (i < t.size() && t[i] >= '0' && t[i] <= '9') ++i;
        return i > inceput;
    };
    if (i < t.size() && t[i] == '-') ++i;
    if (!cifre()) return false;
    if (i < t.size() && t[i] == '.') {
        ++i;
        if (!cifre()) return false;
    }
    if (i < t.size() && t[i] == 'E') {
        ++i;
        if (i >= t.size() || (t[i] != '+' && t[i] != '-')) return false;
        ++i;
        if (!cifre()) return false;
    }
    return i == t.size();
}

// What is wrong with a result text, or empty.
inline std::string forma_gresita(const FormaRezultat& f, std::string_view t) {
    const std::string nume(descriere(f.control).nume);
    if (arata_nenumar(t)) return nume + " shows a non-number: '" + std::string(t) + "'";
    if (t.empty() || (f.control == C::tbsumacc && t == "REFUZAT")) return {};
    if (t.size() > f.prefix.size() + f.limita + f.sufix.size())
        return nume + " is longer than its box holds: " + std::to_string(t.size()) + " characters";
    if (!t.starts_with(f.prefix) || !t.ends_with(f.sufix) ||
        t.size() < f.prefix.size() + f.sufix.size() ||
        !e_numar(t.substr(f.prefix.size(), t.size() - f.prefix.size() - f.sufix.size())))
        return nume + " is not a number in its form: '" + std::string(t) + "'";
    return {};
}

// A text fit for a report: control bytes escaped, long texts cut.
inline std::string arata(std::string_view t) {
    constexpr std::size_t pastrat = 24;
    std::string r = "'";
    for (char c : t.substr(0, pastrat)) {
        if (static_cast<unsigned char>(c) < 0x20) {
            static constexpr char hex[] = "0123456789abcdef";
            r += "\\x";
            r += hex[(c >> 4) & 0xF];
            r += hex[c & 0xF];
        } else {
            r += c;
        }
    }
    r += "'";
    if (t.size() > pastrat) r += "...(" + std::to_string(t.size()) + " bytes)";
    return r;
}

// An action in the words of the replay script.
inline std::string arata(const Actiune& a) {
    static constexpr std::string_view verbe[] = {"set",  "type",  "backspace", "select",
                                                 "edit", "click", "show"};
    std::string r(verbe[static_cast<int>(a.verb)]);
    if (a.verb == Verb::show) return r;
    r += " " + std::string(descriere(a.control).nume);
    if (a.verb == Verb::select || a.verb == Verb::backspace) r += " " + std::to_string(a.numar);
    if (a.verb == Verb::set || a.verb == Verb::type || a.verb == Verb::edit)
        r += " " + arata(a.argument);
    return r;
}

// One user event: a paste, one keystroke, one Backspace, one pick, one edit
// of the list's text, one click. A script's action is one or more of these.
inline std::vector<Actiune> evenimente(const Actiune& a) {
    std::vector<Actiune> e;
    if (a.verb == Verb::type) {
        for (std::size_t i = 0, j = 0; i < a.argument.size(); i = j) {
            j = capat_caracter(a.argument, i);
            // Built, not copied from `a`: a copy would keep the whole text's
            // capacity in every key of a long text.
            e.push_back({a.linie, a.verb, a.control, a.argument.substr(i, j - i), a.numar});
        }
    } else if (a.verb == Verb::backspace) {
        for (int i = 0; i < a.numar; ++i) {
            Actiune tasta = a;
            tasta.numar = 1;
            e.push_back(tasta);
        }
    } else if (a.verb != Verb::show) {
        e.push_back(a);
    }
    return e;
}

// Watches a started simulator: runs user events on its window and says, after
// each, which rules it broke.
class Paznic {
  public:
    // Takes over the simulator's end-of-cycle callback.
    Paznic(FereastraMemorie& w, Simulator& sim)
        : w_(w), utilizator_(w), sim_(sim), cicluri_terminate_(sim.cicluri()) {
        sim_.la_fiecare_ciclu([this](const Stare&) {
            ++cicluri_terminate_;
            rata_scrisa_de_utilizator_ = false;  // every cycle rewrites the rate box
        });
    }
    Paznic(const Paznic&) = delete;
    Paznic& operator=(const Paznic&) = delete;
    ~Paznic() { sim_.la_fiecare_ciclu(nullptr); }

    // Runs one event (see evenimente) through the replay's executor.
    std::vector<std::string> executa(const Actiune& a) {
        const long cicluri = sim_.cicluri();
        const std::size_t mesaje = w_.mesaje().size();
        const bool cere_ciclu = ruleaza_un_ciclu(a);
        if (a.control == C::tbdob &&
            (a.verb == Verb::set || a.verb == Verb::type || a.verb == Verb::backspace))
            rata_scrisa_de_utilizator_ = true;

        olmera::executa(a, utilizator_);

        std::vector<std::string> gresit = verifica();
        const long noi = sim_.cicluri() - cicluri;
        const std::size_t mesaje_noi = w_.mesaje().size() - mesaje;
        if (cere_ciclu && noi == 0) gresit.emplace_back("the change ran no cycle");
        if (mesaje_noi > 1)
            gresit.push_back(std::to_string(mesaje_noi) + " message boxes for one event");
        // Only the duration's hard limit nests a cycle, and it says so first.
        if (noi > 1 + static_cast<long>(mesaje_noi))
            gresit.push_back(std::to_string(noi) + " cycles for one event");
        return gresit;
    }

    // The rules on the window as it stands.
    std::vector<std::string> verifica() const {
        std::vector<std::string> gresit;
        const Stare& s = sim_.stare();
        if (cicluri_terminate_ != sim_.cicluri())
            gresit.push_back(std::to_string(sim_.cicluri() - cicluri_terminate_) +
                             " cycle(s) started and not finished");

        // The offer shown belongs to the inputs on screen.
        const std::array<std::pair<Control, double>, 6> citite = {{
            {C::vn, s.venit},
            {C::ar, s.alte_rate},
            {C::ad, s.alte_datorii},
            {C::tbvp, s.val_produs},
            {C::tbavans, s.val_avans},
            {C::tbdurcred, s.durata},
        }};
        for (const auto& [c, valoare] : citite) {
            double pe_ecran = numar_din_text(w_.text(c));
            if (c == C::tbdurcred && pe_ecran == 0) pe_ecran = 1;
            if (pe_ecran != valoare)
                gresit.push_back(std::string(descriere(c).nume) +
                                 ": the last cycle read another value than the box shows");
        }

        // The product's limits: 6 to 60 months, at most 30000 RON financed.
        const bool invalide = s.durata > 60 || s.durata < 6 || s.val_produs - s.val_avans > 30000;
        if (w_.visible(C::Eroare) != invalide)
            gresit.emplace_back(invalide ? "invalid inputs without the error frame"
                                         : "the error frame over valid inputs");
        if (w_.visible(C::Label10) != w_.visible(C::Eroare))
            gresit.emplace_back("the error message and its frame disagree");
        if (w_.visible(C::Eroare) && w_.visible(C::Frame6))
            gresit.emplace_back("the error frame and the refusal notice shown together");
        if (w_.visible(C::Eroare) && !w_.text(C::tbratakelm).empty())
            gresit.emplace_back("an installment offered over invalid inputs");
        if (w_.visible(C::Label10)) {
            const std::string eroare = w_.text(C::Label10);
            if (eroare.empty() || eroare.size() > limita_eroare || arata_nenumar(eroare))
                gresit.emplace_back("the error message is empty, too long or shows a non-number");
        }

        const int v1 = w_.value(C::Check1);
        const int v2 = w_.value(C::Check2);
        if (!((v1 == 1 && v2 == 0) || (v1 == 0 && v2 == 1)))
            gresit.emplace_back("the payment pair is " + std::to_string(v1) + "/" +
                                std::to_string(v2));

        for (const auto& f : rezultate) {
            if (f.control == C::tbdob && rata_scrisa_de_utilizator_) continue;
            if (auto e = forma_gresita(f, w_.text(f.control)); !e.empty())
                gresit.push_back(std::move(e));
        }

        // Month 0 of every series is never written: a write past the end of
        // one series would land there, inside the record, where no memory
        // checker looks.
        const auto& g = s.grafic;
        for (const auto* serie :
             {&g.dob_lunar, &g.gest_lunar, &g.asig_lunar, &g.princ_lunar, &g.sold_lunar})
            if ((*serie)[0] != 0) gresit.emplace_back("month 0 of the schedule was written");
        return gresit;
    }

  private:
    // Whether the event changes something a handler watches.
    bool ruleaza_un_ciclu(const Actiune& a) const {
        switch (a.verb) {
            // A box full to its limit takes no more.
            case Verb::set:
                return a.control != C::tbdob && w_.text(a.control) != parte_pastrata(a.argument);
            case Verb::type:
                if (a.control == C::tbdob || a.argument.empty()) return false;
                // One key: Backspace removes, the other control keys type nothing.
                if (a.argument.front() == '\b') return !w_.text(a.control).empty();
                if (e_tasta_de_control(a.argument.front())) return false;
                return parte_pastrata(w_.text(a.control) + a.argument) != w_.text(a.control);
            case Verb::backspace:
                return a.control != C::tbdob && !w_.text(a.control).empty();
            case Verb::select:
                return a.numar >= 0 && a.numar < w_.item_count(a.control);
            case Verb::edit:
            case Verb::click:
                return true;
            case Verb::show:
                return false;
        }
        return false;
    }

    FereastraMemorie& w_;
    UtilizatorMemorie utilizator_;
    Simulator& sim_;
    long cicluri_terminate_;
    bool rata_scrisa_de_utilizator_ = false;
};

}  // namespace olmera::paza
