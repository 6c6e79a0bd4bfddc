// The offer handed out: the schedule's rows and totals, the comparison of
// durations, the CSV and the table, the figures by name and the printed sheet.
#include <gtest/gtest.h>

#include <algorithm>
#include <charconv>
#include <clocale>
#include <cstddef>
#include <limits>
#include <sstream>
#include <string>
#include <string_view>
#include <vector>

#include "core/calcul.hpp"
#include "core/comparatie.hpp"
#include "core/rambursare.hpp"
#include "document/cifre.hpp"
#include "document/foaie.hpp"
#include "document/grafic_text.hpp"
#include "exemplu.hpp"

namespace olmera {
namespace {

using exemplu::exemplul;

// Splits text on the delimiter capat and keeps every piece between delimiters, but keeps the piece
// after the last delimiter only if it is non-empty. So "a\r\nb\r\n" split on "\r\n" gives
// {"a","b"}, and an empty text gives no lines at all.
std::vector<std::string> linii(const std::string& text, std::string_view capat = "\n") {
    std::vector<std::string> v;
    std::size_t i = 0;
    // Each match ends one piece, and the search resumes just past the delimiter. This is why
    // delimiters of more than one byte, such as "\r\n", work here.
    for (std::size_t j; (j = text.find(capat, i)) != std::string::npos; i = j + capat.size())
        v.push_back(text.substr(i, j - i));
    if (i < text.size()) v.push_back(text.substr(i));
    return v;
}

// The schedule is checked for several whole durations. Each row's parts must sum to its
// installment, the installments must sum to base installment times months, the principal must sum
// to the credit, and the final balance must reach zero.
TEST(Rambursare, RowsAddUpToTheInstallmentAndRepayTheCredit) {
    for (double durata : {6.0, 12.0, 24.0, 60.0}) {
        SCOPED_TRACE(durata);
        const Oferta o = calculeaza_oferta(exemplul(durata));
        const auto randuri = randuri_grafic(o);
        // One row per month; the durations here are whole, so the cast loses nothing.
        ASSERT_EQ(randuri.size(), static_cast<std::size_t>(durata));
        for (const auto& r : randuri)
            EXPECT_NEAR(r.dobanda + r.comision + r.asigurare + r.principal, r.rata, 1e-9);
        const RandGrafic t = total_grafic(randuri);
        EXPECT_NEAR(t.rata, o.rata_baza * durata, 1e-9);
        EXPECT_NEAR(t.principal, o.suma_credit, 1e-6);
        EXPECT_NEAR(randuri.back().sold, 0, 1e-6);
        // Total to pay less the financed part is the main window's "Cost Total".
        EXPECT_NEAR(t.rata - o.intrari.val_produs, o.cost_total, 1e-9);
    }
}

// compara_durate lists the durations 6 to 60 in steps of six, and adds the current duration in
// order when it lies within those limits and is not already a step. For example, 15 goes between
// 12 and 18, while 12 is not listed twice. Durations of 61, 70, 3 or 1 get no row of their own.
TEST(ComparatieDurate, EverySixMonthsAndTheCurrentInItsPlace) {
    struct Caz {
        double durata;
        std::vector<double> asteptate;
    };
    const std::vector<double> pasi = {6, 12, 18, 24, 30, 36, 42, 48, 54, 60};
    const std::vector<Caz> cazuri = {
        {12, pasi},
        {15, {6, 12, 15, 18, 24, 30, 36, 42, 48, 54, 60}},
        // Within the limits but not grantable: it keeps its row, marked so.
        {12.5, {6, 12, 12.5, 18, 24, 30, 36, 42, 48, 54, 60}},
        // Outside the limits: only the current row is lost, exactly when the
        // agent needs the others.
        {61, pasi},
        {70, pasi},
        {3, pasi},
        {1, pasi},
    };
    for (const auto& c : cazuri) {
        SCOPED_TRACE(c.durata);
        const auto variante =
            compara_durate(calculeaza_oferta(exemplul(c.durata)), produs_olmera, {});
        ASSERT_EQ(variante.size(), c.asteptate.size());
        for (std::size_t i = 0; i < variante.size(); ++i) {
            const auto& v = variante[i];
            EXPECT_EQ(v.durata, c.asteptate[i]);
            // curenta marks only the row equal to the requested duration, so for 61, 70, 3 or 1 no
            // row is current.
            EXPECT_EQ(v.curenta, v.durata == c.durata);
            // Each is the cycle's own offer for that duration.
            const Oferta o = calculeaza_oferta(exemplul(v.durata));
            EXPECT_EQ(v.valida, !o.date_invalide);
            EXPECT_EQ(v.rata, o.rata_baza);
            EXPECT_EQ(v.cost_total, o.cost_total);
            EXPECT_EQ(v.total_de_plata, total_de_plata(o));
            EXPECT_EQ(v.dae, o.dae);
            // The example applicant's income covers every duration in the list, so each variant is
            // accepted.
            EXPECT_TRUE(v.acceptat);
            EXPECT_EQ(v.valoare_maxima, o.valoare_maxima);
            // Only the non-whole 12.5 months cannot be granted, even though it falls within the
            // limits.
            EXPECT_EQ(v.acordabila, v.durata != 12.5);
        }
    }
}

TEST(ComparatieDurate, ARefusedApplicantSeesTheDurationsHeCouldTake) {
    Intrari in = exemplul(12);
    // A net income of 300 makes the 12-month installment too large, so the current offer is
    // refused. The comparison still shows which longer durations would pass.
    in.venit = 300;  // 12 months cost more than 35 % of it, 24 months less
    const Oferta curenta = calculeaza_oferta(in);
    ASSERT_TRUE(curenta.refuzat());
    for (const auto& v : compara_durate(curenta, produs_olmera, {})) {
        SCOPED_TRACE(v.durata);
        // Acceptance starts at 18 months here, and a maximum value is reported exactly for
        // accepted rows.
        EXPECT_EQ(v.acceptat, v.durata >= 18);
        EXPECT_EQ(v.valoare_maxima.has_value(), v.acceptat);
        // Refused or not, each offer may be handed out: it says so itself.
        EXPECT_TRUE(v.acordabila);
    }
}

// The offer's own maximum comes out negative when debts exceed income. value_or(0) being below
// zero also requires it to be present. The comparison must clamp it to 0 for every duration.
TEST(ComparatieDurate, DebtsAboveTheIncomeShowNoNegativeMaximum) {
    Intrari in = exemplul(12);
    in.venit = 1000;
    in.alte_datorii = 10000;
    ASSERT_LT(calculeaza_oferta(in).valoare_maxima.value_or(0), 0);
    for (const auto& v : compara_durate(calculeaza_oferta(in), produs_olmera, {})) {
        ASSERT_TRUE(v.valoare_maxima);
        EXPECT_EQ(*v.valoare_maxima, 0) << v.durata;
    }
}

// An amount field read back as whole cents: digits, the decimal mark, two
// digits, nothing else (no exponent, no third decimal, no "-0.00").
long long centi(const std::string& camp, char zecimal) {
    // The field must end in the decimal mark followed by exactly two digits. For example,
    // "1026.08" with '.' becomes the digits "102608", which parse as 102608 cents.
    const auto punct = camp.find(zecimal);
    EXPECT_EQ(punct + 3, camp.size()) << camp;
    // A malformed field has already failed the expectation above; returning 0 makes the caller's
    // comparison fail too, instead of reading garbage.
    if (punct == std::string::npos || punct + 3 != camp.size()) return 0;
    const std::string cifre = camp.substr(0, punct) + camp.substr(punct + 1);
    // Removing the mark from a negative zero amount leaves "-000", which would otherwise parse
    // silently as 0.
    EXPECT_NE(cifre, "-000") << camp;
    long long c = 0;
    // from_chars must consume every digit. A trailing exponent, letter or third decimal leaves ptr
    // short of the end.
    const auto r = std::from_chars(cifre.data(), cifre.data() + cifre.size(), c);
    EXPECT_EQ(r.ptr, cifre.data() + cifre.size()) << camp;
    return c;
}

// Splits on the separator without any quote handling. std::getline drops a trailing empty field,
// so "a;b;" gives two fields, not three.
std::vector<std::string> campuri(const std::string& linie, char separator) {
    std::vector<std::string> v;
    std::istringstream in(linie);
    for (std::string c; std::getline(in, c, separator);) v.push_back(c);
    return v;
}

// Both CSV dialects must start with the bom prefix and end every row in CRLF, giving a header, one
// row per month and a totals row. Each amount must read back to within half a cent of the exact
// schedule value.
TEST(GraficCsv, BothDialectsReadBackAsTheCentsOnPaper) {
    constexpr std::string_view bom = "\xEF\xBB\xBF";
    struct Dialect {
        DialectCsv dialect;
        char separator, zecimal;
    };
    for (double durata : {24.0, 60.0}) {
        const Oferta o = calculeaza_oferta(exemplul(durata));
        const auto luni = static_cast<std::size_t>(durata);
        const auto randuri_oferta = randuri_grafic(o);
        const RandGrafic total = total_grafic(randuri_oferta);
        for (const auto& d :
             {Dialect{DialectCsv::rfc4180, ',', '.'}, Dialect{DialectCsv::romana, ';', ','}}) {
            SCOPED_TRACE(std::string(1, d.separator) + " " + std::to_string(luni));
            const std::string csv = grafic_csv(o, d.dialect);
            ASSERT_TRUE(csv.starts_with(bom));
            ASSERT_TRUE(csv.ends_with("\r\n"));
            const auto randuri = linii(csv.substr(bom.size()), "\r\n");
            // One header line, the months, and the totals line; the final CRLF adds no empty line
            // because linii drops it.
            ASSERT_EQ(randuri.size(), 1 + luni + 1);
            EXPECT_EQ(campuri(randuri[0], d.separator),
                      (std::vector<std::string>{"Luna", "Rata", "Dobânda", "Comision de gestiune",
                                                "Asigurare", "Principal", "Sold rămas"}));
            for (std::size_t m = 1; m <= luni; ++m) {
                const auto c = campuri(randuri[m], d.separator);
                ASSERT_EQ(c.size(), 7U) << randuri[m];
                EXPECT_EQ(c[0], std::to_string(m));
                const RandGrafic& r = randuri_oferta[m - 1];
                const double exacte[] = {r.rata,      r.dobanda,   r.comision,
                                         r.asigurare, r.principal, r.sold};
                // Each amount is the exact one to the nearest cent.
                for (std::size_t k = 0; k < 6; ++k)
                    EXPECT_NEAR(static_cast<double>(centi(c[k + 1], d.zecimal)), exacte[k] * 100,
                                0.5 + 1e-6)
                        << c[k + 1];
            }
            // The last balance is nought, not a tiny negative remainder.
            EXPECT_EQ(campuri(randuri[luni], d.separator)[6], std::string("0") + d.zecimal + "00");
            // The totals as the sheet prints them, the balance left empty.
            const auto t = campuri(randuri.back() + d.separator, d.separator);
            ASSERT_EQ(t.size(), 7U) << randuri.back();
            EXPECT_EQ(t[0], "Total");
            EXPECT_EQ(t[6], "");
            const double totale[] = {total.rata, total.dobanda, total.comision, total.asigurare,
                                     total.principal};
            for (std::size_t k = 0; k < 5; ++k)
                EXPECT_NEAR(static_cast<double>(centi(t[k + 1], d.zecimal)), totale[k] * 100,
                            0.5 + 1e-6);
        }
        // The dialects differ in their separators only.
        std::string romana = grafic_csv(o, DialectCsv::romana);
        // Decimal commas become points first, then semicolons become commas. In the other order
        // the new separators would be turned into points as well. This only holds because neither
        // dialect groups thousands and the header has no comma or semicolon.
        std::replace(romana.begin(), romana.end(), ',', '.');
        std::replace(romana.begin(), romana.end(), ';', ',');
        EXPECT_EQ(romana, grafic_csv(o));
    }
}

// An offer that may not be handed out gets only the header line in its CSV. This covers a duration
// above the maximum, a non-whole duration, default inputs and a financed value below the minimum.
TEST(GraficCsv, AnOfferThatMayNotBeHandedOutHasTheHeaderOnly) {
    for (const Intrari& in : {exemplul(100), exemplul(12.5), Intrari{}}) {
        const std::string csv = grafic_csv(calculeaza_oferta(in));
        EXPECT_EQ(linii(csv, "\r\n").size(), 1U) << csv;
    }
    Intrari mic = exemplul();
    mic.val_produs = 50;
    EXPECT_EQ(linii(grafic_csv(calculeaza_oferta(mic), DialectCsv::romana), "\r\n").size(), 1U);
}

// camp_csv quotes a field only if it contains a comma, a double quote or a line break, doubling
// any inner quotes. A semicolon alone is left bare, and an empty field stays empty.
TEST(GraficCsv, FieldsAreQuotedOnlyWhenTheyMustBe) {
    struct Caz {
        std::string text, asteptat;
    };
    for (const auto& c : std::vector<Caz>{{"116.07", "116.07"},
                                          {"a,b", "\"a,b\""},
                                          {"a;b", "a;b"},
                                          {"spune \"da\"", "\"spune \"\"da\"\"\""},
                                          {"doua\r\nrânduri", "\"doua\r\nrânduri\""},
                                          {"", ""}}) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(camp_csv(c.text), c.asteptat);
    }
}

TEST(GraficTabel, AlignedWithTotalsOrTheReason) {
    const std::string tabel = grafic_tabel(calculeaza_oferta(exemplul()), produs_olmera);
    const auto l = linii(tabel);
    // One summary line, two lines before the months, twelve month rows and two lines after them,
    // the last being the totals.
    ASSERT_EQ(l.size(), 1U + 2 + 12 + 2);
    EXPECT_EQ(l[0],
              "Bunuri 1000.00 RON, avans 0.00 RON, credit 1100.00 RON, 12 luni, dobândă 16.70 %, "
              "asigurare Standard");
    // Every month's figures end in the same columns (the rows are ASCII).
    for (std::size_t i = 3; i < 3 + 12; ++i) {
        // Byte length equals column width only because the month rows hold ASCII; the Romanian
        // letters in the summary line would break this.
        EXPECT_EQ(l[i].size(), l[3].size()) << l[i];
    }
    EXPECT_TRUE(
        l[3].ends_with("116.07    15.31                 22.00       4.84      73.92     1026.08"))
        << l[3];
    EXPECT_TRUE(l.back().starts_with("Total")) << l.back();
    EXPECT_NE(l.back().find("1392.79"), std::string::npos) << l.back();

    // What stops the offer or the applicant is the first line; a stopped
    // offer has no schedule.
    const std::string invalid = grafic_tabel(calculeaza_oferta(exemplul(100)), produs_olmera);
    EXPECT_EQ(linii(invalid),
              (std::vector<std::string>{
                  "Oferta nu poate fi acordată: Durata depășește maximul de 60 de luni.",
                  "Bunuri 1000.00 RON, avans 0.00 RON, credit 1100.00 RON, 100 luni, dobândă "
                  "16.70 %, asigurare Standard"}));
    // The 12.5-month offer is stopped in the same way: a reason line and the summary.
    EXPECT_EQ(linii(grafic_tabel(calculeaza_oferta(exemplul(12.5)), produs_olmera)).size(), 2U);

    Intrari refuzat = exemplul();
    refuzat.venit = 300;
    // A refused applicant still gets the full schedule; only the reason line is added at the top,
    // hence one line more than the granted table.
    const auto refuz = linii(grafic_tabel(calculeaza_oferta(refuzat), produs_olmera));
    EXPECT_TRUE(refuz[0].starts_with("Solicitantul nu se încadrează: ")) << refuz[0];
    EXPECT_EQ(refuz.size(), 1U + l.size());
    EXPECT_TRUE(refuz.back().starts_with("Total")) << refuz.back();
}

// Amounts and percents on paper, the Romanian way, whatever the process's
// locale: the program writes them itself.
TEST(TextHartie, GroupsThousandsWithAPointAndWritesADecimalComma) {
    // Each case gives the number's amount text and its percent text. The percent is the number
    // read as a fraction, so 0.8028 prints as "80,28 %". Half a cent rounds up, so 0.005 gives
    // "0,01", while -0.004 rounds to an unsigned "0,00". Non-finite values give empty text.
    constexpr double inf = std::numeric_limits<double>::infinity();
    struct Caz {
        double numar;
        std::string suma, procent;  // the number as an amount, and as a fraction in percent
    };
    const std::vector<Caz> cazuri = {
        {0, "0,00", "0,00 %"},
        {0.005, "0,01", "0,50 %"},
        {0.004, "0,00", "0,40 %"},
        {-0.004, "0,00", "-0,40 %"},  // an amount that rounds to zero has no minus
        {999.99, "999,99", "99.999,00 %"},
        {999.995, "1.000,00", "99.999,50 %"},
        {1000, "1.000,00", "100.000,00 %"},
        {1392.79, "1.392,79", "139.279,00 %"},
        {0.8028, "0,80", "80,28 %"},
        {1234567.891, "1.234.567,89", "123.456.789,10 %"},
        {-1392.79, "-1.392,79", "-139.279,00 %"},
        {-0.5, "-0,50", "-50,00 %"},
        {999999999999999, "999.999.999.999.999,00", "9,99999999999999E+16 %"},
        // From 1e15 on the window's exponent form, with the comma.
        {1e15, "1E+15", "1E+17 %"},
        {1.5e20, "1,5E+20", "1,5E+22 %"},
        {-1.5e20, "-1,5E+20", "-1,5E+22 %"},
        {inf, "", ""},
        {std::numeric_limits<double>::quiet_NaN(), "", ""},
    };
    // setlocale returns a pointer that later calls may overwrite, so the current locale name is
    // copied before it is changed.
    const std::string vechi = std::setlocale(LC_ALL, nullptr);
    for (const char* locale : {"C", "ro_RO.UTF-8", "de_DE.UTF-8"}) {
        // A locale missing from the machine is reported as a failure, and the other locales are
        // still checked.
        if (std::setlocale(LC_ALL, locale) == nullptr) {
            ADD_FAILURE() << locale << " is not installed (scripts/setup generates it)";
            continue;
        }
        for (const auto& c : cazuri) {
            SCOPED_TRACE(std::string(locale) + " " + c.suma);
            EXPECT_EQ(text_suma_hartie(c.numar), c.suma);
            EXPECT_EQ(text_procent_hartie(c.numar), c.procent);
        }
    }
    // The process locale is restored so that later tests run under the locale they started with.
    std::setlocale(LC_ALL, vechi.c_str());
}

TEST(CifreOferta, ByNameAsTheCustomerReadsThem) {
    // Looks up a figure by its name across all sections and formats it with the given writer. The
    // screen form is the default, and text_cifra_hartie gives the paper form. "(missing)" makes an
    // absent name show up in the failure message.
    auto cifra = [](const Oferta& o, std::string_view nume,
                    std::string (*scrie)(const Cifra&) = text_cifra) {
        for (const auto& s : sectiuni_oferta(o, produs_olmera))
            for (const auto& c : s.cifre)
                if (c.nume == nume) return scrie(c);
        return std::string("(missing)");
    };
    const Oferta o = calculeaza_oferta(exemplul());
    struct Caz {
        std::string nume, ecran, hartie;
    };
    // The window's figures on screen, the Romanian way on paper; months and
    // words alike on both.
    for (const auto& c : std::vector<Caz>{
             {"Venit net lunar (RON)", "3000.00", "3.000,00"},
             {"Valoarea creditului (RON)", "1100.00", "1.100,00"},
             {"Durata (luni)", "12", "12"},
             {"Asigurare", "Standard", "Standard"},
             {"Modalitate de plată", "Debit direct", "Debit direct"},
             {"Dobânda anuală", "16.70 %", "16,70 %"},
             {"Rata lunară (RON)", "116.07", "116,07"},
             {"Asigurarea în prima lună (RON)", "4.84", "4,84"},
             {"Comisionul de gestiune în prima lună (RON)", "22.00", "22,00"},
             {"Costul total al creditului (RON)", "392.79", "392,79"},
             {"Total de plată (RON)", "1392.79", "1.392,79"},
             {"DAE", "80.28 %", "80,28 %"},
             {"Gradul de îndatorare", "3.87 %", "3,87 %"},
             {"Valoarea maximă a bunurilor (RON)", "9851.28", "9.851,28"},
         }) {
        EXPECT_EQ(cifra(o, c.nume), c.ecran) << c.nume;
        EXPECT_EQ(cifra(o, c.nume, text_cifra_hartie), c.hartie) << c.nume;
    }
    Intrari luni = exemplul(12.5);
    // A duration is not an amount: 12.5 keeps its decimal point even on paper.
    EXPECT_EQ(cifra(calculeaza_oferta(luni), "Durata (luni)", text_cifra_hartie), "12.5");

    Intrari refuzat = exemplul();
    refuzat.venit = 300;
    // A refused applicant's maximum is the word "REFUZAT". With no income and no insurance it is
    // empty, and the insurance reads as none.
    EXPECT_EQ(cifra(calculeaza_oferta(refuzat), "Valoarea maximă a bunurilor (RON)"), "REFUZAT");
    Intrari fara_venit = exemplul();
    fara_venit.venit = 0;
    fara_venit.optiune_asigurare = 0;
    EXPECT_EQ(cifra(calculeaza_oferta(fara_venit), "Valoarea maximă a bunurilor (RON)"), "");
    EXPECT_EQ(cifra(calculeaza_oferta(fara_venit), "Asigurare"), "Fără asigurare");
    // Debts above the income: the cycle's maximum is negative, the document's is not.
    Intrari datorii = exemplul();
    datorii.venit = 1000;
    datorii.alte_datorii = 10000;
    // The negative maximum from the cycle is printed as words, never as a number with a minus.
    EXPECT_EQ(cifra(calculeaza_oferta(datorii), "Valoarea maximă a bunurilor (RON)"),
              "nu se încadrează");
}

// Cases where something must be said before any figure, shared by the copy
// and the sheet.
struct CazPrimaLinie {
    // Label shown by SCOPED_TRACE when a case fails.
    std::string nume;
    Intrari intrari;
    // Compared with starts_with, so only the start of the first line is fixed.
    std::string inceput;  // empty: nothing to say first
};

// Five cases: a grantable offer, an income too low, debts above income, a financed value below the
// minimum, and a non-whole duration. The tab copy and the HTML sheet both run over these.
std::vector<CazPrimaLinie> cazuri_prima_linie() {
    Intrari refuzat = exemplul();
    refuzat.venit = 300;
    Intrari datorii = exemplul();
    datorii.venit = 1000;
    datorii.alte_datorii = 10000;
    Intrari mic = exemplul();
    mic.val_produs = 50;
    return {
        {"acordabilă", exemplul(), ""},
        {"refuzat", refuzat, "Solicitantul nu se încadrează: ratele lunare ar depăși 35 %"},
        {"datorii peste venit", datorii,
         "Solicitantul nu se încadrează: veniturile și datoriile sale nu permit niciun credit."},
        {"valoare 50", mic,
         "Oferta nu poate fi acordată: Valoarea finanțată (bunurile minus avansul) este sub "
         "minimul de 510.00 RON"},
        {"durata 12.5", exemplul(12.5), "Oferta nu poate fi acordată: Durata trebuie să fie"},
    };
}

TEST(CifreTab, TheCopySaysFirstWhatStopsTheOfferOrTheApplicant) {
    for (const auto& c : cazuri_prima_linie()) {
        SCOPED_TRACE(c.nume);
        // cifre_tab writes one figure per line, its name and its paper-form value separated by a
        // tab.
        const auto l = linii(cifre_tab(calculeaza_oferta(c.intrari), produs_olmera));
        ASSERT_FALSE(l.empty());
        if (c.inceput.empty()) {
            EXPECT_EQ(l[0], "Venit net lunar (RON)\t3.000,00");
        } else {
            EXPECT_TRUE(l[0].starts_with(c.inceput)) << l[0];
        }
        // The figures follow as on paper, none a negative maximum.
        for (const auto& linie : l)
            EXPECT_FALSE(linie.starts_with("Valoarea maximă") &&
                         linie.find('-') != std::string::npos)
                << linie;
    }
    // Each figure line ends in a newline, so the whole line, terminator included, can be found.
    EXPECT_NE(cifre_tab(calculeaza_oferta(exemplul()), produs_olmera)
                  .find("Comisionul de gestiune în prima lună (RON)\t22,00\n"),
              std::string::npos);
}

TEST(FoaieOferta, SaysFirstWhatStopsTheOfferOrTheApplicant) {
    // Filled from the first case that reaches it. Every later case must leave exactly the same
    // text between the end of the figures table and the schedule heading, so a stopping reason
    // never alters that gap.
    std::string spatiu_grafic;  // what stands between the figures and the schedule's title
    for (const auto& c : cazuri_prima_linie()) {
        SCOPED_TRACE(c.nume);
        const std::string foaie =
            foaie_oferta_html(calculeaza_oferta(c.intrari), produs_olmera, "12.12.2026");
        const auto figuri = foaie.find("<table");
        ASSERT_NE(figuri, std::string::npos);
        // The stopping reason is the first bold paragraph; a grantable offer has none at all.
        const auto declaratie = foaie.find("<p><b>");
        if (c.inceput.empty()) {
            EXPECT_EQ(declaratie, std::string::npos);
        } else {
            ASSERT_LT(declaratie, figuri);
            // Skipping the six characters of "<p><b>" lands on the reason text itself.
            EXPECT_EQ(foaie.compare(declaratie + 6, c.inceput.size(), c.inceput), 0)
                << foaie.substr(declaratie, 200);
        }
        // No right-aligned cell may start with a minus, which also covers a negative maximum.
        EXPECT_EQ(foaie.find("<td align=\"right\">-"), std::string::npos);

        const auto titlu = foaie.find("<h3>Graficul de rambursare</h3>");
        ASSERT_NE(titlu, std::string::npos);
        // Searches backwards from the schedule heading for the end of the last table before it.
        const auto sfarsit_figuri = foaie.rfind("</table>", titlu);
        const std::string spatiu = foaie.substr(sfarsit_figuri, titlu - sfarsit_figuri);
        if (spatiu_grafic.empty()) spatiu_grafic = spatiu;
        EXPECT_EQ(spatiu, spatiu_grafic);
    }
}

// The cost on paper is that of the credit: the down payment is paid apart.
TEST(FoaieOferta, TotalCostWithADownPaymentIsTheCreditsCost) {
    // Goods of 3000 with a 2000 down payment leave a financed amount that yields the same credit
    // cost as the default example, 392,79. The 1.607,21 text must not be printed anywhere.
    Intrari in = exemplul();
    in.val_produs = 3000;
    in.val_avans = 2000;
    const std::string foaie = foaie_oferta_html(calculeaza_oferta(in), produs_olmera, "12.12.2026");
    EXPECT_NE(foaie.find(">392,79<"), std::string::npos);
    EXPECT_EQ(foaie.find("1.607,21"), std::string::npos);
}

TEST(FoaieOferta, HoldsEveryFigureTheScheduleAndTheNote) {
    const Oferta o = calculeaza_oferta(exemplul());
    const std::string foaie = foaie_oferta_html(o, produs_olmera, "12.12.2026");
    for (std::string_view parte :
         {std::string_view("Ofertă de credit de consum"), std::string_view("12.12.2026"),
          std::string_view("Bunuri 1.000,00 RON, avans 0,00 RON, credit 1.100,00 RON, 12 luni, "
                           "dobândă 16,70 %, asigurare Standard"),
          std::string_view(">116,07<"), std::string_view(">80,28 %<"), std::string_view(">392,79<"),
          std::string_view(">1.392,79<"), std::string_view(">9.851,28<"),
          std::string_view(">1.026,08<"),
          std::string_view("simulare a ofertei de credit, nu un contract"),
          std::string_view("Comisionul de gestiune în prima lună")})
        EXPECT_NE(foaie.find(parte), std::string::npos) << parte;
    // One schedule row a month and the totals.
    std::size_t randuri = 0;
    // Moving one past each match finds every later opening of a right-aligned first cell. Twelve
    // such rows are expected, so the totals row must not open this way.
    for (std::size_t i = 0; (i = foaie.find("<tr><td align=\"right\">", i)) != std::string::npos;
         ++i)
        ++randuri;
    EXPECT_EQ(randuri, 12U);
    EXPECT_NE(foaie.find("<td align=\"right\">Total</td>"), std::string::npos);
    // No figure in the window's writing is left on paper.
    for (std::string_view ecran : {"116.07", "1392.79", "80.28", "1000.00"})
        EXPECT_EQ(foaie.find(ecran), std::string::npos) << ecran;
}

}  // namespace
}  // namespace olmera
