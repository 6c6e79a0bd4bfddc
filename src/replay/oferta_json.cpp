/*
 * Writes one offer as a JSON object: whether it is valid and refused, the duration and value
 * messages, whether it may be handed out and why not, the inputs as typed, then the computed
 * figures. The writer keeps state, so every obiect or lista opened must be closed by
 * sfarsit_obiect or sfarsit_lista in reverse order, and cheie names the value written next. The
 * insurance option and the payment method become null when the product's list or the method names
 * nothing for them.
 */
#include "replay/oferta_json.hpp"

#include <cstddef>

#include "core/acordare.hpp"
#include "core/rambursare.hpp"

namespace olmera {

namespace {

// Niciuna falls through to nullptr, and so does any value outside the three cases, so that the
// caller writes a JSON null instead of a name.
const char* nume_metoda(MetodaPlata m) {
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

void oferta_json(ScriitorJson& j, const Oferta& o, const Produs& p) {
    const Intrari& in = o.intrari;
    j.obiect().camp("valid", !o.date_invalide).camp("refused", o.refuzat());
    j.cheie("messages").lista();
    // Each message is optional and only present ones are written, duration first, so the list may
    // be empty.
    for (const auto& m : {mesaj_durata(o), mesaj_valoare(o, p)})
        if (m) j.valoare(*m);
    j.sfarsit_lista();
    // `valid` is the window's error frame; whether the offer may be handed
    // out is the stricter rule.
    const auto motiv = motiv_neacordare(o, p);
    j.camp("grantable", !motiv).camp("not_grantable_reason", motiv);

    j.cheie("inputs")
        .obiect()
        .camp("income", in.venit)
        .camp("other_installments", in.alte_rate)
        .camp("other_debts", in.alte_datorii)
        .camp("goods_value", in.val_produs)
        .camp("down_payment", in.val_avans)
        .camp("duration", in.durata)
        .camp("insurance_option", in.optiune_asigurare);
    // The option is an int that may be negative or run past the product's list, so both bounds are
    // checked before it indexes; with three options, -1 and 3 both give null.
    const bool in_lista = in.optiune_asigurare >= 0 &&
                          in.optiune_asigurare < static_cast<int>(p.optiuni_asigurare.size());
    j.cheie("insurance");
    if (in_lista)
        j.valoare(p.optiuni_asigurare[static_cast<std::size_t>(in.optiune_asigurare)]);
    else
        j.valoare(nullptr);
    j.cheie("payment_method");
    if (const char* metoda = nume_metoda(in.metoda))
        j.valoare(metoda);
    else
        j.valoare(nullptr);
    // This closes only the inputs object; the figures that follow belong to the outer object
    // opened first, which the chain below closes at its end.
    j.sfarsit_obiect();

    j.camp("credit_value", o.suma_credit)
        .camp("interest_rate", o.dobanda)
        .camp("management_commission_rate", o.cota_gest)
        .camp("management_commission", o.suma_gest)
        .camp("insurance_rate", o.cota_asig)
        .camp("first_month_insurance", o.asigurare_luna1())
        .camp("installment", o.rata_baza)
        .camp("installment_offered", o.rata_totala)
        .camp("indebtedness_index", o.indice)
        .camp("max_credit", o.suma_max)
        .camp("max_goods_value", o.valoare_maxima)
        .camp("total_cost", o.cost_total)
        .camp("total_to_pay", total_de_plata(o))
        .camp("dae", o.dae)
        .camp("over_indebtedness_notice", o.aviz_supraindatorare)
        .camp("months", o.luni)
        .sfarsit_obiect();
}

}  // namespace olmera
