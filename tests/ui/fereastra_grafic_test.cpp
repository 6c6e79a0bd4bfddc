// The schedule window as the agent works in it: its menu bar and keys reach
// everything the main window's do, it opens beside the main window without
// taking its keys, a comparison row sets the duration, and the offer's
// actions follow the engine's hand-out rule. Run on a 1280×800 screen
// (ecran_1280x800.json), the smallest the agents use.
#include "ui/grafic/fereastra_grafic.hpp"

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QContextMenuEvent>
#include <QCursor>
#include <QFile>
#include <QFont>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QScreen>
#include <QTabWidget>
#include <QTableView>
#include <QTemporaryDir>
#include <QTest>
#include <QTextDocument>
#include <cmath>
#include <optional>
#include <string>
#include <vector>

#include "contrast.hpp"
#include "core/acordare.hpp"
#include "core/simulator.hpp"
#include "document/cifre.hpp"
#include "prezentare/model_oferta.hpp"
#include "ui/fereastra/aplicatie.hpp"
#include "ui/grafic/asezare_alaturata.hpp"
#include "ui/grafic/diagrama.hpp"
#include "ui/grafic/model_comparatie.hpp"
#include "ui/tiparire/dialog_salvare.hpp"
#include "utilizator_qt.hpp"
#include "window/controale.hpp"

Q_DECLARE_METATYPE(olmera::Control)

namespace olmera {

namespace {

using C = Control;

// The program as it starts, its dialogs answered by the test.
struct Banc {
    Aplicatie aplicatie;
    UtilizatorQt utilizator{aplicatie.fereastra()};
    QStringList propuse;  // the names the save dialogs proposed
    QString raspuns;      // the path the dialog answers; empty: cancelled
    int previzualizari = 0;

    Banc() {
        auto& a = aplicatie.actiuni();
        a.la_alegere_fisier([this](const QString&, const QString& propus, const QStringList&) {
            propuse << propus;
            return FisierAles{raspuns, 0};
        });
        a.la_eroare([](const QString&, const QString&) {});
        a.la_previzualizare([this](const QTextDocument&) { ++previzualizari; });
        f().la_mesaj([](const QString&, const QString&) {});
        f().activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&f()));
        // The pointer on the main window, where the agent works: the cursor
        // is the process's, left anywhere by the test before.
        QCursor::setPos(f().frameGeometry().center());
    }
    Form1& f() { return aplicatie.fereastra(); }
    FereastraGrafic& grafic() { return *aplicatie.actiuni().fereastra_grafic(); }
    QLineEdit* caseta(C c) { return static_cast<QLineEdit*>(f().widget(c)); }
    void exemplu() {
        utilizator.tasteaza(C::vn, "3000");
        utilizator.scrie(C::tbdurcred, "12");
        utilizator.alege(C::cbasig, 1);
        utilizator.tasteaza(C::tbvp, "1000");
    }
    // The schedule window shown and made the active one, as after a click on
    // it: the pointer on it when it is activated.
    void in_grafic() {
        aplicatie.actiuni().arata_grafic();
        QCursor::setPos(grafic().frameGeometry().center());
        QApplication::setActiveWindow(&grafic());
        QVERIFY(QTest::qWaitForWindowActive(&grafic()));
    }
    // Whether the schedule window has been the active one since this was made.
    bool grafic_activata() const { return grafic_activata_; }
    void urmareste_activarea() {
        QObject::connect(qApp, &QGuiApplication::focusWindowChanged, &grafic(), [this](QWindow* w) {
            if (w != nullptr && w == grafic().windowHandle()) grafic_activata_ = true;
        });
    }
    bool grafic_activata_ = false;
    // Inputs typed after the README's example, as "box=text;box=text".
    void scenariu(const QString& pasi) {
        exemplu();
        if (pasi.isEmpty()) return;
        for (const QString& pas : pasi.split(QLatin1Char(';'))) {
            const QStringList parti = pas.split(QLatin1Char('='));
            for (const auto& d : controale)
                if (qs(d.nume) == parti[0]) utilizator.scrie(d.id, parti[1].toStdString());
        }
    }
    QStringList randuri_comparatie(int coloana) {
        QStringList r;
        QAbstractItemModel* m = grafic().tabel_comparatie()->model();
        for (int i = 0; i < m->rowCount(); ++i) r << m->index(i, coloana).data().toString();
        return r;
    }
};

// Antialiased lines blend their colour into the background at their edges.
bool aproape(const QColor& a, const QColor& b) {
    return std::abs(a.red() - b.red()) + std::abs(a.green() - b.green()) +
               std::abs(a.blue() - b.blue()) <
           60;
}

