#include "document/xlsx.hpp"

#include <sys/mman.h>
#include <unistd.h>
#include <xlsxwriter.h>

#include <clocale>
#include <cmath>
#include <cstddef>
#include <memory>

#include "document/foaie.hpp"
#include "prezentare/model_oferta.hpp"

namespace olmera {

namespace {

// The exact amount, which the two-decimal format shows as the sheet does,
// and whose sums are the sheet's totals. A remainder that shows as 0.00
// (the last balance, -2e-12) is stored as 0, never shown as "-0.00".
double suma_celula(double suma) {
    return text_suma(suma) == "0.00" ? 0 : suma;
}

struct Formate {
    lxw_format* titlu;
    lxw_format* antet;
    lxw_format* luna;
    lxw_format* suma;
    lxw_format* suma_total;
    lxw_format* procent;
};

void foaia_grafic(lxw_worksheet* ws, const ModelOferta& m, const Formate& f) {
    for (std::size_t k = 0; k < coloane_grafic.size(); ++k)
        worksheet_write_string(ws, 0, static_cast<lxw_col_t>(k),
                               std::string(coloane_grafic[k]).c_str(), f.antet);
    worksheet_set_column(ws, 0, 0, 8, nullptr);
    worksheet_set_column(ws, 1, 6, 22, nullptr);
    worksheet_freeze_panes(ws, 1, 0);
    if (!m.acordabila) return;

    const auto& randuri = m.randuri;
    lxw_row_t rand = 1;
    for (const auto& r : randuri) {
        worksheet_write_number(ws, rand, 0, r.luna, f.luna);
        lxw_col_t col = 1;
        for (double v : {r.rata, r.dobanda, r.comision, r.asigurare, r.principal, r.sold})
            worksheet_write_number(ws, rand, col++, suma_celula(v), f.suma);
        ++rand;
    }
    // The totals as formulas over the cells above; their stored results are
    // those sums too, for readers that do not recalculate.
    worksheet_write_string(ws, rand, 0, "Total", f.antet);
    const std::string ultimul = std::to_string(rand);  // the last month's row, 1-based
    for (lxw_col_t col = 1; col <= 5; ++col) {
        double suma = 0;
        for (const auto& r : randuri) {
            const double valori[] = {r.rata, r.dobanda, r.comision, r.asigurare, r.principal};
            suma += suma_celula(valori[col - 1]);
        }
        const char litera = static_cast<char>('A' + col);
        const std::string formula = std::string("=SUM(") + litera + "2:" + litera + ultimul + ")";
        worksheet_write_formula_num(ws, rand, col, formula.c_str(), f.suma_total, suma);
    }
}

// One figure's cell: its number typed by its kind, words as words, nothing
// where the offer has no such figure.
void celula_cifra(lxw_worksheet* ws, lxw_row_t rand, const Cifra& c, const Formate& f) {
    if (c.fel == FelCifra::text) {
        if (!c.text.empty()) worksheet_write_string(ws, rand, 1, c.text.c_str(), nullptr);
        return;
    }
    // A figure beyond the computer's numbers has no cell, as it has no text.
    if (!c.numar || !std::isfinite(*c.numar)) return;
    switch (c.fel) {
        case FelCifra::suma:
            worksheet_write_number(ws, rand, 1, suma_celula(*c.numar), f.suma);
            break;
        case FelCifra::procent:
            worksheet_write_number(ws, rand, 1, *c.numar, f.procent);
            break;
        case FelCifra::luni:
        case FelCifra::text:
            worksheet_write_number(ws, rand, 1, *c.numar, nullptr);
            break;
    }
}

void foaia_cifre(lxw_worksheet* ws, const ModelOferta& m, std::string_view data, const Formate& f) {
    worksheet_set_column(ws, 0, 0, 46, nullptr);
    worksheet_set_column(ws, 1, 1, 18, nullptr);
    lxw_row_t rand = 0;
    worksheet_write_string(ws, rand++, 0, std::string(titlu_foaie).c_str(), f.titlu);
    worksheet_write_string(ws, rand, 0, "Data", nullptr);
    worksheet_write_string(ws, rand++, 1, std::string(data).c_str(), nullptr);
    worksheet_write_string(ws, rand++, 0, m.descriere.c_str(), nullptr);
    if (!m.text_linia_intai.empty())
        worksheet_write_string(ws, rand++, 0, m.text_linia_intai.c_str(), f.antet);

    for (const auto& s : m.sectiuni) {
        ++rand;
        worksheet_write_string(ws, rand++, 0, s.titlu.c_str(), f.antet);
        for (const auto& c : s.cifre) {
            worksheet_write_string(ws, rand, 0, c.nume.c_str(), nullptr);
            celula_cifra(ws, rand, c, f);
            ++rand;
        }
    }
}

// The library writes every double (cells, column widths, margins) with
// printf, which takes the decimal point from the C library's locale: a
// QApplication sets it from the environment, and under a Romanian locale the
// cells would hold "116,07", which no spreadsheet reads. The C rules for
// numbers, on this thread only, while the workbook is made; the other
// categories stay as they were.
class NumereC {
  public:
    NumereC() {
        const locale_t actual = duplocale(uselocale(nullptr));
        if (actual == nullptr) return;
        c_ = newlocale(LC_NUMERIC_MASK, "C", actual);
        if (c_ == nullptr) {
            freelocale(actual);
            return;
        }
        inainte_ = uselocale(c_);
    }
    ~NumereC() {
        if (c_ == nullptr) return;
        uselocale(inainte_);
        freelocale(c_);
    }
    NumereC(const NumereC&) = delete;
    NumereC& operator=(const NumereC&) = delete;
    bool activ() const { return c_ != nullptr; }

