#include "document/foaie.hpp"

#include <algorithm>
#include <array>
#include <cstddef>
#include <vector>

namespace olmera {

namespace {

std::string html(std::string_view text) {
    std::string out;
    out.reserve(text.size());
    for (char c : text) {
        switch (c) {
            case '&':
                out += "&amp;";
                break;
            case '<':
                out += "&lt;";
                break;
            case '>':
                out += "&gt;";
                break;
            case '"':
                out += "&quot;";
                break;
            default:
                out += c;
        }
    }
    return out;
}

constexpr std::string_view stil_tabel =
    "<table border=\"1\" cellspacing=\"0\" cellpadding=\"2\" width=\"100%\" "
    "style=\"border-collapse: collapse; border-color: #888888;\">";

void rand_grafic(std::string& out, const std::array<std::string, 7>& texte, bool total) {
    out += total ? "<tr style=\"font-weight: bold;\">" : "<tr>";
    for (const auto& t : texte) out += "<td align=\"right\">" + html(t) + "</td>";
    out += "</tr>\n";
}

}  // namespace

std::string foaie_oferta_html(const ModelOferta& m, std::string_view data) {
    std::string out = "<html><head><meta charset=\"utf-8\"><title>" + html(titlu_foaie) +
                      "</title></head>\n<body style=\"font-family: 'Liberation Sans', Arial; "
                      "font-size: 9pt;\">\n";
    out += "<h2>" + html(titlu_foaie) + "</h2>\n";
    out += "<p>Data: " + html(data) + "<br>" + html(m.descriere_hartie) + "</p>\n";
    // What stops the offer, or the applicant, comes before any figure.
    if (!m.text_linia_intai.empty()) out += "<p><b>" + html(m.text_linia_intai) + "</b></p>\n";

    // The figures in two columns, the applicant and the credit beside the
    // results, so that the sheet keeps to two pages even for 60 months.
    const auto& sectiuni = m.sectiuni;
    std::vector<std::string> stanga;
    std::vector<std::string> dreapta;
    for (std::size_t i = 0; i < sectiuni.size(); ++i) {
        auto& coloana = i + 1 < sectiuni.size() ? stanga : dreapta;
        coloana.push_back("<td colspan=\"2\" bgcolor=\"#e8e8e8\"><b>" + html(sectiuni[i].titlu) +
                          "</b></td>");
        for (const auto& c : sectiuni[i].cifre) {
            const std::string valoare = text_cifra_hartie(c);
            coloana.push_back("<td>" + html(c.nume) + "</td><td align=\"right\">" +
                              html(valoare.empty() ? "–" : valoare) + "</td>");
        }
    }
    out += std::string(stil_tabel) + "\n";
    for (std::size_t r = 0; r < std::max(stanga.size(), dreapta.size()); ++r) {
        out += "<tr>";
        for (const auto* coloana : {&stanga, &dreapta})
            out += r < coloana->size() ? (*coloana)[r] : std::string("<td colspan=\"2\"></td>");
        out += "</tr>\n";
    }
    out += "</table>\n";

    // Always straight after the figures, below one blank line (a heading's
    // own margin is lost after a table), so it sits the same in every offer.
    out += "<p>&nbsp;</p>\n<h3>Graficul de rambursare</h3>\n" + std::string(stil_tabel) +
           "\n<thead><tr>";
    for (auto coloana : coloane_grafic) out += "<th>" + html(coloana) + "</th>";
    out += "</tr></thead>\n";
    if (m.acordabila) {
        for (const auto& r : m.randuri) rand_grafic(out, texte_rand_hartie(r), false);
        rand_grafic(out, texte_total_hartie(m.total), true);
    }
    out += "</table>\n";

    out += "<p><i>" + html(nota_simulare) + "</i></p>\n</body></html>\n";
    return out;
}

}  // namespace olmera
