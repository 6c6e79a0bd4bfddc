// The window on real displays, started by the scripts beside this file:
// under X11 with a real window manager (openbox under Xvfb), the schedule
// window placed by the program and the geometries read back from the X
// server; under a Wayland compositor (weston, headless), where the
// compositor places it, the keys and the save driven from inside.
#include <qpa/qwindowsysteminterface.h>

#include <QAction>
#include <QApplication>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QProcess>
#include <QRegularExpression>
#include <QScreen>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QTest>
#include <QWindow>
#include <algorithm>
#include <vector>

#include "ui/fereastra/aplicatie.hpp"
#include "ui/grafic/asezare_alaturata.hpp"
#include "ui/grafic/fereastra_grafic.hpp"
#include "utilizator_qt.hpp"
#include "window/controale.hpp"

namespace olmera {

namespace {

using C = Control;

QString text_loc(const QRect& r) {
    return QStringLiteral("%1,%2 %3x%4").arg(r.x()).arg(r.y()).arg(r.width()).arg(r.height());
}

// What the X server says of a window: where its inside is on the screen.
QRect geometrie_x(const QWidget& w) {
    QProcess xwininfo;
    xwininfo.start(QStringLiteral("xwininfo"), {QStringLiteral("-id"), QString::number(w.winId())});
    if (!xwininfo.waitForFinished(10000)) return {};
    const QString iesire = QString::fromUtf8(xwininfo.readAllStandardOutput());
    const auto camp = [&](const char* nume) {
        const QRegularExpression re(QStringLiteral("%1:\\s*(-?\\d+)").arg(QLatin1String(nume)));
        return re.match(iesire).captured(1).toInt();
    };
    return {camp("Absolute upper-left X"), camp("Absolute upper-left Y"), camp("Width"),
            camp("Height")};
}

// Keys as the X server delivers them to the window that has its focus.
void xdotool(const QStringList& argumente) {
    QCOMPARE(QProcess::execute(QStringLiteral("xdotool"), argumente), 0);
}

// The boxes and results the placement keeps clear, on the screen.
std::vector<QRect> cutii(const Form1& f) {
    std::vector<QRect> r;
    for (const auto& d : controale) {
        const QWidget* w = f.widget(d.id);
        const bool de_citit = d.tip == Tip::textbox || d.tip == Tip::combobox ||
                              d.tip == Tip::checkbox || (d.tip == Tip::label && d.eticheta);
        if (de_citit && w->isVisible()) r.emplace_back(w->mapToGlobal(QPoint(0, 0)), w->size());
    }
    return r;
}

long long arie(const QRect& r) {
    return r.isEmpty() ? 0 : static_cast<long long>(r.width()) * r.height();
}

}  // namespace

class EcraneTest : public QObject {
    Q_OBJECT

