// The calculation cycle, start-up and the handlers, driven through the
// in-memory window as a user would drive the real one.
#include <gtest/gtest.h>

#include <cstddef>
#include <sstream>
#include <string>
#include <utility>
#include <variant>
#include <vector>

#include "core/simulator.hpp"
#include "invariante.hpp"
#include "replay/script.hpp"
#include "window/fereastra_memorie.hpp"

namespace olmera {
namespace {

using C = Control;

// Parses a script with citeste_script. If the result is not a list of actions, the test fails and
// shows the script, and an empty list is returned so nothing is executed.
std::vector<Actiune> actiuni(const std::string& script) {
    std::istringstream in(script);
    auto citit = citeste_script(in);
    EXPECT_TRUE(std::holds_alternative<std::vector<Actiune>>(citit)) << script;
    if (auto* a = std::get_if<std::vector<Actiune>>(&citit)) return std::move(*a);
    return {};
}

// Executes each parsed action in order through a UtilizatorMemorie wrapped around the given
// window. It is a free function so tests that build their own window and simulator can drive them
// the same way.
void ruleaza(const std::string& script, FereastraMemorie& w) {
    UtilizatorMemorie u(w);
    for (const auto& a : actiuni(script)) executa(a, u);
}

// A started simulator; scripts use the replay language.
class Ciclu : public ::testing::Test {
  protected:
    // The callback is registered before Form_Load so the start-up cycles are recorded too. The
    // start-up test expects two entries from them; registering after Form_Load would leave durate
    // empty at that point.
    void SetUp() override {
        sim.la_fiecare_ciclu([this](const Stare& s) { durate.push_back(s.durata); });
        sim.Form_Load();
    }

    void ruleaza(const std::string& script) { olmera::ruleaza(script, w); }

    std::string text(C c) const { return w.text(c); }