QMenu* meniu(QMenuBar* bara, const QString& titlu) {
    for (QAction* a : bara->actions())
        if (a->text() == titlu) return a->menu();
    return nullptr;
}

}  // namespace

class FereastraGraficTest : public QObject {
    Q_OBJECT

  private slots:
    void menu_bar();
    void keys_reach_actions();
    void workbook_saved();
    void close_keys();
    void context_menu();
    void beside_without_focus();
    void first_activation_data();
    void first_activation();
    void remembers_place();
    void placement_data();
    void placement();
    void pick_duration_data();
    void pick_duration();
    void comparison_every_step();
    void comparison_grantable_data();
    void comparison_grantable();
    void charts();
    void not_grantable_data();
    void not_grantable();
};

// Fișier and Ajutor, each item with its access letter and the main window's key.
void FereastraGraficTest::menu_bar() {
    Banc b;
    QMenuBar* bara = b.grafic().bara_meniu();
    QStringList titluri;
    for (QAction* a : bara->actions()) titluri << a->text();
    QCOMPARE(titluri, (QStringList{"&Fișier", "&Ajutor"}));
    QStringList fisier;
    for (QAction* a : meniu(bara, QStringLiteral("&Fișier"))->actions())
        if (!a->isSeparator()) fisier << a->text() + QLatin1Char('|') + a->shortcut().toString();
    QCOMPARE(fisier, (QStringList{"&Tipărește…|Ctrl+P", "&Salvează ca PDF…|Ctrl+S",
                                  "&Exportă CSV…|", "Exportă pentru &foaie de calcul…|",
                                  "&Copiază oferta|Ctrl+Shift+C", "Î&nchide|Ctrl+W"}));
    QAction* ajutor = meniu(bara, QStringLiteral("&Ajutor"))->actions().value(0);
    QVERIFY(ajutor != nullptr);
    QCOMPARE(ajutor->shortcut().toString(), QStringLiteral("F1"));
}

// With the schedule window active: Ctrl+P previews, Ctrl+S saves the PDF,
// Ctrl+Shift+C copies the offer, the menu's items export CSV and the workbook.
void FereastraGraficTest::keys_reach_actions() {
    Banc b;
    b.exemplu();
    b.in_grafic();
    QWidget* tabel = b.grafic().tabel_grafic();
    tabel->setFocus();

    QTest::keyClick(tabel, Qt::Key_P, Qt::ControlModifier);
    QCOMPARE(b.previzualizari, 1);
    QTest::keyClick(tabel, Qt::Key_S, Qt::ControlModifier);
    QCOMPARE(b.propuse.size(), 1);
    QVERIFY2(b.propuse.last().endsWith(QStringLiteral(".pdf")), qPrintable(b.propuse.last()));
    QApplication::clipboard()->clear();
    QTest::keyClick(tabel, Qt::Key_C, Qt::ControlModifier | Qt::ShiftModifier);
    QVERIFY(QApplication::clipboard()->text().contains(QStringLiteral("Rata lunară")));

    QMenu* fisier = meniu(b.grafic().bara_meniu(), QStringLiteral("&Fișier"));
    for (QAction* a : fisier->actions())
        if (a->text().startsWith(QStringLiteral("&Exportă"))) a->trigger();
    QCOMPARE(b.propuse.size(), 2);
    QVERIFY2(b.propuse.last().endsWith(QStringLiteral(".csv")), qPrintable(b.propuse.last()));
    for (QAction* a : fisier->actions())
        if (a->text().contains(QStringLiteral("foaie de calcul"))) a->trigger();
    QCOMPARE(b.propuse.size(), 3);
    QVERIFY2(b.propuse.last().endsWith(QStringLiteral(".xlsx")), qPrintable(b.propuse.last()));

    // F1 opens the help from here too.
    QTest::keyClick(tabel, Qt::Key_F1);
    bool ajutor = false;
    for (QWidget* w : QApplication::topLevelWidgets())
        ajutor = ajutor || (w->objectName() == QStringLiteral("Ajutor") && w->isVisible());
    QVERIFY(ajutor);
}

// The workbook item writes the workbook, its extension added to a bare name.
void FereastraGraficTest::workbook_saved() {
    Banc b;
    b.exemplu();
    QTemporaryDir dir;
    b.raspuns = dir.filePath(QStringLiteral("Ofertă Ștefănescu"));
    for (QAction* a : meniu(b.grafic().bara_meniu(), QStringLiteral("&Fișier"))->actions())
        if (a->text().contains(QStringLiteral("foaie de calcul"))) a->trigger();
    QFile f(b.raspuns + QStringLiteral(".xlsx"));
    QVERIFY2(f.open(QIODevice::ReadOnly), qPrintable(f.fileName()));
    const QByteArray octeti = f.readAll();
    QVERIFY(octeti.startsWith("PK\x03\x04"));  // a zip, as every .xlsx is
    QVERIFY(octeti.contains("xl/worksheets/sheet1.xml"));
}

