#include "document/cifre.hpp"

#include <string>

#include "core/acordare.hpp"
#include "numeric/conversii.hpp"

namespace olmera {

namespace {

std::string procent(double fractie) {
    return format_procent(fractie, "0.00", " %");
}

std::string optional_suma(const std::optional<double>& suma) {
    return suma ? text_suma(*suma) : std::string();
}

std::string metoda(MetodaPlata m) {
    switch (m) {
        case MetodaPlata::debit_direct:
            return "Debit direct";
        case MetodaPlata::numerar:
            return "Numerar";
        case MetodaPlata::niciuna:
            break;
    }
    return {};
}

}  // namespace

std::string text_suma(double suma) {
    return format_numar(suma, "0.00");
}

std::string_view denumire_asigurare(int optiune, const Produs& p) {
    if (optiune < 0 || optiune >= static_cast<int>(p.denumiri_asigurare.size()))
        return p.denumiri_asigurare[0];
    return p.denumiri_asigurare[static_cast<std::size_t>(optiune)];
}

std::vector<Sectiune> sectiuni_oferta(const Oferta& o, const Produs& p) {
    const Intrari& in = o.intrari;
    std::string maxim;
    if (o.refuzat())
        maxim = "REFUZAT";
    else if (o.valoare_maxima && *o.valoare_maxima <= 0)
        maxim = "nu se încadrează";  // debts above the income: never a negative maximum
    else if (o.valoare_maxima)
        maxim = text_suma(*o.valoare_maxima);
    return {
        {"Date personale",
         {
             {"Venit net lunar (RON)", text_suma(in.venit)},
             {"Alte rate lunare (RON)", text_suma(in.alte_rate)},
             {"Alte datorii (RON)", text_suma(in.alte_datorii)},
         }},
        {"Bunuri și credit",
         {
             {"Valoarea bunurilor (RON)", text_suma(in.val_produs)},
             {"Avans (RON)", text_suma(in.val_avans)},
             {"Valoarea creditului (RON)", text_suma(o.suma_credit)},
             {"Durata (luni)", text_general(in.durata)},
             {"Asigurare", std::string(denumire_asigurare(in.optiune_asigurare, p))},
             {"Modalitate de plată", metoda(in.metoda)},
         }},
        {"Rezultate",
         {
             {"Dobânda anuală", procent(o.dobanda)},
             {"Rata lunară (RON)", optional_suma(o.rata_totala)},
             {"Asigurarea în prima lună (RON)", text_suma(o.asigurare_luna1())},
             // Charged on the balance, so it falls month by month.
             {"Comisionul de gestiune în prima lună (RON)", text_suma(o.suma_gest)},
             {"Costul total al creditului (RON)", text_suma(o.cost_total)},
             {"Total de plată (RON)", text_suma(total_de_plata(o))},
             {"DAE", o.dae ? procent(*o.dae) : std::string()},
             {"Gradul de îndatorare", procent(o.indice)},
             {"Valoarea maximă a bunurilor (RON)", maxim},
         }},
    };
}

std::string cifre_tab(const Oferta& o, const Produs& p) {
    // What stops the offer, or the applicant, is read before any figure.
    std::string text;
    if (const auto motiv = motiv_neacordare(o, p))
        text += "Oferta nu poate fi acordată: " + *motiv + '\n';
    else if (const auto nu = neincadrare(o, p))
        text += *nu + '\n';
    for (const auto& s : sectiuni_oferta(o, p))
        for (const auto& c : s.cifre) text += c.nume + '\t' + c.valoare + '\n';
    return text;
}

std::string descriere_oferta(const CifreOferta& o, const Produs& p) {
    const Intrari& in = o.intrari;
    return "Bunuri " + text_suma(in.val_produs) + " RON, avans " + text_suma(in.val_avans) +
           " RON, credit " + text_suma(o.suma_credit) + " RON, " + text_general(in.durata) +
           " luni, dobândă " + procent(o.dobanda) + ", asigurare " +
           std::string(denumire_asigurare(in.optiune_asigurare, p));
}

std::string motiv_invalid(const CifreOferta& o) {
    if (!o.date_invalide) return {};
    std::string motiv;
    for (const auto* mesaj : {&o.mesaj_durata, &o.mesaj_valoare}) {
        if (!*mesaj) continue;
        if (!motiv.empty()) motiv += ' ';
        motiv += **mesaj;
    }
    return motiv;
}

std::string text_refuz(const CifreOferta& o, const Produs& p) {
    if (!o.refuzat()) return {};
    return "Solicitant REFUZAT: ratele lunare ar depăși " +
           format_procent(p.limita_indatorare, "0", " %") +
           " din venitul net rămas după celelalte datorii.";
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
