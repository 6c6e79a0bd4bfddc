#include "replay/stare_json.hpp"

#include <cmath>
#include <string>

namespace olmera {

nlohmann::ordered_json numar_json(double x) {
    if (!std::isfinite(x)) return nullptr;
    return x;
}

nlohmann::ordered_json stare_json(const Stare& s) {
    nlohmann::ordered_json j = nlohmann::ordered_json::object();
    for (const auto& [nume, camp] : campuri_stare) j[std::string(nume)] = numar_json(s.*camp);
    return j;
}

nlohmann::ordered_json grafic_json(const Stare& s) {
    nlohmann::ordered_json luni = nlohmann::ordered_json::array();
    const auto& g = s.grafic;
    for (int m = 1; m <= luna_maxima && m <= s.durata; ++m) {
        luni.push_back({{"month", m},
                        {"dob_lunar", numar_json(g.dob_lunar[m])},
                        {"gest_lunar", numar_json(g.gest_lunar[m])},
                        {"asig_lunar", numar_json(g.asig_lunar[m])},
                        {"princ_lunar", numar_json(g.princ_lunar[m])},
                        {"sold_lunar", numar_json(g.sold_lunar[m])}});
    }
    return luni;
}

}  // namespace olmera
