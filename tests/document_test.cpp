// The offer handed out: the schedule's rows and totals, the comparison of
// durations, the CSV and the table, the figures by name and the printed sheet.
#include <gtest/gtest.h>

#include <charconv>
#include <cstddef>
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

namespace olmera {
namespace {

Intrari exemplul(double durata = 12) {
    Intrari in;
    in.venit = 3000;
    in.val_produs = 1000;
    in.durata = durata;
    in.optiune_asigurare = 1;
    return in;
}

std::vector<std::string> linii(const std::string& text, std::string_view capat = "\n") {
    std::vector<std::string> v;
    std::size_t i = 0;
    for (std::size_t j; (j = text.find(capat, i)) != std::string::npos; i = j + capat.size())
        v.push_back(text.substr(i, j - i));
    if (i < text.size()) v.push_back(text.substr(i));
    return v;
}

std::vector<std::string> campuri(const std::string& linie) {
    std::vector<std::string> v;
    std::istringstream in(linie);
    for (std::string c; std::getline(in, c, ',');) v.push_back(c);
    return v;
}

double numar(const std::string& text) {
    double x = 0;
    const auto r = std::from_chars(text.data(), text.data() + text.size(), x);
    EXPECT_EQ(r.ptr, text.data() + text.size()) << text;
    return x;
}

TEST(Rambursare, RowsAddUpToTheInstallmentAndRepayTheCredit) {
    for (double durata : {6.0, 12.0, 24.0, 60.0}) {
        SCOPED_TRACE(durata);
        const Oferta o = calculeaza_oferta(exemplul(durata));
        const auto randuri = randuri_grafic(o);
        ASSERT_EQ(randuri.size(), static_cast<std::size_t>(durata));
        for (const auto& r : randuri)
            EXPECT_NEAR(r.dobanda + r.comision + r.asigurare + r.principal, r.rata, 1e-9);
        const RandGrafic t = total_grafic(randuri);
        EXPECT_NEAR(t.rata, o.rata_baza * durata, 1e-9);
        EXPECT_NEAR(t.principal, o.suma_credit, 1e-6);
        EXPECT_NEAR(randuri.back().sold, 0, 1e-6);
        // Total to pay less the goods is the main window's "Cost Total".
        EXPECT_NEAR(t.rata - o.intrari.val_produs, o.cost_total, 1e-9);
    }
}

TEST(ComparatieDurate, EverySixMonthsAndTheCurrentInItsPlace) {
    struct Caz {
        double durata;
        std::vector<double> asteptate;
    };
    const std::vector<Caz> cazuri = {
        {12, {6, 12, 18, 24, 30, 36, 42, 48, 54, 60}},
        {15, {6, 12, 15, 18, 24, 30, 36, 42, 48, 54, 60}},
        {61, {6, 12, 18, 24, 30, 36, 42, 48, 54, 60, 61}},
    };
    for (const auto& c : cazuri) {
        SCOPED_TRACE(c.durata);
        const auto variante =
            compara_durate(calculeaza_oferta(exemplul(c.durata)), produs_olmera, {});
        ASSERT_EQ(variante.size(), c.asteptate.size());
        for (std::size_t i = 0; i < variante.size(); ++i) {
            const auto& v = variante[i];
            EXPECT_EQ(v.durata, c.asteptate[i]);
            EXPECT_EQ(v.curenta, v.durata == c.durata);
            // Each is the cycle's own offer for that duration.
            const Oferta o = calculeaza_oferta(exemplul(v.durata));
            EXPECT_EQ(v.valida, !o.date_invalide);
            EXPECT_EQ(v.rata, o.rata_baza);
            EXPECT_EQ(v.cost_total, o.cost_total);
            EXPECT_EQ(v.total_de_plata, total_de_plata(o));
            EXPECT_EQ(v.dae, o.dae);
        }
    }
}

TEST(GraficCsv, ReadsBackAsTheScheduleExactly) {
    const Oferta o = calculeaza_oferta(exemplul(24));
    const std::string csv = grafic_csv(o);
    ASSERT_TRUE(csv.ends_with("\r\n"));
    const auto randuri = linii(csv, "\r\n");
    ASSERT_EQ(randuri.size(), 25U);
    EXPECT_EQ(randuri[0], "Luna,Rata,Dobânda,Comision de gestiune,Asigurare,Principal,Sold rămas");
    for (int m = 1; m <= 24; ++m) {
        const auto c = campuri(randuri[static_cast<std::size_t>(m)]);
        ASSERT_EQ(c.size(), 7U);
        const auto i = static_cast<std::size_t>(m);
        EXPECT_EQ(c[0], std::to_string(m));
        EXPECT_EQ(numar(c[1]), o.rata_baza);
        EXPECT_EQ(numar(c[2]), o.grafic.dob_lunar[i]);
        EXPECT_EQ(numar(c[3]), o.grafic.gest_lunar[i]);
        EXPECT_EQ(numar(c[4]), o.grafic.asig_lunar[i]);
        EXPECT_EQ(numar(c[5]), o.grafic.princ_lunar[i]);
        EXPECT_EQ(numar(c[6]), o.grafic.sold_lunar[i]);
    }
}

TEST(GraficCsv, AnInvalidOfferHasTheHeaderOnly) {
    EXPECT_EQ(linii(grafic_csv(calculeaza_oferta(exemplul(100))), "\r\n").size(), 1U);
}

TEST(GraficCsv, FieldsAreQuotedOnlyWhenTheyMustBe) {
    struct Caz {
        std::string text, asteptat;
    };
    for (const auto& c : std::vector<Caz>{{"116.07", "116.07"},
                                          {"a,b", "\"a,b\""},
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
    ASSERT_EQ(l.size(), 1U + 2 + 12 + 2);
    EXPECT_EQ(l[0],
              "Bunuri 1000.00 RON, avans 0.00 RON, credit 1100.00 RON, 12 luni, dobândă 16.70 %, "
              "asigurare Standard");
    // Every month's figures end in the same columns (the rows are ASCII).
    for (std::size_t i = 3; i < 3 + 12; ++i) {
        EXPECT_EQ(l[i].size(), l[3].size()) << l[i];
    }
    EXPECT_TRUE(
        l[3].ends_with("116.07    15.31                 22.00       4.84      73.92     1026.08"))
        << l[3];
    EXPECT_TRUE(l.back().starts_with("Total")) << l.back();
    EXPECT_NE(l.back().find("1392.79"), std::string::npos) << l.back();

    const std::string invalid = grafic_tabel(calculeaza_oferta(exemplul(100)), produs_olmera);
    EXPECT_EQ(linii(invalid)[1],
              "Oferta nu este valabilă: Durata creditului este prea mare (Perioada maxima - 60 "
              "LUNI).");

    Intrari refuzat = exemplul();
    refuzat.venit = 300;
    const std::string refuz = grafic_tabel(calculeaza_oferta(refuzat), produs_olmera);
    EXPECT_TRUE(linii(refuz).back().starts_with("Solicitant REFUZAT")) << refuz;
}

TEST(CifreOferta, ByNameAsTheCustomerReadsThem) {
    auto cifra = [](const Oferta& o, std::string_view nume) {
        for (const auto& s : sectiuni_oferta(o, produs_olmera))
            for (const auto& c : s.cifre)
                if (c.nume == nume) return c.valoare;
        return std::string("(missing)");
    };
    const Oferta o = calculeaza_oferta(exemplul());
    struct Caz {
        std::string nume, valoare;
    };
    for (const auto& c : std::vector<Caz>{
             {"Venit net lunar (RON)", "3000.00"},
             {"Valoarea creditului (RON)", "1100.00"},
             {"Durata (luni)", "12"},
             {"Asigurare", "Standard"},
             {"Modalitate de plată", "Debit direct"},
             {"Dobânda anuală", "16.70 %"},
             {"Rata lunară (RON)", "116.07"},
             {"Asigurarea în prima lună (RON)", "4.84"},
             {"Comisionul de gestiune lunar (RON)", "22.00"},
             {"Costul total al creditului (RON)", "392.79"},
             {"Total de plată (RON)", "1392.79"},
             {"DAE", "80.28 %"},
             {"Gradul de îndatorare", "3.87 %"},
             {"Valoarea maximă a bunurilor (RON)", "9851.28"},
         }) {
        EXPECT_EQ(cifra(o, c.nume), c.valoare) << c.nume;
    }

    Intrari refuzat = exemplul();
    refuzat.venit = 300;
    EXPECT_EQ(cifra(calculeaza_oferta(refuzat), "Valoarea maximă a bunurilor (RON)"), "REFUZAT");
    Intrari fara_venit = exemplul();
    fara_venit.venit = 0;
    fara_venit.optiune_asigurare = 0;
    EXPECT_EQ(cifra(calculeaza_oferta(fara_venit), "Valoarea maximă a bunurilor (RON)"), "");
    EXPECT_EQ(cifra(calculeaza_oferta(fara_venit), "Asigurare"), "Fără asigurare");
}

TEST(FoaieOferta, HoldsEveryFigureTheScheduleAndTheNote) {
    const Oferta o = calculeaza_oferta(exemplul());
    const std::string foaie = foaie_oferta_html(o, produs_olmera, "12.12.2026");
    for (std::string_view parte :
         {std::string_view("Ofertă de credit de consum"), std::string_view("12.12.2026"),
          std::string_view("116.07"), std::string_view("80.28 %"), std::string_view("392.79"),
          std::string_view("1392.79"), std::string_view("9851.28"),
          std::string_view("simulare a ofertei de credit, nu un contract")})
        EXPECT_NE(foaie.find(parte), std::string::npos) << parte;
    // One schedule row a month and the totals.
    std::size_t randuri = 0;
    for (std::size_t i = 0; (i = foaie.find("<tr><td align=\"right\">", i)) != std::string::npos;
         ++i)
        ++randuri;
    EXPECT_EQ(randuri, 12U);
    EXPECT_NE(foaie.find("<td align=\"right\">Total</td>"), std::string::npos);
}

}  // namespace
}  // namespace olmera
