#include "core/calcul.hpp"

#include <algorithm>
#include <cmath>
#include <cstdint>

#include "core/rambursare.hpp"
#include "formulas/credit.hpp"
#include "formulas/indatorare.hpp"
#include "formulas/rata.hpp"
#include "rates/dae.hpp"

namespace olmera {

namespace {

// Every figure a document states, and the inputs they came from.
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

void calculeaza_oferta(const Intrari& in, const Produs& p, const Pastrate& pastrate,
                       Oferta& oferta) {
    CifreOferta o;  // nothing of the offer that was there before
    o.intrari = in;

    // Rates.
    o.suma_credit = valcredit(in.val_produs, p.cota_acordare, in.val_avans, p.suma_fixa_credit);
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

    // The product's checks, each recorded with the limit it used: the
    // messages and reasons about the offer are all rendered from these.
    Abateri& abateri = o.abateri;
    const double finantat = in.val_produs - in.val_avans;
    const double finantat_maxim = p.credit_max / (1 + p.cota_acordare);
    const double finantat_minim = p.credit_min - p.comision_min;
    if (in.durata > p.durata_max)
        abateri.adauga(Verificare::durata_peste_maxim, p.durata_max);
    else if (in.durata < p.durata_min)
        abateri.adauga(Verificare::durata_sub_minim, p.durata_min);
    else if (in.durata != std::floor(in.durata))
        abateri.adauga(Verificare::durata_fractionara);
    if (finantat > finantat_maxim)
        abateri.adauga(Verificare::finantat_peste_maxim, finantat_maxim);
    else if (finantat < finantat_minim)
        abateri.adauga(Verificare::finantat_sub_minim, finantat_minim);
    // The error frame leaves out the too-small value, as the legacy did.
    o.date_invalide = abateri.are(Verificare::durata_peste_maxim) ||
                      abateri.are(Verificare::durata_sub_minim) ||
                      abateri.are(Verificare::finantat_peste_maxim);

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
                                .suma_fixa = p.suma_fixa_credit,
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

    // An offer must state its DAE, and only above the threshold has one.
    if (!(in.val_produs > p.prag_dae))
        abateri.adauga(Verificare::bunuri_sub_prag_dae, p.prag_dae);
    else if (!o.dae)
        abateri.adauga(Verificare::dae_necalculabila);
    if (!cifre_finite(o)) abateri.adauga(Verificare::cifre_nefinite);

    o.aviz_supraindatorare = o.refuzat() && !o.date_invalide;
    static_cast<CifreOferta&>(oferta) = o;
}

}  // namespace olmera
