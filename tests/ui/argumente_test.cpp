// The window's command line: the toolkit's own options pass, as in every Qt
// program; ours answer without a display; anything else is refused.
#include <QProcess>
#include <QProcessEnvironment>
#include <QTest>

#include "ui/optiuni_qt.hpp"

namespace olmera {

class ArgumenteTest : public QObject {
    Q_OBJECT

  private slots:
    void qt_options_data();
    void qt_options();
    void command_line_data();
    void command_line();
};

void ArgumenteTest::qt_options_data() {
    QTest::addColumn<QStringList>("argumente");
    QTest::addColumn<QStringList>("raman");  // what the program's own parser sees
    const QStringList nimic{"olmera"};
    QTest::newRow("none") << nimic << nimic;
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
    QTest::newRow("ours stay") << QStringList{"olmera", "-platform", "offscreen", "--version"}
                               << QStringList{"olmera", "--version"};
    QTest::newRow("a value that looks like an option")
        << QStringList{"olmera", "-qwindowtitle", "--help"} << nimic;
    // Neither ours nor Qt's: left for the parser to refuse.
    QTest::newRow("unknown") << QStringList{"olmera", "-platforms", "x", "--bogus"}
                             << QStringList{"olmera", "-platforms", "x", "--bogus"};
    QTest::newRow("value missing")
        << QStringList{"olmera", "-style"} << QStringList{"olmera", "-style"};
    QTest::newRow("no equals form") << QStringList{"olmera", "-platform=offscreen"}
                                    << QStringList{"olmera", "-platform=offscreen"};
    QTest::newRow("extra") << QStringList{"olmera", "extra"} << QStringList{"olmera", "extra"};
}

void ArgumenteTest::qt_options() {
    QFETCH(QStringList, argumente);
    QFETCH(QStringList, raman);
    QCOMPARE(fara_optiunile_qt(argumente), raman);
}

void ArgumenteTest::command_line_data() {
    QTest::addColumn<QStringList>("argumente");
    QTest::addColumn<int>("cod");
    QTest::addColumn<QString>("rand");  // the first line printed, on either stream
    const QString versiune = QStringLiteral("olmera " OLMERA_VERSION);
    QTest::newRow("version") << QStringList{"--version"} << 0 << versiune;
    QTest::newRow("Qt options, then version")
        << QStringList{"-platform", "offscreen", "-style", "Fusion", "--version"} << 0 << versiune;
    QTest::newRow("X11 options, then help")
        << QStringList{"-display", ":7", "-geometry", "10x10", "--help"} << 0
        << QStringLiteral("Usage: " OLMERA " [options]");
    QTest::newRow("unknown option") << QStringList{"-platform", "offscreen", "--bogus"} << 2
                                    << QStringLiteral("olmera: Unknown option 'bogus'.");
    QTest::newRow("unknown single-dash word")
        << QStringList{"-bogus"} << 2 << QStringLiteral("olmera: Unknown option 'bogus'.");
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
    for (const char* v : {"DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM"}) mediu.remove(v);
    p.setProcessEnvironment(mediu);
    p.start(QStringLiteral(OLMERA), argumente);
    QVERIFY(p.waitForFinished(-1));
    QCOMPARE(p.exitStatus(), QProcess::NormalExit);
    const QString iesire = QString::fromUtf8(p.readAllStandardOutput());
    const QString erori = QString::fromUtf8(p.readAllStandardError());
    QCOMPARE(p.exitCode(), cod);
    const QString tot = cod == 0 ? iesire : erori;
    QCOMPARE(tot.section(QLatin1Char('\n'), 0, 0), rand);
    if (cod == 2)
        QCOMPARE(erori.section(QLatin1Char('\n'), 1, 1),
                 QStringLiteral("Try 'olmera --help' for more information."));
}

}  // namespace olmera

QTEST_MAIN(olmera::ArgumenteTest)
#include "argumente_test.moc"
