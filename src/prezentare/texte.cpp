#include "prezentare/texte.hpp"

#include "numeric/conversii.hpp"

namespace olmera {

std::string text_suma(double suma) {
    return format_numar(suma, "0.00");
}

std::string text_procent(double fractie) {
    return format_procent(fractie, "0.00", " %");
}

std::string_view denumire_asigurare(int optiune, const Produs& p) {
    if (optiune < 0 || optiune >= static_cast<int>(p.denumiri_asigurare.size()))
        return p.denumiri_asigurare[0];
    return p.denumiri_asigurare[static_cast<std::size_t>(optiune)];
}

std::array<std::string, 7> texte_rand(const RandGrafic& r) {
    return {std::to_string(r.luna), text_suma(r.rata),      text_suma(r.dobanda),
            text_suma(r.comision),  text_suma(r.asigurare), text_suma(r.principal),
            text_suma(r.sold)};
}

std::array<std::string, 7> texte_total(const RandGrafic& t) {
    auto texte = texte_rand(t);
    texte[0] = "Total";
    texte[6].clear();
    return texte;
}

}  // namespace olmera