  private slots:
    void real_window_manager();
    void wayland();
};

// F3 while typing, under openbox: the schedule window's frame on the screen,
// over none of the main window's boxes and results, the main window where
// the window manager put it (or the test moved it: OLMERA_TEST_LA_DREAPTA),
// and the keys still in the box. OLMERA_TEST_CAPTURA: a screenshot there.
void EcraneTest::real_window_manager() {
    QCOMPARE(QGuiApplication::platformName(), QStringLiteral("xcb"));
    Aplicatie aplicatie;
    Form1& f = aplicatie.fereastra();
    FereastraGrafic& grafic = *aplicatie.actiuni().fereastra_grafic();
    QVERIFY(QTest::qWaitForWindowExposed(&f));
    // The frame is known once the window manager has framed the window.
    QTRY_VERIFY_WITH_TIMEOUT(f.frameGeometry() != f.geometry(), 10000);
    const QRect ecran = f.screen()->availableGeometry();
    if (qEnvironmentVariableIsSet("OLMERA_TEST_LA_DREAPTA")) {
        // As the agent drags it: against the screen's right edge.
        const QRect cadru = f.frameGeometry();
        f.move(ecran.right() - cadru.width() + 1, cadru.top());
        QTRY_COMPARE_WITH_TIMEOUT(f.frameGeometry().right(), ecran.right(), 10000);
    }
    const QRect principala = f.frameGeometry();

    auto* tbvp = static_cast<QLineEdit*>(f.widget(C::tbvp));
    f.activateWindow();
    tbvp->setFocus();
    QTRY_VERIFY_WITH_TIMEOUT(f.isActiveWindow(), 10000);
    xdotool({QStringLiteral("type"), QStringLiteral("10")});
    QTRY_COMPARE_WITH_TIMEOUT(tbvp->text(), QStringLiteral("10"), 10000);
    // What the placement is given: as the program sees the desktop.
    Asezare asezare;
    asezare.principala = principala;
    asezare.dorita = grafic.size();
    asezare.minim = loc_minim.expandedTo(grafic.minimumSizeHint());
    asezare.disponibil = ecran;
    const QRect interior = f.geometry();
    asezare.rama =
        QMargins(interior.left() - principala.left(), interior.top() - principala.top(),
                 principala.right() - interior.right(), principala.bottom() - interior.bottom());
    asezare.de_vazut = cutii(f);
    asezare.in_lucru = QRect(tbvp->mapToGlobal(QPoint(0, 0)), tbvp->size());
    xdotool({QStringLiteral("key"), QStringLiteral("F3")});
    QTRY_VERIFY_WITH_TIMEOUT(grafic.isVisible(), 10000);
    QVERIFY(QTest::qWaitForWindowExposed(&grafic));
    QTRY_VERIFY_WITH_TIMEOUT(grafic.frameGeometry() != grafic.geometry(), 10000);
    // The keys still go to the box, through the window manager's focus.
    xdotool({QStringLiteral("type"), QStringLiteral("00")});
    QTRY_COMPARE_WITH_TIMEOUT(tbvp->text(), QStringLiteral("1000"), 10000);
    QCOMPARE(QApplication::focusWidget(), tbvp);
    QCOMPARE(QApplication::activeWindow(), &f);

    // The X server's geometry is the one the toolkit reports, and the one
    // the program chose from what it knew: the window manager kept it.
    QCOMPARE(geometrie_x(grafic), grafic.geometry());
    QCOMPARE(geometrie_x(f), f.geometry());
    // With this window's own frame, once the window manager has framed it.
    const QRect interior_grafic = grafic.geometry();
    const QRect cadru_grafic = grafic.frameGeometry();
    asezare.rama = QMargins(interior_grafic.left() - cadru_grafic.left(),
                            interior_grafic.top() - cadru_grafic.top(),
                            cadru_grafic.right() - interior_grafic.right(),
                            cadru_grafic.bottom() - interior_grafic.bottom());
    QTRY_COMPARE_WITH_TIMEOUT(grafic.geometry(), loc_alaturat(asezare), 10000);
    QCOMPARE(geometrie_x(grafic), grafic.geometry());
    const QRect cadru = grafic.frameGeometry();
    long long acoperit = 0;
    for (const QRect& c : asezare.de_vazut) acoperit += arie(c & cadru);
    const QString unde = QStringLiteral("screen %1, main %2, schedule %3, boxes covered %4 px²")
                             .arg(text_loc(ecran), text_loc(principala), text_loc(cadru))
                             .arg(acoperit);
    qInfo("%s", qPrintable(unde));
    QVERIFY2(ecran.contains(cadru), qPrintable(unde));
    QCOMPARE(f.frameGeometry(), principala);
    QVERIFY2(!cadru.intersects(asezare.in_lucru), qPrintable(unde));
    // Where a side has the room, none of the main window is covered.
    if (std::max(ecran.right() - principala.right(), principala.left() - ecran.left()) >=
        asezare.minim.width() + asezare.rama.left() + asezare.rama.right())
        QVERIFY2(!cadru.intersects(principala), qPrintable(unde));

    const QString captura = qEnvironmentVariable("OLMERA_TEST_CAPTURA");
    if (!captura.isEmpty()) {
        f.repaint();
        grafic.repaint();
        QCOMPARE(QProcess::execute(QStringLiteral("import"),
                                   {QStringLiteral("-window"), QStringLiteral("root"), captura}),
                 0);
    }

    // F3 again: brought forward, the keys where they were.
    xdotool({QStringLiteral("key"), QStringLiteral("F3")});
    xdotool({QStringLiteral("type"), QStringLiteral("1")});
    QTRY_COMPARE_WITH_TIMEOUT(tbvp->text(), QStringLiteral("10001"), 10000);
    QCOMPARE(grafic.frameGeometry(), cadru);
}

// Under weston: the window starts, F3 opens the schedule window and leaves
// the keys in the box, Ctrl+S saves the PDF and the notice says where.
void EcraneTest::wayland() {
    QVERIFY2(QGuiApplication::platformName().startsWith(QLatin1String("wayland")),
             qPrintable(QGuiApplication::platformName()));
    Aplicatie aplicatie;
    Form1& f = aplicatie.fereastra();
    FereastraGrafic& grafic = *aplicatie.actiuni().fereastra_grafic();
    QTemporaryDir dosar;
    const QString cale = dosar.filePath(QStringLiteral("oferta.pdf"));
    aplicatie.actiuni().la_alegere_fisier([&](const QString&, const QString&, const QStringList&) {
        return FisierAles{cale, 0};
    });
    QStringList erori;
    aplicatie.actiuni().la_eroare([&](const QString&, const QString& e) { erori << e; });
    QVERIFY(QTest::qWaitForWindowExposed(&f));

    UtilizatorQt utilizator(f);
    utilizator.tasteaza(C::vn, "3000");
    utilizator.scrie(C::tbdurcred, "12");
    utilizator.alege(C::cbasig, 1);
    // The headless compositor has no seat, so it gives no window the keys:
    // the main window gets them here as a keyboard's focus would give them.
    // (With a seat weston also gives them to each new window, which no client
    // can refuse: what is checked is that the program does not move them.)
    QWindowSystemInterface::handleWindowActivated(f.windowHandle(), Qt::ActiveWindowFocusReason);
    QTRY_COMPARE(QApplication::activeWindow(), &f);
    auto* tbvp = static_cast<QLineEdit*>(f.widget(C::tbvp));
    tbvp->setFocus();
    QTest::keyClicks(tbvp, "10");
    QTest::keyClick(tbvp, Qt::Key_F3);
    QTRY_VERIFY(grafic.isVisible());
    QVERIFY(QTest::qWaitForWindowExposed(&grafic));
    // The compositor placed it; its size fits the screen.
    QVERIFY2(grafic.size().width() <= grafic.screen()->availableSize().width() &&
                 grafic.size().height() <= grafic.screen()->availableSize().height(),
             qPrintable(text_loc(grafic.geometry())));
    // The program did not move the keys to the new window.
    QCOMPARE(QApplication::activeWindow(), &f);
    QCOMPARE(QApplication::focusWidget(), tbvp);
    QTest::keyClicks(tbvp, "00");
    QCOMPARE(tbvp->text(), QStringLiteral("1000"));
    QVERIFY(grafic.file()->isVisible());

    QTest::keyClick(tbvp, Qt::Key_S, Qt::ControlModifier);
    QVERIFY2(erori.isEmpty(), qPrintable(erori.join(QLatin1Char('\n'))));
    QFile pdf(cale);
    QVERIFY2(pdf.open(QIODevice::ReadOnly), qPrintable(cale));
    QVERIFY(pdf.read(5) == "%PDF-");
    // On whichever window the agent saved from.
    const auto aviz = [] {
        for (QWidget* w : QApplication::topLevelWidgets())
            if (w->objectName() == QStringLiteral("aviz_salvare") && w->isVisible())
                return static_cast<QLabel*>(w);
        return static_cast<QLabel*>(nullptr);
    };
    QTRY_VERIFY(aviz() != nullptr);
    QVERIFY2(aviz()->text().contains(cale), qPrintable(aviz()->text()));
}

}  // namespace olmera

QTEST_MAIN(olmera::EcraneTest)
#include "ecrane_test.moc"