    // w is declared before sim, so it is constructed first and already exists when sim{w} is
    // built; swapping these two lines would hand the simulator an unconstructed window.
    FereastraMemorie w;
    Simulator sim{w};
    std::vector<double> durate;  // the duration each cycle saw
};

// type enters 1000 one character at a time, so it adds four cycles where set adds one.
const std::string exemplu = "set vn 3000\nset tbdurcred 12\nselect cbasig 1\ntype tbvp 1000\n";

// A down payment is paid apart: the cost caption is that of the credit alone.
TEST_F(Ciclu, TotalCostWithADownPaymentIsTheCreditsCost) {
    // The expected rate and cost are the example offer's. A 3000 product less a 2000 down payment
    // therefore leaves the same credit as the 1000 product with no down payment.
    ruleaza("set vn 3000\nset tbvp 3000\nset tbavans 2000\nset tbdurcred 12\nselect cbasig 1\n");
    EXPECT_EQ(text(C::lbrata), "116.07");
    EXPECT_EQ(text(C::lbdobaferenta), "392.79");
}

TEST_F(Ciclu, StartUpRunsTwoCyclesAndLeavesTheWindowReady) {
    EXPECT_EQ(sim.cicluri(), 2);
    // The first start-up cycle saw a duration of 1 and the second the 60 left in tbdurcred.
    EXPECT_EQ(durate, (std::vector<double>{1, 60}));
    EXPECT_EQ(w.title(), "Simulator Olmera");
    EXPECT_EQ(text(C::Label1), "CREDIT OLMERA");
    EXPECT_EQ(text(C::tbdurcred), "60");
    EXPECT_EQ(w.item_count(C::cbasig), 4);
    EXPECT_EQ(w.item(C::cbasig, 3), "Senior");
    EXPECT_EQ(w.list_index(C::cbasig), 0);
    EXPECT_EQ(text(C::cbasig), "Fara Asigurare");
    EXPECT_EQ(w.value(C::Check1), 1);
    EXPECT_EQ(w.value(C::Check2), 0);
    // The control is streamed as an int so a failure names which one stayed visible.
    for (C c : {C::Eroare, C::Label10, C::Frame6}) EXPECT_FALSE(w.visible(c)) << int(c);
    EXPECT_TRUE(w.mesaje().empty());
    // The offer of nothing over 60 months.
    EXPECT_EQ(text(C::tbdob), " 16.70%");
    EXPECT_EQ(text(C::lbrata), "0.00");
    EXPECT_EQ(text(C::bnr), "0.00  %");
    EXPECT_EQ(text(C::lbdae), "");
    EXPECT_EQ(text(C::tbsumacc), "");
    EXPECT_EQ(sim.stare().credit_max, 30000);
    EXPECT_EQ(sim.stare().asig_senior, 0.0084);
}

TEST_F(Ciclu, TheExampleOfferShowsEveryFigure) {
    ruleaza(exemplu);
    const std::vector<std::pair<C, std::string>> asteptat = {
        {C::tbdob, " 16.70%"},     {C::lbcomisgest, "22.00"},    {C::lbrata, "116.07"},
        {C::tbratakelm, "116.07"}, {C::lbasig, "4.84"},          {C::bnr, "3.87  %"},
        {C::tbsumacc, "9851.28"},  {C::lbdobaferenta, "392.79"}, {C::lbdae, "80.28 %"},
    };
    for (const auto& [c, t] : asteptat) EXPECT_EQ(text(c), t) << descriere(c).nume;
    EXPECT_FALSE(w.visible(C::Eroare));
    EXPECT_FALSE(w.visible(C::Frame6));
    // A product value of 1000 yields a credit of 1100 here. The exact dae of 0.80278 is shown
    // rounded as "80.28 %".
    EXPECT_DOUBLE_EQ(sim.stare().suma_credit, 1100);
    EXPECT_DOUBLE_EQ(sim.stare().cota_gest, 0.02);
    EXPECT_NEAR(sim.stare().dae, 0.8027782954, 1e-10);
    // One cycle per keystroke: start-up 2, set 1, set 1, select 1, four digits 4.
    EXPECT_EQ(sim.cicluri(), 9);
}

TEST_F(Ciclu, DurationAboveTheHardLimitIsReplacedAfterOneMessage) {
    // Emptying the box first means the digits build "6", "60", then "600". Only the third
    // keystroke crosses the hard limit.
    ruleaza("set tbdurcred\ntype tbdurcred 600\n");
    ASSERT_EQ(w.mesaje().size(), 1U);
    EXPECT_EQ(w.mesaje()[0].text, "Valoare nepermisa!");
    EXPECT_EQ(w.mesaje()[0].titlu, "EROARE");
    EXPECT_EQ(text(C::tbdurcred), "60");
    EXPECT_EQ(sim.stare().durata, 60);
    EXPECT_FALSE(w.visible(C::Eroare));
    // 2 at start-up, 1 for emptying, 3 keystrokes and the nested cycle at "600".
    EXPECT_EQ(sim.cicluri(), 7);
    // The last recorded cycle saw the restored 60, never 600.
    EXPECT_EQ(durate.back(), 60);
}

// Each case uses a fresh window and simulator, so the message count starts at zero. A value of 550
// is kept but shows the error frame, because it exceeds the 60-month maximum. 550.01 and 1e300
// raise the message and fall back to 60.
TEST_F(Ciclu, HardLimitStartsJustAbove550) {
    struct Caz {
        std::string durata;
        std::size_t mesaje;
        std::string ramas;
        bool eroare;
    };
    for (const auto& [durata, mesaje, ramas, eroare] : std::vector<Caz>{
             {"550", 0, "550", true}, {"550.01", 1, "60", false}, {"1e300", 1, "60", false}}) {
        SCOPED_TRACE(durata);
        FereastraMemorie f;
        Simulator s(f);
        s.Form_Load();
        f.set_text(C::tbdurcred, durata);
        EXPECT_EQ(f.mesaje().size(), mesaje);
        EXPECT_EQ(f.text(C::tbdurcred), ramas);
        EXPECT_EQ(f.visible(C::Eroare), eroare);
    }
}

struct CazValidare {
    std::string script;
    bool eroare;
    std::string mesaj;  // Label10 when the frame is shown
};

// GoogleTest calls this to name a parameter, so a failing case is shown by its script.
void PrintTo(const CazValidare& c, std::ostream* o) {
    *o << c.script;
}

class Validare : public ::testing::TestWithParam<CazValidare> {};

const std::string prea_mica = "Valoare produs prea mica (Creditul minim este de 510 RON)";
// Each duration message ends in "\r" and the joined text adds another "\r" after it. The
// empty-duration case therefore reads durata_mica, "\r\r", then prea_mica. When only the product
// message applies, the text begins with "\r".
const std::string durata_mica = "Durata creditului este prea mica (Perioada minima - 6 LUNI).\r";
const std::string durata_mare = "Durata creditului este prea mare (Perioada maxima - 60 LUNI).\r";

INSTANTIATE_TEST_SUITE_P(
    Limite, Validare,
    ::testing::Values(
        CazValidare{"set tbdurcred\n", true, durata_mica + "\r" + prea_mica},
        CazValidare{"set tbvp 1000\nset tbdurcred 6\n", false, ""},
        CazValidare{"set tbvp 1000\nset tbdurcred 60\n", false, ""},
        CazValidare{"set tbvp 1000\nset tbdurcred 5.99\n", true, durata_mica + "\r"},
        CazValidare{"set tbvp 1000\nset tbdurcred 60.5\n", true, durata_mare + "\r"},
        CazValidare{"set tbvp 1000\nset tbdurcred 550\n", true, durata_mare + "\r"},
        CazValidare{"set tbdurcred 24\nset tbvp 30000\n", false, ""},
        CazValidare{"set tbdurcred 24\nset tbvp 30000.01\n", true,
                    "\rValoare produs prea mare (nu trebuie sa depaseasca 30 000.00 RON)"},
        CazValidare{"set tbdurcred 24\nset tbavans 500\nset tbvp 30500.01\n", true,
                    "\rValoare produs prea mare (nu trebuie sa depaseasca 30 500.00 RON)"},
        CazValidare{"set tbdurcred 24\nset tbavans 500\nset tbvp 30500\n", false, ""},
        CazValidare{"set tbdurcred 24\nset tbvp 509\n", false, ""},
        CazValidare{"set tbdurcred 70\nset tbvp 509\n", true, durata_mare + "\r" + prea_mica},
        CazValidare{"set tbvp 1000\nset tbdurcred abc\n", true, durata_mica + "\r"}));

// Each case gets its own window and simulator. The rows show that a 509 product with 24 months
// passes, while 5.99, 60.5 and a non-numeric "abc" duration all fail.
TEST_P(Validare, ShowsTheErrorFrameExactlyForInvalidInputs) {
    FereastraMemorie w;
    Simulator sim(w);
    sim.Form_Load();
    ruleaza(GetParam().script, w);
    EXPECT_EQ(w.visible(C::Eroare), GetParam().eroare);
    EXPECT_EQ(w.visible(C::Label10), GetParam().eroare);
    if (GetParam().eroare) {
        EXPECT_EQ(w.text(C::Label10), GetParam().mesaj);
        EXPECT_EQ(w.text(C::tbratakelm), "");  // the installment is not offered
        EXPECT_NE(w.text(C::lbrata), "");      // but still computed and shown
    } else {
        EXPECT_NE(w.text(C::tbratakelm), "");
    }
}

TEST_F(Ciclu, RefusalShowsTheNoticeUntilAnAcceptedOffer) {
    ruleaza("set vn 1000\nset ar 300\nset tbdurcred 12\nset tbvp 2000\n");
    EXPECT_EQ(text(C::tbsumacc), "REFUZAT");
    EXPECT_TRUE(w.visible(C::Frame6));
    EXPECT_FALSE(w.visible(C::Eroare));
    ruleaza("set ar 0\n");
    EXPECT_NE(text(C::tbsumacc), "REFUZAT");
    EXPECT_FALSE(w.visible(C::Frame6));
}

TEST_F(Ciclu, RefusalWithAnInvalidDurationShowsTheErrorFrameInstead) {
    // With both a refusal and an invalid duration, only the error frame is shown; the two frames
    // are never visible together.
    ruleaza("set vn 1000\nset ar 340\nset tbvp 2000\nset tbdurcred 100\n");
    EXPECT_EQ(text(C::tbsumacc), "REFUZAT");
    EXPECT_FALSE(w.visible(C::Frame6));
    EXPECT_TRUE(w.visible(C::Eroare));
}

TEST_F(Ciclu, MaximumAddsTheDownPaymentAndEmptiesWithoutIncome) {
    ruleaza("set vn 3000\nset tbdurcred 12\nselect cbasig 1\nset tbvp 1200\nset tbavans 200\n");
    // Credit 1100 as in the example offer, so the same maximum plus the 200 paid down.
    EXPECT_EQ(text(C::tbsumacc), "10051.28");
    // With income emptied the maximum is blanked and bnr reads zero.
    ruleaza("set vn\n");
    EXPECT_EQ(text(C::tbsumacc), "");  // no figure that belongs to another income
    EXPECT_EQ(text(C::bnr), "0.00  %");
}

// The steps run in sequence on the fixture's simulator, so each row starts from the state the
// previous row left. For example, 12.5 months sets 0.015, and the following 61 keeps 0.015 rather
// than returning to 0.02. Both rate fields are checked at every step.
TEST_F(Ciclu, CommissionRateKeptOutsideItsTable) {
    struct Pas {
        std::string script;
        double cota;
    };
    for (const auto& [script, cota] : std::vector<Pas>{
             {"set tbvp 1000\nset tbdurcred 12\n", 0.02},  // credit 1100
             {"set tbdurcred 5\n", 0.02},                  // below 6: kept
             {"set tbdurcred 61\n", 0.02},                 // above 60: kept
             {"set tbdurcred 12.5\n", 0.015},
             {"set tbdurcred 61\n", 0.015},
             {"set tbdurcred 12\nset tbvp 2900\n", 0.02},  // credit 3000
             {"set tbvp 2900.01\n", 0.004},
             {"set tbvp 100\n", 0.004},  // credit below 510: kept
         }) {
        SCOPED_TRACE(script);
        ruleaza(script);
        EXPECT_DOUBLE_EQ(sim.stare().cota_gest, cota);
        EXPECT_DOUBLE_EQ(sim.stare().cota_gest_num, cota);
    }
}

// Emptying tbvp leaves the stored dae unchanged. A product of 100 recomputes dae without showing
// it, and 100.5 shows it with the " %" suffix.
TEST_F(Ciclu, DaeKeptWhenNotComputed) {
    ruleaza(exemplu);
    const double dae = sim.stare().dae;
    ruleaza("set tbvp\n");
    EXPECT_EQ(sim.stare().dae, dae);
    EXPECT_EQ(text(C::lbdae), "");
    ruleaza("set tbvp 100\n");  // computed but not shown up to 100
    EXPECT_NE(sim.stare().dae, dae);
    EXPECT_EQ(text(C::lbdae), "");
    ruleaza("set tbvp 100.5\n");
    EXPECT_EQ(text(C::lbdae).substr(text(C::lbdae).size() - 2), " %");
}

// The table shows that a click on either box flips the pair. For example, from the start-up state
// (1, 0), clicking Check1 gives (0, 1), and one more click on Check1 gives (1, 0) again. The
// ASSERT_NE guarantees exactly one box is checked before the click.
TEST_F(Ciclu, CheckPairKeepsOneCheckedWithOneCycle) {
    struct Rand {
        std::string inainte;  // brings the pair to the state before the click
        C apasat;
        int check1, check2;
    };
    for (const auto& [inainte, apasat, check1, check2] : std::vector<Rand>{
             {"click Check1\n", C::Check1, 1, 0},
             {"", C::Check1, 0, 1},
             {"", C::Check2, 0, 1},
             {"click Check2\n", C::Check2, 1, 0},
         }) {
        SCOPED_TRACE(descriere(apasat).nume);
        FereastraMemorie f;
        Simulator s(f);
        s.Form_Load();
        olmera::ruleaza(inainte, f);
        ASSERT_NE(f.value(C::Check1), f.value(C::Check2));
        const double cota = s.stare().cota_gest;
        const long cicluri = s.cicluri();
        f.apasa(apasat);
        EXPECT_EQ(s.cicluri(), cicluri + 1);
        EXPECT_EQ(f.value(C::Check1), check1);
        EXPECT_EQ(f.value(C::Check2), check2);
        EXPECT_EQ(s.stare().cota_gest, cota);  // the payment method does not change the rate
    }
}

// Every step costs exactly one cycle. Typing the exact text "Standard" selects index 1.
// "Standardx" matches no item, which leaves index -1 and an insurance rate of 0.
TEST_F(Ciclu, InsuranceFollowsTheSelectedItem) {
    struct Pas {
        std::string script;
        int index;
        double cota;
        long cicluri;
    };
    ruleaza("set tbvp 1000\nset tbdurcred 12\n");
    for (const auto& [script, index, cota, cicluri] : std::vector<Pas>{
             {"select cbasig 2\n", 2, 0.0064, 1},
             {"select cbasig 2\n", 2, 0.0064, 1},  // the same pick again still recomputes
             {"select cbasig 3\n", 3, 0.0084, 1},
             {"edit cbasig Standard\n", 1, 0.0044, 1},
             {"edit cbasig Standardx\n", -1, 0, 1},
             {"select cbasig 0\n", 0, 0, 1},
         }) {
        SCOPED_TRACE(script);
        const long inainte = sim.cicluri();
        ruleaza(script);
        EXPECT_EQ(w.list_index(C::cbasig), index);
        EXPECT_EQ(sim.stare().cota_asig, cota);
        EXPECT_EQ(sim.cicluri() - inainte, cicluri);
    }
    EXPECT_EQ(text(C::lbasig), "0");
}

// Typing into tbdob starts no cycle, and the next cycle triggered by vn rewrites the box with the
// offered rate.
TEST_F(Ciclu, TypingIntoTheRateBoxRunsNothing) {
    const long inainte = sim.cicluri();
    ruleaza("type tbdob 99\n");
    EXPECT_EQ(sim.cicluri(), inainte);
    ruleaza("set vn 1\n");
    EXPECT_EQ(text(C::tbdob), " 16.70%");
}

TEST_F(Ciclu, BackspaceRunsOneCycleAndEmptyReadsZero) {
    ruleaza("set vn 15\n");
    const long inainte = sim.cicluri();
    // Only two presses find a character to remove, so only two cycles run. The emptied box then
    // reads as an income of 0.
    ruleaza("backspace vn 5\n");  // two characters, then nothing left to remove
    EXPECT_EQ(sim.cicluri(), inainte + 2);
    EXPECT_EQ(sim.stare().venit, 0);
}

// Each input is tried with each of the ten texts, including overflowing, underflowing, negative
// and NaN values, on a fresh simulator with vn 3000 and tbvp 1000 entered first. Every result
// control in paza::rezultate and the Label10 message are checked with paza::arata_nenumar. The
// error frame and the refusal notice must never be visible together.
TEST(CicluIntrariCiudate, NeverShowsABrokenNumber) {
    const std::vector<std::string> texte = {"1E400",  "-1E400", "1e308", "-1e308", "1e-320",
                                            "-40000", "-1e6",   "0.4",   "1e300",  "NaN"};
    for (C intrare : {C::vn, C::ar, C::ad, C::tbvp, C::tbavans, C::tbdurcred}) {
        for (const auto& t : texte) {
            SCOPED_TRACE(std::string(descriere(intrare).nume) + " = " + t);
            FereastraMemorie w;
            Simulator sim(w);
            sim.Form_Load();
            w.set_text(C::vn, "3000");
            w.set_text(C::tbvp, "1000");
            w.set_text(intrare, t);
            for (const auto& f : paza::rezultate)
                EXPECT_FALSE(paza::arata_nenumar(w.text(f.control))) << descriere(f.control).nume;
            EXPECT_FALSE(paza::arata_nenumar(w.text(C::Label10)));
            EXPECT_FALSE(w.visible(C::Eroare) && w.visible(C::Frame6));
        }
    }
}

}  // namespace
}  // namespace olmera
