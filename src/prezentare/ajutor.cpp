/*
 * Builds the help screens' text for one product: the number-typing rules, then sections on DAE,
 * the BNR index, the maximum goods value and insurance, with every limit and duration taken from
 * the product's fields rather than written into the text. A second function pairs result-field
 * keys with one-line explanations for the same product. Figures pass through `format_numar` or
 * `text_procent`, so they are written with a period, without grouping, whatever the machine's
 * locale.
 */
#include "prezentare/ajutor.hpp"

#include <array>
#include <cstddef>

#include "numeric/conversii.hpp"
#include "prezentare/texte.hpp"
#include "window/lungime_text.hpp"

namespace olmera {

namespace {

// Pattern "0" rounds to a whole number, halves away from zero, without grouping: 12.5 gives "13"
// and -0.4 gives "0" without a minus. A value that is not finite gives an empty text, which would
// leave a gap in the sentence.
std::string intreg(double n) {
    return format_numar(n, "0");
}

// The number-typing rules that hold for every product.
constexpr std::string_view zecimale =
    "Zecimalele se despart cu punctul: 2500.50. Tasta zecimală a tastaturii numerice scrie "
    "punctul, oricare ar fi limba tastaturii.";
// These wordings describe how `numar_din_text` reads a box: the period is always the decimal
// point, and blanks are skipped wherever they stand.
constexpr std::string_view fara_separatori =
    "Nu se scriu separatori de mii: „4.500” înseamnă patru și jumătate, nu patru mii cinci sute. "
    "Spațiile dintr-un număr nu contează: „1 200” este 1200.";
// Matches `numar_din_text` stopping at the first character that cannot continue the number, so the
// comma ends "2500,50" there.
constexpr std::string_view sfarsit_numar =
    "Un număr se termină la prima literă sau la primul semn care nu îl poate continua: „12abc” "
    "este 12, iar „2500,50” este 2500.";

}  // namespace

std::vector<SectiuneAjutor> sectiuni_ajutor(const Produs& p) {
    // Formatted once and used by both the BNR section and the maximum-value section, so the two
    // always quote the same limit.
    const std::string limita = text_procent(p.limita_indatorare);
    std::vector<SectiuneAjutor> s;
    // Designated initializers must follow the declaration order of `SectiuneAjutor`'s members.
    // Each section fills either `paragrafe` or `puncte` and leaves the other empty.
    s.push_back({.titlu = "Cum se scriu numerele",
                 .paragrafe = {},
                 .puncte = {
                     std::string(zecimale),
                     std::string(fara_separatori),
                     std::string(sfarsit_numar),
                     "Durata se scrie în luni întregi, de la " + intreg(p.durata_min) + " la " +
                         intreg(p.durata_max) + "; o durată peste " + intreg(p.durata_nepermisa) +
                         " este pusă la " + intreg(p.durata_inlocuire) + " de luni.",
                     "O casetă primește cel mult " + std::to_string(lungime_maxima_text) +
                         " de caractere; ce trece de ele la lipire se pierde.",
                 }});
    // The DAE threshold is read from the product, so the help text follows any change to
    // `prag_dae`.
    s.push_back({.titlu = "DAE",
                 .paragrafe = {"Dobânda anuală efectivă: costul creditului ca procent pe an, cu "
                               "dobânda, comisionul de gestiune și asigurarea, nu doar dobânda. "
                               "Se calculează numai pentru bunuri de peste " +
                               intreg(p.prag_dae) +
                               " RON; o ofertă fără DAE nu se poate înmâna clientului."},
                 .puncte = {}});
    s.push_back({.titlu = "Indice BNR",
                 .paragrafe = {"Indicele de îndatorare: partea din venitul net, după alte "
                               "datorii, pe care o iau toate ratele lunare, adică (Alte Rate + "
                               "Rata KELMF) / (Venit Net − Alte Datorii). Solicitantul este "
                               "acceptat până la " +
                               limita + "; peste această limită fereastra arată REFUZAT."},
                 .puncte = {}});
    s.push_back(
        {.titlu = "Valoare maximă bunuri",
         .paragrafe = {"Cea mai mare valoare a bunurilor pe care solicitantul o poate cumpăra "
                       "cu durata și asigurarea alese: creditul a cărui rată, cu alte rate, "
                       "încape în " +
                       limita +
                       " din venitul net rămas după alte datorii, plus avansul; creditul este "
                       "de cel mult " +
                       intreg(p.credit_max) +
                       " RON. Când valoarea produsului o depășește, solicitantul nu se "
                       "încadrează."},
         .puncte = {}});
    SectiuneAjutor asigurare{
        .titlu = "Prima de asigurare",
        .paragrafe = {"Asigurarea se plătește lunar, ca procent din soldul creditului, în "
                      "rată; suma din prima lună apare la Asigurare."},
        .puncte = {}};
    // Position 0 is fixed at rate 0, the no-insurance option. The i-th name in `optiuni_asigurare`
    // is paired with the i-th rate here.
    const std::array<double, 4> cote = {0, p.asigurare.asig_standard, p.asigurare.asig_optim,
                                        p.asigurare.asig_senior};
    // A rate of exactly 0 gets the "nothing to pay" wording instead of "0 %". This holds for any
    // option whose configured rate is zero.
    for (std::size_t i = 0; i < p.optiuni_asigurare.size(); ++i)
        asigurare.puncte.push_back(std::string(p.optiuni_asigurare[i]) + ": " +
                                   (cote[i] == 0 ? std::string("fără asigurare, nimic de plătit.")
                                                 : text_procent(cote[i]) + " pe lună din sold."));
    // The section is built apart from the others so that its points can be appended in the loop
    // before it is moved into the list.
    s.push_back(std::move(asigurare));
    return s;
}

std::vector<std::pair<std::string_view, std::string>> explicatii_rezultate(const Produs& p) {
    // Computed the same way as in `sectiuni_ajutor`, so the tooltip and the help section quote the
    // same limit.
    const std::string limita = text_procent(p.limita_indatorare);
    return {
        {"tbratakelm",
         "Rata lunară a acestui credit, cu dobânda, comisionul de gestiune și asigurarea."},
        {"bnr",
         "Indicele de îndatorare: toate ratele lunare față de venitul net rămas după alte "
         "datorii; acceptat până la " +
             limita + "."},
        {"tbsumacc",
         "Cea mai mare valoare a bunurilor pe care solicitantul o poate cumpăra, "
         "avansul inclus."},
        {"tbdob", "Dobânda anuală a creditului, după durată și valoarea creditului."},
        {"lbdobaferenta",
         "Ce plătește clientul peste partea finanțată: dobânda, comisioanele "
         "și asigurarea, pe toată durata."},
        {"lbdae", "Dobânda anuală efectivă: costul total al creditului ca procent pe an."},
        {"lbrata", "Rata de plătit în fiecare lună."},
        {"lbasig", "Asigurarea din prima lună, cuprinsă în rată."},
        {"lbcomisgest", "Comisionul de gestiune din prima lună, cuprins în rată."},
    };
}

}  // namespace olmera
