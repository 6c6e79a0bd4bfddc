#include "core/acordare.hpp"

#include <cmath>
#include <initializer_list>

#include "core/rambursare.hpp"
#include "numeric/conversii.hpp"

namespace olmera {

namespace {

std::string suma(double x) {
    return format_numar(x, "0.00") + " RON";
}

// "6 luni", "60 de luni": Romanian puts "de" before counts from 20 on.
std::string luni(double n) {
    const double rest = std::fmod(n, 100);
    return text_general(n) + (rest >= 20 || (rest == 0 && n != 0) ? " de luni" : " luni");
}

void adauga(std::string& motiv, std::string_view fraza) {
    if (!motiv.empty()) motiv += ' ';
    motiv += fraza;
}

bool cifre_finite(const CifreOferta& o) {
    const Intrari& in = o.intrari;
    for (double x : {in.venit, in.alte_rate, in.alte_datorii, in.val_produs, in.val_avans,
                     in.durata, o.suma_credit, o.dobanda, o.cota_gest, o.cota_asig, o.suma_gest,
                     o.rata_baza, o.indice, o.cost_total, total_de_plata(o)})
        if (!std::isfinite(x)) return false;
    for (const auto* x : {&o.rata_totala, &o.suma_max, &o.valoare_maxima, &o.dae})
        if (*x && !std::isfinite(**x)) return false;
    return true;
}

}  // namespace

std::optional<std::string> motiv_neacordare(const CifreOferta& o, const Produs& p) {
    const Intrari& in = o.intrari;
    std::string motiv;
    // The product's own checks, as the cycle made them: a message stands for
    // a failed check whether or not the window frames it.
    if (o.mesaj_durata)
        adauga(motiv, in.durata > p.durata_max
                          ? "Durata depășește maximul de " + luni(p.durata_max) + "."
                          : "Durata este sub minimul de " + luni(p.durata_min) + ".");
    else if (in.durata != std::floor(in.durata))
        adauga(motiv, "Durata trebuie să fie un număr întreg de luni.");
    if (o.mesaj_valoare)
        adauga(motiv, in.val_produs - in.val_avans > p.credit_min
                          ? "Creditul depășește maximul de " + suma(p.credit_max) + "."
                          : "Creditul este sub minimul de " + suma(p.credit_min) + ".");
    if (!(in.val_produs > p.prag_dae))
        adauga(motiv, "Oferta nu are DAE: valoarea bunurilor trebuie să depășească " +
                          suma(p.prag_dae) + ".");
    else if (!o.dae)
        adauga(motiv, "Oferta nu are DAE: dobânda anuală efectivă nu poate fi calculată.");
    if (!cifre_finite(o)) adauga(motiv, "Cifrele ofertei nu pot fi calculate.");
    if (motiv.empty()) return std::nullopt;
    return motiv;
}

std::optional<std::string> neincadrare(const CifreOferta& o, const Produs& p) {
    constexpr std::string_view inceput = "Solicitantul nu se încadrează: ";
    const Intrari& in = o.intrari;
    if (o.refuzat())
        return std::string(inceput) + "ratele lunare ar depăși " +
               format_procent(p.limita_indatorare, "0", " %") +
               " din venitul net rămas după celelalte datorii.";
    if (!o.valoare_maxima || *o.valoare_maxima >= in.val_produs) return std::nullopt;
    // A negative largest value is no amount a customer can be shown.
    if (*o.valoare_maxima <= 0)
        return std::string(inceput) + "veniturile și datoriile sale nu permit niciun credit.";
    return std::string(inceput) + "valoarea maximă a bunurilor este de " + suma(*o.valoare_maxima) +
           ", sub valoarea cerută de " + suma(in.val_produs) + ".";
}

}  // namespace olmera
