#include "core/calcul.hpp"

#include <algorithm>
#include <cstdint>
#include <utility>

#include "formulas/credit.hpp"
#include "formulas/indatorare.hpp"
#include "formulas/rata.hpp"
#include "numeric/conversii.hpp"
#include "rates/dae.hpp"

namespace olmera {

void calculeaza_oferta(const Intrari& in, const Produs& p, const Pastrate& pastrate,
                       Oferta& oferta) {
    CifreOferta o;  // nothing of the offer that was there before
    o.intrari = in;

    // Rates.
    o.suma_credit = valcredit(in.val_produs, p.cota_acordare, in.val_avans);
    o.cota_gest_dd =
        cota_gestiune(in.durata, o.suma_credit, p.tarif).value_or(pastrate.cota_gest_dd);
    switch (in.metoda) {
        case MetodaPlata::debit_direct:
        case MetodaPlata::numerar:  // the cash rate is a copy of the direct-debit one
            o.cota_gest = o.cota_gest_dd;
            break;
        case MetodaPlata::niciuna:
            o.cota_gest = pastrate.cota_gest;
            break;
    }
    o.dobanda = cota_reducere(in.durata, o.suma_credit, p.tarif);
    const int optiune = std::clamp(in.optiune_asigurare, -1, 4);
    o.cota_asig = procent_asig(static_cast<std::int16_t>(optiune), p.asigurare).value_or(0);

    // Validation.
    const double credit_maxim = p.credit_max / (1 + p.cota_acordare);
    const double finantat = in.val_produs - in.val_avans;
    o.date_invalide =
        in.durata > p.durata_max || in.durata < p.durata_min || finantat > credit_maxim;
    if (in.durata > p.durata_max)
        o.mesaj_durata = "Durata creditului este prea mare (Perioada maxima - " +
                         text_general(p.durata_max) + " LUNI).";
    else if (in.durata < p.durata_min)
        o.mesaj_durata = "Durata creditului este prea mica (Perioada minima - " +
                         text_general(p.durata_min) + " LUNI).";
    if (finantat > credit_maxim)
        o.mesaj_valoare = "Valoare produs prea mare (nu trebuie sa depaseasca " +
                          format_numar(credit_maxim + in.val_avans, "## ###.00") + " RON)";
    else if (finantat < p.credit_min - p.comision_min)
        o.mesaj_valoare = "Valoare produs prea mica (Creditul minim este de " +
                          text_general(p.credit_min) + " RON)";

    // The offer.
    o.suma_gest = calccomgestsold(o.suma_credit, o.cota_gest);
    o.rata_baza = calcratacomsold({.valcr = o.suma_credit,
                                   .DOB = o.dobanda,
                                   .DURCRED = in.durata,
                                   .cota_gest = o.cota_gest,
                                   .cota_asig = o.cota_asig},
                                  oferta.grafic);
    o.luni = luni_scrise(in.durata);
    if (!o.date_invalide) o.rata_totala = o.rata_baza;

    if (in.venit != 0) o.indice = INDBNR(in.venit, in.alte_rate, o.rata_baza, in.alte_datorii);
    o.suma_max = sumacccomsold({.sal = in.venit,
                                .DOB = o.dobanda,
                                .comision = p.cota_acordare,
                                .per = in.durata,
                                .ibnr = o.indice,
                                .asi = o.cota_asig,
                                .arate = in.alte_rate,
                                .adat = in.alte_datorii,
                                .cl = o.cota_gest,
                                .credit_max = p.credit_max,
                                .limita_indatorare = p.limita_indatorare});
    if (o.suma_max && in.venit != 0) o.valoare_maxima = *o.suma_max + in.val_avans;

    // The cost is what the installments pay above the part they finance; the
    // goods' whole value would count the down payment as a saving.
    o.cost_total =
        DOBAFERENTA(o.rata_baza, parte_finantata(in.val_produs, in.val_avans), in.durata) +
        finantat * p.cota_acordare;

    if (o.rata_baza > 0 && in.val_produs != 0)
        o.dae_calculata = dae_ok(finantat, o.dobanda, in.durata, oferta.grafic);
    if (o.dae_calculata && in.val_produs > p.prag_dae) o.dae = o.dae_calculata;

    o.aviz_supraindatorare = o.refuzat() && !o.date_invalide;
    static_cast<CifreOferta&>(oferta) = std::move(o);
}

}  // namespace olmera