  private:
    locale_t c_ = nullptr;
    locale_t inainte_ = nullptr;
};

struct InchideFd {
    void operator()(const int* fd) const {
        close(*fd);
        delete fd;
    }
};

}  // namespace

std::string foaie_calcul_xlsx(const ModelOferta& m, std::string_view data) {
    const NumereC numere_c;
    if (!numere_c.activ()) return {};  // no memory for a locale
    // The library writes only to a named file: an anonymous one in memory
    // serves, with no name on disk to clean up and no folder to choose.
    const int fd = memfd_create("oferta.xlsx", MFD_CLOEXEC);
    if (fd < 0) return {};
    const std::unique_ptr<int, InchideFd> paza(new int(fd));
    const std::string cale = "/proc/self/fd/" + std::to_string(fd);

    lxw_workbook* wb = workbook_new(cale.c_str());
    if (wb == nullptr) return {};
    std::string titlu(titlu_foaie);
    std::string autor = "Simulator Olmera";
    std::string subiect = m.descriere;
    lxw_doc_properties proprietati{};
    proprietati.title = titlu.data();
    proprietati.author = autor.data();
    proprietati.subject = subiect.data();
    workbook_set_properties(wb, &proprietati);

    Formate f{};
    f.titlu = workbook_add_format(wb);
    format_set_bold(f.titlu);
    format_set_font_size(f.titlu, 13);
    f.antet = workbook_add_format(wb);
    format_set_bold(f.antet);
    f.luna = workbook_add_format(wb);
    format_set_num_format(f.luna, "0");
    // Thousands grouped as on paper; the spreadsheet's own language decides
    // the marks ("1.392,79" in a Romanian one).
    f.suma = workbook_add_format(wb);
    format_set_num_format(f.suma, "#,##0.00");
    f.suma_total = workbook_add_format(wb);
    format_set_num_format(f.suma_total, "#,##0.00");
    format_set_bold(f.suma_total);
    f.procent = workbook_add_format(wb);
    format_set_num_format(f.procent, "#,##0.00%");

    foaia_grafic(workbook_add_worksheet(wb, "Grafic"), m, f);
    foaia_cifre(workbook_add_worksheet(wb, "Oferta"), m, data, f);
    if (workbook_close(wb) != LXW_NO_ERROR) return {};

    std::string octeti;
    const off_t marime = lseek(fd, 0, SEEK_END);
    if (marime <= 0) return {};
    octeti.resize(static_cast<std::size_t>(marime));
    std::size_t citit = 0;
    while (citit < octeti.size()) {
        const ssize_t n =
            pread(fd, octeti.data() + citit, octeti.size() - citit, static_cast<off_t>(citit));
        if (n <= 0) return {};
        citit += static_cast<std::size_t>(n);
    }
    return octeti;
}

}  // namespace olmera
