#include "document/grafic_text.hpp"

#include <algorithm>
#include <array>
#include <cstddef>
#include <vector>

#include "core/rambursare.hpp"
#include "document/cifre.hpp"
#include "numeric/conversii.hpp"
#include "numeric/utf8.hpp"

namespace olmera {

namespace {

// Columns on a terminal: one per character, however many bytes UTF-8 takes.
std::size_t latime(std::string_view text) {
    return static_cast<std::size_t>(
        std::count_if(text.begin(), text.end(), [](char c) { return !continuare_utf8(c); }));
}

void rand_aliniat(std::string& out, const std::array<std::string, 7>& texte,
                  const std::array<std::size_t, 7>& latimi) {
    for (std::size_t k = 0; k < texte.size(); ++k) {
        if (k > 0) out += "  ";
        out.append(latimi[k] - latime(texte[k]), ' ');  // figures align to the right
        out += texte[k];
    }
    // No blanks at the end of a line.
    while (!out.empty() && out.back() == ' ') out.pop_back();
    out += '\n';
}

}  // namespace

std::string grafic_tabel(const Oferta& o, const Produs& p) {
    std::string out = descriere_oferta(o, p) + '\n';
    if (o.date_invalide) return out + "Oferta nu este valabilă: " + motiv_invalid(o) + '\n';

    const auto randuri = randuri_grafic(o);
    std::vector<std::array<std::string, 7>> texte;
    texte.reserve(randuri.size() + 2);
    std::array<std::string, 7> antet;
    std::copy(coloane_grafic.begin(), coloane_grafic.end(), antet.begin());
    texte.push_back(antet);
    for (const auto& r : randuri) texte.push_back(texte_rand(r));
    texte.push_back(texte_total(total_grafic(randuri)));

    std::array<std::size_t, 7> latimi{};
    for (const auto& t : texte)
        for (std::size_t k = 0; k < t.size(); ++k) latimi[k] = std::max(latimi[k], latime(t[k]));
    std::size_t total_latime = 2 * (latimi.size() - 1);
    for (auto l : latimi) total_latime += l;

    for (std::size_t i = 0; i < texte.size(); ++i) {
        // A rule under the header and above the totals.
        if (i == texte.size() - 1) out += std::string(total_latime, '-') + '\n';
        rand_aliniat(out, texte[i], latimi);
        if (i == 0) out += std::string(total_latime, '-') + '\n';
    }
    if (o.refuzat()) out += text_refuz(o, p) + '\n';
    return out;
}

std::string camp_csv(std::string_view text) {
    if (text.find_first_of(",\"\r\n") == std::string_view::npos) return std::string(text);
    std::string out = "\"";
    for (char c : text) {
        if (c == '"') out += '"';
        out += c;
    }
    return out + '"';
}

std::string grafic_csv(const Oferta& o, DialectCsv) {
    std::string out;
    for (std::size_t k = 0; k < coloane_grafic.size(); ++k) {
        if (k > 0) out += ',';
        out += camp_csv(coloane_grafic[k]);
    }
    out += "\r\n";
    if (o.date_invalide) return out;
    for (const auto& r : randuri_grafic(o)) {
        out += std::to_string(r.luna);
        for (double v : {r.rata, r.dobanda, r.comision, r.asigurare, r.principal, r.sold})
            out += ',' + text_exact(v);
        out += "\r\n";
    }
    return out;
}

}  // namespace olmera
