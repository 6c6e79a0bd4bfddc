// Seeded random replay scripts: what many users might do to the window, from
// a realistic offer typed digit by digit to hostile pastes. A change of
// structure is proved harmless by replaying the same scripts before and after
// it and comparing the output byte for byte.
//
// Usage: golden_scripts SEED COUNT DIR   writes DIR/00000.script ... in order.
// The same seed gives the same scripts on every machine (the generator and
// every mapping from its numbers are written out here, none left to the library).
#include <array>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>
#include <string_view>

namespace {

// splitmix64: small, well mixed, and fully defined by its few lines.
class Aleator {
  public:
    explicit Aleator(std::uint64_t samanta) : x_(samanta) {}
    std::uint64_t urmator() {
        std::uint64_t z = (x_ += 0x9E3779B97F4A7C15ULL);
        z = (z ^ (z >> 30U)) * 0xBF58476D1CE4E5B9ULL;
        z = (z ^ (z >> 27U)) * 0x94D049BB133111EBULL;
        return z ^ (z >> 31U);
    }
    // 0 to n - 1.
    std::size_t sub(std::size_t n) { return static_cast<std::size_t>(urmator() % n); }
    bool sansa(unsigned procente) { return sub(100) < procente; }
    template <typename T, std::size_t N>
    const T& unul(const std::array<T, N>& a) {
        return a[sub(N)];
    }

