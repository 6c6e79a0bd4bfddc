// olmera: the simulator's window.
#include <QApplication>
#include <QCommandLineParser>
#include <cstdio>

#include "ui/aplicatie.hpp"
#include "ui/optiuni_qt.hpp"
#include "ui/paleta.hpp"

#ifndef OLMERA_VERSION
#define OLMERA_VERSION "0"
#endif

namespace {

constexpr int cod_utilizare = 2;

int refuza(const QString& motiv) {
    std::fprintf(stderr, "olmera: %s\nTry 'olmera --help' for more information.\n",
                 qPrintable(motiv));
    return cod_utilizare;
}

struct Optiuni {
    bool tema_intunecata = false;
};

// --help and --version answer without a display, so the arguments are read
// before the window's application exists. Returns an exit status, or -1 to go on.
int citeste_argumente(int argc, char** argv, Optiuni& optiuni) {
    const QCoreApplication aplicatie(argc, argv);
    QCoreApplication::setApplicationName("olmera");
    QCoreApplication::setApplicationVersion(OLMERA_VERSION);
    QCommandLineParser parser;
    parser.setApplicationDescription(
        "Simulator Olmera: prices a consumer-credit offer while the agent types.\n"
        "For a headless run that replays what a user does, see olmera-replay.\n"
        "Copyright 2026 the Olmera Simulator authors, released under the MIT licence.");
    // One dash and a word is one option, as in Qt's own (-platform), not letters.
    parser.setSingleDashWordOptionMode(QCommandLineParser::ParseAsLongOptions);
    parser.addHelpOption();
    parser.addVersionOption();
    const QCommandLineOption tema_intunecata(
        "dark-theme",
        "Start as under a dark desktop theme (the window keeps its own light colours; the help "
        "window follows the desktop).");
    parser.addOption(tema_intunecata);
    // The toolkit's own options (-platform, -style, -display ...) are the
    // application's to take, as in every Qt program; only the rest is ours.
    const QStringList ale_noastre = olmera::fara_optiunile_qt(QCoreApplication::arguments());
    if (!parser.parse(ale_noastre)) return refuza(parser.errorText());
    parser.process(ale_noastre);  // answers --help, --help-all and --version
    // The window takes no arguments: anything else is refused instead of ignored.
    if (!parser.positionalArguments().isEmpty())
        return refuza(QStringLiteral("unexpected argument '%1' (the window takes none)")
                          .arg(parser.positionalArguments().first()));
    optiuni.tema_intunecata = parser.isSet(tema_intunecata);
    return -1;
}

}  // namespace

int main(int argc, char** argv) {
    Optiuni optiuni;
    if (const int stare = citeste_argumente(argc, argv, optiuni); stare >= 0) return stare;
    const QApplication app(argc, argv);
    if (optiuni.tema_intunecata) QApplication::setPalette(olmera::paleta_intunecata());
    const olmera::Aplicatie aplicatie;
    return QApplication::exec();
}
