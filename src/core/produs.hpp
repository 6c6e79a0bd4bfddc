// The Olmera credit product, described once: its limits, insurance options,
// tariff and the thresholds of the calculation cycle. The start-up copies the
// values the state record shows; the calculation and the benchmarks read them here.
#pragma once

#include <array>
#include <string_view>

#include "formulas/asigurare.hpp"
#include "rates/tarif.hpp"

namespace olmera {

struct Produs {
    double credit_max;        // largest credit value, RON
    double credit_min;        // smallest credit value, RON
    double comision_min;      // taken off credit_min in the too-small-value check
    double durata_max;        // longest duration, months
    double durata_min;        // shortest duration, months
    double cota_acordare;     // granting-commission rate
    double suma_fixa_credit;  // every credit value carries it above the financed part, RON
    CoteAsigurare asigurare;
    std::array<std::string_view, 4> optiuni_asigurare;   // the list's items, by index
    std::array<std::string_view, 4> denumiri_asigurare;  // the same, as documents spell them
    Tarif tarif;
    // Above this duration the box is rewritten with durata_inlocuire, after a message box.
    double durata_nepermisa;
    double durata_inlocuire;
    double limita_indatorare;  // largest accepted indebtedness index
    double prag_dae;           // the DAE is shown only for product values above this, RON
};

namespace detaliu_produs {
// Shared by the product's limits and its tariff's bands.
inline constexpr double durata_min = 6;
inline constexpr double durata_max = 60;
inline constexpr double credit_min = 510;
}  // namespace detaliu_produs

inline constexpr Produs produs_olmera{
    .credit_max = 30000,
    .credit_min = detaliu_produs::credit_min,
    .comision_min = 0,
    .durata_max = detaliu_produs::durata_max,
    .durata_min = detaliu_produs::durata_min,
    .cota_acordare = 0,
    .suma_fixa_credit = 100,
    .asigurare = {.asig_standard = 0.0044, .asig_optim = 0.0064, .asig_senior = 0.0084},
    .optiuni_asigurare = {"Fara Asigurare", "Standard", "Optim", "Senior"},
    .denumiri_asigurare = {"Fără asigurare", "Standard", "Optim", "Senior"},
    .tarif =
        {
            .durata_scurta_min = detaliu_produs::durata_min,
            .durata_scurta_max = 12,
            .durata_lunga_max = detaliu_produs::durata_max,
            .credit_mijloc_min = detaliu_produs::credit_min,
            .credit_mijloc_max = 3000,
            .dobanda_standard = 0.167,
            .dobanda_redusa = 0.07,
            .gest_scurt_mijloc = 0.02,
            .gest_scurt_mare = 0.004,
            .gest_lung = 0.015,
        },
    .durata_nepermisa = 550,
    .durata_inlocuire = detaliu_produs::durata_max,
    .limita_indatorare = 0.35,
    .prag_dae = 100,
};

}  // namespace olmera