// Escape and Ctrl+W close the schedule window and leave the program; Ctrl+Q quits.
void FereastraGraficTest::close_keys() {
    Banc b;
    for (const QKeyCombination tasta :
         {QKeyCombination(Qt::Key_Escape), QKeyCombination(Qt::ControlModifier, Qt::Key_W)}) {
        b.in_grafic();
        QTest::keyClick(b.grafic().tabel_grafic(), tasta.key(), tasta.keyboardModifiers());
        QVERIFY2(!b.grafic().isVisible(), qPrintable(QKeySequence(tasta).toString()));
        QVERIFY(b.f().isVisible());
    }
    b.in_grafic();
    QTest::keyClick(b.grafic().tabel_grafic(), Qt::Key_Q, Qt::ControlModifier);
    QVERIFY(!b.f().isVisible());
}

// A right click on the window's background opens the main window's menu.
void FereastraGraficTest::context_menu() {
    Banc b;
    b.in_grafic();
    QMenu* m = b.aplicatie.actiuni().meniu();
    QWidget* pagina = b.grafic().file()->currentWidget();
    const QPoint colt(pagina->width() - 2, 2);
    QContextMenuEvent clic(QContextMenuEvent::Mouse, colt, pagina->mapToGlobal(colt));
    QApplication::sendEvent(pagina, &clic);
    QVERIFY(m->isVisible());
    m->hide();
}

// F3 while typing: the window shows beside the main one, on the screen and
// covering none of it, and the box keeps the keys; F3 again brings it forward.
void FereastraGraficTest::beside_without_focus() {
    Banc b;
    QLineEdit* tbvp = b.caseta(C::tbvp);
    tbvp->setFocus();
    QTest::keyClicks(tbvp, "10");
    QTest::keyClick(tbvp, Qt::Key_F3);
    QVERIFY(b.grafic().isVisible());
    QVERIFY(QTest::qWaitForWindowExposed(&b.grafic()));
    QTRY_COMPARE(QApplication::activeWindow(), &b.f());
    QCOMPARE(QApplication::focusWidget(), tbvp);
    QTest::keyClicks(tbvp, "00");
    QCOMPARE(tbvp->text(), QStringLiteral("1000"));

    const QRect ecran = b.f().screen()->availableGeometry();
    QCOMPARE(ecran.size(), QSize(1280, 800));
    const QRect principala = b.f().frameGeometry();
    const QRect grafic = b.grafic().frameGeometry();
    QVERIFY2(!principala.intersects(grafic), qPrintable(QStringLiteral("%1,%2 %3x%4")
                                                            .arg(grafic.x())
                                                            .arg(grafic.y())
                                                            .arg(grafic.width())
                                                            .arg(grafic.height())));
    QVERIFY(ecran.contains(grafic));
    QVERIFY(grafic.left() > principala.right());  // room on the right: there

    QTest::keyClick(tbvp, Qt::Key_F3);
    QVERIFY(b.grafic().isVisible());
    QCOMPARE(QApplication::focusWidget(), tbvp);
}

// The platform activates the schedule window once it is shown, as offscreen
// and weston do, or a window manager under load does later, after the agent
// has typed on: whenever it comes, that first activation gives the keys back
// to the box. The agent's own activation, with the pointer on the window (a
// click), keeps them there, and so does any later one (Alt+Tab).
void FereastraGraficTest::first_activation_data() {
    QTest::addColumn<bool>("clic");           // the pointer on the window when it is activated
    QTest::addColumn<bool>("inca_o_data");    // the agent activates it again, pointer elsewhere
    QTest::addColumn<bool>("redeschisa");     // closed and shown again before
    QTest::addColumn<bool>("ramane_activa");  // the schedule window keeps the keys
    QTest::newRow("the platform's") << false << false << false << false;
    QTest::newRow("the agent's click") << true << false << false << true;
    QTest::newRow("the agent's, after the platform's") << false << true << false << true;
    QTest::newRow("the platform's, shown again") << false << false << true << false;
}

