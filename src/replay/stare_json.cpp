/*
 * Writes the state record's fields by walking the campuri_stare table of names and member
 * pointers, then its schedule month by month.
 */
#include "replay/stare_json.hpp"

namespace olmera {

void stare_json(ScriitorJson& j, const Stare& s) {
    j.obiect();
    for (const auto& [nume, camp] : campuri_stare) j.camp(nume, s.*camp);
    j.sfarsit_obiect();
}

void grafic_json(ScriitorJson& j, const Stare& s) {
    j.lista();
    const auto& g = s.grafic;
    // Months count from 1; a duration of 7.5 gives months 1 to 7, and a zero or negative duration
    // gives an empty list.
    for (int m = 1; m <= luna_maxima && m <= s.durata; ++m) {
        j.obiect()
            .camp("month", m)
            .camp("dob_lunar", g.dob_lunar[m])
            .camp("gest_lunar", g.gest_lunar[m])
            .camp("asig_lunar", g.asig_lunar[m])
            .camp("princ_lunar", g.princ_lunar[m])
            .camp("sold_lunar", g.sold_lunar[m])
            .sfarsit_obiect();
    }
    j.sfarsit_lista();
}

}  // namespace olmera
