#include "replay/prezentare_json.hpp"

#include <array>
#include <string>
#include <variant>

#include "numeric/conversii.hpp"
#include "prezentare/model_oferta.hpp"
#include "replay/stare_json.hpp"
#include "window/controale.hpp"
#include "window/vizibilitate.hpp"

namespace olmera {

namespace {

using json = nlohmann::ordered_json;

json optional_json(const std::optional<double>& x) {
    return x ? numar_json(*x) : json(nullptr);
}

json text_optional(const std::optional<std::string>& t) {
    return t ? json(*t) : json(nullptr);
}

const char* nume_fel(FelCifra fel) {
    switch (fel) {
        case FelCifra::suma:
            return "amount";
        case FelCifra::procent:
            return "percent";
        case FelCifra::luni:
            return "months";
        case FelCifra::text:
            break;
    }
    return "text";
}

struct FelLinie {
    const char* operator()(std::monostate) const { return "none"; }
    const char* operator()(const Neacordare&) const { return "not_grantable"; }
    const char* operator()(const Neincadrare&) const { return "not_qualified"; }
};

template <typename Texte>
json texte_json(const Texte& texte) {
    auto j = json::array();
    for (const auto& t : texte) j.push_back(t);
    return j;
}

json rand_json(const RandGrafic& r, const std::array<std::string, 7>& texte, bool cu_luna) {
    json j;
    if (cu_luna) j["month"] = r.luna;
    j["installment"] = numar_json(r.rata);
    j["interest"] = numar_json(r.dobanda);
    j["commission"] = numar_json(r.comision);
    j["insurance"] = numar_json(r.asigurare);
    j["principal"] = numar_json(r.principal);
    if (cu_luna) j["balance"] = numar_json(r.sold);
    j["texts"] = texte_json(texte);
    return j;
}

json grafic_json(const ModelOferta& m) {
    if (!m.acordabila) return nullptr;
    auto randuri = json::array();
    for (const auto& r : m.randuri) randuri.push_back(rand_json(r, texte_rand(r), true));
    return {{"columns", texte_json(coloane_grafic)},
            {"rows", randuri},
            {"total", rand_json(m.total, texte_total(m.total), false)}};
}

json comparatie_json(const ModelOferta& m) {
    auto randuri = json::array();
    for (const auto& r : m.comparatie) {
        const auto& v = r.varianta;
        randuri.push_back({{"months", numar_json(v.durata)},
                           {"installment", numar_json(v.rata)},
                           {"total_cost", numar_json(v.cost_total)},
                           {"total_to_pay", numar_json(v.total_de_plata)},
                           {"dae", optional_json(v.dae)},
                           {"accepted", v.acceptat},
                           {"max_goods_value", optional_json(v.valoare_maxima)},
                           {"grantable", v.acordabila},
                           {"current", v.curenta},
                           {"reason", text_optional(r.motiv_neacordare)},
                           {"texts", texte_json(r.texte)}});
    }
    return {{"columns", texte_json(coloane_comparatie)}, {"rows", randuri}};
}

}  // namespace

json ascunse_json(const Fereastra& w) {
    auto j = json::array();
    for (const auto& d : controale)
        if (!vazut(w, d.id)) j.push_back(d.nume);
    return j;
}

json prezentare_json(const Fereastra& w, const Simulator& sim) {
    const ModelOferta m = model_oferta(sim.oferta(), sim.produs(), sim.pastrate());
    json j;
    j["hidden"] = ascunse_json(w);
    j["first_line"] = {{"kind", std::visit(FelLinie{}, m.linia_intai)},
                       {"text", m.text_linia_intai}};
    j["description"] = m.descriere;
    j["grantable"] = m.acordabila;
    j["not_grantable_reason"] = text_optional(m.motiv_neacordare);
    auto sectiuni = json::array();
    for (const auto& s : m.sectiuni) {
        auto cifre = json::array();
        for (const auto& c : s.cifre)
            cifre.push_back({{"name", c.nume},
                             {"kind", nume_fel(c.fel)},
                             {"number", optional_json(c.numar)},
                             {"text", text_cifra(c)}});
        sectiuni.push_back({{"title", s.titlu}, {"figures", cifre}});
    }
    j["sections"] = sectiuni;
    j["schedule"] = grafic_json(m);
    j["comparison"] = comparatie_json(m);
    // What a box was read as, where its text does not say it plainly.
    auto citite = json::object();
    for (Control c : casete_citite)
        if (auto indiciu = indiciu_citire(w.text(c)))
            citite[std::string(descriere(c).nume)] = *indiciu;
    j["read_as"] = citite;
    return j;
}

}  // namespace olmera
