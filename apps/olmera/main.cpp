// olmera: the simulator's window.
#include <QApplication>
#include <QCommandLineParser>

#include "ui/aplicatie.hpp"

#ifndef OLMERA_VERSION
#define OLMERA_VERSION "0"
#endif

namespace {

// --help and --version answer without a display, so the arguments are read
// before the window's application exists. Returns an exit status, or -1 to go on.
int citeste_argumente(int argc, char** argv) {
    const QCoreApplication aplicatie(argc, argv);
    QCoreApplication::setApplicationName("olmera");
    QCoreApplication::setApplicationVersion(OLMERA_VERSION);
    QCommandLineParser parser;
    parser.setApplicationDescription(
        "Simulator Olmera: prices a consumer-credit offer while the agent types.\n"
        "For a headless run that replays what a user does, see olmera-replay.\n"
        "Copyright 2026 the Olmera Simulator authors, released under the MIT licence.");
    parser.addHelpOption();
    parser.addVersionOption();
    parser.process(aplicatie);  // answers --help and --version, refuses unknown options
    // The window takes no arguments: anything else is refused instead of ignored.
    if (!parser.positionalArguments().isEmpty()) {
        qCritical("olmera: unexpected argument '%s' (the window takes none; see --help)",
                  qPrintable(parser.positionalArguments().first()));
        return 2;
    }
    return -1;
}

}  // namespace

int main(int argc, char** argv) {
    if (const int stare = citeste_argumente(argc, argv); stare >= 0) return stare;
    const QApplication app(argc, argv);
    const olmera::Aplicatie aplicatie;
    return QApplication::exec();
}
