// The offer for a set of inputs, priced without any window: the figures,
// what is left empty, and the validation messages.
#include "core/calcul.hpp"

#include <gtest/gtest.h>

#include <cstddef>
#include <optional>
#include <string>
#include <vector>

#include "core/acordare.hpp"
#include "exemplu.hpp"
#include "numeric/conversii.hpp"

namespace olmera {
namespace {

using exemplu::zece_cifre;

// The README's example: income 3000, goods 1000, no down payment, 12 months,
// Standard insurance, direct debit.
using exemplu::exemplul;

void aproape(std::optional<double> actual, std::optional<double> asteptat, const char* ce) {
    ASSERT_EQ(actual.has_value(), asteptat.has_value()) << ce;
    if (asteptat) {
        EXPECT_NEAR(*actual, *asteptat, zece_cifre(*asteptat) + 1e-12) << ce;
    }
}

struct Caz {
    std::string nume;
    Intrari intrari;
    bool invalid;
    std::optional<std::string> mesaj_durata;
    std::optional<std::string> mesaj_valoare;
    std::optional<double> rata_totala;
    bool refuzat;
    std::optional<double> valoare_maxima;
    std::optional<double> dae;
    bool aviz;
};

Intrari cu(Intrari in, void (*schimba)(Intrari&)) {
    schimba(in);
    return in;
}

TEST(CalculOferta, FiguresAndWhatIsLeftEmpty) {
    const std::string prea_mare_60 =
        "Durata creditului este prea mare (Perioada maxima - 60 LUNI).";
    const std::vector<Caz> cazuri = {
        {"the README's example", exemplul(), false, std::nullopt, std::nullopt, 116.0654685, false,
         9851.280215, 0.8027782954, false},
        {"refused: the installment takes over 35 % of the income",
         cu(exemplul(), [](Intrari& i) { i.venit = 300; }), false, std::nullopt, std::nullopt,
         116.0654685, true, std::nullopt, 0.8027782954, true},
        {"refused over an invalid duration: the error, not the notice",
         cu(exemplul(),
            [](Intrari& i) {
                i.venit = 50;
                i.durata = 100;
            }),
         true, prea_mare_60, std::nullopt, std::nullopt, true, std::nullopt, 0.2147933496, false},
        {"too short, and a value below the smallest credit",
         cu(exemplul(),
            [](Intrari& i) {
                i.durata = 5;
                i.val_produs = 400;
            }),
         true, "Durata creditului este prea mica (Perioada minima - 6 LUNI).",
         "Valoare produs prea mica (Creditul minim este de 510 RON)", std::nullopt, false,
         4873.404909, 1.968086006, false},
        {"value above the largest credit plus the down payment",
         cu(exemplul(),
            [](Intrari& i) {
                i.val_produs = 30600.01;
                i.val_avans = 600;
                i.durata = 24;
            }),
         true, std::nullopt, "Valoare produs prea mare (nu trebuie sa depaseasca 30 600.00 RON)",
         std::nullopt, true, std::nullopt, 0.4128033771, false},
        {"no income: no maximum belongs to the inputs, and no refusal",
         cu(exemplul(), [](Intrari& i) { i.venit = 0; }), false, std::nullopt, std::nullopt,
         116.0654685, false, std::nullopt, 0.8027782954, false},
        {"DAE not shown for goods up to 100 RON",
         cu(exemplul(),
            [](Intrari& i) {
                i.val_produs = 100;
                i.durata = 24;
            }),
         false, std::nullopt, "Valoare produs prea mica (Creditul minim este de 510 RON)",
         12.23538692, false, 17063.33136, std::nullopt, false},
        {"no DAE beyond 120 payments", cu(exemplul(), [](Intrari& i) { i.durata = 121; }), true,
         prea_mare_60, std::nullopt, std::nullopt, false, 30000, std::nullopt, false},
    };
    for (const auto& c : cazuri) {
        SCOPED_TRACE(c.nume);
        const Oferta o = calculeaza_oferta(c.intrari);
        EXPECT_EQ(o.date_invalide, c.invalid);
        EXPECT_EQ(mesaj_durata(o), c.mesaj_durata);
        EXPECT_EQ(mesaj_valoare(o, produs_olmera), c.mesaj_valoare);
        aproape(o.rata_totala, c.rata_totala, "installment offered");
        EXPECT_EQ(o.refuzat(), c.refuzat);
        EXPECT_EQ(o.suma_max.has_value(), !c.refuzat);
        aproape(o.valoare_maxima, c.valoare_maxima, "largest value of goods");
        aproape(o.dae, c.dae, "DAE shown");
        EXPECT_EQ(o.aviz_supraindatorare, c.aviz);
    }
}

// The DAE is computed for goods up to 100 RON (the state keeps it) but not shown.
TEST(CalculOferta, DaeBelowTheThresholdIsComputedNotShown) {
    Intrari in = exemplul();
    in.val_produs = 100;
    in.durata = 24;
    const Oferta o = calculeaza_oferta(in);
    EXPECT_FALSE(o.dae.has_value());
    ASSERT_TRUE(o.dae_calculata.has_value());
    EXPECT_NEAR(*o.dae_calculata, 2.320324165, zece_cifre(2.320324165));
}

TEST(CalculOferta, TheExampleFigureByFigure) {
    const Oferta o = calculeaza_oferta(exemplul());
    EXPECT_EQ(o.suma_credit, 1100);
    EXPECT_EQ(o.dobanda, 0.167);
    EXPECT_EQ(o.cota_gest, 0.02);
    EXPECT_EQ(o.cota_asig, 0.0044);
    EXPECT_DOUBLE_EQ(o.suma_gest, 22);
    EXPECT_NEAR(o.rata_baza, 116.0654685, zece_cifre(116.0654685));
    EXPECT_NEAR(o.asigurare_luna1(), 4.84, 1e-12);
    EXPECT_NEAR(o.indice, 0.03868848949, zece_cifre(0.03868848949));
    EXPECT_NEAR(o.cost_total, 392.7856217, zece_cifre(392.7856217));
    EXPECT_EQ(o.luni, 12);
    EXPECT_NEAR(o.grafic.sold_lunar[12], 0, 1e-9);
}

// The total cost is what the installments pay above the part they finance:
// a down payment is paid apart, so an offer costs what the same credit costs
// without one.
TEST(CalculOferta, TotalCostLeavesTheDownPaymentOut) {
    struct CazCost {
        double val_produs;
        double val_avans;
        double durata;
        const char* cost;  // as the window shows it
    };
    const std::vector<CazCost> cazuri = {
        {1000, 0, 12, "392.79"},     // the README's example
        {3000, 2000, 12, "392.79"},  // the same credit with a down payment
        {2500, 1500, 12, "392.79"},
        {12000, 4000, 36, nullptr},  // compared with goods 8000 and no down payment
        {600.5, 90.5, 6, nullptr},
    };
    for (const auto& c : cazuri) {
        SCOPED_TRACE(testing::Message() << c.val_produs << " - " << c.val_avans);
        Intrari in = exemplul(c.durata);
        in.val_produs = c.val_produs;
        in.val_avans = c.val_avans;
        Intrari fara_avans = in;
        fara_avans.val_produs = c.val_produs - c.val_avans;
        fara_avans.val_avans = 0;
        const Oferta o = calculeaza_oferta(in);
        EXPECT_DOUBLE_EQ(o.cost_total, calculeaza_oferta(fara_avans).cost_total);
        if (c.cost) {
            EXPECT_EQ(format_numar(o.cost_total, "0.00"), c.cost);
        }
    }
    // No goods: nothing is financed, whatever down payment was typed.
    Intrari in = exemplul();
    in.val_produs = 0;
    in.val_avans = 2000;
    const Oferta o = calculeaza_oferta(in);
    EXPECT_DOUBLE_EQ(o.cost_total, o.rata_baza * in.durata);
}

// The legacy carries two rates from the previous offer; nothing else.
TEST(CalculOferta, KeepsTheCommissionRateWhereTheTariffNamesNone) {
    Intrari in = exemplul();
    in.durata = 70;  // outside both bands
    const Oferta o = calculeaza_oferta(in, produs_olmera, {.cota_gest_dd = 0.004, .cota_gest = 0});
    EXPECT_EQ(o.cota_gest_dd, 0.004);
    EXPECT_EQ(o.cota_gest, 0.004);

    in.metoda = MetodaPlata::niciuna;
    const Oferta fara =
        calculeaza_oferta(in, produs_olmera, {.cota_gest_dd = 0.004, .cota_gest = 0.1});
    EXPECT_EQ(fara.cota_gest, 0.1);

    // Cash pays the same rate as direct debit.
    in.durata = 12;
    in.metoda = MetodaPlata::numerar;
    EXPECT_EQ(calculeaza_oferta(in).cota_gest, 0.02);
}

TEST(CalculOferta, NoInsuranceForAnIndexOffTheList) {
    for (int index : {-1, 4, 100, -100}) {
        Intrari in = exemplul();
        in.optiune_asigurare = index;
        SCOPED_TRACE(index);
        EXPECT_EQ(calculeaza_oferta(in).cota_asig, 0);
    }
}

// The same inputs give the same offer: the calculation keeps nothing.
TEST(CalculOferta, IsPure) {
    const Oferta a = calculeaza_oferta(exemplul());
    Intrari lung = exemplul();
    lung.durata = 60;
    (void)calculeaza_oferta(lung);
    const Oferta b = calculeaza_oferta(exemplul());
    EXPECT_EQ(a.rata_baza, b.rata_baza);
    EXPECT_EQ(a.dae, b.dae);
    for (int m = 0; m <= luna_maxima; ++m)
        ASSERT_EQ(a.grafic.sold_lunar[m], b.grafic.sold_lunar[m]);
}

// The cycle prices each offer into the storage of the last one: nothing of
// the earlier offer may survive in the figures or the months of the new one.
TEST(CalculOferta, PricedOverAnotherOfferEqualsAFreshOne) {
    auto varianta = [](double venit, double valoare, double durata, int asigurare) {
        Intrari in = exemplul();
        in.venit = venit;
        in.val_produs = valoare;
        in.durata = durata;
        in.optiune_asigurare = asigurare;
        return in;
    };
    const std::vector<Intrari> sir = {
        varianta(3000, 1000, 60, 2), varianta(300, 1000, 12, 1),  varianta(0, 40000, 100, 3),
        varianta(3000, 100, 5, 0),   varianta(3000, 1000, 12, 1), varianta(3000, 0, 1, -1),
    };
    Oferta refolosita;
    for (std::size_t i = 0; i < sir.size(); ++i) {
        SCOPED_TRACE(i);
        calculeaza_oferta(sir[i], produs_olmera, {}, refolosita);
        const Oferta proaspata = calculeaza_oferta(sir[i]);
        EXPECT_TRUE(static_cast<const CifreOferta&>(refolosita) == proaspata);
        for (int m = 1; m <= proaspata.luni; ++m) {
            ASSERT_EQ(refolosita.grafic.princ_lunar[m], proaspata.grafic.princ_lunar[m]) << m;
            ASSERT_EQ(refolosita.grafic.sold_lunar[m], proaspata.grafic.sold_lunar[m]) << m;
        }
    }
}

}  // namespace
}  // namespace olmera
