// Bad input typed into every box, alone and together, and the durations,
// product values and down payments at the edges of the product. After every
// single event the window must still show a whole offer: the rules are in
// fuzz/invariante.hpp, shared with the replay fuzzer.
#include <gtest/gtest.h>

#include <cfloat>
#include <cmath>
#include <cstddef>
#include <map>
#include <ostream>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "core/simulator.hpp"
#include "invariante.hpp"
#include "numeric/conversii.hpp"
#include "replay/script.hpp"
#include "window/fereastra_memorie.hpp"

namespace olmera {
namespace {

using C = Control;

using paza::arata;

Actiune actiune(Verb v, C c, std::string text = {}, int numar = 1) {
    Actiune a;
    a.verb = v;
    a.control = c;
    a.argument = std::move(text);
    a.numar = numar;
    return a;
}

// Every broken rule once, with the first events that broke it: a fault that
// shows in many rows of a table reads as one line.
class Jurnal {
  public:
    void adauga(const std::string& regula, const std::string& unde) {
        auto& exemple = incalcari_[regula];
        if (exemple.size() < 2) exemple.push_back(unde);
    }
    bool gol() const { return incalcari_.empty(); }
    friend std::ostream& operator<<(std::ostream& o, const Jurnal& j) {
        for (const auto& [regula, exemple] : j.incalcari_) {
            o << "\n" << regula;
            for (const auto& e : exemple) o << "\n    after " << e;
        }
        return o;
    }

  private:
    std::map<std::string, std::vector<std::string>> incalcari_;
};

// A started window under watch; what was done so far names the row in a failure.
class Banc {
  public:
    explicit Banc(Jurnal& j) : jurnal_(j) {
        sim_.Form_Load();
        for (const auto& g : paza_.verifica()) jurnal_.adauga(g, "start-up");
    }

    void fa(const Actiune& a) {
        istoric_ += (istoric_.empty() ? "" : " | ") + arata(a);
        for (const auto& e : paza::evenimente(a))
            for (const auto& g : paza_.executa(e)) jurnal_.adauga(g, istoric_);
    }
    void scrie(C c, const std::string& t) { fa(actiune(Verb::set, c, t)); }
    // The combo's field takes no keystrokes in the replay: it gets each longer text.
    void tasteaza(C c, const std::string& t) {
        if (c != C::cbasig) return fa(actiune(Verb::type, c, t));
        for (std::size_t n = 1; n <= t.size(); ++n) fa(actiune(Verb::edit, c, t.substr(0, n)));
    }
    void goleste(C c) {
        if (c == C::cbasig) return fa(actiune(Verb::edit, c));
        fa(actiune(Verb::backspace, c, {}, static_cast<int>(w_.text(c).size())));
    }
    void apasa(C c) { fa(actiune(Verb::click, c)); }
    void alege(int i) { fa(actiune(Verb::select, C::cbasig, {}, i)); }

    // Into a box, or the combo's text field.
    void pune(C c, const std::string& t) {
        fa(c == C::cbasig ? actiune(Verb::edit, c, t) : actiune(Verb::set, c, t));
    }

    const FereastraMemorie& w() const { return w_; }

