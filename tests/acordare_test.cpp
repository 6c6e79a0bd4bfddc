// Which offers may be handed to a customer, and which applicants are told
// first that they do not qualify.
#include "core/acordare.hpp"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "core/calcul.hpp"

namespace olmera {
namespace {

Intrari cerere(double val_produs, double durata, double venit = 3000) {
    Intrari in;
    in.venit = venit;
    in.val_produs = val_produs;
    in.durata = durata;
    in.optiune_asigurare = 1;
    return in;
}

using V = Verificare;

struct Caz {
    std::string nume;
    Intrari intrari;
    // The checks that fail, exactly; none: the offer may be handed out.
    std::vector<Verificare> verificari;
    // Words the reason holds.
    std::vector<std::string> contine;
};

TEST(Acordare, TheRuleOverTheAgentsCases) {
    Intrari finantat_sub = cerere(1000, 12);
    finantat_sub.val_avans = 490.01;  // 509.99 financed
    Intrari finantat_minim = cerere(1000, 12);
    finantat_minim.val_avans = 490;
    Intrari refuzat = cerere(1000, 12, 300);
    Intrari datorii = cerere(3000, 12, 1000);
    datorii.alte_datorii = 10000;
    const std::string sub_minim =
        "Valoarea finanțată (bunurile minus avansul) este sub minimul de 510.00 RON.";

    const std::vector<Caz> cazuri = {
        // A blank window: an empty duration reads as 1 month, no goods.
        {"fereastra goală",
         Intrari{},
         {V::durata_sub_minim, V::finantat_sub_minim, V::bunuri_sub_prag_dae},
         {"Durata este sub minimul de 6 luni.", sub_minim, "DAE"}},
        // The window shows no error frame here, yet the value is too small;
        // the reason names the financed part, not the credit (600 RON here).
        {"valoare 50",
         cerere(50, 12),
         {V::finantat_sub_minim, V::bunuri_sub_prag_dae},
         {sub_minim}},
        {"finanțat 509.99", finantat_sub, {V::finantat_sub_minim}, {sub_minim}},
        {"finanțat 510", finantat_minim, {}, {}},
        {"durata 12.5",
         cerere(1000, 12.5),
         {V::durata_fractionara},
         {"Durata trebuie să fie un număr întreg de luni."}},
        {"durata 6", cerere(1000, 6), {}, {}},
        {"durata 60", cerere(1000, 60), {}, {}},
        {"durata 61",
         cerere(1000, 61),
         {V::durata_peste_maxim},
         {"Durata depășește maximul de 60 de luni."}},
        // Outside the limits, a fractional duration is not said twice.
        {"durata 5.5",
         cerere(1000, 5.5),
         {V::durata_sub_minim},
         {"Durata este sub minimul de 6 luni."}},
        {"valoare prea mare",
         cerere(40000, 24),
         {V::finantat_peste_maxim},
         {"Valoarea finanțată (bunurile minus avansul) depășește maximul de 30000.00 RON."}},
        // Both below the smallest financed part; only 100 lacks a DAE.
        {"valoare 100", cerere(100, 12), {V::finantat_sub_minim, V::bunuri_sub_prag_dae}, {}},
        {"valoare 100.5", cerere(100.5, 12), {V::finantat_sub_minim}, {}},
        // A duration whose payments have no rate of return.
        {"durata 200", cerere(1000, 200), {V::durata_peste_maxim, V::dae_necalculabila}, {}},
        // Figures beyond the computer's numbers: what the window reads from 1E308.
        {"bunuri 1E308",
         cerere(1e308, 60),
         {V::finantat_peste_maxim, V::dae_necalculabila, V::cifre_nefinite},
         {"Cifrele ofertei nu pot fi calculate."}},
        // A refusal is said on the offer, not hidden by the rule.
        {"refuzat", refuzat, {}, {}},
        {"datorii peste venit", datorii, {}, {}},
    };
    for (const auto& c : cazuri) {
        SCOPED_TRACE(c.nume);
        const Oferta o = calculeaza_oferta(c.intrari);
        std::vector<Verificare> esuate;
        o.abateri.pentru_fiecare([&](Verificare v, double) { esuate.push_back(v); });
        EXPECT_EQ(esuate, c.verificari);
        const auto motiv = motiv_neacordare(o, produs_olmera);
        EXPECT_EQ(acordabila(o, produs_olmera), c.verificari.empty());
        if (c.verificari.empty()) {
            EXPECT_FALSE(motiv) << *motiv;
            continue;
        }
        ASSERT_TRUE(motiv);
        for (const auto& parte : c.contine)
            EXPECT_NE(motiv->find(parte), std::string::npos) << *motiv;
    }
}

// A product whose limits for the financed part differ from its credit
// limits: a granting commission of 10 % and 10 RON taken off the smallest
// credit. The legacy message and the reason state the same limit, the one the
// calculation used, and fail together.
TEST(Acordare, LegacyMessagesAndReasonsComeFromTheSameChecks) {
    Produs p = produs_olmera;
    p.cota_acordare = 0.1;
    p.comision_min = 10;
    struct CazMesaj {
        std::string nume;
        Intrari intrari;
        std::optional<std::string> mesaj_durata, mesaj_valoare, motiv;
    };
    Intrari cu_avans = cerere(28000, 12);
    cu_avans.val_avans = 1000;
    const std::vector<CazMesaj> cazuri = {
        // 30000 / 1.1 = 27272.73 financed at most.
        {"peste maxim", cerere(27300, 12), std::nullopt,
         "Valoare produs prea mare (nu trebuie sa depaseasca 27 272.73 RON)",
         "Valoarea finanțată (bunurile minus avansul) depășește maximul de 27272.73 RON."},
        {"sub maxim, cu avans", cu_avans, std::nullopt, std::nullopt, std::nullopt},
        // 510 - 10 = 500 financed at least; the legacy names the product's
        // smallest credit, as it always did.
        {"sub minim", cerere(499.99, 12), std::nullopt,
         "Valoare produs prea mica (Creditul minim este de 510 RON)",
         "Valoarea finanțată (bunurile minus avansul) este sub minimul de 500.00 RON."},
        {"la minim", cerere(500, 12), std::nullopt, std::nullopt, std::nullopt},
        {"durata 70", cerere(1000, 70),
         "Durata creditului este prea mare (Perioada maxima - 60 LUNI).", std::nullopt,
         "Durata depășește maximul de 60 de luni."},
        {"durata 3", cerere(1000, 3),
         "Durata creditului este prea mica (Perioada minima - 6 LUNI).", std::nullopt,
         "Durata este sub minimul de 6 luni."},
    };
    for (const auto& c : cazuri) {
        SCOPED_TRACE(c.nume);
        const Oferta o = calculeaza_oferta(c.intrari, p);
        EXPECT_EQ(mesaj_durata(o), c.mesaj_durata);
        EXPECT_EQ(mesaj_valoare(o, p), c.mesaj_valoare);
        EXPECT_EQ(motiv_neacordare(o, p), c.motiv);
    }
    // The credit shown carries the product's fixed amount above the financed part.
    EXPECT_DOUBLE_EQ(calculeaza_oferta(cerere(500, 12), p).suma_credit, 500 * 1.1 + 100);
    Produs fara_suma_fixa = produs_olmera;
    fara_suma_fixa.suma_fixa_credit = 0;
    EXPECT_EQ(calculeaza_oferta(cerere(1000, 12), fara_suma_fixa).suma_credit, 1000);
}

TEST(Acordare, TheDaeThresholdOnItsOwn) {
    // A product lending from 50 RON, so that only the threshold decides.
    Produs p = produs_olmera;
    p.credit_min = 50;
    const Oferta la_prag = calculeaza_oferta(cerere(100, 12), p);
    const Oferta peste = calculeaza_oferta(cerere(100.5, 12), p);
    ASSERT_FALSE(la_prag.dae);
    EXPECT_EQ(motiv_neacordare(la_prag, p),
              "Oferta nu are DAE: valoarea bunurilor trebuie să depășească 100.00 RON.");
    ASSERT_TRUE(peste.dae);
    EXPECT_TRUE(acordabila(peste, p));
}

TEST(Neincadrare, SaidFirstAndNeverANegativeMaximum) {
    struct CazNeincadrare {
        std::string nume;
        Intrari intrari;
        std::string inceput;  // empty: the applicant qualifies
    };
    Intrari datorii = cerere(3000, 12, 1000);
    datorii.alte_datorii = 10000;
    Intrari fara_venit = cerere(1000, 12, 0);
    const std::vector<CazNeincadrare> cazuri = {
        {"se încadrează", cerere(1000, 12), ""},
        {"fără venit", fara_venit, ""},
        {"refuzat", cerere(1000, 12, 300),
         "Solicitantul nu se încadrează: ratele lunare ar depăși 35 % din venitul net"},
        {"datorii peste venit", datorii,
         "Solicitantul nu se încadrează: veniturile și datoriile sale nu permit niciun credit."},
    };
    for (const auto& c : cazuri) {
        SCOPED_TRACE(c.nume);
        const Oferta o = calculeaza_oferta(c.intrari);
        const auto text = neincadrare(o, produs_olmera);
        if (c.inceput.empty()) {
            EXPECT_FALSE(text) << *text;
            continue;
        }
        ASSERT_TRUE(text);
        EXPECT_TRUE(text->starts_with(c.inceput)) << *text;
        EXPECT_EQ(text->find('-'), std::string::npos) << *text;
    }
    // The debts case is the one the window shows as a negative maximum.
    ASSERT_TRUE(calculeaza_oferta(datorii).valoare_maxima);
    EXPECT_LT(*calculeaza_oferta(datorii).valoare_maxima, 0);
    // A largest value below the goods asked for, yet above zero.
    CifreOferta sub = calculeaza_oferta(cerere(1000, 12));
    sub.valoare_maxima = 800.5;
    EXPECT_EQ(neincadrare(sub, produs_olmera),
              "Solicitantul nu se încadrează: valoarea maximă a bunurilor este de 800.50 RON, "
              "sub valoarea cerută de 1000.00 RON.");
}

}  // namespace
}  // namespace olmera