void FereastraGraficTest::first_activation() {
    QFETCH(bool, clic);
    QFETCH(bool, inca_o_data);
    QFETCH(bool, redeschisa);
    QFETCH(bool, ramane_activa);
    Banc b;
    QLineEdit* tbvp = b.caseta(C::tbvp);
    tbvp->setFocus();
    if (redeschisa) {
        b.in_grafic();
        b.grafic().close();
        QCursor::setPos(b.f().frameGeometry().center());
        b.f().activateWindow();
        QTRY_COMPARE(QApplication::activeWindow(), &b.f());
        tbvp->setFocus();
    }
    b.urmareste_activarea();
    QTest::keyClick(tbvp, Qt::Key_F3);
    if (clic) QCursor::setPos(b.grafic().frameGeometry().center());
    // Typed on before the platform's activation is delivered.
    QTest::keyClicks(tbvp, "10");
    QTRY_VERIFY(b.grafic_activata());
    if (inca_o_data) {
        QTRY_COMPARE(QApplication::activeWindow(), &b.f());
        QApplication::setActiveWindow(&b.grafic());
    }
    QWidget* activa = ramane_activa ? static_cast<QWidget*>(&b.grafic()) : &b.f();
    QTRY_COMPARE(QApplication::activeWindow(), activa);
    if (!ramane_activa) {
        QCOMPARE(QApplication::focusWidget(), tbvp);
        QTest::keyClicks(tbvp, "00");
        QCOMPARE(tbvp->text(), QStringLiteral("1000"));
    }
}

// Moved and resized by the agent, closed and opened again: where it was left.
void FereastraGraficTest::remembers_place() {
    Banc b;
    b.aplicatie.actiuni().arata_grafic();
    const QRect mutat(40, 440, 720, 340);
    b.grafic().setGeometry(mutat);
    b.grafic().close();
    b.aplicatie.actiuni().arata_grafic();
    QCOMPARE(b.grafic().geometry(), mutat);
}

namespace {

// The main window's boxes and results on a screen where its inside starts
// at `colt`, placed as the control table says (15 twips a pixel); the
// notices in red, hidden while the agent works, left out.
std::vector<QRect> cutii_principale(QPoint colt, std::optional<Control> doar = std::nullopt) {
    const auto pixeli = [](const Geometrie& g) {
        return QRect(g.left / 15, g.top / 15, g.width / 15, g.height / 15);
    };
    std::vector<QRect> cutii;
    for (const auto& d : controale) {
        const bool de_citit = d.tip == Tip::textbox || d.tip == Tip::combobox ||
                              d.tip == Tip::checkbox || (d.tip == Tip::label && d.eticheta);
        if (!de_citit || (doar && d.id != *doar)) continue;
        QRect r = pixeli(d.loc).translated(colt);
        if (d.parinte) r.translate(pixeli(descriere(*d.parinte).loc).topLeft());
        cutii.push_back(r);
    }
    return cutii;
}

long long arie(const QRect& r) {
    return r.isEmpty() ? 0 : static_cast<long long>(r.width()) * r.height();
}

// Openbox's frames (_NET_FRAME_EXTENTS): a window that may be resized has a
// grip along its bottom, the main window (of fixed size) has none.
const QMargins rama_openbox(1, 20, 1, 1);
const QMargins rama_openbox_redimensionabila(1, 20, 1, 5);

}  // namespace

