// How the offer's numbers are written wherever they are shown: amounts,
// percents, months, the schedule's rows. One function per kind, so that the
// window, the documents and the page write the same figure the same way.
#pragma once

#include <array>
#include <string>
#include <string_view>

#include "core/produs.hpp"
#include "core/rambursare.hpp"

namespace olmera {

// An amount as the window shows it: two decimals, the period as decimal mark.
std::string text_suma(double suma);

// A fraction as a percent with two decimals: "16.70 %".
std::string text_procent(double fractie);

// The same on paper, the Romanian way (CLDR's ro): thousands grouped with a
// point, a decimal comma, a leading minus: "1.392,79", "-0,50". Amounts of
// 1e15 and more keep the window's exponent form, with the comma: "1,5E+20".
// Written by the program itself, never by the C library's locale.
std::string text_suma_hartie(double suma);
// "80,28 %", "1.250,00 %".
std::string text_procent_hartie(double fractie);

// The insurance option as documents name it; "Fără asigurare" for none.
std::string_view denumire_asigurare(int optiune, const Produs& produs);

// The columns of the schedule, and one row's texts in them (amounts with two
// decimals). The totals row has "Total" for a month and no balance.
inline constexpr std::array<std::string_view, 7> coloane_grafic = {
    "Luna", "Rata", "Dobânda", "Comision de gestiune", "Asigurare", "Principal", "Sold rămas"};
std::array<std::string, 7> texte_rand(const RandGrafic& rand);
std::array<std::string, 7> texte_total(const RandGrafic& total);
// The same on paper, the amounts as text_suma_hartie writes them.
std::array<std::string, 7> texte_rand_hartie(const RandGrafic& rand);
std::array<std::string, 7> texte_total_hartie(const RandGrafic& total);

}  // namespace olmera
