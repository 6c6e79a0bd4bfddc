// The schedule window as the agent works in it: its menu bar and keys reach
// everything the main window's do, it opens beside the main window without
// taking its keys, a comparison row sets the duration, and the offer's
// actions follow the engine's hand-out rule. Run on a 1280×800 screen
// (ecran_1280x800.json), the smallest the agents use.
#include "ui/fereastra_grafic.hpp"

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QContextMenuEvent>
#include <QFile>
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
#include <string>
#include <vector>

#include "core/acordare.hpp"
#include "document/cifre.hpp"
#include "ui/aplicatie.hpp"
#include "ui/asezare_alaturata.hpp"
#include "ui/diagrama.hpp"
#include "ui/dialog_salvare.hpp"
#include "ui/model_comparatie.hpp"
#include "utilizator_qt.hpp"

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
    // it (a while after it opened: an activation at once goes back to the box).
    void in_grafic() {
        aplicatie.actiuni().arata_grafic();
        QTest::qWait(300);
        QApplication::setActiveWindow(&grafic());
        QVERIFY(QTest::qWaitForWindowActive(&grafic()));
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
    void remembers_place();
    void placement_data();
    void placement();
    void pick_duration_data();
    void pick_duration();
    void comparison_every_step();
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
    QTest::qWait(20);  // any activation the platform sends arrives
    QCOMPARE(QApplication::activeWindow(), &b.f());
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

void FereastraGraficTest::placement_data() {
    QTest::addColumn<QRect>("principala");  // the main window's frame
    QTest::addColumn<QRect>("ecran");       // the screen's available area
    QTest::addColumn<QRect>("asteptat");
    // Frames 2 px wide, as the test's screen draws them.
    QTest::newRow("room on the right")
        << QRect(0, 0, 852, 525) << QRect(0, 0, 1920, 1080) << QRect(854, 2, 800, 640);
    QTest::newRow("right, narrowed")
        << QRect(0, 0, 852, 525) << QRect(0, 0, 1280, 800) << QRect(854, 2, 424, 640);
    QTest::newRow("right, lifted to stay on screen")
        << QRect(0, 300, 852, 525) << QRect(0, 0, 1280, 800) << QRect(854, 158, 424, 640);
    QTest::newRow("below, no room on the right")
        << QRect(400, 0, 852, 525) << QRect(0, 0, 1280, 1024) << QRect(402, 527, 800, 495);
    QTest::newRow("below, level with the main window")
        << QRect(700, 0, 852, 525) << QRect(0, 0, 1600, 1200) << QRect(702, 527, 800, 640);
    QTest::newRow("second screen")
        << QRect(1920, 0, 852, 525) << QRect(1920, 0, 1920, 1080) << QRect(2774, 2, 800, 640);
    QTest::newRow("no room anywhere: the larger side, at the least size")
        << QRect(0, 0, 852, 525) << QRect(0, 0, 1024, 768) << QRect(2, 527, 800, 240);
}

// Beside the main window and never over it, on the screen where it can be.
void FereastraGraficTest::placement() {
    QFETCH(QRect, principala);
    QFETCH(QRect, ecran);
    QFETCH(QRect, asteptat);
    const QMargins rama(2, 2, 2, 2);
    const QRect loc = loc_alaturat(principala, QSize(800, 640), ecran, rama);
    QCOMPARE(loc, asteptat);
    QVERIFY(!principala.intersects(loc.marginsAdded(rama)));
}

void FereastraGraficTest::pick_duration_data() {
    QTest::addColumn<bool>("dublu_clic");
    QTest::newRow("double click") << true;
    QTest::newRow("Enter") << false;
}

// A row picked types its duration into the main window's box: one normal
// cycle, and the main window shows that offer.
void FereastraGraficTest::pick_duration() {
    QFETCH(bool, dublu_clic);
    Banc b;
    b.exemplu();
    b.in_grafic();
    b.grafic().file()->setCurrentIndex(1);
    QTableView* t = b.grafic().tabel_comparatie();
    const int rand = static_cast<int>(b.randuri_comparatie(0).indexOf(QStringLiteral("24")));
    QVERIFY(rand >= 0);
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
    if (!scenariu.isEmpty()) {
        b.exemplu();
        for (const QString& pas : scenariu.split(QLatin1Char(';'))) {
            const QStringList parti = pas.split(QLatin1Char('='));
            for (const auto& d : controale)
                if (qs(d.nume) == parti[0]) b.utilizator.scrie(d.id, parti[1].toStdString());
        }
    }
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
