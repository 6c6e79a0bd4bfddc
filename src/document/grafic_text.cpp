/*
 * Turns an offer model into text in two forms. grafic_tabel stacks the header, one row a month
 * from texte_rand and the totals row from texte_total. It measures each column's widest cell in
 * characters, then right-aligns every cell with two blanks between columns and a rule around the
 * header and the totals. grafic_csv writes the same rows as CSV, passing each field through
 * camp_csv. Both stop early, after the description or the header, when the offer is not
 * acordabila.
 */
#include "document/grafic_text.hpp"

#include <algorithm>
#include <array>
#include <cstddef>
#include <vector>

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
        // latimi[k] is the widest cell of column k across all rows, this one included, so the
        // subtraction never wraps: a width of 8 and the text 116.07 give 2 blanks.
        out.append(latimi[k] - latime(texte[k]), ' ');  // figures align to the right
        out += texte[k];
    }
    // No blanks at the end of a line.
    while (!out.empty() && out.back() == ' ') out.pop_back();
    out += '\n';
}

}  // namespace

std::string grafic_tabel(const ModelOferta& m) {
    std::string out;
    if (!m.text_linia_intai.empty()) out += m.text_linia_intai + '\n';
    out += m.descriere + '\n';
    if (!m.acordabila) return out;

    std::vector<std::array<std::string, 7>> texte;
    texte.reserve(m.randuri.size() + 2);
    std::array<std::string, 7> antet;
    std::copy(coloane_grafic.begin(), coloane_grafic.end(), antet.begin());
    texte.push_back(antet);
    for (const auto& r : m.randuri) texte.push_back(texte_rand(r));
    texte.push_back(texte_total(m.total));

    std::array<std::size_t, 7> latimi{};
    for (const auto& t : texte)
        for (std::size_t k = 0; k < t.size(); ++k) latimi[k] = std::max(latimi[k], latime(t[k]));
    // Two blanks sit between each pair of the seven columns, 12 in all, plus the widths: columns
    // summing to 70 give a rule of 82 dashes.
    std::size_t total_latime = 2 * (latimi.size() - 1);
    for (auto l : latimi) total_latime += l;

    for (std::size_t i = 0; i < texte.size(); ++i) {
        // A rule under the header and above the totals.
        if (i == texte.size() - 1) out += std::string(total_latime, '-') + '\n';
        rand_aliniat(out, texte[i], latimi);
        if (i == 0) out += std::string(total_latime, '-') + '\n';
    }
    return out;
}

std::string camp_csv(std::string_view text, char separator) {
    // find_first_of reads this array as a C string, so the trailing '\0' only ends the set.
    const char speciale[] = {separator, '"', '\r', '\n', '\0'};
    if (text.find_first_of(speciale) == std::string_view::npos) return std::string(text);
    std::string out = "\"";
    for (char c : text) {
        // A quote is doubled inside the quoted field, so a"b comes out as "a""b".
        if (c == '"') out += '"';
        out += c;
    }
    return out + '"';
}

std::string grafic_csv(const ModelOferta& m, DialectCsv dialect) {
    const bool romana = dialect == DialectCsv::romana;
    const char separator = romana ? ';' : ',';
    auto rand = [&](std::string& out, const auto& texte) {
        for (std::size_t k = 0; k < texte.size(); ++k) {
            if (k > 0) out += separator;
            std::string camp(texte[k]);
            // The amounts are the sheet's texts; only the decimal mark differs.
            if (romana && k > 0) std::replace(camp.begin(), camp.end(), '.', ',');
            out += camp_csv(camp, separator);
        }
        out += "\r\n";
    };
    std::string out = "\xEF\xBB\xBF";  // the byte-order mark, so spreadsheets read UTF-8
    rand(out, coloane_grafic);
    if (!m.acordabila) return out;
    for (const auto& r : m.randuri) rand(out, texte_rand(r));
    rand(out, texte_total(m.total));
    return out;
}

}  // namespace olmera
