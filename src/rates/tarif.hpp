// The product's tariff: the duration and credit-value bands, and the annual
// interest and monthly management-commission rates they fix. Both rules read
// the same bands, so the bands are described once.
#pragma once

#include <optional>

namespace olmera {

struct Tarif {
    // Short credits run 6 to 12 months, long ones above 12 up to 60; both
    // limits of the short band belong to it.
    double durata_scurta_min;
    double durata_scurta_max;
    double durata_lunga_max;
    // The middle band of credit values for short credits, limits included.
    double credit_mijloc_min;
    double credit_mijloc_max;
    // Annual interest: the standard rate, and the reduced one of short
    // credits outside the middle band.
    double dobanda_standard;
    double dobanda_redusa;
    // Monthly management commission: short credits in the middle band,
    // short credits above it, long credits.
    double gest_scurt_mijloc;
    double gest_scurt_mare;
    double gest_lung;
};

// The annual interest rate for a duration `per` and a credit value. The
// comparisons take the values as they are; nothing is rounded first.
inline double cota_reducere(double per, double suma_credit, const Tarif& t) {
    if (per < t.durata_scurta_min || per > t.durata_scurta_max) return t.dobanda_standard;
    if (suma_credit < t.credit_mijloc_min) return t.dobanda_redusa;
    if (suma_credit <= t.credit_mijloc_max) return t.dobanda_standard;
    return t.dobanda_redusa;
}

// The monthly management-commission rate for a duration and a credit value.
// Empty where the tariff names no rate (a short credit below the middle band,
// a duration outside both bands): the cycle then keeps the rate it had.
inline std::optional<double> cota_gestiune(double per, double suma_credit, const Tarif& t) {
    if (per >= t.durata_scurta_min && per <= t.durata_scurta_max) {
        if (suma_credit >= t.credit_mijloc_min && suma_credit <= t.credit_mijloc_max)
            return t.gest_scurt_mijloc;
        if (suma_credit > t.credit_mijloc_max) return t.gest_scurt_mare;
        return std::nullopt;
    }
    if (per > t.durata_scurta_max && per <= t.durata_lunga_max) return t.gest_lung;
    return std::nullopt;
}

}  // namespace olmera
