// The presentation model: one line said first, worded once, in every document
// and in the comparison of durations; and the name proposed for a saved file,
// from the numbers the engine read. Offers come from the in-memory window,
// typed as an agent types them.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <limits>
#include <map>
#include <string>
#include <utility>
#include <variant>
#include <vector>

#include "core/simulator.hpp"
#include "document/cifre.hpp"
#include "document/foaie.hpp"
#include "document/grafic_text.hpp"
#include "prezentare/model_oferta.hpp"
#include "replay/utilizator.hpp"
#include "window/fereastra_memorie.hpp"

namespace olmera {
namespace {

using C = Control;

// A started window with what the agent typed, box by box, in that order.
struct Fereastra {
    FereastraMemorie w;
    Simulator sim{w};
    explicit Fereastra(const std::vector<std::pair<Control, std::string>>& tastat) {
        sim.Form_Load();
        UtilizatorMemorie u(w);
        for (const auto& [c, text] : tastat) u.scrie(c, text);
    }
    ModelOferta model() const { return model_oferta(sim.oferta(), sim.produs(), sim.pastrate()); }
};

std::string prima_linie(const std::string& text) {
    return text.substr(0, text.find('\n'));
}

const std::vector<std::pair<Control, std::string>> exemplu = {
    {C::vn, "3000"}, {C::tbdurcred, "12"}, {C::tbvp, "1000"}};

std::vector<std::pair<Control, std::string>> cu(std::vector<std::pair<Control, std::string>> v,
                                                Control c, std::string text) {
    v.emplace_back(c, std::move(text));
    return v;
}

const std::vector<double> pasi = {6, 12, 18, 24, 30, 36, 42, 48, 54, 60};

struct CazLinie {
    std::string nume;
    std::vector<std::pair<Control, std::string>> tastat;
    std::string linie;  // said first; empty: nothing
    // The comparison's rows that may not be handed out, by duration, with the reason.
    std::map<double, std::string> neacordabile;
    std::vector<double> refuzate;  // rows whose applicant is refused
};

std::map<double, std::string> toate(const std::vector<double>& durate, const std::string& motiv) {
    std::map<double, std::string> m;
    for (double d : durate) m[d] = motiv;
    return m;
}

TEST(LiniaIntai, OneWordingInEveryDocumentAndTheComparison) {
    const std::string mic =
        "Valoarea finanțată (bunurile minus avansul) este sub minimul de 510.00 RON. Oferta nu "
        "are DAE: valoarea bunurilor trebuie să depășească 100.00 RON.";
    const std::vector<CazLinie> cazuri = {
        {"exemplul din README", exemplu, "", {}, {}},
        // No error frame, yet no row of the comparison may be handed out.
        {"bunuri 50",
         cu(exemplu, C::tbvp, "50"),
         "Oferta nu poate fi acordată: " + mic,
         toate(pasi, mic),
         {}},
        // The window as it starts: 60 months, no goods, no income.
        {"fereastra goală", {}, "Oferta nu poate fi acordată: " + mic, toate(pasi, mic), {}},
        {"durata 12.5",
         cu(exemplu, C::tbdurcred, "12.5"),
         "Oferta nu poate fi acordată: Durata trebuie să fie un număr întreg de luni.",
         {{12.5, "Durata trebuie să fie un număr întreg de luni."}},
         {}},
        // The legacy's frame says it in its words; the documents in these.
        {"durata 70",
         cu(exemplu, C::tbdurcred, "70"),
         "Oferta nu poate fi acordată: Durata depășește maximul de 60 de luni.",
         {},
         {}},
        {"solicitant refuzat",
         cu(exemplu, C::vn, "300"),
         "Solicitantul nu se încadrează: ratele lunare ar depăși 35 % din venitul net rămas după "
         "celelalte datorii.",
         {},
         {6, 12}},
    };
    for (const auto& c : cazuri) {
        SCOPED_TRACE(c.nume);
        const Fereastra f(c.tastat);
        const ModelOferta m = f.model();
        EXPECT_EQ(m.text_linia_intai, c.linie);
        EXPECT_EQ(text_linia_intai(m.linia_intai), c.linie);

        // The copy, the text schedule and the sheet open with that very line.
        const std::string copie = cifre_tab(m);
        const std::string tabel = grafic_tabel(m);
        const std::string foaie = foaie_oferta_html(m, "13.12.2026");
        if (c.linie.empty()) {
            EXPECT_EQ(prima_linie(copie), "Venit net lunar (RON)\t3.000,00");
            EXPECT_EQ(prima_linie(tabel), m.descriere);
            EXPECT_EQ(foaie.find("<p><b>"), std::string::npos);
        } else {
            EXPECT_EQ(prima_linie(copie), c.linie);
            EXPECT_EQ(prima_linie(tabel), c.linie);
            EXPECT_NE(foaie.find("<p><b>" + c.linie + "</b></p>"), std::string::npos);
        }
        // No second wording of the same fact anywhere.
        for (const std::string* text : {&copie, &tabel, &foaie})
            for (const char* vechi : {"Solicitant REFUZAT", "Oferta nu este valabilă"})
                EXPECT_EQ(text->find(vechi), std::string::npos) << vechi;
        // Only an offer that may be handed out has schedule rows.
        EXPECT_EQ(m.randuri.empty(), !m.acordabila);
        EXPECT_EQ(m.acordabila, std::holds_alternative<std::monostate>(m.linia_intai) ||
                                    std::holds_alternative<Neincadrare>(m.linia_intai));

        ASSERT_FALSE(m.comparatie.empty());
        for (const auto& r : m.comparatie) {
            SCOPED_TRACE(r.varianta.durata);
            const auto it = c.neacordabile.find(r.varianta.durata);
            const bool neacordabil = it != c.neacordabile.end();
            EXPECT_EQ(r.texte[7], neacordabil ? "nu se acordă" : "da");
            EXPECT_EQ(r.motiv_neacordare.value_or(""), neacordabil ? it->second : "");
            EXPECT_EQ(r.varianta.acordabila, !neacordabil);
            const bool refuzat = std::find(c.refuzate.begin(), c.refuzate.end(),
                                           r.varianta.durata) != c.refuzate.end();
            EXPECT_EQ(r.texte[5], refuzat ? "REFUZAT" : "da");
        }
        for (const auto& [durata, motiv] : c.neacordabile) {
            bool are_rand = false;
            for (const auto& r : m.comparatie) are_rand = are_rand || r.varianta.durata == durata;
            EXPECT_TRUE(are_rand) << durata;
        }
    }
}

TEST(NumeFisier, FromTheNumbersTheEngineRead) {
    struct Caz {
        std::string nume;
        std::vector<std::pair<Control, std::string>> tastat;
        std::string radacina;
    };
    const Moment moment{.an = 2026, .luna = 12, .zi = 13, .ora = 9, .minut = 15};
    const std::vector<Caz> cazuri = {
        {"exemplul", exemplu, "Oferta_2026-12-13_0915_1000.00RON_12luni"},
        // Blanks are ignored and a comma ends the number: 2500, not 250050.
        {"bunuri 2 500,50", cu(exemplu, C::tbvp, "2 500,50"),
         "Oferta_2026-12-13_0915_2500.00RON_12luni"},
        // An exponent is read as one: 1000, not 13.
        {"bunuri 1E3", cu(exemplu, C::tbvp, "1E3"), "Oferta_2026-12-13_0915_1000.00RON_12luni"},
        {"bunuri 999.999", cu(exemplu, C::tbvp, "999.999"),
         "Oferta_2026-12-13_0915_1000.00RON_12luni"},
        {"durata 1E1", cu(exemplu, C::tbdurcred, "1E1"),
         "Oferta_2026-12-13_0915_1000.00RON_10luni"},
        {"durata 12.5", cu(exemplu, C::tbdurcred, "12.5"),
         "Oferta_2026-12-13_0915_1000.00RON_12.5luni"},
        {"bunuri 1E20", cu(exemplu, C::tbvp, "1E20"), "Oferta_2026-12-13_0915_1E+20RON_12luni"},
        {"bunuri -5", cu(exemplu, C::tbvp, "-5"), "Oferta_2026-12-13_0915_-5.00RON_12luni"},
        {"fereastra goală", {}, "Oferta_2026-12-13_0915_0.00RON_60luni"},
    };
    for (const auto& c : cazuri) {
        SCOPED_TRACE(c.nume);
        const Fereastra f(c.tastat);
        EXPECT_EQ(radacina_nume_fisier(f.sim.oferta().intrari, moment), c.radacina);
    }
}

TEST(NumeFisier, SafeWhateverTheNumbers) {
    const double nan = std::numeric_limits<double>::quiet_NaN();
    const double inf = std::numeric_limits<double>::infinity();
    struct Caz {
        double val_produs, durata;
        Moment moment;
        std::string radacina;
    };
    const std::vector<Caz> cazuri = {
        {nan, 12, {2027, 1, 2, 3, 4}, "Oferta_2027-01-02_0304_nedefinitRON_12luni"},
        {1000, inf, {2027, 1, 2, 3, 4}, "Oferta_2027-01-02_0304_1000.00RON_nedefinitluni"},
        {-inf, nan, {2027, 1, 2, 3, 4}, "Oferta_2027-01-02_0304_nedefinitRON_nedefinitluni"},
        // The largest double, written so that it reads back as a number.
        {1.7976931348623157e308,
         1e300,
         {2027, 1, 2, 3, 4},
         "Oferta_2027-01-02_0304_1.79769313486231E+308RON_1E+300luni"},
        {5e-324, 0.1, {999, 10, 31, 23, 59}, "Oferta_0999-10-31_2359_0.00RON_0.1luni"},
    };
    for (const auto& c : cazuri) {
        Intrari in;
        in.val_produs = c.val_produs;
        in.durata = c.durata;
        const std::string r = radacina_nume_fisier(in, c.moment);
        EXPECT_EQ(r, c.radacina);
        for (char ch : r) {
            const auto u = static_cast<unsigned char>(ch);
            EXPECT_TRUE(u > 0x20 && u < 0x7f && ch != '/' && ch != '\\') << r;
        }
    }
}

}  // namespace
}  // namespace olmera
