#include "core/comparatie.hpp"

#include <algorithm>

#include "core/calcul.hpp"
#include "core/rambursare.hpp"

namespace olmera {

namespace {

VariantaDurata varianta(const CifreOferta& o, bool curenta) {
    return {.durata = o.intrari.durata,
            .curenta = curenta,
            .valida = !o.date_invalide,
            .rata = o.rata_baza,
            .cost_total = o.cost_total,
            .total_de_plata = total_de_plata(o),
            .dae = o.dae};
}

}  // namespace

std::vector<VariantaDurata> compara_durate(const CifreOferta& curenta, const Produs& produs,
                                           const Pastrate& pastrate) {
    const Intrari& intrari = curenta.intrari;
    std::vector<double> durate;
    for (int k = 0; produs.durata_min + k * pas_comparatie <= produs.durata_max; ++k)
        durate.push_back(produs.durata_min + k * pas_comparatie);
    if (std::find(durate.begin(), durate.end(), intrari.durata) == durate.end()) {
        durate.push_back(intrari.durata);
        std::sort(durate.begin(), durate.end());
    }

    std::vector<VariantaDurata> variante;
    variante.reserve(durate.size());
    Oferta o;  // one schedule's storage for every duration
    for (double d : durate) {
        // The offer on screen is priced already.
        if (d == intrari.durata) {
            variante.push_back(varianta(curenta, true));
            continue;
        }
        Intrari in = intrari;
        in.durata = d;
        calculeaza_oferta(in, produs, pastrate, o);
        variante.push_back(varianta(o, false));
    }
    return variante;
}

}  // namespace olmera
