// The window's command line: the toolkit's own options pass, as in every Qt
// program; ours answer without a display; anything else is refused.
#include <QProcess>
#include <QProcessEnvironment>
#include <QTest>

#include "ui/fereastra/optiuni_qt.hpp"

namespace olmera {

// Each test slot has a matching _data slot, and QTest runs the test once for every row that slot
// adds.
class ArgumenteTest : public QObject {
    Q_OBJECT

  private slots:
    void qt_options_data();
    void qt_options();
    void command_line_data();
    void command_line();
    void no_display_data();
    void no_display();
    void output_not_written_data();
    void output_not_written();
};

void ArgumenteTest::qt_options_data() {
    QTest::addColumn<QStringList>("argumente");
    // Both columns are full argument lists with the program name first, as argv arrives.
    QTest::addColumn<QStringList>("raman");  // what the program's own parser sees
    const QStringList nimic{"olmera"};
    QTest::newRow("none") << nimic << nimic;
    // A Qt option that takes a value is removed together with that value.
    QTest::newRow("platform") << QStringList{"olmera", "-platform", "offscreen"} << nimic;
    QTest::newRow("two dashes") << QStringList{"olmera", "--platform", "xcb"} << nimic;
    QTest::newRow("style, both forms")
        << QStringList{"olmera", "-style", "Fusion", "--style=Windows"} << nimic;
    QTest::newRow("X11 display and geometry")
        << QStringList{"olmera", "-display", ":1", "-geometry", "800x600", "-title", "t"} << nimic;
    QTest::newRow("switches") << QStringList{"olmera", "-reverse", "--widgetcount", "-nograb"}
                              << nimic;
    QTest::newRow("window options")
        << QStringList{"olmera", "-qwindowtitle",    "T", "-qwindowgeometry",
                       "1x1",    "-qwindowicon",     "i", "-platformtheme",
                       "gtk3",   "-stylesheet=s.qss"}
        << nimic;
    // Qt's pair is removed while the program's own option stays in its place.
    QTest::newRow("ours stay") << QStringList{"olmera", "-platform", "offscreen", "--version"}
                               << QStringList{"olmera", "--version"};
    // The word after -qwindowtitle is taken as its value even though it looks like an option, so
    // nothing is left.
    QTest::newRow("a value that looks like an option")
        << QStringList{"olmera", "-qwindowtitle", "--help"} << nimic;
    // Neither ours nor Qt's: left for the parser to refuse.
    QTest::newRow("unknown") << QStringList{"olmera", "-platforms", "x", "--bogus"}
                             << QStringList{"olmera", "-platforms", "x", "--bogus"};
    // With no value after it, the option is kept for the parser to refuse.
    QTest::newRow("value missing")
        << QStringList{"olmera", "-style"} << QStringList{"olmera", "-style"};
    // The single-dash equals form is expected to be kept, while "--style=" and "-stylesheet="
    // above are removed.
    QTest::newRow("no equals form") << QStringList{"olmera", "-platform=offscreen"}
                                    << QStringList{"olmera", "-platform=offscreen"};
    QTest::newRow("extra") << QStringList{"olmera", "extra"} << QStringList{"olmera", "extra"};
}

void ArgumenteTest::qt_options() {
    QFETCH(QStringList, argumente);
    QFETCH(QStringList, raman);
    // This compares the removal alone, with no process started.
    QCOMPARE(fara_optiunile_qt(argumente), raman);
}

void ArgumenteTest::command_line_data() {
    QTest::addColumn<QStringList>("argumente");
    // Exit status 0 for an answer and 2 for a refusal.
    QTest::addColumn<int>("cod");
    QTest::addColumn<QString>("rand");  // the first line printed, on either stream
    const QString versiune = QStringLiteral("olmera " OLMERA_VERSION);
    QTest::newRow("version") << QStringList{"--version"} << 0 << versiune;
    QTest::newRow("Qt options, then version")
        << QStringList{"-platform", "offscreen", "-style", "Fusion", "--version"} << 0 << versiune;
    QTest::newRow("X11 options, then help")
        << QStringList{"-display", ":7", "-geometry", "10x10", "--help"} << 0
        << QStringLiteral("Usage: " OLMERA " [options]");
    // The Qt options are removed first, so only --bogus reaches the parser, which names it without
    // its dashes.
    QTest::newRow("unknown option") << QStringList{"-platform", "offscreen", "--bogus"} << 2
                                    << QStringLiteral("olmera: Unknown option 'bogus'.");
    QTest::newRow("unknown single-dash word")
        << QStringList{"-bogus"} << 2 << QStringLiteral("olmera: Unknown option 'bogus'.");
    // Left in place by the removal, -style is refused as an unknown option.
    QTest::newRow("Qt option without its value")
        << QStringList{"-style"} << 2 << QStringLiteral("olmera: Unknown option 'style'.");
    QTest::newRow("argument") << QStringList{"extra"} << 2
                              << QStringLiteral(
                                     "olmera: unexpected argument 'extra' (the window "
                                     "takes none)");
}

// The program as the shell runs it, with no display at all: every row answers
// or refuses before any window would open.
void ArgumenteTest::command_line() {
    QFETCH(QStringList, argumente);
    QFETCH(int, cod);
    QFETCH(QString, rand);
    QProcess p;
    QProcessEnvironment mediu = QProcessEnvironment::systemEnvironment();
    // With no display variables set, a row that tried to open a window would fail, so every row
    // must answer or refuse first.
    for (const char* v : {"DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM"}) mediu.remove(v);
    p.setProcessEnvironment(mediu);
    p.start(QStringLiteral(OLMERA), argumente);
    // A timeout of -1 waits with no limit.
    QVERIFY(p.waitForFinished(-1));
    QCOMPARE(p.exitStatus(), QProcess::NormalExit);
    const QString iesire = QString::fromUtf8(p.readAllStandardOutput());
    const QString erori = QString::fromUtf8(p.readAllStandardError());
    QCOMPARE(p.exitCode(), cod);
    // Answers are expected on standard output and refusals on standard error.
    const QString tot = cod == 0 ? iesire : erori;
    QCOMPARE(tot.section(QLatin1Char('\n'), 0, 0), rand);
    // A refusal's second line always points to --help.
    if (cod == 2)
        QCOMPARE(erori.section(QLatin1Char('\n'), 1, 1),
                 QStringLiteral("Try 'olmera --help' for more information."));
}

void ArgumenteTest::no_display_data() {
    QTest::addColumn<QStringList>("argumente");
    QTest::addColumn<QString>("platforma");  // QT_QPA_PLATFORM, empty for none
    QTest::addColumn<QString>("motiv");      // the toolkit's reason, quoted
    // motiv is only a substring, matched anywhere in standard error against the toolkit's own
    // wording.
    QTest::newRow("no display at all") << QStringList{} << ""
                                       << "could not connect to display";
    QTest::newRow("unknown platform") << QStringList{"-platform", "nosuch"} << ""
                                      << "Qt platform plugin \"nosuch\"";
    // Forcing xcb through QT_QPA_PLATFORM makes the program try display :99, which must have no
    // server.
    QTest::newRow("display that does not answer") << QStringList{"-display", ":99"} << "xcb"
                                                  << "could not connect to display :99";
}

// Without a usable display the window says how to get one and ends with the
// usage status, instead of the toolkit's abort.
void ArgumenteTest::no_display() {
    QFETCH(QStringList, argumente);
    QFETCH(QString, platforma);
    QFETCH(QString, motiv);
    QProcess p;
    QProcessEnvironment mediu = QProcessEnvironment::systemEnvironment();
    for (const char* v : {"DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM"}) mediu.remove(v);
    if (!platforma.isEmpty()) mediu.insert(QStringLiteral("QT_QPA_PLATFORM"), platforma);
    p.setProcessEnvironment(mediu);
    p.start(QStringLiteral(OLMERA), argumente);
    QVERIFY(p.waitForFinished(30000));
    const QString erori = QString::fromUtf8(p.readAllStandardError());
    QCOMPARE(p.exitStatus(), QProcess::NormalExit);
    // The same usage status 2 as a refused argument, not the toolkit's abort.
    QCOMPARE(p.exitCode(), 2);
    QVERIFY2(erori.startsWith(QStringLiteral("olmera: no display could be opened")),
             qPrintable(erori));
    QVERIFY2(erori.contains(motiv), qPrintable(erori));
    // The message also suggests running under xvfb-run.
    QVERIFY2(erori.contains(QStringLiteral("xvfb-run olmera")), qPrintable(erori));
}

void ArgumenteTest::output_not_written_data() {
    QTest::addColumn<QString>("comanda");  // for sh; $0 is the program
    // Writing to /dev/full fails with no space left, and ">&-" starts the program with standard
    // output closed.
    QTest::newRow("help to a full disk") << R"("$0" --help >/dev/full)";
    QTest::newRow("version to a closed output") << R"("$0" --version >&-)";
    QTest::newRow("help-all to a full disk") << R"("$0" --help-all >/dev/full)";
}

// An answer that could not be written is a failure, said on standard error.
void ArgumenteTest::output_not_written() {
    QFETCH(QString, comanda);
    QProcess p;
    // sh -c passes the program path as $0, which each command quotes.
    p.start(QStringLiteral("sh"), {QStringLiteral("-c"), comanda, QStringLiteral(OLMERA)});
    QVERIFY(p.waitForFinished(30000));
    // Status 1 keeps a failed write apart from the usage status 2.
    QCOMPARE(p.exitCode(), 1);
    QCOMPARE(QString::fromUtf8(p.readAllStandardError()),
             QStringLiteral("olmera: standard output could not be written\n"));
}

}  // namespace olmera

QTEST_MAIN(olmera::ArgumenteTest)
#include "argumente_test.moc"