void FereastraGraficTest::placement_data() {
    QTest::addColumn<QRect>("ecran");    // the screen's available area
    QTest::addColumn<QMargins>("rama");  // the main window's frame (see placement)
    QTest::addColumn<QPoint>("colt");    // the main window's frame, top left
    QTest::addColumn<QRect>("asteptat");
    QTest::addColumn<bool>("alaturi");      // beside: none of the main window covered
    QTest::addColumn<Control>("in_lucru");  // the box being typed in
    // A window manager's frames, as openbox draws them, and a thin one; the
    // main window 848×521 inside, centred as a window manager opens it or
    // moved against the screen's right edge.
    const QMargins ob = rama_openbox;
    const QMargins subtire(2, 2, 2, 2);
    const auto centrat = [](QSize ecran, QMargins rama) {
        const QSize cadru = QSize(848, 521).grownBy(rama);
        return QPoint((ecran.width() - cadru.width()) / 2, (ecran.height() - cadru.height()) / 2);
    };
    const auto la_dreapta = [](QSize ecran, QMargins rama, int y) {
        return QPoint(ecran.width() - 848 - rama.left() - rama.right(), y);
    };
    // Laptops: no side has room. At the least width, over the main window's
    // captions and logo on its left: as high as it wants where that covers no
    // box or result, else at the least height over the fewest (at 1024×768 a
    // sliver of "Venit Net" under the frame's grip).
    QTest::newRow("1024x768 centred") << QRect(0, 0, 1024, 768) << ob << centrat({1024, 768}, ob)
                                      << QRect(1, 20, 400, 240) << false << C::tbvp;
    QTest::newRow("1280x800 centred") << QRect(0, 0, 1280, 800) << ob << centrat({1280, 800}, ob)
                                      << QRect(1, 155, 400, 640) << false << C::tbvp;
    QTest::newRow("1366x768 centred") << QRect(0, 0, 1366, 768) << ob << centrat({1366, 768}, ob)
                                      << QRect(1, 123, 400, 640) << false << C::tbvp;
    // Typing in "Venit Net", which the place above would cover by its frame's
    // grip: the other corner.
    QTest::newRow("1024x768 centred, typing in the income")
        << QRect(0, 0, 1024, 768) << ob << centrat({1024, 768}, ob) << QRect(623, 20, 400, 240)
        << false << C::vn;
    // Moved to the right edge: the room is on the left, level with it, lifted
    // where its bottom would leave the screen.
    QTest::newRow("1280x800 right edge")
        << QRect(0, 0, 1280, 800) << ob << la_dreapta({1280, 800}, ob, 129)
        << QRect(1, 149, 428, 640) << true << C::tbvp;
    QTest::newRow("1366x768 right edge")
        << QRect(0, 0, 1366, 768) << ob << la_dreapta({1366, 768}, ob, 113)
        << QRect(1, 123, 514, 640) << true << C::tbvp;
    QTest::newRow("1024x768 right edge")
        << QRect(0, 0, 1024, 768) << ob << la_dreapta({1024, 768}, ob, 113)
        << QRect(1, 20, 400, 240) << false << C::tbvp;
    // Desktops: beside, where the larger window fits (on the left rather than
    // a strip below).
    QTest::newRow("1920x1080 centred") << QRect(0, 0, 1920, 1080) << ob << centrat({1920, 1080}, ob)
                                       << QRect(1386, 289, 533, 640) << true << C::tbvp;
    QTest::newRow("1920x1080 right edge")
        << QRect(0, 0, 1920, 1080) << ob << la_dreapta({1920, 1080}, ob, 269)
        << QRect(269, 289, 800, 640) << true << C::tbvp;
    // A panel at the top: the available area starts below it.
    QTest::newRow("1920x1080, panel, main at the top")
        << QRect(0, 32, 1920, 1048) << ob << QPoint(0, 32) << QRect(851, 52, 800, 640) << true
        << C::tbvp;
    // Frames 2 px wide.
    QTest::newRow("right, lifted to stay on screen")
        << QRect(0, 0, 1280, 800) << subtire << QPoint(0, 300) << QRect(854, 158, 424, 640) << true
        << C::tbvp;
    QTest::newRow("below, no room on the right")
        << QRect(0, 0, 1280, 1024) << subtire << QPoint(400, 0) << QRect(402, 527, 800, 495) << true
        << C::tbvp;
    QTest::newRow("second screen") << QRect(1920, 0, 1920, 1080) << subtire << QPoint(1920, 0)
                                   << QRect(2774, 2, 800, 640) << true << C::tbvp;
    // A screen smaller than the main window: a box covered, not the one typed in.
    QTest::newRow("800x600") << QRect(0, 0, 800, 600) << ob << QPoint(0, 0)
                             << QRect(371, 355, 400, 240) << false << C::tbvp;
}

// Wholly on the screen; beside the main window where a side has room, else
// over the least of its boxes and results and never the box typed in, the
// main window where it was.
void FereastraGraficTest::placement() {
    QFETCH(QRect, ecran);
    QFETCH(QMargins, rama);
    QFETCH(QPoint, colt);
    QFETCH(QRect, asteptat);
    QFETCH(bool, alaturi);
    QFETCH(Control, in_lucru);
    Asezare a;
    a.principala = QRect(colt, QSize(848, 521).grownBy(rama));
    a.dorita = QSize(800, 640);
    a.disponibil = ecran;
    // The schedule window may be resized: under openbox its frame has the grip.
    a.rama = rama == rama_openbox ? rama_openbox_redimensionabila : rama;
    const QPoint interior = colt + QPoint(rama.left(), rama.top());
    a.de_vazut = cutii_principale(interior);
    a.in_lucru = cutii_principale(interior, in_lucru).front();
    const QRect loc = loc_alaturat(a);
    const QRect cadru = loc.marginsAdded(a.rama);
    long long acoperit = 0;
    for (const QRect& c : a.de_vazut) acoperit += arie(c & cadru);
    const QString unde = QStringLiteral("%1,%2 %3x%4, boxes covered %5 px²")
                             .arg(loc.x())
                             .arg(loc.y())
                             .arg(loc.width())
                             .arg(loc.height())
                             .arg(acoperit);
    QVERIFY2(ecran.contains(cadru), qPrintable(unde));
    QVERIFY2(!cadru.intersects(a.in_lucru), qPrintable(unde));
    QCOMPARE(!cadru.intersects(a.principala), alaturi);
    QVERIFY2(loc == asteptat, qPrintable(unde));
}

