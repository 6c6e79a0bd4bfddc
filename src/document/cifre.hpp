// The offer in words: every figure with the name a customer reads it by,
// in the sections of the printed offer. The clipboard's text, the printed
// sheet and the schedule window's heading all say it the same way.
#pragma once

#include <array>
#include <string>
#include <string_view>
#include <vector>

#include "core/oferta.hpp"
#include "core/produs.hpp"
#include "core/rambursare.hpp"

namespace olmera {

struct Cifra {
    std::string nume;     // with its unit: "Rata lunară (RON)"
    std::string valoare;  // as shown: "116.07"; empty where the offer has no such figure
};

struct Sectiune {
    std::string titlu;
    std::vector<Cifra> cifre;
};

// Applicant, goods and credit, results.
std::vector<Sectiune> sectiuni_oferta(const Oferta& oferta, const Produs& produs);

// Every figure as a line "name<TAB>value", for pasting into a spreadsheet,
// under a first line saying why the offer may not be handed out or why the
// applicant does not qualify, when either is so.
std::string cifre_tab(const Oferta& oferta, const Produs& produs);

// One line naming the offer: goods, down payment, credit, duration, rate, insurance.
std::string descriere_oferta(const CifreOferta& oferta, const Produs& produs);

// Why the offer cannot be handed out (the validation messages), or empty.
std::string motiv_invalid(const CifreOferta& oferta);

// The refusal stated plainly, or empty.
std::string text_refuz(const CifreOferta& oferta, const Produs& produs);

// The insurance option as documents name it; "Fără asigurare" for none.
std::string_view denumire_asigurare(int optiune, const Produs& produs);

// An amount as the window shows it: two decimals, the period as decimal mark.
std::string text_suma(double suma);

// The columns of the schedule, and one row's texts in them (amounts with two
// decimals). The totals row has "Total" for a month and no balance.
inline constexpr std::array<std::string_view, 7> coloane_grafic = {
    "Luna", "Rata", "Dobânda", "Comision de gestiune", "Asigurare", "Principal", "Sold rămas"};
std::array<std::string, 7> texte_rand(const RandGrafic& rand);
std::array<std::string, 7> texte_total(const RandGrafic& total);

}  // namespace olmera
