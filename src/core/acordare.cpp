/*
 * Renders the texts about an offer's failed checks from the Abateri the calculation recorded, each
 * check with the limit it used. motiv turns one check into a Romanian sentence and
 * motiv_neacordare joins every recorded one. mesaj_durata and mesaj_valoare rebuild the legacy
 * window's messages from the same records. neincadrare_solicitant works out why an applicant does
 * not qualify, and text_neincadrare writes that out.
 */
#include "core/acordare.hpp"

#include <cmath>

#include "numeric/conversii.hpp"

namespace olmera {

namespace {

std::string suma(double x) {
    return format_numar(x, "0.00") + " RON";
}

// "6 luni", "60 de luni": Romanian puts "de" before counts from 20 on.
std::string luni(double n) {
    // The hundreds are dropped so the rule repeats: 6 gives "6 luni", 60 gives "60 de luni", 105
    // gives "105 luni", and 100 (rest 0, n not 0) gives "100 de luni".
    const double rest = std::fmod(n, 100);
    return text_general(n) + (rest >= 20 || (rest == 0 && n != 0) ? " de luni" : " luni");
}

}  // namespace

std::string motiv(Verificare v, double limita) {
    switch (v) {
        case Verificare::durata_peste_maxim:
            return "Durata depășește maximul de " + luni(limita) + ".";
        case Verificare::durata_sub_minim:
            return "Durata este sub minimul de " + luni(limita) + ".";
        case Verificare::durata_fractionara:
            return "Durata trebuie să fie un număr întreg de luni.";
        // The credit value is this part plus a fixed amount: the reason names
        // what was checked, so that it never contradicts the credit shown.
        case Verificare::finantat_peste_maxim:
            return "Valoarea finanțată (bunurile minus avansul) depășește maximul de " +
                   suma(limita) + ".";
        case Verificare::finantat_sub_minim:
            return "Valoarea finanțată (bunurile minus avansul) este sub minimul de " +
                   suma(limita) + ".";
        case Verificare::bunuri_sub_prag_dae:
            return "Oferta nu are DAE: valoarea bunurilor trebuie să depășească " + suma(limita) +
                   ".";
        case Verificare::dae_necalculabila:
            return "Oferta nu are DAE: dobânda anuală efectivă nu poate fi calculată.";
        case Verificare::cifre_nefinite:
            return "Cifrele ofertei nu pot fi calculate.";
    }
    // Reached only for a value outside the enumeration, which gets an empty reason.
    return {};
}

std::optional<std::string> motiv_neacordare(const Abateri& abateri) {
    if (abateri.goale()) return std::nullopt;
    std::string text;
    abateri.pentru_fiecare([&](Verificare v, double limita) {
        // One blank between reasons and none before the first, so a single failed check reads as
        // its own sentence.
        if (!text.empty()) text += ' ';
        text += motiv(v, limita);
    });
    return text;
}

std::optional<std::string> mesaj_durata(const CifreOferta& o) {
    const Abateri& a = o.abateri;
    // The calculation records at most one of the two duration checks, so the order here only fixes
    // which message would win.
    if (a.are(Verificare::durata_peste_maxim))
        return "Durata creditului este prea mare (Perioada maxima - " +
               text_general(a.limita(Verificare::durata_peste_maxim)) + " LUNI).";
    if (a.are(Verificare::durata_sub_minim))
        return "Durata creditului este prea mica (Perioada minima - " +
               text_general(a.limita(Verificare::durata_sub_minim)) + " LUNI).";
    return std::nullopt;
}

std::optional<std::string> mesaj_valoare(const CifreOferta& o, const Produs& p) {
    const Abateri& a = o.abateri;
    // The legacy states the largest value of goods: the financed part's limit
    // plus the down payment.
    if (a.are(Verificare::finantat_peste_maxim))
        return "Valoare produs prea mare (nu trebuie sa depaseasca " +
               format_numar(a.limita(Verificare::finantat_peste_maxim) + o.intrari.val_avans,
                            "## ###.00") +
               " RON)";
    // Names p.credit_min rather than the recorded limit, which is credit_min minus comision_min.
    if (a.are(Verificare::finantat_sub_minim))
        return "Valoare produs prea mica (Creditul minim este de " + text_general(p.credit_min) +
               " RON)";
    return std::nullopt;
}

std::optional<Neincadrare> neincadrare_solicitant(const CifreOferta& o, const Produs& p) {
    using Fel = Neincadrare::Fel;
    // A refusal outranks the value comparison and carries the product's debt limit for the text.
    if (o.refuzat())
        return Neincadrare{.fel = Fel::refuzat, .limita_indatorare = p.limita_indatorare};
    const double ceruta = o.intrari.val_produs;
    // No largest value, or one at least the value asked (equal included), means the applicant
    // qualifies.
    if (!o.valoare_maxima || *o.valoare_maxima >= ceruta) return std::nullopt;
    // A negative largest value is no amount a customer can be shown.
    if (*o.valoare_maxima <= 0) return Neincadrare{.fel = Fel::fara_credit};
    return Neincadrare{.fel = Fel::sub_valoarea_ceruta,
                       .valoare_maxima = *o.valoare_maxima,
                       .valoare_ceruta = ceruta};
}

std::string text_neincadrare(const Neincadrare& n) {
    const std::string inceput = "Solicitantul nu se încadrează: ";
    switch (n.fel) {
        case Neincadrare::Fel::refuzat:
            return inceput + "ratele lunare ar depăși " +
                   format_procent(n.limita_indatorare, "0", " %") +
                   " din venitul net rămas după celelalte datorii.";
        case Neincadrare::Fel::fara_credit:
            return inceput + "veniturile și datoriile sale nu permit niciun credit.";
        case Neincadrare::Fel::sub_valoarea_ceruta:
            return inceput + "valoarea maximă a bunurilor este de " + suma(n.valoare_maxima) +
                   ", sub valoarea cerută de " + suma(n.valoare_ceruta) + ".";
    }
    return {};
}

}  // namespace olmera
