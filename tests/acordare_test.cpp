// Which offers may be handed to a customer, and which applicants are told
// first that they do not qualify.
#include "core/acordare.hpp"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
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

struct Caz {
    std::string nume;
    Intrari intrari;
    // Empty: the offer may be handed out. Otherwise words its reason holds,
    // and words it must not hold (another check's reason).
    std::vector<std::string> contine;
    std::vector<std::string> lipseste;
};

TEST(Acordare, TheRuleOverTheAgentsCases) {
    Intrari finantat_sub = cerere(1000, 12);
    finantat_sub.val_avans = 490.01;  // 509.99 financed
    Intrari finantat_minim = cerere(1000, 12);
    finantat_minim.val_avans = 490;
    Intrari refuzat = cerere(1000, 12, 300);
    Intrari datorii = cerere(3000, 12, 1000);
    datorii.alte_datorii = 10000;

    const std::vector<Caz> cazuri = {
        // A blank window: an empty duration reads as 1 month, no goods.
        {"fereastra goală",
         Intrari{},
         {"sub minimul de 6 luni", "Creditul este sub minimul", "DAE"},
         {}},
        // The window shows no error frame here, yet the credit is too small.
        {"valoare 50", cerere(50, 12), {"Creditul este sub minimul de 510.00 RON"}, {"Durata"}},
        {"finanțat 509.99", finantat_sub, {"Creditul este sub minimul"}, {}},
        {"finanțat 510", finantat_minim, {}, {}},
        {"durata 12.5", cerere(1000, 12.5), {"număr întreg de luni"}, {"Credit"}},
        {"durata 6", cerere(1000, 6), {}, {}},
        {"durata 60", cerere(1000, 60), {}, {}},
        {"durata 61", cerere(1000, 61), {"Durata depășește maximul de 60 de luni."}, {"întreg"}},
        {"durata 5.5", cerere(1000, 5.5), {"Durata este sub minimul de 6 luni."}, {"întreg"}},
        {"valoare prea mare",
         cerere(40000, 24),
         {"Creditul depășește maximul de 30000.00 RON"},
         {}},
        // Both below the product's smallest credit; only 100 lacks a DAE.
        {"valoare 100", cerere(100, 12), {"Creditul este sub minimul", "nu are DAE"}, {}},
        {"valoare 100.5", cerere(100.5, 12), {"Creditul este sub minimul"}, {"DAE"}},
        // A refusal is said on the offer, not hidden by the rule.
        {"refuzat", refuzat, {}, {}},
        {"datorii peste venit", datorii, {}, {}},
    };
    for (const auto& c : cazuri) {
        SCOPED_TRACE(c.nume);
        const Oferta o = calculeaza_oferta(c.intrari);
        const auto motiv = motiv_neacordare(o, produs_olmera);
        EXPECT_EQ(acordabila(o, produs_olmera), c.contine.empty());
        if (c.contine.empty()) {
            EXPECT_FALSE(motiv) << *motiv;
            continue;
        }
        ASSERT_TRUE(motiv);
        for (const auto& parte : c.contine)
            EXPECT_NE(motiv->find(parte), std::string::npos) << *motiv;
        for (const auto& parte : c.lipseste)
            EXPECT_EQ(motiv->find(parte), std::string::npos) << *motiv;
    }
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

TEST(Acordare, AFigureThatIsNotFiniteStopsTheOffer) {
    const Oferta buna = calculeaza_oferta(cerere(1000, 12));
    ASSERT_TRUE(acordabila(buna, produs_olmera));
    for (double CifreOferta::*camp : {&CifreOferta::rata_baza, &CifreOferta::cost_total,
                                      &CifreOferta::indice, &CifreOferta::suma_credit}) {
        for (double rau :
             {std::numeric_limits<double>::quiet_NaN(), std::numeric_limits<double>::infinity()}) {
            CifreOferta o = buna;
            o.*camp = rau;
            EXPECT_EQ(motiv_neacordare(o, produs_olmera), "Cifrele ofertei nu pot fi calculate.");
        }
    }
    CifreOferta dae_rea = buna;
    dae_rea.dae = std::numeric_limits<double>::quiet_NaN();
    EXPECT_FALSE(acordabila(dae_rea, produs_olmera));
    // Above the threshold, yet no DAE came out of the calculation.
    CifreOferta fara_dae = buna;
    fara_dae.dae.reset();
    EXPECT_EQ(motiv_neacordare(fara_dae, produs_olmera),
              "Oferta nu are DAE: dobânda anuală efectivă nu poate fi calculată.");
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