void FereastraGraficTest::pick_duration_data() {
    QTest::addColumn<bool>("dublu_clic");
    QTest::addColumn<QString>("scenariu");   // after the README's example, as not_grantable's
    QTest::addColumn<QString>("se_acorda");  // the picked row's "Se acordă"
    QTest::newRow("double click") << true << QString() << "da";
    QTest::newRow("Enter") << false << QString() << "da";
    // A row that may not be handed out is still a duration to look at.
    QTest::newRow("double click, not grantable") << true << "tbvp=50"
                                                 << "nu se acordă";
    QTest::newRow("Enter, not grantable") << false << "tbvp=50"
                                          << "nu se acordă";
}

// A row picked types its duration into the main window's box: one normal
// cycle, and the main window shows that offer.
void FereastraGraficTest::pick_duration() {
    QFETCH(bool, dublu_clic);
    QFETCH(QString, scenariu);
    QFETCH(QString, se_acorda);
    Banc b;
    b.scenariu(scenariu);
    b.in_grafic();
    b.grafic().file()->setCurrentIndex(1);
    QTableView* t = b.grafic().tabel_comparatie();
    const int rand = static_cast<int>(b.randuri_comparatie(0).indexOf(QStringLiteral("24")));
    QVERIFY(rand >= 0);
    QCOMPARE(b.randuri_comparatie(7).value(rand), se_acorda);
    const QString rata24 = t->model()->index(rand, 1).data().toString();
    const long inainte = b.aplicatie.simulator().cicluri();
    const QModelIndex celula = t->model()->index(rand, 2);
    if (dublu_clic) {
        const QPoint unde = t->visualRect(celula).center();
        QTest::mouseClick(t->viewport(), Qt::LeftButton, {}, unde);
        QTest::mouseDClick(t->viewport(), Qt::LeftButton, {}, unde);
    } else {
        t->setFocus();
        t->setCurrentIndex(celula);
        QTest::keyClick(t, Qt::Key_Return);
    }
    QCOMPARE(b.aplicatie.simulator().cicluri() - inainte, 1L);
    QCOMPARE(b.caseta(C::tbdurcred)->text(), QStringLiteral("24"));
    QCOMPARE(qs(b.f().text(C::tbratakelm)), rata24);
    // The user's edit: Ctrl+Z in the box brings the old duration back.
    b.caseta(C::tbdurcred)->undo();
    QCOMPARE(b.caseta(C::tbdurcred)->text(), QStringLiteral("12"));
}

// Every step 6…60 whatever the duration on screen, the acceptance and the
// largest value of goods beside them; an invalid duration loses only its own row.
void FereastraGraficTest::comparison_every_step() {
    Banc b;
    b.exemplu();
    b.in_grafic();
    b.grafic().file()->setCurrentIndex(1);
    QCOMPARE(b.grafic().file()->tabText(1), QStringLiteral("Comparație durate"));
    const QStringList pasi{"6", "12", "18", "24", "30", "36", "42", "48", "54", "60"};
    for (const char* durata : {"70", "3", "12"}) {
        b.utilizator.scrie(C::tbdurcred, durata);
        QCOMPARE(b.randuri_comparatie(0), pasi);
    }
    QAbstractItemModel* m = b.grafic().tabel_comparatie()->model();
    QCOMPARE(m->headerData(5, Qt::Horizontal).toString(), QStringLiteral("Acceptat"));
    QCOMPARE(m->headerData(6, Qt::Horizontal).toString(), QStringLiteral("Valoare maximă bunuri"));
    QCOMPARE(m->headerData(7, Qt::Horizontal).toString(), QStringLiteral("Se acordă"));
    QCOMPARE(b.randuri_comparatie(5), QStringList(pasi.size(), QStringLiteral("da")));
    // At 12 months the row's largest value of goods is the main window's.
    QCOMPARE(b.randuri_comparatie(6).value(1), qs(b.f().text(C::tbsumacc)));

    // An income that carries the longer durations only: refused at the short ones.
    b.utilizator.scrie(C::vn, "400");
    const QStringList acceptat = b.randuri_comparatie(5);
    QVERIFY2(
        acceptat.contains(QStringLiteral("REFUZAT")) && acceptat.contains(QStringLiteral("da")),
        qPrintable(acceptat.join(' ')));
    const QStringList maxim = b.randuri_comparatie(6);
    for (int i = 0; i < acceptat.size(); ++i)
        QCOMPARE(maxim[i].isEmpty(), acceptat[i] == QStringLiteral("REFUZAT"));
}

