// The simulation state: inputs, the product's fixed values, the rates and
// results of the last cycle, and the repayment schedule.
#pragma once

#include <array>
#include <string_view>

#include "formulas/grafic.hpp"

namespace olmera {

struct Stare {
    // Inputs, as the last cycle read them.
    double venit = 0;
    double alte_rate = 0;
    double alte_datorii = 0;
    double val_produs = 0;
    double val_avans = 0;
    double durata = 0;

    // The product, set once at start-up.
    double credit_max = 0;
    double credit_min = 0;
    double comision_min = 0;
    double durata_max = 0;
    double durata_min = 0;
    double asig_standard = 0;
    double asig_optim = 0;
    double asig_senior = 0;

    // Rates of the last cycle.
    double cota_acordare = 0;
    double suma_credit = 0;
    double cota_gest_dd = 0;
    double cota_gest_num = 0;
    double cota_gest = 0;
    double dobanda = 0;
    double cota_asig = 0;

    // Results of the last cycle.
    double suma_gest = 0;
    double rata_baza = 0;
    double rata_totala = 0;
    double suma_max = 0;
    double dae = 0;

    Grafic grafic;
};

struct CampStare {
    std::string_view nume;
    double Stare::*camp;
};

// Every number of the record but the schedule, in the record's order.
inline constexpr std::array<CampStare, 26> campuri_stare{{
    {"venit", &Stare::venit},
    {"alte_rate", &Stare::alte_rate},
    {"alte_datorii", &Stare::alte_datorii},
    {"val_produs", &Stare::val_produs},
    {"val_avans", &Stare::val_avans},
    {"durata", &Stare::durata},
    {"credit_max", &Stare::credit_max},
    {"credit_min", &Stare::credit_min},
    {"comision_min", &Stare::comision_min},
    {"durata_max", &Stare::durata_max},
    {"durata_min", &Stare::durata_min},
    {"asig_standard", &Stare::asig_standard},
    {"asig_optim", &Stare::asig_optim},
    {"asig_senior", &Stare::asig_senior},
    {"cota_acordare", &Stare::cota_acordare},
    {"suma_credit", &Stare::suma_credit},
    {"cota_gest_dd", &Stare::cota_gest_dd},
    {"cota_gest_num", &Stare::cota_gest_num},
    {"cota_gest", &Stare::cota_gest},
    {"dobanda", &Stare::dobanda},
    {"cota_asig", &Stare::cota_asig},
    {"suma_gest", &Stare::suma_gest},
    {"rata_baza", &Stare::rata_baza},
    {"rata_totala", &Stare::rata_totala},
    {"suma_max", &Stare::suma_max},
    {"dae", &Stare::dae},
}};

}  // namespace olmera
