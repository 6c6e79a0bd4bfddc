// One offer as numbers: the inputs it was priced for and every figure the
// window shows for them. What the window leaves empty is an empty optional
// here, never a sentinel value.
#pragma once

#include <optional>

#include "core/verificari.hpp"
#include "formulas/grafic.hpp"

namespace olmera {

enum class MetodaPlata { debit_direct, numerar, niciuna };

// The inputs as one cycle reads them from the window.
struct Intrari {
    double venit = 0;            // net monthly income, RON
    double alte_rate = 0;        // other monthly installments, RON
    double alte_datorii = 0;     // other debts, RON
    double val_produs = 0;       // value of the goods, RON
    double val_avans = 0;        // down payment, RON
    double durata = 1;           // months; an empty or zero box reads as 1
    int optiune_asigurare = -1;  // the list's selected index, -1 none
    MetodaPlata metoda = MetodaPlata::debit_direct;

    bool operator==(const Intrari&) const = default;
};

// What the cycle carries from one offer to the next: the commission rate
// the tariff chose last (kept where it names none) and the rate in force
// (kept while no payment method is checked).
struct Pastrate {
    double cota_gest_dd = 0;
    double cota_gest = 0;
};

// Every figure of an offer but its schedule.
struct CifreOferta {
    Intrari intrari;

    // Rates.
    double suma_credit = 0;   // credit value, RON
    double dobanda = 0;       // annual interest rate
    double cota_gest_dd = 0;  // management-commission rate by duration and credit value
    double cota_gest = 0;     // the one in force for the payment method
    double cota_asig = 0;     // monthly insurance rate

    // The checks that failed, with the limits the calculation held them to;
    // every message and reason about the offer is rendered from them.
    Abateri abateri;
    // The window's error frame: a duration outside the product's limits, or a
    // financed part above the largest (a too small one has no frame).
    bool date_invalide = false;

    // Results.
    double suma_gest = 0;  // management commission of a month
    double rata_baza = 0;  // monthly installment
    // The installment offered: empty over invalid inputs.
    std::optional<double> rata_totala;
    double indice = 0;  // indebtedness index; 0 without an income
    // The largest credit; empty when the applicant is refused.
    std::optional<double> suma_max;
    // The largest value of goods (credit plus down payment): empty when
    // refused, and without an income, where no figure belongs to the inputs.
    std::optional<double> valoare_maxima;
    double cost_total = 0;
    // The DAE as computed for this offer, and as shown (only above the
    // product's value threshold).
    std::optional<double> dae_calculata;
    std::optional<double> dae;
    // The over-indebtedness notice: a refusal over valid inputs.
    bool aviz_supraindatorare = false;
    // How many months the schedule holds (1 to 600).
    int luni = 0;

    bool refuzat() const { return !suma_max.has_value(); }
    bool operator==(const CifreOferta&) const = default;
};

struct Oferta : CifreOferta {
    // The repayment schedule: months 1 to `luni` are this offer's; what the
    // months above hold belongs to no offer.
    Grafic grafic;

    double asigurare_luna1() const { return grafic.asig_lunar[1]; }
};

}  // namespace olmera
