// The replay command as a user runs it: a script in, the window out.
#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <optional>
#include <sstream>
#include <string>
#include <utility>
#include <variant>
#include <vector>

#include "core/stare.hpp"
#include "replay/script.hpp"
#include "replay/sesiune.hpp"
#include "window/controale.hpp"

namespace {

namespace fs = std::filesystem;

struct Rulare {
    int cod = -1;
    std::string iesire;
    std::string erori;
    std::string cale;  // the script's path, as the command was given it
};

std::string citeste(const fs::path& p) {
    std::ifstream in(p, std::ios::binary);
    std::ostringstream s;
    s << in.rdbuf();
    return s.str();
}

fs::path dosar_temporar() {
    static int numar = 0;
    const fs::path dir =
        fs::temp_directory_path() /
        ("olmera-replay-test-" + std::to_string(::getpid()) + "-" + std::to_string(++numar));
    fs::create_directories(dir);
    return dir;
}

// Runs a shell command with its standard output and error caught in `dir`.
Rulare executa(const std::string& comanda, const fs::path& dir) {
    const std::string complet =
        "(" + comanda + ") >" + (dir / "out").string() + " 2>" + (dir / "err").string();
    const int stare = std::system(complet.c_str());
    return {
        WIFEXITED(stare) ? WEXITSTATUS(stare) : -1, citeste(dir / "out"), citeste(dir / "err"), {}};
}

// Runs olmera-replay on `script` with `argumente`; the script goes in as a file.
Rulare replay(const std::string& script, const std::string& argumente = "") {
    const fs::path dir = dosar_temporar();
    const fs::path cale = dir / "script.txt";
    std::ofstream(cale, std::ios::binary) << script;
    Rulare r = executa(std::string(OLMERA_REPLAY) + " " + argumente + " " + cale.string(), dir);
    r.cale = cale.string();
    fs::remove_all(dir);
    return r;
}

std::vector<nlohmann::json> linii_json(const std::string& iesire) {
    std::vector<nlohmann::json> v;
    std::istringstream in(iesire);
    for (std::string l; std::getline(in, l);) v.push_back(nlohmann::json::parse(l));
    return v;
}

const std::string exemplu = "set vn 3000\nset tbdurcred 12\nselect cbasig 1\ntype tbvp 1000\n";

TEST(Replay, JsonHoldsEveryControlAndTheExampleFigures) {
    const auto r = replay(exemplu, "--json");
    ASSERT_EQ(r.cod, 0) << r.erori;
    const auto linii = linii_json(r.iesire);
    ASSERT_EQ(linii.size(), 1U);
    const auto& j = linii[0];
    EXPECT_EQ(j["title"], "Simulator Olmera");
    EXPECT_EQ(j["cycles"], 9);
    EXPECT_TRUE(j["messages"].empty());
    const auto& c = j["controls"];
    EXPECT_EQ(c.size(), olmera::controale.size());
    for (const auto& d : olmera::controale) EXPECT_TRUE(c.contains(std::string(d.nume))) << d.nume;
    EXPECT_TRUE(c.contains("Label33(0)"));
    EXPECT_EQ(c["tbvp"],
              (nlohmann::json{
                  {"kind", "textbox"}, {"text", "1000"}, {"enabled", true}, {"visible", true}}));
    EXPECT_EQ(c["lbrata"],
              (nlohmann::json{{"kind", "label"}, {"caption", "116.07"}, {"visible", true}}));
    EXPECT_EQ(c["cbasig"]["index"], 1);
    EXPECT_EQ(c["cbasig"]["items"].size(), 4U);
    EXPECT_EQ(c["Check1"]["value"], 1);
    EXPECT_EQ(c["Eroare"]["visible"], false);
    EXPECT_EQ(c["Picture1"]["kind"], "picture");
    for (const auto& [control, text] :
         std::vector<std::pair<std::string, std::string>>{{"tbdob", " 16.70%"},
                                                          {"tbratakelm", "116.07"},
                                                          {"bnr", "3.87  %"},
                                                          {"tbsumacc", "9851.28"}}) {
        EXPECT_EQ(c[control]["text"], text) << control;
    }
    for (const auto& [control, text] :
         std::vector<std::pair<std::string, std::string>>{{"lbcomisgest", "22.00"},
                                                          {"lbasig", "4.84"},
                                                          {"lbdobaferenta", "392.79"},
                                                          {"lbdae", "80.28 %"}}) {
        EXPECT_EQ(c[control]["caption"], text) << control;
    }
    const auto& s = j["state"];
    EXPECT_EQ(s.size(), olmera::campuri_stare.size());
    EXPECT_EQ(s["venit"], 3000);
    EXPECT_EQ(s["suma_credit"], 1100);
    EXPECT_EQ(s["dobanda"].get<double>(), 0.167);  // read back as the same double
    EXPECT_FALSE(j.contains("schedule"));
}

TEST(Replay, ScheduleListsEveryMonthOfTheDuration) {
    const auto r = replay(exemplu + "set tbdurcred 12.5\n", "--json --schedule");
    ASSERT_EQ(r.cod, 0) << r.erori;
    const auto j = linii_json(r.iesire).at(0);
    const auto& g = j["schedule"];
    ASSERT_EQ(g.size(), 12U);
    EXPECT_EQ(g[0]["month"], 1);
    EXPECT_EQ(g[11]["month"], 12);
    EXPECT_NEAR(g[0]["dob_lunar"].get<double>(), 15.30833333, 1e-8);
    EXPECT_NEAR(g[0]["asig_lunar"].get<double>(), 4.84, 1e-12);
    for (const char* camp : {"gest_lunar", "princ_lunar", "sold_lunar"})
        EXPECT_TRUE(g[0].contains(camp)) << camp;
}

// The offer's typed figures beside the window's texts: numbers, null where
// the window shows nothing.
TEST(Replay, JsonOfferHoldsTheTypedFigures) {
    struct Caz {
        std::string nume, script;
        bool valid, refused;
        std::vector<std::string> messages;
        std::vector<std::string> nule;  // keys that must be null
    };
    const std::vector<Caz> cazuri = {
        {"the example", exemplu, true, false, {}, {}},
        {"refused", exemplu + "set vn 300\n", true, true, {}, {"max_credit", "max_goods_value"}},
        {"invalid duration",
         exemplu + "set tbdurcred 100\n",
         false,
         false,
         {"Durata creditului este prea mare (Perioada maxima - 60 LUNI)."},
         {"installment_offered"}},
        {"no income", exemplu + "set vn\n", true, false, {}, {"max_goods_value"}},
    };
    for (const auto& c : cazuri) {
        SCOPED_TRACE(c.nume);
        const auto r = replay(c.script, "--json");
        ASSERT_EQ(r.cod, 0) << r.erori;
        const auto o = linii_json(r.iesire).at(0).at("offer");
        EXPECT_EQ(o["valid"], c.valid);
        EXPECT_EQ(o["refused"], c.refused);
        EXPECT_EQ(o["messages"], nlohmann::json(c.messages));
        for (const auto& k : c.nule) EXPECT_TRUE(o.at(k).is_null()) << k;
        EXPECT_EQ(o["inputs"]["goods_value"], 1000);
        EXPECT_EQ(o["credit_value"], 1100);
    }
    const auto o = linii_json(replay(exemplu, "--json").iesire).at(0).at("offer");
    EXPECT_NEAR(o["installment"].get<double>(), 116.0654685, 1e-7);
    EXPECT_NEAR(o["dae"].get<double>(), 0.8027782954, 1e-10);
    EXPECT_NEAR(o["total_cost"].get<double>(), 392.7856217, 1e-7);
    EXPECT_NEAR(o["max_goods_value"].get<double>(), 9851.280215, 1e-6);
    EXPECT_EQ(o["inputs"]["insurance"], "Standard");
    EXPECT_EQ(o["months"], 12);
    EXPECT_EQ(o["grantable"], true);
    EXPECT_EQ(o["not_grantable_reason"], nullptr);
}

// A down payment is paid apart: the JSON's cost is that of the credit alone.
TEST(Replay, JsonTotalCostWithADownPayment) {
    const auto r =
        replay("set vn 3000\nset tbvp 3000\nset tbavans 2000\nset tbdurcred 12\nselect cbasig 1\n",
               "--json");
    ASSERT_EQ(r.cod, 0) << r.erori;
    const auto o = linii_json(r.iesire).at(0).at("offer");
    EXPECT_NEAR(o["total_cost"].get<double>(), 392.7856217, 1e-7);
    EXPECT_EQ(o["grantable"], true);
}

// `valid` is the window's error frame; `grantable` the rule for handing out.
TEST(Replay, JsonSaysWhetherTheOfferMayBeHandedOut) {
    struct Caz {
        std::string script;
        bool valid, grantable;
        std::string motiv;
    };
    for (const auto& c : std::vector<Caz>{
             {exemplu, true, true, ""},
             {exemplu + "set tbvp 50\n", true, false,
              "Valoarea finanțată (bunurile minus avansul) este sub minimul de 510.00 RON"},
             {exemplu + "set tbdurcred 12.5\n", true, false, "număr întreg de luni"},
             {exemplu + "set tbdurcred 70\n", false, false, "Durata depășește maximul"},
         }) {
        SCOPED_TRACE(c.script);
        const auto r = replay(c.script, "--json");
        ASSERT_EQ(r.cod, 0) << r.erori;
        const auto o = linii_json(r.iesire).back().at("offer");
        EXPECT_EQ(o["valid"], c.valid);
        EXPECT_EQ(o["grantable"], c.grantable);
        if (c.grantable) {
            EXPECT_EQ(o["not_grantable_reason"], nullptr);
        } else {
            EXPECT_NE(o["not_grantable_reason"].get<std::string>().find(c.motiv), std::string::npos)
                << o["not_grantable_reason"];
        }
    }
}

// The CSV of the final offer, read back, is the JSON schedule of that offer
// to the cent, under a byte-order mark and above the totals.
TEST(Replay, CsvScheduleReadsBackAsTheJsonSchedule) {
    const std::string script = exemplu + "set tbdurcred 36\nselect cbasig 3\n";
    const auto csv = replay(script, "--schedule --format csv");
    ASSERT_EQ(csv.cod, 0) << csv.erori;
    const auto json = linii_json(replay(script, "--json --schedule").iesire).at(0);
    const auto& grafic = json["schedule"];
    std::vector<std::vector<std::string>> randuri;
    ASSERT_TRUE(csv.iesire.starts_with("\xEF\xBB\xBF"));
    std::istringstream in(csv.iesire.substr(3));
    for (std::string linie; std::getline(in, linie);) {
        ASSERT_TRUE(linie.ends_with("\r")) << "CSV lines end in CRLF";
        linie.pop_back();
        std::vector<std::string> campuri;
        std::istringstream l(linie);
        for (std::string camp; std::getline(l, camp, ',');) campuri.push_back(camp);
        randuri.push_back(campuri);
    }
    ASSERT_EQ(randuri.size(), grafic.size() + 2);
    EXPECT_EQ(randuri.back().at(0), "Total");
    const char* chei[] = {"dob_lunar", "gest_lunar", "asig_lunar", "princ_lunar", "sold_lunar"};
    for (std::size_t m = 0; m < grafic.size(); ++m) {
        const auto& rand = randuri[m + 1];
        ASSERT_EQ(rand.size(), 7U);
        EXPECT_EQ(std::stoi(rand[0]), grafic[m]["month"].get<int>());
        EXPECT_NEAR(std::stod(rand[1]), json["offer"]["installment"].get<double>(), 0.005);
        for (std::size_t k = 0; k < 5; ++k) {
            EXPECT_EQ(rand[k + 2].find('.') + 3, rand[k + 2].size()) << rand[k + 2];
            EXPECT_NEAR(std::stod(rand[k + 2]), grafic[m][chei[k]].get<double>(), 0.005 + 1e-9)
                << chei[k];
        }
    }
}

TEST(Replay, TextScheduleFollowsTheLastView) {
    const auto r = replay(exemplu, "--schedule");
    ASSERT_EQ(r.cod, 0) << r.erori;
    const auto capat = r.iesire.find("cicluri: 9\n");
    ASSERT_NE(capat, std::string::npos);
    const std::string tabel = r.iesire.substr(capat);
    EXPECT_NE(tabel.find("Luna     Rata  Dobânda"), std::string::npos) << tabel;
    EXPECT_NE(tabel.find("\nTotal  1392.79"), std::string::npos) << tabel;
    const auto invalid = replay(exemplu + "set tbdurcred 5\n", "--schedule");
    // Said on the table's first line, with no schedule under it.
    const auto motiv = invalid.iesire.find(
        "\nOferta nu poate fi acordată: Durata este sub minimul de 6 luni.\nBunuri ");
    EXPECT_NE(motiv, std::string::npos) << invalid.iesire;
    EXPECT_EQ(invalid.iesire.find("Luna     Rata", motiv), std::string::npos) << invalid.iesire;
}

TEST(Replay, ShowPrintsNowAndTheEndPrintsAgain) {
    const auto r =
        replay("# a comment\r\n\r\n \t\r\nset vn 3000\r\nshow\r\ntype tbdurcred 0\r\n", "--json");
    ASSERT_EQ(r.cod, 0) << r.erori;
    const auto linii = linii_json(r.iesire);
    ASSERT_EQ(linii.size(), 2U);
    EXPECT_EQ(linii[0]["controls"]["vn"]["text"], "3000");  // carriage return dropped
    EXPECT_EQ(linii[0]["controls"]["tbdurcred"]["text"], "60");
    // "600" hits the hard limit: one message, and the box is back to 60.
    EXPECT_EQ(linii[1]["controls"]["tbdurcred"]["text"], "60");
    EXPECT_EQ(linii[1]["messages"],
              (nlohmann::json::array({{{"text", "Valoare nepermisa!"}, {"title", "EROARE"}}})));
    EXPECT_EQ(linii[1]["cycles"].get<int>() - linii[0]["cycles"].get<int>(), 2);
}

TEST(Replay, ReadableViewShowsCaptionsAndValues) {
    const auto r = replay(exemplu + "set tbdurcred 70\n");
    ASSERT_EQ(r.cod, 0) << r.erori;
    // The error frame covers the result frames: they are marked as not seen.
    for (const char* rand :
         {"Valoare Produs          1000 RON", "Total de Plata", "Frame6 [Eroare] (ascuns)",
          "Durata creditului este prea mare (Perioada maxima - 60 LUNI).",
          "Frame2 [Informatii Credit]\n", "Frame3 [Costuri] (ascuns)\n", "Frame4 [RATA] (ascuns)\n",
          "Eroare [Eroare]\n"}) {
        EXPECT_NE(r.iesire.find(rand), std::string::npos) << rand << "\n" << r.iesire;
    }
}

TEST(Replay, BadScriptsRunNothingAndNameTheLine) {
    struct Caz {
        std::string script;
        std::string eroare;  // after "olmera-replay: FILE:"
    };
    for (const auto& [script, eroare] : std::vector<Caz>{
             {"set vn 1\nfly vn 2\n", "2: unknown verb 'fly'"},
             {"set vnx 1\n", "1: unknown control 'vnx'"},
             {"type tbsumacc 5\n", "1: type is not for tbsumacc"},
             {"\n\nselect cbasig\n", "3: select needs an item index"},
             {"select cbasig 4\n", "1: select needs an item index"},
             {"select vn 1\n", "1: select is not for vn"},
             {"click Check1 now\n", "1: click takes no argument"},
             {"backspace vn x\n", "1: backspace count must be a whole number"},
             {"set\n", "1: set needs a control"},
         }) {
        SCOPED_TRACE(script);
        const auto r = replay(script, "--json");
        EXPECT_EQ(r.cod, 2);
        const std::string inceput = "olmera-replay: " + r.cale + ":" + eroare;
        EXPECT_EQ(r.erori.rfind(inceput, 0), 0U) << r.erori;
        EXPECT_EQ(r.iesire, "");  // nothing ran, nothing printed
    }
}

// What the shell sees when the command is misused or its script is bad: the
// exit status and the whole of standard error. In the commands, {R} is the
// replay command, {S} the script written from the case and {D} its folder.
TEST(Replay, UsageAndScriptErrorsAsTheShellSeesThem) {
    struct Caz {
        std::string comanda;
        std::string script;
        int cod;
        std::string erori;
    };
    const std::string ajutor = "Try 'olmera-replay --help' for more information.\n";
    const std::string lung(60, 'x');
    for (const auto& caz : std::vector<Caz>{
             {"{R} --bogus {S}", "", 2,
              "olmera-replay: The following argument was not expected: --bogus\n" + ajutor},
             {"{R} {S} {S}", "", 2,
              "olmera-replay: The following argument was not expected: {S}\n" + ajutor},
             {"{R} --schedule=maybe {S}", "", 2,
              "olmera-replay: Could not convert: --schedule = maybe\n" + ajutor},
             {"{R} {S}", "set vn 1\nfly vn 2\n", 2, "olmera-replay: {S}:2: unknown verb 'fly'\n"},
             {"{R} < {S}", "set vn 1\n\n  select cbasig 9\n", 2,
              "olmera-replay: <stdin>:3: select needs an item index (0 to 3), not '9'\n"},
             {"{R} - < {S}", "clack Check1\n", 2,
              "olmera-replay: <stdin>:1: unknown verb 'clack'\n"},
             {"{R} {S}", lung + " vn 1\n", 2,
              "olmera-replay: {S}:1: unknown verb '" + lung.substr(0, 40) + "...'\n"},
             {"{R} {S}", "set " + lung + " 1\n", 2,
              "olmera-replay: {S}:1: unknown control '" + lung.substr(0, 40) + "...'\n"},
             {"{R} {S}", "backspace vn \u00e2" + lung + "\n", 2,
              "olmera-replay: {S}:1: backspace count must be a whole number, not '\u00e2" +
                  lung.substr(0, 39) + "...'\n"},
             {"{R} {D}/none", "", 2, "olmera-replay: {D}/none: No such file or directory\n"},
             {"{R} {D}", "", 2, "olmera-replay: {D}: Is a directory\n"},
             {"{R} {S}", "\xEF\xBB\xBFset vn 3000\n", 0, ""},
             {"{R} {S}", "  set vn 3000 \t\r\n\t# a comment\n  show\n", 0, ""},
             {"{R} {S} >/dev/full", "set vn 3000\n", 1,
              "olmera-replay: cannot write to standard output: No space left on device\n"},
             // Quoted texts that do not close or escape what they may not.
             {"{R} {S}", "set vn 1\nedit cbasig \"Senior \n", 2,
              "olmera-replay: {S}:2: unterminated quote: the text has no closing \"\n"},
             {"{R} {S}", "set vn \"1\\\"\n", 2,
              "olmera-replay: {S}:1: unterminated quote: the text has no closing \"\n"},
             {"{R} {S}", "type vn \"1\\n2\"\n", 2,
              "olmera-replay: {S}:1: unknown escape '\\n' in a quoted text (only \\\" \\\\ "
              "\\t)\n"},
             {"{R} {S}", "set vn \"\\\u0103\"\n", 2,
              "olmera-replay: {S}:1: unknown escape '\\\u0103' in a quoted text (only \\\" "
              "\\\\ \\t)\n"},
             {"{R} {S}", "set vn \"12\" 3\n", 2,
              "olmera-replay: {S}:1: text after the closing quote: ' 3'\n"},
             // A line longer than any box can take: the line is named, not read whole.
             {"{R} {S}",
              "set vn 1\n\nset vn " + std::string(olmera::lungime_maxima_linie, '7') + "\n", 2,
              "olmera-replay: {S}:3: line longer than 131068 bytes: no box takes that much text\n"},
             {"{R} /dev/zero", "", 2,
              "olmera-replay: /dev/zero:1: line longer than 131068 bytes: no box takes that much "
              "text\n"},
             // One output form at a time.
             {"{R} --format csv --json {S}", "", 2,
              "olmera-replay: --json excludes --format\n" + ajutor},
             {"{R} --json --format json {S}", "", 2,
              "olmera-replay: --json excludes --format\n" + ajutor},
             {"{R} --format csv --format text {S}", "", 2,
              "olmera-replay: --format: At Most 1 required but received 2\n" + ajutor},
             // Only the three output forms: any other name is a usage error, not an empty output.
             {"{R} --format xml {S}", "set vn 1\n", 2,
              "olmera-replay: --format: xml not in {text,json,csv}\n" + ajutor},
             {"{R} --format JSON {S}", "set vn 1\n", 2,
              "olmera-replay: --format: JSON not in {text,json,csv}\n" + ajutor},
             {"{R} --format '' {S}", "set vn 1\n", 2,
              "olmera-replay: --format:  not in {text,json,csv}\n" + ajutor},
             // Help and version that could not be written are failures too.
             {"{R} --help >/dev/full", "", 1,
              "olmera-replay: cannot write to standard output: No space left on device\n"},
             {"{R} --version >&-", "", 1,
              "olmera-replay: cannot write to standard output: Bad file descriptor\n"},
             // Output past the file-size limit is a failed write, not a killed process.
             {"ulimit -f 1; {R} {S} >{D}/out.txt", "show\nshow\nshow\n", 1,
              "olmera-replay: cannot write to standard output: File too large\n"},
         }) {
        SCOPED_TRACE(caz.comanda + " with " + caz.script);
        const fs::path dir = dosar_temporar();
        std::ofstream(dir / "script.txt", std::ios::binary) << caz.script;
        const auto inlocuieste = [&](std::string t) {
            for (const auto& [semn, cu] : std::vector<std::pair<std::string, std::string>>{
                     {"{R}", OLMERA_REPLAY},
                     {"{S}", (dir / "script.txt").string()},
                     {"{D}", dir.string()}})
                for (std::size_t i; (i = t.find(semn)) != std::string::npos;)
                    t.replace(i, semn.size(), cu);
            return t;
        };
        const auto r = executa(inlocuieste(caz.comanda), dir);
        EXPECT_EQ(r.cod, caz.cod) << r.erori;
        EXPECT_EQ(r.erori, inlocuieste(caz.erori));
        fs::remove_all(dir);
    }
}

// The names --format takes, and the web page's engine with it: exactly the
// three forms, so no other name can reach a replay and print nothing.
TEST(Replay, FormatNamesAreExactlyTheThreeForms) {
    using olmera::FormatReluare;
    struct Caz {
        std::string nume;
        std::optional<FormatReluare> format;
    };
    for (const auto& caz : std::vector<Caz>{
             {"text", FormatReluare::text},
             {"json", FormatReluare::json},
             {"csv", FormatReluare::csv},
             {"", std::nullopt},
             {"JSON", std::nullopt},
             {"csv ", std::nullopt},
             {"xml", std::nullopt},
             {std::string("csv\0", 4), std::nullopt},
         }) {
        SCOPED_TRACE(caz.nume);
        EXPECT_EQ(olmera::format_reluare(caz.nume), caz.format);
    }
}

// Standard error shows a script's words and a file's name as the text view
// shows a box: control characters (C0, DEL, C1) and bytes that are not UTF-8
// as \xHH, so that neither can retitle or clear the terminal. {F} is the
// script's file, named as the case says, in the folder {D}.
TEST(Replay, ErrorMessagesShowControlCharactersVisibly) {
    struct Caz {
        std::string fisier;  // the script's name in its folder
        std::string comanda;
        std::string script;
        std::string erori;
    };
    const std::string s = "script.txt";
    for (const auto& caz : std::vector<Caz>{
             {s, "{R} '{F}'", "set v\x1b]0;T\x07n 5\n",
              "olmera-replay: {F}:1: unknown control 'v\\x1b]0;T\\x07n'\n"},
             {s, "{R} '{F}'", "fly\x7f vn 1\n", "olmera-replay: {F}:1: unknown verb 'fly\\x7f'\n"},
             {s, "{R} '{F}'",
              "set \xc2\x9b"
              "2J 1\n",
              "olmera-replay: {F}:1: unknown control '\\xc2\\x9b2J'\n"},  // U+009B, the CSI
             {s, "{R} '{F}'", "select cbasig \xff\xc3(\n",
              "olmera-replay: {F}:1: select needs an item index (0 to 3), not '\\xff\\xc3('\n"},
             {s, "{R} '{F}'", "set vn \"\\\x1b\"\n",
              "olmera-replay: {F}:1: unknown escape '\\\\x1b' in a quoted text (only \\\" \\\\ "
              "\\t)\n"},
             {s, "{R} '{F}'", "backspace vn 1\r\x0c\n",
              "olmera-replay: {F}:1: backspace count must be a whole number, not '1\\x0d\\x0c'\n"},
             // Characters of other scripts stay as they are.
             {s, "{R} '{F}'", "set \xc8\x99\xe2\x82\xac 1\n",
              "olmera-replay: {F}:1: unknown control '\xc8\x99\xe2\x82\xac'\n"},
             // The file's name: a line break, an escape sequence, a byte that is not UTF-8.
             {"a\nb.txt", "{R} '{F}'", "fly\n",
              "olmera-replay: {D}/a\\x0ab.txt:1: unknown verb 'fly'\n"},
             {"x\x1b[2J\xff", "{R} '{F}'", "show\nfly\n",
              "olmera-replay: {D}/x\\x1b[2J\\xff:2: unknown verb 'fly'\n"},
             {s, "{R} '{D}/no\nsuch\x07'", "",
              "olmera-replay: {D}/no\\x0asuch\\x07: No such file or directory\n"},
             // An argument the command does not take, quoted back by the usage error.
             {s, "{R} '{F}' '\x1b]0;T\x07'", "",
              "olmera-replay: The following argument was not expected: \\x1b]0;T\\x07\n"
              "Try 'olmera-replay --help' for more information.\n"},
         }) {
        SCOPED_TRACE(caz.erori);
        const fs::path dir = dosar_temporar();
        std::ofstream(dir / caz.fisier, std::ios::binary) << caz.script;
        const auto inlocuieste = [&](std::string t) {
            for (const auto& [semn, cu] : std::vector<std::pair<std::string, std::string>>{
                     {"{R}", OLMERA_REPLAY},
                     {"{F}", (dir / caz.fisier).string()},
                     {"{D}", dir.string()}})
                for (std::size_t i; (i = t.find(semn)) != std::string::npos;)
                    t.replace(i, semn.size(), cu);
            return t;
        };
        const auto r = executa(inlocuieste(caz.comanda), dir);
        EXPECT_EQ(r.cod, 2);
        EXPECT_EQ(r.erori, inlocuieste(caz.erori));
        fs::remove_all(dir);
    }
}

// A quoted text is taken as written: blanks at its ends, a leading #, an
// empty text, and the three escapes. An unquoted text keeps its old reading.
TEST(Replay, QuotedTextsAreTakenAsWritten) {
    struct Caz {
        std::string linie;
        std::string control;
        std::string text;
    };
    for (const auto& caz : std::vector<Caz>{
             {"set vn \"#12\"", "vn", "#12"},
             {"set vn \"\"", "vn", ""},
             {"type ar \" \"", "ar", " "},
             {"set ar \"1\\t2\"", "ar", "1\t2"},
             // Typed, a tab is the Tab key: it moves on and types nothing.
             {"type ar \"1\\t2\"", "ar", "12"},
             {"type ar 30\b5", "ar", "35"},
             {"set ad \"a\\\"b\\\\c\"", "ad", "a\"b\\c"},
             {"set ad \"\\\\\"", "ad", "\\"},
             {"edit cbasig \"Senior \"", "cbasig", "Senior "},
             {"edit cbasig \" Standard\"", "cbasig", " Standard"},
             {"edit cbasig \"\"", "cbasig", ""},
             {"\tset tbvp \" 1000 \" \t", "tbvp", " 1000 "},
             // Unquoted: the text runs to the end of the line, quotes and all.
             {"set ad 12 \"x\"", "ad", "12 \"x\""},
             {"set ad  \"x\"", "ad", " \"x\""},
             {"set ad \\\"", "ad", "\\\""},
         }) {
        SCOPED_TRACE(caz.linie);
        const auto r =
            replay("set vn 3000\nset ad 5\nselect cbasig 1\n" + caz.linie + "\n", "--json");
        ASSERT_EQ(r.cod, 0) << r.erori;
        const auto j = linii_json(r.iesire).at(0);
        EXPECT_EQ(j["controls"][caz.control]["text"], caz.text);
    }
    // The list finds no item in "Senior " (the window keeps the blank): no insurance.
    const auto r = replay("select cbasig 3\nedit cbasig \"Senior \"\n", "--json");
    ASSERT_EQ(r.cod, 0) << r.erori;
    EXPECT_EQ(linii_json(r.iesire).at(0)["controls"]["cbasig"]["index"], -1);
}

// Any text without a line break, quoted and escaped, reads back as itself:
// every byte alone, and seeded random texts dense in quotes, backslashes,
// tabs and blanks at the ends.
TEST(Replay, EveryTextQuotedReadsBackAsItself) {
    const auto citat = [](const std::string& t) {
        std::string q = "\"";
        for (const char c : t) {
            if (c == '\t') {
                q += "\\t";
                continue;
            }
            if (c == '"' || c == '\\') q += '\\';
            q += c;
        }
        return q + "\"";
    };
    std::vector<std::string> texte;
    for (int b = 0; b < 256; ++b)
        if (b != '\n') texte.emplace_back(1, static_cast<char>(b));
    const std::string alfabet = "\"\\\t \r#a\xc4\x83\x01";
    std::uint64_t x = 12345;
    for (int i = 0; i < 2000; ++i) {
        std::string t;
        for (x = x * 6364136223846793005ULL + 1442695040888963407ULL; t.size() < (x >> 60U);
             x = x * 6364136223846793005ULL + 1442695040888963407ULL)
            t += alfabet[(x >> 33U) % alfabet.size()];
        texte.push_back(t);
    }
    std::string script;
    for (const auto& t : texte) script += "set vn " + citat(t) + "\n";
    std::istringstream in(script);
    const auto citit = olmera::citeste_script(in);
    ASSERT_TRUE(std::holds_alternative<std::vector<olmera::Actiune>>(citit))
        << std::get<olmera::EroareScript>(citit).mesaj;
    const auto& actiuni = std::get<std::vector<olmera::Actiune>>(citit);
    ASSERT_EQ(actiuni.size(), texte.size());
    for (std::size_t i = 0; i < texte.size(); ++i) EXPECT_EQ(actiuni[i].argument, texte[i]) << i;
}

// The script runs as it is read: a bad line stops it after what came before
// has run and been shown, and is still named by its line.
TEST(Replay, BadLineStopsTheScriptAfterTheLinesBeforeIt) {
    const auto r = replay("set vn 3000\nshow\nset vn 2000\nfly\nshow\n", "--json");
    EXPECT_EQ(r.cod, 2);
    EXPECT_EQ(r.erori, "olmera-replay: " + r.cale + ":4: unknown verb 'fly'\n");
    const auto linii = linii_json(r.iesire);
    ASSERT_EQ(linii.size(), 1U);
    EXPECT_EQ(linii[0]["controls"]["vn"]["text"], "3000");
}

// Lines are counted past 2^31: the reader starts its count just below.
TEST(Replay, LinesAreCountedPastTwoToTheThirtyFirst) {
    constexpr std::int64_t inainte = (std::int64_t{1} << 31) - 2;
    std::istringstream in("set vn 1\n\nfly\n");
    olmera::CititorScript cititor(in, inainte);
    const auto prima = cititor.urmatoarea();
    ASSERT_TRUE(std::holds_alternative<std::optional<olmera::Actiune>>(prima));
    EXPECT_EQ(std::get<std::optional<olmera::Actiune>>(prima)->linie, inainte + 1);
    const auto a_doua = cititor.urmatoarea();
    ASSERT_TRUE(std::holds_alternative<olmera::EroareScript>(a_doua));
    EXPECT_EQ(std::get<olmera::EroareScript>(a_doua).linie, inainte + 3);
}

// Control characters typed into a box reach the text view written out, never
// as bytes a terminal would obey; JSON escapes them itself.
TEST(Replay, TextViewShowsControlCharactersVisibly) {
    struct Caz {
        std::string text;
        std::string aratat;
    };
    for (const auto& caz : std::vector<Caz>{
             {"a\x1b[2J\x1b]0;x\x07"
              "b",
              "a\\x1b[2J\\x1b]0;x\\x07b"},
             {"1\x7f\r2", "1\\x7f\\x0d2"},
             {"\xc2\x9b"
              "31m",
              "\\xc2\\x9b"
              "31m"},                                           // U+009B, the one-character CSI
             {"\xff\xc3(", "\\xff\\xc3("},                      // not UTF-8
             {"\xc4\x83\xe2\x82\xac", "\xc4\x83\xe2\x82\xac"},  // ă€ stay as they are
         }) {
        SCOPED_TRACE(caz.aratat);
        const auto r = replay("set ad " + caz.text + "\n");
        ASSERT_EQ(r.cod, 0) << r.erori;
        EXPECT_NE(r.iesire.find(caz.aratat + " RON\n"), std::string::npos) << r.iesire;
        for (const char c : r.iesire) {
            const auto o = static_cast<unsigned char>(c);
            EXPECT_TRUE(o >= 0x20 || c == '\n') << int{o};
            EXPECT_NE(o, 0x7FU);
        }
        EXPECT_EQ(r.iesire.find("\xc2\x9b"), std::string::npos);
        EXPECT_EQ(r.iesire.find('\xff'), std::string::npos);
    }
}

// A script far longer than the memory the command may take runs in the
// memory of its longest line.
TEST(Replay, LongScriptRunsInBoundedMemory) {
#if defined(__SANITIZE_ADDRESS__)
    GTEST_SKIP() << "the address checker reserves more address space than the limit allows";
#endif
    const fs::path dir = dosar_temporar();
    std::ofstream(dir / "script.txt") << "set vn 3000\n";
    // 400 MB of comments between two actions, under a 200 MB address-space limit.
    const auto r = executa("ulimit -v 200000; { cat " + (dir / "script.txt").string() +
                               "; yes '# a comment as long as many' | head -n 14000000; "
                               "echo 'set tbdurcred 12'; } | " +
                               std::string(OLMERA_REPLAY) + " --json",
                           dir);
    EXPECT_EQ(r.cod, 0) << r.erori;
    EXPECT_EQ(r.erori, "");
    const auto linii = linii_json(r.iesire);
    ASSERT_EQ(linii.size(), 1U);
    EXPECT_EQ(linii[0]["controls"]["tbdurcred"]["text"], "12");
    fs::remove_all(dir);
}

// A script may start with a byte-order mark and its lines with blanks: they
// are not part of what the user does.
TEST(Replay, ByteOrderMarkAndBlanksAroundALineAreIgnored) {
    const auto r =
        replay("\xEF\xBB\xBF \tset vn 3000 \t\r\n  # a comment\n\ttype tbvp 1 2\n", "--json");
    ASSERT_EQ(r.cod, 0) << r.erori;
    const auto j = linii_json(r.iesire).at(0);
    EXPECT_EQ(j["controls"]["vn"]["text"], "3000");
    EXPECT_EQ(j["controls"]["tbvp"]["text"], "1 2");  // blanks inside the text are typed
}

// A reader that has gone away: the command says so instead of ending quietly.
TEST(Replay, ClosedPipeIsReported) {
    const fs::path dir = dosar_temporar();
    std::ofstream(dir / "script.txt") << exemplu;
    int capete[2];
    ASSERT_EQ(::pipe(capete), 0);
    ::close(capete[0]);  // nobody will ever read
    const auto r = executa(std::string(OLMERA_REPLAY) + " " + (dir / "script.txt").string() +
                               " >&" + std::to_string(capete[1]),
                           dir);
    ::close(capete[1]);
    EXPECT_EQ(r.cod, 1);
    EXPECT_EQ(r.erori, "olmera-replay: cannot write to standard output: Broken pipe\n");
    fs::remove_all(dir);
}

}  // namespace