  private:
    Jurnal& jurnal_;
    FereastraMemorie w_;
    Simulator sim_{w_};
    paza::Paznic paza_{w_, sim_};
    std::string istoric_;
};

const std::string cifre_multe(100000, '7');
// Typed key by key, the number outgrows a double at the 309th digit.
const std::string cifre_peste_double(330, '9');

const std::vector<std::string> texte_rele = {
    "",
    " ",
    "\t",
    "abc",
    "1,5",
    "1 200",
    "--5",
    "+-5",
    ".",
    "..5",
    "1e",
    "1E+",
    "1D3",
    "1E400",
    "-1E400",
    "1E-400",
    "NaN",
    "nan",
    "inf",
    "Infinity",
    "0x10",
    "١٢٣",
    cifre_multe,
    std::string("12\0"
                "34",
                5),
    "1\n200\n",
    "\n\n",
};

// The boxes and the insurance list's text field.
std::vector<C> intrari() {
    std::vector<C> r(paza::casete.begin(), paza::casete.end());
    r.push_back(C::cbasig);
    return r;
}

// An accepted offer with every figure on screen, the ground the bad texts land on.
void oferta(Banc& b) {
    b.scrie(C::vn, "3000");
    b.scrie(C::tbdurcred, "12");
    b.alege(1);
    b.scrie(C::tbvp, "1000");
}

TEST(IntrariRele, EachBadTextInEachBoxAlone) {
    Jurnal j;
    for (C c : intrari()) {
        for (const auto& text : texte_rele) {
            for (bool tastat : {false, true}) {
                // Typing a hundred thousand digits would take as many cycles.
                if (tastat && text.size() > cifre_peste_double.size()) continue;
                Banc b(j);
                oferta(b);
                if (tastat)
                    b.tasteaza(c, text);
                else
                    b.pune(c, text);
                // The other controls still recompute over the bad text.
                b.apasa(C::Check2);
                b.alege(3);
                b.scrie(C::vn, "2500");
                if (tastat) b.goleste(c);
            }
        }
    }
    EXPECT_TRUE(j.gol()) << j;
}

TEST(IntrariRele, BadTextsInEveryBoxTogether) {
    Jurnal j;
    const auto toate = intrari();
    const std::size_t n = texte_rele.size();
    // Row k puts text k + i into box i, so each box meets each text beside
    // others; then every box gets the same text.
    for (std::size_t k = 0; k < n; ++k) {
        Banc b(j);
        oferta(b);
        for (std::size_t i = 0; i < toate.size(); ++i) b.pune(toate[i], texte_rele[(k + i) % n]);
        b.apasa(C::Check1);
        b.alege(2);
        for (C c : toate) b.pune(c, texte_rele[k]);
        b.apasa(C::Check2);
    }
    EXPECT_TRUE(j.gol()) << j;
}

const std::vector<std::string> durate = {
    "-1e6", "-40000", "-32769", "-1",    "0",   "0.4", "0.5",    "1.5",
    "2",    "2.5",    "120",    "120.5", "121", "550", "550.01", "1e300",
};

struct Produs {
    std::string valoare;
    std::string avans_peste;  // a down payment above the value
};

const std::vector<Produs> produse = {
    {"-1000", "-500"}, {"0", "1"},       {"0.01", "0.02"},
    {"100", "30200"},  {"100.5", "101"}, {"1e300", "1e301"},
};

TEST(Limite, DurationsProductValuesAndDownPayments) {
    Jurnal j;
    for (const auto& [valoare, avans_peste] : produse) {
        for (const std::string& avans : {std::string(), avans_peste}) {
            for (const std::string venit : {"", "3000", "1000"}) {
                for (C plata : {C::Check1, C::Check2}) {
                    Banc b(j);
                    b.scrie(C::vn, venit);
                    b.scrie(C::ar, venit == "1000" ? "340" : "");  // 1000 with 340: refused
                    if (plata == C::Check2) b.apasa(C::Check2);
                    b.alege(plata == C::Check2 ? 3 : 1);
                    b.scrie(C::tbvp, valoare);
                    b.scrie(C::tbavans, avans);
                    // Pasted one after the other, so each follows another edge.
                    for (const auto& d : durate) b.scrie(C::tbdurcred, d);
                }
            }
        }
    }
    EXPECT_TRUE(j.gol()) << j;
}

TEST(Limite, DurationsTypedKeyByKey) {
    Jurnal j;
    for (const auto& [valoare, avans_peste] : produse) {
        Banc b(j);
        b.scrie(C::vn, "3000");
        b.scrie(C::tbvp, valoare);
        for (const auto& d : durate) {
            b.goleste(C::tbdurcred);
            b.tasteaza(C::tbdurcred, d);
        }
        // Above 550 the box is replaced; typing on appends to the "60" left there.
        b.tasteaza(C::tbdurcred, "5555");
    }
    EXPECT_TRUE(j.gol()) << j;
}

// Findings: each row failed when it was written.

// An index too large for a double has no text; its box showed the bare unit "  %".
TEST(Regresii, IndebtednessBeyondTheDoubleRangeShowsNoBareUnit) {
    struct Rand {
        C caseta;
        std::string text;
    };
    for (const auto& [caseta, text] : std::vector<Rand>{
             {C::vn, "1e-310"},        // the offer's installment over a subnormal income
             {C::tbdurcred, "1E-40"},  // so short a duration that the installment is infinite
         }) {
        SCOPED_TRACE(text);
        Jurnal j;
        Banc b(j);
        oferta(b);
        b.scrie(caseta, text);
        EXPECT_TRUE(j.gol()) << j;
        const std::string bnr = b.w().text(C::bnr);
        EXPECT_TRUE(bnr.empty() || paza::e_numar(bnr.substr(0, bnr.size() - 3))) << arata(bnr);
    }
    // Other installments beyond any income.
    Jurnal j;
    Banc b(j);
    oferta(b);
    b.scrie(C::ar, "1e308");
    b.scrie(C::vn, "0.001");
    EXPECT_TRUE(j.gol()) << j;
}

// The exponent form promises to read back; at the very top of the double
// range its 15 digits round above the largest double and read as 0.
TEST(Regresii, LargestAmountsReadBackFromTheirText) {
    // The four largest doubles fail; the fifth is the largest that holds.
    for (double x : {DBL_MAX, -DBL_MAX, 1.7976931348623151e308, 1.7976931348623149e308}) {
        const std::string t = text_general(x);
        SCOPED_TRACE(t);
        EXPECT_NEAR(numar_din_text(t), x, std::fabs(x) * 1e-14);
        EXPECT_NEAR(numar_din_text(format_numar(x, "0.00")), x, std::fabs(x) * 1e-14);
    }
}

}  // namespace
}  // namespace olmera