void FereastraGraficTest::comparison_grantable_data() {
    QTest::addColumn<bool>("exemplu");      // the README's example typed first
    QTest::addColumn<QString>("scenariu");  // then these, as not_grantable's
    QTest::addColumn<QString>("durata");    // a row looked at closely
    QTest::addColumn<QString>("acceptat");  // its "Acceptat"
    QTest::addColumn<QString>("motiv");     // why it may not be handed out; empty: it may
    const QString mic = QStringLiteral(
        "Valoarea finanțată (bunurile minus avansul) este sub minimul de 510.00 RON. Oferta nu "
        "are DAE: valoarea bunurilor trebuie să depășească 100.00 RON.");
    QTest::newRow("README example") << true << QString() << "12"
                                    << "da" << QString();
    QTest::newRow("product value 50") << true << "tbvp=50"
                                      << "12"
                                      << "da" << mic;
    // 60 months as the window starts: the current row, on its pale yellow.
    QTest::newRow("blank window") << false << QString() << "60"
                                  << "da" << mic;
    QTest::newRow("duration 12.5") << true << "tbdurcred=12.5"
                                   << "12.5"
                                   << "da"
                                   << "Durata trebuie să fie un număr întreg de luni.";
    // Outside the limits the duration has no row; every step may be handed out.
    QTest::newRow("duration 70") << true << "tbdurcred=70"
                                 << "12"
                                 << "da" << QString();
    QTest::newRow("refused applicant") << true << "vn=300"
                                       << "12"
                                       << "REFUZAT" << QString();
}

// Each row is the presentation model's row, word for word: whether the
// applicant is accepted, whether the offer may be handed out at that duration
// and, where not, why, as the tooltip and accessible description of every
// cell; such a row is set in italics that read as well as the rest.
void FereastraGraficTest::comparison_grantable() {
    QFETCH(bool, exemplu);
    QFETCH(QString, scenariu);
    QFETCH(QString, durata);
    QFETCH(QString, acceptat);
    QFETCH(QString, motiv);
    Banc b;
    if (exemplu) b.scenariu(scenariu);
    b.aplicatie.actiuni().arata_grafic();
    b.grafic().file()->setCurrentIndex(1);
    const Simulator& s = b.aplicatie.simulator();
    const auto model = model_oferta(s.oferta(), s.produs(), s.pastrate()).comparatie;
    QTableView* t = b.grafic().tabel_comparatie();
    QAbstractItemModel* m = t->model();
    QCOMPARE(m->columnCount(), 8);
    QCOMPARE(m->headerData(7, Qt::Horizontal).toString(), QStringLiteral("Se acordă"));
    QCOMPARE(m->rowCount(), static_cast<int>(model.size()));
    for (int r = 0; r < m->rowCount(); ++r) {
        const RandComparatie& rand = model[static_cast<std::size_t>(r)];
        const QVariant asteptat =
            rand.motiv_neacordare ? QVariant(qs(*rand.motiv_neacordare)) : QVariant();
        for (int k = 0; k < m->columnCount(); ++k) {
            const QModelIndex i = m->index(r, k);
            QCOMPARE(i.data().toString(), qs(rand.texte[static_cast<std::size_t>(k)]));
            QCOMPARE(i.data(Qt::ToolTipRole), asteptat);
            QCOMPARE(i.data(Qt::AccessibleDescriptionRole), asteptat);
            QCOMPARE(i.data(Qt::FontRole).value<QFont>().italic(),
                     rand.motiv_neacordare.has_value());
        }
    }

    const int r = static_cast<int>(b.randuri_comparatie(0).indexOf(durata));
    QVERIFY2(r >= 0, qPrintable(b.randuri_comparatie(0).join(' ')));
    QCOMPARE(b.randuri_comparatie(5).value(r), acceptat);
    QCOMPARE(b.randuri_comparatie(7).value(r),
             motiv.isEmpty() ? QStringLiteral("da") : QStringLiteral("nu se acordă"));
    const QModelIndex celula = m->index(r, 7);
    QCOMPARE(celula.data(Qt::ToolTipRole).toString(), motiv);
    if (motiv.isEmpty()) return;
    // The italics as drawn: as dark on the row's shade as any figure.
    t->scrollTo(celula);
    const auto d = contrast_desenat(t->viewport()->grab(t->visualRect(celula)).toImage());
    QVERIFY2(d.raport >= 4.5,
             qPrintable(
                 QStringLiteral("%1 on %2, %3:1").arg(d.text.name(), d.fond.name()).arg(d.raport)));
}

