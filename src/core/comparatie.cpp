#include "core/comparatie.hpp"

#include <algorithm>

#include "core/calcul.hpp"
#include "core/rambursare.hpp"

namespace olmera {

std::vector<VariantaDurata> compara_durate(const Intrari& intrari, const Produs& produs,
                                           const Pastrate& pastrate) {
    std::vector<double> durate;
    for (double d = produs.durata_min; d <= produs.durata_max; d += pas_comparatie)
        durate.push_back(d);
    if (std::find(durate.begin(), durate.end(), intrari.durata) == durate.end()) {
        durate.push_back(intrari.durata);
        std::sort(durate.begin(), durate.end());
    }

    std::vector<VariantaDurata> variante;
    variante.reserve(durate.size());
    Oferta o;  // one schedule's storage for every duration
    for (double d : durate) {
        Intrari in = intrari;
        in.durata = d;
        calculeaza_oferta(in, produs, pastrate, o);
        variante.push_back({.durata = d,
                            .curenta = d == intrari.durata,
                            .valida = !o.date_invalide,
                            .rata = o.rata_baza,
                            .cost_total = o.cost_total,
                            .total_de_plata = total_de_plata(o),
                            .dae = o.dae});
    }
    return variante;
}

}  // namespace olmera
