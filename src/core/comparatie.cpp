#include "core/comparatie.hpp"

#include <algorithm>

#include "core/acordare.hpp"
#include "core/calcul.hpp"
#include "core/rambursare.hpp"

namespace olmera {

namespace {

VariantaDurata varianta(const CifreOferta& o, const Produs& p, bool curenta) {
    std::optional<double> valoare_maxima = o.valoare_maxima;
    // Debts above the income give a negative largest value: nothing can be
    // financed, which is 0, not a negative amount.
    if (valoare_maxima) valoare_maxima = std::max(*valoare_maxima, 0.0);
    return {.durata = o.intrari.durata,
            .curenta = curenta,
            .valida = !o.date_invalide,
            .rata = o.rata_baza,
            .cost_total = o.cost_total,
            .total_de_plata = total_de_plata(o),
            .dae = o.dae,
            .acceptat = !o.refuzat(),
            .valoare_maxima = valoare_maxima,
            .acordabila = acordabila(o, p),
            .abateri = o.abateri};
}

}  // namespace

std::vector<VariantaDurata> compara_durate(const CifreOferta& curenta, const Produs& produs,
                                           const Pastrate& pastrate) {
    const Intrari& intrari = curenta.intrari;
    std::vector<double> durate;
    for (int k = 0; produs.durata_min + k * pas_comparatie <= produs.durata_max; ++k)
        durate.push_back(produs.durata_min + k * pas_comparatie);
    // A current duration outside the product's limits has no row of its own;
    // the steps are listed all the same, for the agent to pick one.
    const bool in_limite =
        intrari.durata >= produs.durata_min && intrari.durata <= produs.durata_max;
    if (in_limite && std::find(durate.begin(), durate.end(), intrari.durata) == durate.end()) {
        durate.push_back(intrari.durata);
        std::sort(durate.begin(), durate.end());
    }

    std::vector<VariantaDurata> variante;
    variante.reserve(durate.size());
    Oferta o;  // one schedule's storage for every duration
    for (double d : durate) {
        // The offer on screen is priced already.
        if (d == intrari.durata) {
            variante.push_back(varianta(curenta, produs, true));
            continue;
        }
        Intrari in = intrari;
        in.durata = d;
        calculeaza_oferta(in, produs, pastrate, o);
        variante.push_back(varianta(o, produs, false));
    }
    return variante;
}

}  // namespace olmera