// The curves are the tables' figures, the current duration marked.
void FereastraGraficTest::charts() {
    Banc b;
    b.exemplu();
    b.in_grafic();
    const Diagrama* sold = b.grafic().diagrama_grafic();
    QCOMPARE(sold->curbe().size(), std::size_t{1});
    const auto& puncte = sold->curbe()[0].puncte;
    QCOMPARE(puncte.size(), std::size_t{13});  // the credit, then each month's balance
    QCOMPARE(puncte.front().y(), b.aplicatie.simulator().oferta().suma_credit);
    QVERIFY(std::abs(puncte.back().y()) < 0.005);

    b.grafic().file()->setCurrentIndex(1);
    Diagrama* d = b.grafic().diagrama_comparatie();
    QCOMPARE(d->curbe().size(), std::size_t{2});
    QCOMPARE(d->x_marcat(), std::optional<double>(12));
    QCOMPARE(d->curbe()[0].puncte.size(), std::size_t{10});
    QCOMPARE(qs(text_suma(d->curbe()[0].puncte[1].y())), qs(b.f().text(C::tbratakelm)));
    // Each curve drawn in its own colour, as its legend says: somewhere in the
    // plot, to the right of the legend's samples, a run of that colour.
    QImage imagine(d->size(), QImage::Format_ARGB32);
    d->render(&imagine);
    for (const auto& curba : d->curbe()) {
        int pixeli = 0;
        for (int y = imagine.height() / 4; y < imagine.height(); ++y)
            for (int x = 0; x < imagine.width(); ++x)
                pixeli += aproape(imagine.pixelColor(x, y), curba.culoare) ? 1 : 0;
        // Well more than the marker's dot holds: the curve across the plot.
        QVERIFY2(pixeli > 150, qPrintable(curba.nume + QStringLiteral(": %1 pixels").arg(pixeli)));
    }
}

void FereastraGraficTest::not_grantable_data() {
    QTest::addColumn<QString>("scenariu");
    // Inputs typed after the README's example, as "box=text;box=text".
    QTest::newRow("blank window") << QString();
    QTest::newRow("product value 50") << QStringLiteral("tbvp=50");
    QTest::newRow("financed 509.99") << QStringLiteral("tbvp=609.99;tbavans=100");
    QTest::newRow("duration 12.5") << QStringLiteral("tbdurcred=12.5");
    QTest::newRow("product value 100") << QStringLiteral("tbvp=100");
    QTest::newRow("duration 70") << QStringLiteral("tbdurcred=70");
}

// Each hand-out action, in both windows, disabled with the rule's reason as
// tooltip and status tip; the tabs say it in one line.
void FereastraGraficTest::not_grantable() {
    QFETCH(QString, scenariu);
    Banc b;
    if (!scenariu.isEmpty()) b.scenariu(scenariu);
    const Oferta& o = b.aplicatie.simulator().oferta();
    const auto motiv = motiv_neacordare(o, b.aplicatie.simulator().produs());
    QVERIFY2(motiv.has_value(), "the rule lets this offer out");
    const QString text = qs(*motiv);
    QVERIFY(!text.isEmpty());

    auto& a = b.aplicatie.actiuni();
    std::vector<QAction*> actiuni{a.actiune_tiparire(), a.actiune_pdf(), a.actiune_copiere(),
                                  a.actiune_csv(), a.actiune_xlsx()};
    for (QAction* x : meniu(b.grafic().bara_meniu(), QStringLiteral("&Fișier"))->actions())
        if (!x->isSeparator() && x->shortcut() != QKeySequence(QStringLiteral("Ctrl+W")))
            actiuni.push_back(x);
    QCOMPARE(actiuni.size(), std::size_t{10});
    for (QAction* x : actiuni) {
        QVERIFY2(!x->isEnabled(), qPrintable(x->text()));
        QCOMPARE(x->statusTip(), text);
        QCOMPARE(x->toolTip(), text);
    }
    // Nothing leaves by the keys either.
    b.in_grafic();
    QTest::keyClick(b.grafic().tabel_grafic(), Qt::Key_P, Qt::ControlModifier);
    QTest::keyClick(b.grafic().tabel_grafic(), Qt::Key_S, Qt::ControlModifier);
    QCOMPARE(b.previzualizari, 0);
    QVERIFY(b.propuse.isEmpty());

    for (int fila : {0, 1}) {
        b.grafic().file()->setCurrentIndex(fila);
        const QString titlu =
            (fila == 0 ? b.grafic().titlu_grafic() : b.grafic().titlu_comparatie())->text();
        QVERIFY2(!titlu.contains(QLatin1Char('\n')), qPrintable(titlu));
        QCOMPARE(titlu, QStringLiteral("Oferta nu poate fi acordată: ") + text);
    }
    QCOMPARE(b.grafic().tabel_grafic()->model()->rowCount(), 0);
}

}  // namespace olmera

QTEST_MAIN(olmera::FereastraGraficTest)
#include "fereastra_grafic_test.moc"
