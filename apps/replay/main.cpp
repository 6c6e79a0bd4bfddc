// olmera-replay: starts the simulator as the window does, replays what a user
// does, line by line, and prints what the window shows.
#include <CLI/CLI.hpp>
#include <fstream>
#include <iostream>
#include <string>
#include <variant>

#include "core/simulator.hpp"
#include "document/grafic_text.hpp"
#include "replay/script.hpp"
#include "replay/utilizator.hpp"
#include "vedere.hpp"
#include "window/fereastra_memorie.hpp"

#ifndef OLMERA_VERSION
#define OLMERA_VERSION "0"
#endif

namespace {

constexpr int cod_script_gresit = 2;

int ruleaza(int argc, char** argv) {
    CLI::App app{
        "Replays what a user does to the Olmera simulator window and prints what the window "
        "shows.\nThe window starts as the real one does (start-up, two cycles); every message box "
        "is answered with OK."};
    app.set_version_flag("--version", std::string("olmera-replay ") + OLMERA_VERSION);
    bool json = false;
    bool grafic = false;
    std::string format = "text";
    std::string cale = "-";
    app.add_flag("--json", json, "print one JSON object per view (JSON Lines); as --format json");
    app.add_flag("--schedule", grafic,
                 "the repayment schedule too: in each JSON view, or after the last text view as "
                 "a table with totals");
    app.add_option("--format", format,
                   "text (default): the window's captions and values; json: one JSON object "
                   "per view; csv: only the final offer's schedule, as CSV (RFC 4180)")
        ->check(CLI::IsMember({"text", "json", "csv"}));
    app.add_option("SCRIPT", cale, "the script; standard input when absent or -");
    app.footer(
        "Script: one action per line; blank lines and lines starting with # are skipped.\n"
        "  set C TEXT        the whole text of input box C becomes TEXT\n"
        "  type C TEXT       TEXT typed one character at a time\n"
        "  backspace C [N]   the last character removed, N times (default 1)\n"
        "  select cbasig I   the user picks item I (0 to 3)\n"
        "  edit cbasig TEXT  the user types TEXT into the list's text field\n"
        "  click C           the user clicks check box C (Check1 or Check2)\n"
        "  show              prints the window (it is printed at the end too)\n"
        "Input boxes: vn ar ad tbvp tbavans tbdurcred tbdob.\n"
        "An invalid final offer has no schedule figures: the table says why, the CSV has its "
        "header only.\n"
        "Exit status: 0 done, 2 a bad or unreadable script (nothing is run).");
    try {
        app.parse(argc, argv);
    } catch (const CLI::ParseError& e) {
        return app.exit(e);
    }
    if (json) format = "json";

    std::ifstream fisier;
    std::istream* in = &std::cin;
    if (cale != "-") {
        fisier.open(cale);
        if (!fisier) {
            std::cerr << "olmera-replay: cannot read the script '" << cale << "'\n";
            return cod_script_gresit;
        }
        in = &fisier;
    }
    auto citit = olmera::citeste_script(*in);
    if (const auto* eroare = std::get_if<olmera::EroareScript>(&citit)) {
        if (eroare->linie == 0)
            std::cerr << "olmera-replay: " << eroare->mesaj << '\n';
        else
            std::cerr << "line " << eroare->linie << ": " << eroare->mesaj << '\n';
        return cod_script_gresit;
    }

    olmera::FereastraMemorie fereastra;
    olmera::Simulator simulator(fereastra);
    simulator.Form_Load();
    olmera::UtilizatorMemorie utilizator(fereastra);

    const auto arata = [&] {
        if (format == "json")
            std::cout << olmera::vedere_json(fereastra, simulator, grafic) << '\n';
        else if (format == "text")
            std::cout << olmera::vedere_text(fereastra, simulator) << '\n';
    };
    for (const auto& actiune : std::get<std::vector<olmera::Actiune>>(citit)) {
        if (actiune.verb == olmera::Verb::show)
            arata();
        else
            olmera::executa(actiune, utilizator);
    }
    arata();
    if (format == "csv")
        std::cout << olmera::grafic_csv(simulator.oferta());
    else if (format == "text" && grafic)
        std::cout << olmera::grafic_tabel(simulator.oferta(), simulator.produs());
    return 0;
}

}  // namespace

int main(int argc, char** argv) {
    // Nothing should throw past the replay; if anything does, say so instead of aborting.
    try {
        return ruleaza(argc, argv);
    } catch (const std::exception& e) {
        std::cerr << "olmera-replay: " << e.what() << '\n';
    } catch (...) {
        std::cerr << "olmera-replay: unexpected failure\n";
    }
    return 1;
}
