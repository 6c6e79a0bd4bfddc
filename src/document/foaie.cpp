#include "document/foaie.hpp"

#include <array>
#include <cstddef>

#include "core/rambursare.hpp"
#include "document/cifre.hpp"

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
    "<table border=\"1\" cellspacing=\"0\" cellpadding=\"3\" width=\"100%\" "
    "style=\"border-collapse: collapse; border-color: #888888;\">";

void rand_grafic(std::string& out, const std::array<std::string, 7>& texte, bool total) {
    out += total ? "<tr style=\"font-weight: bold;\">" : "<tr>";
    for (const auto& t : texte) out += "<td align=\"right\">" + html(t) + "</td>";
    out += "</tr>\n";
}

}  // namespace

std::string foaie_oferta_html(const Oferta& o, const Produs& p, std::string_view data) {
    std::string out = "<html><head><meta charset=\"utf-8\"><title>" + html(titlu_foaie) +
                      "</title></head>\n<body style=\"font-family: 'Liberation Sans', Arial; "
                      "font-size: 9pt;\">\n";
    out += "<h2>" + html(titlu_foaie) + "</h2>\n";
    out += "<p>Data: " + html(data) + "<br>" + html(descriere_oferta(o, p)) + "</p>\n";

    for (const auto& s : sectiuni_oferta(o, p)) {
        out += "<h3>" + html(s.titlu) + "</h3>\n";
        out += std::string(stil_tabel) + "\n";
        for (const auto& c : s.cifre)
            out += "<tr><td width=\"60%\">" + html(c.nume) + "</td><td align=\"right\">" +
                   html(c.valoare.empty() ? "–" : c.valoare) + "</td></tr>\n";
        out += "</table>\n";
    }
    if (o.refuzat()) out += "<p><b>" + html(text_refuz(o, p)) + "</b></p>\n";

    out += "<h3>Graficul de rambursare</h3>\n" + std::string(stil_tabel) + "\n<thead><tr>";
    for (auto coloana : coloane_grafic) out += "<th>" + html(coloana) + "</th>";
    out += "</tr></thead>\n";
    const auto randuri = randuri_grafic(o);
    for (const auto& r : randuri) rand_grafic(out, texte_rand(r), false);
    rand_grafic(out, texte_total(total_grafic(randuri)), true);
    out += "</table>\n";

    out += "<p><i>" + html(nota_simulare) + "</i></p>\n</body></html>\n";
    return out;
}

}  // namespace olmera
