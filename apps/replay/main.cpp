// olmera-replay: starts the simulator as the window does, replays what a user
// does, line by line, and prints what the window shows.
#include <CLI/CLI.hpp>
#include <cerrno>
#include <csignal>
#include <cstring>
#include <iostream>
#include <new>
#include <string>

#include "replay/script.hpp"
#include "replay/sesiune.hpp"
#include "replay/vizibil.hpp"
#include "sursa.hpp"

#ifndef OLMERA_VERSION
#define OLMERA_VERSION "0"
#endif

namespace {

// The exit statuses, as the manual and --help list them.
constexpr int cod_iesire_nescrisa = 1;  // standard output could not be written
constexpr int cod_utilizare = 2;        // a usage error, or a bad or unreadable script
constexpr int cod_memorie = 3;          // the memory ran out

// What was printed has reached standard output; if not, says why, once.
bool iesire_scrisa() {
    if (std::cout.flush()) return true;
    std::cerr << olmera::mesaj_eroare(std::string("cannot write to standard output: ") +
                                      std::strerror(errno));
    return false;
}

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
    auto* optiune_json = app.add_flag(
        "--json", json, "print one JSON object per view (JSON Lines); as --format json");
    app.add_flag("--schedule", grafic,
                 "the repayment schedule too: in each JSON view, or after the last text view as "
                 "a table with totals");
    app.add_option(
           "--format", format,
           "text (default): the window's captions and values; json: one JSON object "
           "per view; csv: only the final offer's schedule, as CSV (RFC 4180, amounts in cents as "
           "shown, a totals row, a byte-order mark)")
        ->check(CLI::IsMember({"text", "json", "csv"}))
        ->excludes(optiune_json);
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
        "A final offer that may not be handed out has no schedule figures: the table says why\n"
        "on its first line, the CSV has its header only.\n"
        "Blanks around a line and a UTF-8 byte-order mark at the start are ignored.\n"
        "A TEXT in double quotes is taken as written, blanks at its ends included, with\n"
        "\\\" \\\\ and \\t as its only escapes: edit cbasig \"Senior \", set vn \"\".\n"
        "A box takes at most 32767 characters, as in the window; a longer text is cut.\n"
        "A line may hold at most 131068 bytes.\n"
        "Numbers are read with the period as decimal mark, whatever the language settings.\n"
        "Errors name the script and the line: olmera-replay: FILE:LINE: message\n"
        "(FILE is <stdin> for standard input).\n"
        "The script runs as it is read: a bad line stops it, after the lines before it.\n"
        "Exit status: 0 done; 1 standard output could not be written; 2 a usage error, or\n"
        "a bad or unreadable script; 3 the memory ran out.");
    try {
        app.parse(argc, argv);
    } catch (const CLI::ParseError& e) {
        if (e.get_exit_code() == static_cast<int>(CLI::ExitCodes::Success)) {
            app.exit(e);  // --help, --version
            return iesire_scrisa() ? 0 : cod_iesire_nescrisa;
        }
        // The message may quote an argument: shown visibly, as the script's words are.
        std::cerr << olmera::mesaj_eroare(e.what())
                  << "Try 'olmera-replay --help' for more information.\n";
        return cod_utilizare;
    }
    if (json) format = "json";
    // CLI11 has checked the name; the mapping refuses anything else all the same.
    const auto forma = olmera::format_reluare(format);
    if (!forma) {
        std::cerr << olmera::mesaj_eroare("--format: unknown format " + format)
                  << "Try 'olmera-replay --help' for more information.\n";
        return cod_utilizare;
    }

    olmera::Sursa sursa(cale);
    if (!sursa.eroare().empty()) {
        std::cerr << olmera::mesaj_eroare_script(sursa.nume(),
                                                 {.linie = 0, .mesaj = sursa.eroare()});
        return cod_utilizare;
    }
    std::istream in(&sursa);
    olmera::CititorScript cititor(in);

    const auto sfarsit = olmera::reda_script(cititor, {.format = *forma, .grafic = grafic},
                                             [](const std::string& text) {
                                                 std::cout << text;
                                                 return iesire_scrisa();
                                             });
    if (auto eroare = sfarsit.eroare) {
        // A script that could not be read says why in the system's words.
        if (eroare->linie == 0 && !sursa.eroare().empty()) eroare->mesaj = sursa.eroare();
        std::cerr << olmera::mesaj_eroare_script(sursa.nume(), *eroare);
        return cod_utilizare;
    }
    return sfarsit.scris ? 0 : cod_iesire_nescrisa;
}

}  // namespace

int main(int argc, char** argv) {
    // A reader that went away is reported like a full disk, not left to end the command silently.
    std::signal(SIGPIPE, SIG_IGN);
    // Output past the file-size limit is reported as a failed write (EFBIG), not a silent death.
    std::signal(SIGXFSZ, SIG_IGN);
    // Nothing should throw past the replay; if anything does, say so instead of aborting.
    try {
        return ruleaza(argc, argv);
    } catch (const std::bad_alloc&) {
        std::cerr << olmera::mesaj_eroare("out of memory");
        return cod_memorie;
    } catch (const std::exception& e) {
        std::cerr << olmera::mesaj_eroare(e.what());
    } catch (...) {
        std::cerr << olmera::mesaj_eroare("unexpected failure");
    }
    return 1;
}
