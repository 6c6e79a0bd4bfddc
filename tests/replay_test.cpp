// The replay command as a user runs it: a script in, the window out.
#include <gtest/gtest.h>
#include <sys/wait.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

#include "core/stare.hpp"
#include "window/controale.hpp"

namespace {

namespace fs = std::filesystem;

struct Rulare {
    int cod = -1;
    std::string iesire;
    std::string erori;
};

std::string citeste(const fs::path& p) {
    std::ifstream in(p, std::ios::binary);
    std::ostringstream s;
    s << in.rdbuf();
    return s.str();
}

// Runs olmera-replay on `script` with `argumente`; the script goes in as a file.
Rulare replay(const std::string& script, const std::string& argumente = "") {
    const fs::path dir =
        fs::temp_directory_path() / ("olmera-replay-test-" + std::to_string(::getpid()));
    fs::create_directories(dir);
    std::ofstream(dir / "script.txt", std::ios::binary) << script;
    const std::string comanda = std::string(OLMERA_REPLAY) + " " + argumente + " " +
                                (dir / "script.txt").string() + " >" + (dir / "out").string() +
                                " 2>" + (dir / "err").string();
    const int stare = std::system(comanda.c_str());
    Rulare r{WIFEXITED(stare) ? WEXITSTATUS(stare) : -1, citeste(dir / "out"),
             citeste(dir / "err")};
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
}

// The CSV of the final offer, read back, is the JSON schedule of that offer.
TEST(Replay, CsvScheduleReadsBackAsTheJsonSchedule) {
    const std::string script = exemplu + "set tbdurcred 36\nselect cbasig 3\n";
    const auto csv = replay(script, "--schedule --format csv");
    ASSERT_EQ(csv.cod, 0) << csv.erori;
    const auto json = linii_json(replay(script, "--json --schedule").iesire).at(0);
    const auto& grafic = json["schedule"];
    std::vector<std::vector<std::string>> randuri;
    std::istringstream in(csv.iesire);
    for (std::string linie; std::getline(in, linie);) {
        ASSERT_TRUE(linie.ends_with("\r")) << "CSV lines end in CRLF";
        linie.pop_back();
        std::vector<std::string> campuri;
        std::istringstream l(linie);
        for (std::string camp; std::getline(l, camp, ',');) campuri.push_back(camp);
        randuri.push_back(campuri);
    }
    ASSERT_EQ(randuri.size(), grafic.size() + 1);
    const char* chei[] = {"dob_lunar", "gest_lunar", "asig_lunar", "princ_lunar", "sold_lunar"};
    for (std::size_t m = 0; m < grafic.size(); ++m) {
        const auto& rand = randuri[m + 1];
        ASSERT_EQ(rand.size(), 7U);
        EXPECT_EQ(std::stoi(rand[0]), grafic[m]["month"].get<int>());
        EXPECT_EQ(std::stod(rand[1]), json["offer"]["installment"].get<double>());
        for (std::size_t k = 0; k < 5; ++k)
            EXPECT_EQ(std::stod(rand[k + 2]), grafic[m][chei[k]].get<double>()) << chei[k];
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
    EXPECT_NE(invalid.iesire.find("Oferta nu este valabilă: Durata creditului este prea mica"),
              std::string::npos)
        << invalid.iesire;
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
    for (const char* rand :
         {"Valoare Produs          1000 RON", "Total de Plata", "Frame6 [Eroare] (ascuns)",
          "Durata creditului este prea mare (Perioada maxima - 60 LUNI)."}) {
        EXPECT_NE(r.iesire.find(rand), std::string::npos) << rand << "\n" << r.iesire;
    }
}

TEST(Replay, BadScriptsRunNothingAndNameTheLine) {
    struct Caz {
        std::string script;
        std::string eroare;
    };
    for (const auto& [script, eroare] : std::vector<Caz>{
             {"set vn 1\nfly vn 2\n", "line 2: unknown verb 'fly'"},
             {"set vnx 1\n", "line 1: unknown control 'vnx'"},
             {"type tbsumacc 5\n", "line 1: type is not for tbsumacc"},
             {"\n\nselect cbasig\n", "line 3: select needs an item index"},
             {"select cbasig 4\n", "line 1: select needs an item index"},
             {"select vn 1\n", "line 1: select is not for vn"},
             {"click Check1 now\n", "line 1: click takes no argument"},
             {"backspace vn x\n", "line 1: backspace count must be a whole number"},
             {"set\n", "line 1: set needs a control"},
         }) {
        SCOPED_TRACE(script);
        const auto r = replay(script, "--json");
        EXPECT_EQ(r.cod, 2);
        EXPECT_EQ(r.erori.rfind(eroare, 0), 0U) << r.erori;
        EXPECT_EQ(r.iesire, "");  // nothing ran, nothing printed
    }
}

TEST(Replay, UnreadableScriptIsAClearError) {
    const int stare = std::system(
        (std::string(OLMERA_REPLAY) + " /nonexistent/olmera.script >/dev/null 2>&1").c_str());
    ASSERT_TRUE(WIFEXITED(stare));
    EXPECT_EQ(WEXITSTATUS(stare), 2);
}

}  // namespace
