// The offer as it is shown, built once from the offer and the product: what
// is said before anything else, the figures by name with their kind, the
// schedule with its totals, the comparison of durations, the one-line
// description and the name proposed for a saved file. The documents draw
// only this, so none decides again what to say, and none reads a number
// back from a display text.
#pragma once

#include <array>
#include <optional>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "core/acordare.hpp"
#include "core/comparatie.hpp"
#include "core/oferta.hpp"
#include "core/produs.hpp"
#include "core/rambursare.hpp"
#include "prezentare/texte.hpp"

namespace olmera {

// What a figure is, which decides how it is written and typed in a workbook.
enum class FelCifra { suma, procent, luni, text };

struct Cifra {
    std::string nume;  // with its unit: "Rata lunară (RON)"
    FelCifra fel = FelCifra::suma;
    // Empty where the offer has no such figure, and for words.
    std::optional<double> numar;
    std::string text;  // the words of a text figure: "Standard", "REFUZAT"
};

// A figure as shown: amounts "116.07", percents "16.70 %", months "12",
// words as they are; empty where there is no figure.
std::string text_cifra(const Cifra& cifra);
// A figure as it is written on paper: amounts "1.392,79", percents
// "80,28 %", the Romanian way; months and words as text_cifra writes them.
std::string text_cifra_hartie(const Cifra& cifra);

struct Sectiune {
    std::string titlu;
    std::vector<Cifra> cifre;
};

// Applicant, goods and credit, results.
std::vector<Sectiune> sectiuni_oferta(const Oferta& oferta, const Produs& produs);

// One line naming the offer: goods, down payment, credit, duration, rate, insurance.
std::string descriere_oferta(const CifreOferta& oferta, const Produs& produs);
// The same line as the printed sheet writes it: "Bunuri 1.000,00 RON, …".
std::string descriere_oferta_hartie(const CifreOferta& oferta, const Produs& produs);

// What is said before any figure: nothing, that the offer may not be handed
// out (with the checks it failed), or that the applicant does not qualify.
struct Neacordare {
    Abateri abateri;
    bool operator==(const Neacordare&) const = default;
};
using LiniaIntai = std::variant<std::monostate, Neacordare, Neincadrare>;

LiniaIntai linia_intai(const CifreOferta& oferta, const Produs& produs);

// The line in words ("Oferta nu poate fi acordată: …", "Solicitantul nu se
// încadrează: …"); empty when there is nothing to say first.
std::string text_linia_intai(const LiniaIntai& linia);

// The comparison of durations as shown, one column more than the figures:
// whether the offer at that duration may be handed out.
inline constexpr std::array<std::string_view, 8> coloane_comparatie = {
    "Durata (luni)", "Rata lunară",           "Cost total", "Total de plată", "DAE",
    "Acceptat",      "Valoare maximă bunuri", "Se acordă"};

struct RandComparatie {
    VariantaDurata varianta;
    std::array<std::string, 8> texte;  // in coloane_comparatie's order
    // Why the offer at this duration may not be handed out; empty when it may.
    std::optional<std::string> motiv_neacordare;
};

RandComparatie rand_comparatie(const VariantaDurata& varianta);
// The rows of compara_durate, as the documents and the schedule window show them.
std::vector<RandComparatie> comparatie_oferta(const CifreOferta& oferta, const Produs& produs,
                                              const Pastrate& pastrate);

struct ModelOferta {
    Intrari intrari;  // as the engine read them
    LiniaIntai linia_intai;
    std::string text_linia_intai;  // empty: nothing to say first
    std::string descriere;
    std::string descriere_hartie;  // as printed
    std::vector<Sectiune> sectiuni;
    bool acordabila = false;
    std::optional<std::string> motiv_neacordare;
    // The schedule and its totals; no rows for an offer that may not be handed out.
    std::vector<RandGrafic> randuri;
    RandGrafic total;
    // Filled only where asked for (it prices an offer a duration).
    std::vector<RandComparatie> comparatie;
};

ModelOferta model_oferta(const Oferta& oferta, const Produs& produs);
// The same with the comparison of durations; `pastrate`: what the cycle
// carries now, as compara_durate takes it.
ModelOferta model_oferta(const Oferta& oferta, const Produs& produs, const Pastrate& pastrate);

// What the page says of a duration above the limit, which the window
// rewrote after its message box: "600 nu este permis: durata a fost pusă la
// 60 de luni." `tastat`: the box's text before the window rewrote it.
std::string text_durata_inlocuita(std::string_view tastat, const Produs& produs);

// When a file is saved, as the caller's clock reads it.
struct Moment {
    int an = 0;
    int luna = 0;
    int zi = 0;
    int ora = 0;
    int minut = 0;
};

// The name proposed for a saved offer, without its extension:
// Oferta_<yyyy-MM-dd>_<HHmm>_<goods>RON_<months>luni, from the numbers the
// engine read (the goods as amounts are written, the months as the window
// writes them), never from the text typed. A value that is not finite is
// "nedefinit"; the name holds only letters, digits, '.', '+', '-' and '_'.
std::string radacina_nume_fisier(const Intrari& intrari, const Moment& moment);

}  // namespace olmera
