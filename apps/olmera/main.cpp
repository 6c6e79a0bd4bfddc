// olmera: the simulator's window.
#include <QApplication>
#include <QCommandLineParser>
#include <QFileInfo>
#include <QStringList>
#include <cstdio>
#include <cstdlib>

#include "ui/fereastra/aplicatie.hpp"
#include "ui/fereastra/optiuni_qt.hpp"
#include "ui/fereastra/paleta.hpp"

#ifndef OLMERA_VERSION
#define OLMERA_VERSION "0"
#endif

namespace {

constexpr int cod_utilizare = 2;
constexpr int cod_iesire_nescrisa = 1;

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

// The help or the version that could not be written (a full disk, a closed
// output) is a failure, not an answer.
void verifica_iesirea() {
    if (std::fflush(stdout) != 0 || std::ferror(stdout) != 0) {
        std::fputs("olmera: standard output could not be written\n", stderr);
        std::_Exit(cod_iesire_nescrisa);
    }
}

// Qt aborts (status 134) when no display or platform can be opened, with a
// message about reinstalling. While the application starts, its messages are
// held back; a fatal one becomes a usage error that says how to get a display.
QtMessageHandler mesaje_qt = nullptr;
QStringList mesaje_pornire;

void la_pornire(QtMsgType tip, const QMessageLogContext& /*context*/, const QString& mesaj) {
    if (tip != QtFatalMsg) {
        mesaje_pornire << mesaj;
        return;
    }
    const QString motiv = mesaje_pornire.isEmpty() ? mesaj : mesaje_pornire.first();
    std::fprintf(stderr,
                 "olmera: no display could be opened (%s).\n"
                 "The window needs a graphical session: start it from the desktop, or set "
                 "DISPLAY (X11) or WAYLAND_DISPLAY, or choose a platform with -platform (xcb, "
                 "wayland); on a machine without a screen run it under a virtual display: "
                 "xvfb-run olmera. olmera-replay needs no display.\n",
                 qPrintable(motiv.trimmed()));
    std::_Exit(cod_utilizare);
}

// Here, and only to look for a session bus, the program reads the
// environment (the README says so). Without a session bus, libdbus would
// start one for the toolkit's accessibility bridge (its "autolaunch"): a
// dbus-daemon that outlives the window, and files under ~/.dbus. Where no bus
// is named, and none waits where libdbus looks next ($XDG_RUNTIME_DIR/bus),
// the bus is named by an address libdbus cannot open, which it takes as no
// bus, without starting one. A bus that exists is left alone, and screen
// readers reach the window through it.
void fara_magistrala_pornita() {
    if (!qEnvironmentVariableIsEmpty("DBUS_SESSION_BUS_ADDRESS")) return;
    const QString runtime = qEnvironmentVariable("XDG_RUNTIME_DIR");
    if (!runtime.isEmpty() && QFileInfo::exists(runtime + QStringLiteral("/bus"))) return;
    qputenv("DBUS_SESSION_BUS_ADDRESS", "disabled:");
}

}  // namespace

int main(int argc, char** argv) {
    fara_magistrala_pornita();
    Optiuni optiuni;
    std::atexit(verifica_iesirea);
    if (const int stare = citeste_argumente(argc, argv, optiuni); stare >= 0) return stare;
    mesaje_qt = qInstallMessageHandler(la_pornire);
    const QApplication app(argc, argv);
    qInstallMessageHandler(mesaje_qt);
    for (const QString& m : std::as_const(mesaje_pornire)) qWarning("%s", qPrintable(m));
    if (optiuni.tema_intunecata) QApplication::setPalette(olmera::paleta_intunecata());
    const olmera::Aplicatie aplicatie;
    return QApplication::exec();
}
