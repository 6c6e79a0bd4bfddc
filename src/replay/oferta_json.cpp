#include "replay/oferta_json.hpp"

#include <cstddef>
#include <optional>
#include <string>

#include "core/acordare.hpp"
#include "core/rambursare.hpp"
#include "replay/stare_json.hpp"

namespace olmera {

namespace {

nlohmann::ordered_json optional_json(const std::optional<double>& x) {
    return x ? numar_json(*x) : nlohmann::ordered_json(nullptr);
}

nlohmann::ordered_json metoda_json(MetodaPlata m) {
    switch (m) {
        case MetodaPlata::debit_direct:
            return "direct_debit";
        case MetodaPlata::numerar:
            return "cash";
        case MetodaPlata::niciuna:
            break;
    }
    return nullptr;
}

}  // namespace

nlohmann::ordered_json oferta_json(const Oferta& o, const Produs& p) {
    const Intrari& in = o.intrari;
    nlohmann::ordered_json j;
    j["valid"] = !o.date_invalide;
    j["refused"] = o.refuzat();
    auto mesaje = nlohmann::ordered_json::array();
    for (const auto& m : {mesaj_durata(o), mesaj_valoare(o, p)})
        if (m) mesaje.push_back(*m);
    j["messages"] = mesaje;
    // `valid` is the window's error frame; whether the offer may be handed
    // out is the stricter rule.
    const auto motiv = motiv_neacordare(o, p);
    j["grantable"] = !motiv;
    j["not_grantable_reason"] = motiv ? nlohmann::ordered_json(*motiv) : nullptr;

    nlohmann::ordered_json intrari;
    intrari["income"] = numar_json(in.venit);
    intrari["other_installments"] = numar_json(in.alte_rate);
    intrari["other_debts"] = numar_json(in.alte_datorii);
    intrari["goods_value"] = numar_json(in.val_produs);
    intrari["down_payment"] = numar_json(in.val_avans);
    intrari["duration"] = numar_json(in.durata);
    intrari["insurance_option"] = in.optiune_asigurare;
    const bool in_lista = in.optiune_asigurare >= 0 &&
                          in.optiune_asigurare < static_cast<int>(p.optiuni_asigurare.size());
    intrari["insurance"] =
        in_lista ? nlohmann::ordered_json(
                       p.optiuni_asigurare[static_cast<std::size_t>(in.optiune_asigurare)])
                 : nlohmann::ordered_json(nullptr);
    intrari["payment_method"] = metoda_json(in.metoda);
    j["inputs"] = intrari;

    j["credit_value"] = numar_json(o.suma_credit);
    j["interest_rate"] = numar_json(o.dobanda);
    j["management_commission_rate"] = numar_json(o.cota_gest);
    j["management_commission"] = numar_json(o.suma_gest);
    j["insurance_rate"] = numar_json(o.cota_asig);
    j["first_month_insurance"] = numar_json(o.asigurare_luna1());
    j["installment"] = numar_json(o.rata_baza);
    j["installment_offered"] = optional_json(o.rata_totala);
    j["indebtedness_index"] = numar_json(o.indice);
    j["max_credit"] = optional_json(o.suma_max);
    j["max_goods_value"] = optional_json(o.valoare_maxima);
    j["total_cost"] = numar_json(o.cost_total);
    j["total_to_pay"] = numar_json(total_de_plata(o));
    j["dae"] = optional_json(o.dae);
    j["over_indebtedness_notice"] = o.aviz_supraindatorare;
    j["months"] = o.luni;
    return j;
}

}  // namespace olmera
