// The files an office opens: the CSV in both dialects and the workbook, read
// back by a real spreadsheet (Gnumeric's ssconvert). Skipped where it is not
// installed.
#include <gtest/gtest.h>
#include <stdlib.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <map>
#include <memory>
#include <optional>
#include <regex>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

#include "core/calcul.hpp"
#include "document/cifre.hpp"
#include "document/grafic_text.hpp"
#include "document/xlsx.hpp"
#include "exemplu.hpp"
#include "prezentare/model_oferta.hpp"

namespace olmera {
namespace {

namespace fs = std::filesystem;

using exemplu::exemplul;

// A folder of its own, removed afterwards; also the spreadsheet's HOME, so
// that it leaves nothing in the user's.
struct Dosar {
    // The folder the constructor creates; every file a test writes or ssconvert produces goes
    // under it, and the destructor removes it with all its contents.
    fs::path cale;
    Dosar() {
        // mkdtemp replaces the six trailing X's of the writable buffer in place and creates the
        // folder under that unique name, so tests running at once get separate folders.
        std::string model = (fs::temp_directory_path() / "olmera-foaie-XXXXXX").string();
        cale = mkdtemp(model.data());
    }
    ~Dosar() { fs::remove_all(cale); }
    // Copying is deleted so that no second object removes the same folder while the first still
    // uses it.
    Dosar(const Dosar&) = delete;
    Dosar& operator=(const Dosar&) = delete;
    // Lets a test name a file inside the folder as dosar / "grafic.csv".
    fs::path operator/(const std::string& nume) const { return cale / nume; }
};

// Binary mode writes the bytes unchanged; the temporary stream is flushed and closed at the end of
// the statement, before any ssconvert call reads the file.
void scrie(const fs::path& cale, const std::string& octeti) {
    std::ofstream(cale, std::ios::binary) << octeti;
}

// Reads the whole file through its buffer, in binary mode so that carriage returns reach linii,
// which strips them.
std::string citeste(const fs::path& cale) {
    std::ifstream in(cale, std::ios::binary);
    std::ostringstream s;
    s << in.rdbuf();
    return s.str();
}

// Single quotes keep a path with blanks as one shell argument in the command lines built below.
std::string ghilimele(const fs::path& cale) {
    return "'" + cale.string() + "'";
}

// Runs ssconvert with `argumente`, under `mediu` (VAR=value ...).
bool ssconvert(const Dosar& dosar, const std::string& argumente, const std::string& mediu = "") {
    // HOME points into the test's folder, `mediu` (for instance LOCPATH and LC_ALL from
    // locala_romana) follows it on the env command line, and all output is discarded, so only the
    // exit status reports a failure.
    const std::string comanda = "env HOME=" + ghilimele(dosar.cale) + " " + mediu + " " +
                                OLMERA_SSCONVERT + " " + argumente + " >/dev/null 2>&1";
    // std::system returns the command's wait status, which is 0 only when ssconvert exited with
    // status 0.
    return std::system(comanda.c_str()) == 0;
}

struct Celula {
    std::string tip;  // Gnumeric's ValueType: 40 a number, 60 a text; empty for a formula
    std::string text;
    // Set when the cell carries an ExprID attribute or its text starts with "=", as a totals cell
    // such as "=sum(B2:B25)" does.
    bool formula = false;
};
// (sheet, row, column) -> the cell.
using Celule = std::map<std::tuple<std::string, int, int>, Celula>;

// The cells of a .gnumeric file (gzipped XML).
Celule celule(const fs::path& gnumeric) {
    Celule c;
    // The pipe is closed by pclose when the function returns; if popen fails, the pointer is null,
    // the read loop never runs and the result is empty.
    std::unique_ptr<FILE, int (*)(FILE*)> zcat(popen(("zcat " + ghilimele(gnumeric)).c_str(), "r"),
                                               pclose);
    std::string xml;
    char bloc[4096];
    for (std::size_t n; zcat && (n = std::fread(bloc, 1, sizeof bloc, zcat.get())) > 0;)
        xml.append(bloc, n);
    // Captures each sheet's name; the match's position marks where that sheet's cells begin in the
    // XML.
    static const std::regex foaie(R"(<gnm:Sheet [^>]*>\s*<gnm:Name>([^<]*)</gnm:Name>)");
    // Groups: 1 the row, 2 the column, 4 the ValueType number, 5 an ExprID attribute, 7 the cell's
    // text; a self-closing cell matches with empty text.
    static const std::regex celula(
        R"re(<gnm:Cell Row="(\d+)" Col="(\d+)"( ValueType="(\d+)")?( ExprID="\d+")?[^>]*?(/>|>([^<]*)</gnm:Cell>))re");
    std::vector<std::pair<std::size_t, std::string>> foi;
    for (std::sregex_iterator i(xml.begin(), xml.end(), foaie), e; i != e; ++i)
        foi.emplace_back(static_cast<std::size_t>(i->position()), (*i)[1]);
    // Each cell takes the name of the last sheet starting before it: the sheets are in document
    // order, so later ones overwrite `nume`, and a cell before any sheet gets an empty name.
    for (std::sregex_iterator i(xml.begin(), xml.end(), celula), e; i != e; ++i) {
        std::string nume;
        for (const auto& [pozitie, n] : foi)
            if (pozitie < static_cast<std::size_t>(i->position())) nume = n;
        // Rows and columns are Gnumeric's zero-based indices, so the header is row 0 and column A
        // is 0; a repeated position keeps the last cell.
        c[{nume, std::stoi((*i)[1]), std::stoi((*i)[2])}] = {
            (*i)[4], (*i)[7], (*i)[5].matched || std::string((*i)[7]).starts_with("=")};
    }
    return c;
}

// An amount's text ("1026.08", "1026,08") as whole cents.
long long centi(std::string text) {
    // Either decimal mark becomes a dot before parsing, and llround absorbs the binary error:
    // "1026,08" gives 1026.08 * 100 = 102607.999..., which rounds to 102608.
    std::replace(text.begin(), text.end(), ',', '.');
    return std::llround(std::stod(text) * 100);
}

std::vector<std::string> linii(const std::string& text) {
    std::vector<std::string> v;
    std::istringstream in(text);
    for (std::string l; std::getline(in, l);) {
        // A CRLF line loses its carriage return, so files with either line ending compare line by
        // line; getline yields no empty entry after a final newline.
        if (!l.empty() && l.back() == '\r') l.pop_back();
        v.push_back(l);
    }
    return v;
}

std::vector<std::string> campuri(const std::string& linie, char separator) {
    std::vector<std::string> v;
    std::istringstream in(linie);
    for (std::string c; std::getline(in, c, separator);) v.push_back(c);
    // getline drops an empty last field, so it is added back: "a;b;" gives {"a", "b", ""}.
    if (!linie.empty() && linie.back() == separator) v.emplace_back();
    return v;
}

// The Romanian locale built into `dosar` (nothing installed on the system):
// the environment under which a spreadsheet reads decimal commas.
std::string locala_romana(const Dosar& dosar) {
    // localedef compiles ro_RO with the UTF-8 charmap into the folder; LOCPATH then makes the C
    // library look for ro_RO.UTF-8 there.
    const std::string comanda = std::string(OLMERA_LOCALEDEF) + " -i ro_RO -f UTF-8 " +
                                ghilimele(dosar / "ro_RO.UTF-8") + " >/dev/null 2>&1";
    // An empty result tells the caller to skip; the emptiness check comes first, so no command
    // runs when localedef is absent.
    if (std::string(OLMERA_LOCALEDEF).empty() || std::system(comanda.c_str()) != 0) return {};
    return "LOCPATH=" + ghilimele(dosar.cale) + " LC_ALL=ro_RO.UTF-8";
}

TEST(FoaieCalculCsv, BothDialectsArriveAsNumbersWithTheirCents) {
    if (std::string(OLMERA_SSCONVERT).empty()) GTEST_SKIP() << "ssconvert is not installed";
    struct Dialect {
        DialectCsv dialect;
        char separator;
        std::string fisier;
    };
    // The 24-month example offer: its CSV has a header, 24 month rows and a totals row.
    const Oferta o = calculeaza_oferta(exemplul(24));
    for (const auto& d : {Dialect{DialectCsv::rfc4180, ',', "grafic.csv"},
                          Dialect{DialectCsv::romana, ';', "grafic.txt"}}) {
        SCOPED_TRACE(d.fisier);
        // A fresh folder for each dialect, so the locale and files of one pass cannot affect the
        // other.
        Dosar dosar;
        std::string mediu;
        if (d.dialect == DialectCsv::romana) {
            // As a spreadsheet set to Romanian reads it: separator guessed,
            // decimal comma from the locale.
            mediu = locala_romana(dosar);
            // GTEST_SKIP returns from the whole test, after the RFC 4180 pass has already been
            // checked.
            if (mediu.empty()) GTEST_SKIP() << "no Romanian locale can be built here";
        }
        const std::string csv = grafic_csv(o, d.dialect);
        scrie(dosar / d.fisier, csv);
        // The stf_csvtab importer decides each cell's type itself; converting to .gnumeric lets
        // those types be read back.
        ASSERT_TRUE(ssconvert(dosar,
                              "-I Gnumeric_stf:stf_csvtab " + ghilimele(dosar / d.fisier) + " " +
                                  ghilimele(dosar / "grafic.gnumeric"),
                              mediu));
        const Celule c = celule(dosar / "grafic.gnumeric");
        // The first key's sheet name; a CSV import yields a single sheet, so every cell carries
        // it.
        const std::string foaie = std::get<0>(c.begin()->first);

        // The byte-order mark is read as such: the header's words are whole.
        EXPECT_EQ(c.at({foaie, 0, 0}).text, "Luna");
        EXPECT_EQ(c.at({foaie, 0, 6}).text, "Sold rămas");
        const auto randuri = linii(csv.substr(3));
        ASSERT_EQ(randuri.size(), 26U);
        for (int r = 1; r <= 25; ++r) {
            const auto texte = campuri(randuri[static_cast<std::size_t>(r)], d.separator);
            const int coloane = r == 25 ? 6 : 7;  // the totals have no balance
            // On the totals row column 0 holds the word "Total", checked as text after the loop,
            // so numbers start at column 1.
            for (int k = r == 25 ? 1 : 0; k < coloane; ++k) {
                SCOPED_TRACE(std::to_string(r) + ":" + std::to_string(k));
                const auto it = c.find({foaie, r, k});
                ASSERT_NE(it, c.end());
                EXPECT_EQ(it->second.tip, "40") << it->second.text;  // a number, not a text
                // Comparing whole cents lets "1026,08" in the file equal 1026.08 in the cell,
                // whatever the dialect's decimal mark.
                EXPECT_EQ(centi(it->second.text), centi(texte[static_cast<std::size_t>(k)]));
            }
        }
        EXPECT_EQ(c.at({foaie, 25, 0}).text, "Total");
    }
}

TEST(FoaieCalculXlsx, ReadBackAsTypedNumbersTwoDecimalsAndFormulas) {
    // Two durations, so the totals formula's range is checked at two lengths.
    for (double durata : {24.0, 60.0}) {
        SCOPED_TRACE(durata);
        const Oferta o = calculeaza_oferta(exemplul(durata));
        const std::string xlsx = foaie_calcul_xlsx(o, produs_olmera, "13.12.2026");
        ASSERT_TRUE(xlsx.starts_with("PK\x03\x04"));  // a zip container
        // The zip check runs first, so the container is tested even where ssconvert is missing.
        if (std::string(OLMERA_SSCONVERT).empty()) GTEST_SKIP() << "ssconvert is not installed";

        Dosar dosar;
        // Converted twice below: with -S each sheet goes to its own CSV, %n becoming the sheet's
        // index (foaia_0.csv the schedule, foaia_1.csv the figures), --recalc recomputing the
        // formulas; the .gnumeric copy keeps the cell types and formula texts the CSV loses.
        scrie(dosar / "oferta.xlsx", xlsx);
        // Shown as an agent sees it (formats applied, formulas recalculated)...
        ASSERT_TRUE(ssconvert(
            dosar, "-S --recalc -T Gnumeric_stf:stf_assistant -O format=preserve " +
                       ghilimele(dosar / "oferta.xlsx") + " " + ghilimele(dosar / "foaia_%n.csv")));
        // ...and as stored.
        ASSERT_TRUE(ssconvert(
            dosar, ghilimele(dosar / "oferta.xlsx") + " " + ghilimele(dosar / "oferta.gnumeric")));

        // The schedule sheet shows exactly the CSV's cents, totals included:
        // the formulas' results are the sheet's totals. Gnumeric, under the C
        // locale, groups thousands with commas ("1,100.00"), within quotes.
        auto fara_ghilimele = [](std::string s) {
            std::erase(s, '"');
            return s;
        };
        // Drops only the commas met between quotes: ,"1,100.00", becomes ,"1100.00",. It must run
        // before the quotes are removed, since afterwards a grouping comma cannot be told from a
        // separator.
        auto fara_grupare = [](const std::string& s) {
            std::string out;
            bool intre_ghilimele = false;
            for (char c : s) {
                if (c == '"') intre_ghilimele = !intre_ghilimele;
                if (!(intre_ghilimele && c == ',')) out += c;
            }
            return out;
        };
        const std::string cu_grupare = citeste(dosar / "foaia_0.csv");
        // Proves the grouping is really there, so the comparison below cannot pass by accident.
        EXPECT_NE(cu_grupare.find(",\"1,100.00\","), std::string::npos) << cu_grupare;
        const auto aratat = linii(fara_ghilimele(fara_grupare(cu_grupare)));
        // Expected: grafic_csv in its default dialect, without the byte-order mark and quotes.
        const auto asteptat = linii(fara_ghilimele(grafic_csv(o).substr(3)));
        EXPECT_EQ(aratat, asteptat);

        const Celule c = celule(dosar / "oferta.gnumeric");
        const int luni = static_cast<int>(durata);
        for (int r = 1; r <= luni; ++r)
            for (int k = 0; k < 7; ++k)
                EXPECT_EQ(c.at({"Grafic", r, k}).tip, "40") << r << ":" << k;
        for (int k = 1; k <= 5; ++k) EXPECT_TRUE(c.at({"Grafic", luni + 1, k}).formula) << k;
        // Gnumeric rows are zero-based and A1 references one-based, so month rows 1 to `luni` are
        // B2 to B(luni+1): for 24 months, "=sum(B2:B25)".
        EXPECT_EQ(c.at({"Grafic", luni + 1, 1}).text, "=sum(B2:B" + std::to_string(luni + 1) + ")");

        // The figures' sheet: every amount a number, shown as on paper.
        const auto cifre = linii(fara_ghilimele(fara_grupare(citeste(dosar / "foaia_1.csv"))));
        // Empty figures and the texts "Standard" and "Debit..." are skipped; every other figure
        // must appear as a whole line "label,value" of the exported sheet, a trailing " %" losing
        // its blank, e.g. "5 %" becomes "5%".
        for (const auto& s : sectiuni_oferta(o, produs_olmera)) {
            for (const auto& f : s.cifre) {
                std::string valoare = text_cifra(f);
                if (valoare.empty() || valoare == "Standard" || valoare.starts_with("Debit"))
                    continue;
                // Percentages as spreadsheets write them: no blank before the sign.
                if (valoare.ends_with(" %")) valoare.erase(valoare.size() - 2, 1);
                EXPECT_NE(std::find(cifre.begin(), cifre.end(), f.nume + "," + valoare),
                          cifre.end())
                    << f.nume;
            }
        }
        int numere = 0;
        for (const auto& [loc, celula] : c)
            if (std::get<0>(loc) == "Oferta" && celula.tip == "40") ++numere;
        EXPECT_GE(numere, 15);
    }
}

// One part of the workbook's zip, as stored.
std::string parte_xlsx(const fs::path& xlsx, const std::string& parte) {
    // unzip -p writes the named part to the pipe; the text is empty if the pipe cannot be opened.
    std::unique_ptr<FILE, int (*)(FILE*)> unzip(
        popen((std::string(OLMERA_UNZIP) + " -p " + ghilimele(xlsx) + " " + parte).c_str(), "r"),
        pclose);
    std::string xml;
    char bloc[4096];
    for (std::size_t n; unzip && (n = std::fread(bloc, 1, sizeof bloc, unzip.get())) > 0;)
        xml.append(bloc, n);
    return xml;
}

struct CelulaXlsx {
    std::string tip;     // "s": a shared string; empty: a number
    std::string format;  // the number format's code; empty: general
    std::string valoare;
};

// The figures' sheet by label: each row's column B, as the workbook stores it.
std::map<std::string, CelulaXlsx> cifre_xlsx(const fs::path& xlsx) {
    const std::string stiluri = parte_xlsx(xlsx, "xl/styles.xml");
    // Custom number formats by id, from styles.xml's numFmt elements.
    std::map<std::string, std::string> coduri;  // numFmtId -> its code
    // The built-in formats, which styles.xml names by number only.
    std::map<std::string, std::string> incorporate = {
        {"2", "0.00"}, {"4", "#,##0.00"}, {"10", "0.00%"}};
    static const std::regex numfmt(R"re(<numFmt numFmtId="(\d+)" formatCode="([^"]*)")re");
    for (std::sregex_iterator i(stiluri.begin(), stiluri.end(), numfmt), e; i != e; ++i)
        coduri[(*i)[1]] = (*i)[2];
    std::vector<std::string> formate;  // by style index
    // Searching from "<cellXfs" skips earlier xf elements, so each entry's position in formate is
    // the style index a cell's s attribute names.
    const auto xfs = stiluri.find("<cellXfs");
    static const std::regex xf(R"re(<xf numFmtId="(\d+)")re");
    for (std::sregex_iterator
             i(stiluri.begin() + static_cast<std::ptrdiff_t>(xfs), stiluri.end(), xf),
         e;
         i != e; ++i)
        formate.push_back(coduri.count((*i)[1]) ? coduri[(*i)[1]] : incorporate[(*i)[1]]);
    std::vector<std::string> texte;
    const std::string comune = parte_xlsx(xlsx, "xl/sharedStrings.xml");
    // The shared strings in order, so a t="s" cell's value is an index into texte.
    static const std::regex si(R"re(<si><t[^>]*>([^<]*)</t></si>)re");
    for (std::sregex_iterator i(comune.begin(), comune.end(), si), e; i != e; ++i)
        texte.push_back((*i)[1]);

    // The second worksheet holds the figures.
    const std::string foaie = parte_xlsx(xlsx, "xl/worksheets/sheet2.xml");
    static const std::regex rand(R"re(<row r="(\d+)"[^>]*>(.*?)</row>)re");
    // Groups: 1 the column letters, 3 the style index, 5 the type, 7 the stored value; a cell
    // without a <v> element does not match.
    static const std::regex celula(
        R"re(<c r="([A-Z]+)\d+"( s="(\d+)")?( t="(\w+)")?>(<f>[^<]*</f>)?<v>([^<]*)</v></c>)re");
    std::map<std::string, CelulaXlsx> cifre;
    for (std::sregex_iterator r(foaie.begin(), foaie.end(), rand), e; r != e; ++r) {
        const std::string continut = (*r)[2];
        std::string eticheta;
        std::optional<CelulaXlsx> b;
        // The outer loop's default-constructed `e` serves as the end iterator here too.
        for (std::sregex_iterator c(continut.begin(), continut.end(), celula); c != e; ++c) {
            const std::string tip = (*c)[5];
            const std::string valoare =
                tip == "s" ? texte.at(std::stoul((*c)[7])) : std::string((*c)[7]);
            const std::string format =
                (*c)[3].matched ? formate.at(std::stoul((*c)[3])) : std::string();
            // Column A gives the row's label, column B its value; a row without a B cell adds
            // nothing, and a repeated label keeps the last row.
            if ((*c)[1] == "A") eticheta = valoare;
            if ((*c)[1] == "B") b = CelulaXlsx{tip, format, valoare};
        }
        if (b) cifre[eticheta] = *b;
    }
    return cifre;
}

// Each figure's cell is typed by the figure's kind, whatever its label says:
// the labels are renamed here so that none ends in "(RON)".
TEST(FoaieCalculXlsx, CellsAreTypedByTheFiguresKind) {
    if (std::string(OLMERA_UNZIP).empty()) GTEST_SKIP() << "unzip is not installed";
    // The example's income of 3000 and two lower incomes, 300 and 0, so the typing is checked on
    // three different offers.
    Intrari refuzat = exemplul();
    refuzat.venit = 300;
    Intrari fara_venit = exemplul();
    fara_venit.venit = 0;
    for (const Intrari& in : {exemplul(), refuzat, fara_venit}) {
        SCOPED_TRACE(in.venit);
        ModelOferta m = model_oferta(calculeaza_oferta(in), produs_olmera);
        int n = 0;
        for (auto& s : m.sectiuni)
            for (auto& c : s.cifre) c.nume = "Cifra " + std::to_string(++n);
        Dosar dosar;
        scrie(dosar / "oferta.xlsx", foaie_calcul_xlsx(m, "13.12.2026"));
        const auto cifre = cifre_xlsx(dosar / "oferta.xlsx");
        int sume = 0;
        int procente = 0;
        for (const auto& s : m.sectiuni) {
            for (const auto& c : s.cifre) {
                SCOPED_TRACE(c.nume);
                const auto it = cifre.find(c.nume);
                // A figure with no text has no row on the sheet.
                if (text_cifra(c).empty()) {
                    EXPECT_EQ(it, cifre.end());  // no figure, no cell
                    continue;
                }
                ASSERT_NE(it, cifre.end());
                const CelulaXlsx& x = it->second;
                switch (c.fel) {
                    case FelCifra::suma:
                        ++sume;
                        EXPECT_EQ(x.tip, "");
                        EXPECT_EQ(x.format, "#,##0.00");
                        EXPECT_NEAR(std::stod(x.valoare), *c.numar, 1e-9 * std::fabs(*c.numar));
                        break;
                    case FelCifra::procent:
                        ++procente;
                        EXPECT_EQ(x.tip, "");
                        EXPECT_EQ(x.format, "#,##0.00%");
                        // An absolute tolerance: a relative one would demand exact equality for a
                        // zero percentage.
                        EXPECT_NEAR(std::stod(x.valoare), *c.numar, 1e-12);
                        break;
                    case FelCifra::luni:
                        EXPECT_EQ(x.tip, "");
                        // Months are plain numbers: no format code.
                        EXPECT_EQ(x.format, "");
                        break;
                    case FelCifra::text:
                        EXPECT_EQ(x.tip, "s");
                        EXPECT_EQ(x.valoare, c.text);
                        break;
                }
            }
        }
        // Lower bounds so the switch cannot pass by meeting no amounts or percentages.
        EXPECT_GE(sume, 10);
        EXPECT_GE(procente, 2);
    }
}

TEST(FoaieCalculXlsx, AnOfferThatMayNotBeHandedOutHasNoScheduleButItsReason) {
    if (std::string(OLMERA_SSCONVERT).empty()) GTEST_SKIP() << "ssconvert is not installed";
    // The offer below lasts 12.5 months, a duration the reason checked at the end rejects as not
    // whole.
    Dosar dosar;
    scrie(dosar / "oferta.xlsx",
          foaie_calcul_xlsx(calculeaza_oferta(exemplul(12.5)), produs_olmera, "13.12.2026"));
    ASSERT_TRUE(ssconvert(dosar, "-S -T Gnumeric_stf:stf_assistant -O format=preserve " +
                                     ghilimele(dosar / "oferta.xlsx") + " " +
                                     ghilimele(dosar / "foaia_%n.csv")));
    // A single line on the schedule sheet: no month rows.
    EXPECT_EQ(linii(citeste(dosar / "foaia_0.csv")).size(), 1U);
    EXPECT_NE(citeste(dosar / "foaia_1.csv")
                  .find("Oferta nu poate fi acordată: Durata trebuie să fie un număr întreg"),
              std::string::npos);
}

}  // namespace
}  // namespace olmera