  private:
    std::uint64_t x_;
};

constexpr std::array<std::string_view, 7> casete = {"vn",      "ar",        "ad",   "tbvp",
                                                    "tbavans", "tbdurcred", "tbdob"};

// Durations around every limit: the product's 6 and 60, the bands' 12, the
// DAE's 120 payments, and the hard limit of 550.
constexpr std::array<std::string_view, 40> durate = {
    "",      "0",   "1",      "2",    "2.5",  "3",    "5",   "5.99",  "6",     "6.5",
    "11.5",  "12",  "12.4",   "12.5", "12.7", "13",   "18",  "24",    "36",    "48",
    "59.99", "60",  "60.01",  "60.5", "61",   "100",  "120", "120.4", "120.5", "121",
    "549",   "550", "550.01", "551",  "600",  "1000", "1E5", "-12",   "12abc", "1 2"};

// Credit values around the bands (the credit is the value less the down
// payment, plus 100) and the 30000 limit.
constexpr std::array<std::string_view, 34> valori = {
    "",        "0",    "50",    "100",   "100.5",    "409",      "409.99",   "410",   "500",
    "509",     "510",  "1000",  "1500",  "2899.99",  "2900",     "2900.01",  "2999",  "3000",
    "3000.01", "4500", "10000", "29900", "29999.99", "30000",    "30000.01", "30100", "30100.01",
    "45000",   "1E6",  "1E15",  "1E300", "-1000",    "1000.005", "0.001"};

constexpr std::array<std::string_view, 22> venituri = {
    "",     "0",    "100",  "500",   "800",   "1000", "1500",  "2000",   "2500", "3000",   "3500",
    "4000", "5000", "7500", "10000", "20000", "1E9",  "-3000", "3000.5", "0.01", "1e-300", "999"};

constexpr std::array<std::string_view, 14> mici = {
    "", "0", "10", "50", "100", "200", "300", "500", "750", "1000", "2500", "-100", "0.5", "1E4"};

// Texts a careless or hostile user might type or paste.
constexpr std::array<std::string_view, 40> ostile = {"abc",
                                                     "1,5",
                                                     "1 200",
                                                     "1\t200",
                                                     "1E400",
                                                     "1e-400",
                                                     "-5",
                                                     "--5",
                                                     "+5",
                                                     "NaN",
                                                     "inf",
                                                     "Infinity",
                                                     ".",
                                                     "..",
                                                     "1.2.3",
                                                     "1E",
                                                     "1E+",
                                                     "1D3",
                                                     "1d-2",
                                                     "0x10",
                                                     "12abc",
                                                     "ăîșțâ",
                                                     "١٢٣",
                                                     "１２３",
                                                     "\xff\xfe",
                                                     "\xc3",
                                                     "€100",
                                                     "1e308",
                                                     "1.7976931348623157E+308",
                                                     "4.9E-324",
                                                     "000000000000000000000001",
                                                     "99999999999999999999",
                                                     " 5",
                                                     "\t7",
                                                     "5 x",
                                                     "#5",
                                                     "1_000",
                                                     "½",
                                                     "0.0000001",
                                                     "123456789.123456789"};

constexpr std::array<std::string_view, 10> texte_lista = {
    "Standard", "Optim", "Senior",   "Fara Asigurare", "standard",
    "",         "Stand", "Senior x", "Optimă",         "#"};

std::string numar_lung(Aleator& r) {
    std::string t;
    const std::size_t n = 20 + r.sub(3000);
    for (std::size_t i = 0; i < n; ++i) t += static_cast<char>('0' + r.sub(10));
    if (r.sansa(50)) t.insert(r.sub(t.size()), 1, '.');
    return t;
}

std::string text_pentru(Aleator& r, std::string_view caseta) {
    if (r.sansa(12)) return std::string(r.unul(ostile));
    if (r.sansa(2)) return numar_lung(r);
    if (r.sansa(10)) return std::to_string(r.sub(100000));
    if (caseta == "tbdurcred") return std::string(r.unul(durate));
    if (caseta == "tbvp") return std::string(r.unul(valori));
    if (caseta == "vn") return std::string(r.unul(venituri));
    if (caseta == "tbavans" && r.sansa(30)) return std::string(r.unul(valori));
    return std::string(r.unul(mici));
}

// The reader takes an unquoted text to the line's end, less its blanks; such a
// text never ends with a blank, so it reads as it was meant.
std::string fara_blanc_final(std::string t) {
    while (!t.empty() && (t.back() == ' ' || t.back() == '\t')) t.pop_back();
    return t;
}

// A text in the script's quotes, escaped: blanks at its ends and an empty
// text are then part of what is typed.
std::string citat(std::string_view t) {
    std::string q = "\"";
    for (char c : t) {
        if (c == '"' || c == '\\') q += '\\';
        if (c == '\t') {
            q += "\\t";
            continue;
        }
        q += c;
    }
    return q + "\"";
}

// Some texts are written in quotes, some of those with a blank at one end;
// the others as they always were. The choice comes from a stream of its own,
// `g`, so every other choice of a script stays what it was before quotes.
std::string text_scris(Aleator& g, std::string t) {
    if (!g.sansa(15)) return fara_blanc_final(std::move(t));
    switch (g.sub(4)) {
        case 0:
            t += ' ';
            break;
        case 1:
            t.insert(0, 1, ' ');
            break;
        default:
            break;
    }
    return citat(t);
}

std::string script(Aleator& r, Aleator& g) {
    std::string s;
    // Most scripts start from a plausible applicant, so the later events act on real offers.
    if (r.sansa(70)) {
        s += "set vn " + std::string(r.unul(venituri)) + "\n";
        if (r.sansa(40)) s += "set ar " + std::string(r.unul(mici)) + "\n";
        if (r.sansa(20)) s += "set ad " + std::string(r.unul(mici)) + "\n";
        s += "set tbdurcred " + std::string(r.unul(durate)) + "\n";
        if (r.sansa(60)) s += "select cbasig " + std::to_string(r.sub(4)) + "\n";
        s += "type tbvp " + std::string(r.unul(valori)) + "\n";
        if (r.sansa(30)) s += "type tbavans " + std::string(r.unul(mici)) + "\n";
    }
    const std::size_t n = 1 + r.sub(24);
    for (std::size_t i = 0; i < n; ++i) {
        const std::string caseta(r.unul(casete));
        switch (r.sub(11)) {
            case 0:
            case 1:
                s += "set " + caseta + " " + text_scris(g, text_pentru(r, caseta)) + "\n";
                break;
            case 2:
            case 3:
                s += "type " + caseta + " " + text_scris(g, text_pentru(r, caseta)) + "\n";
                break;
            case 4:
                s += "backspace " + caseta + " " + std::to_string(r.sub(6)) + "\n";
                break;
            case 5:
                s += "select cbasig " + std::to_string(r.sub(4)) + "\n";
                break;
            case 6:
                s += "edit cbasig " + text_scris(g, std::string(r.unul(texte_lista))) + "\n";
                break;
            case 7:
                s += r.sansa(50) ? "click Check1\n" : "click Check2\n";
                break;
            case 8:
                s += "show\n";
                break;
            case 9:
                s += "set tbdurcred " + std::string(r.unul(durate)) + "\n";
                break;
            default:
                s += "type tbvp " + std::string(r.unul(valori)) + "\n";
                break;
        }
    }
    return s;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 4) {
        std::fprintf(stderr, "usage: golden_scripts SEED COUNT DIR\n");
        return 2;
    }
    const std::uint64_t samanta = std::stoull(argv[1]);
    const unsigned long numar = std::stoul(argv[2]);
    const std::filesystem::path dir = argv[3];
    std::filesystem::create_directories(dir);
    for (unsigned long i = 0; i < numar; ++i) {
        // One generator per script, so script i is the same whatever the count.
        Aleator r(samanta * 1000003ULL + i);
        Aleator ghilimele(~(samanta * 1000003ULL + i));
        char nume[32];
        std::snprintf(nume, sizeof nume, "%05lu.script", i);
        std::ofstream(dir / nume, std::ios::binary) << script(r, ghilimele);
    }
    return 0;
}
