// What the agent does with the offer beside the window: the schedule window
// and its comparison of durations, copying, the printed and saved offer, the
// schedule as CSV, and saving that fails without costing the user a file.
#include <sys/mount.h>
#include <sys/resource.h>
#include <unistd.h>

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QContextMenuEvent>
#include <QDate>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QMenu>
#include <QProcess>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QTabWidget>
#include <QTableView>
#include <QTemporaryDir>
#include <QTest>
#include <QTextDocument>
#include <QTimer>
#include <cmath>
#include <cstddef>
#include <map>
#include <optional>

#include "core/acordare.hpp"
#include "core/rambursare.hpp"
#include "document/cifre.hpp"
#include "document/grafic_text.hpp"
#include "ui/fereastra/aplicatie.hpp"
#include "ui/grafic/fereastra_grafic.hpp"
#include "ui/grafic/model_comparatie.hpp"
#include "utilizator_qt.hpp"

namespace olmera {

namespace {

using C = Control;

// The program as it starts, with its dialogs answered by the test.
struct Banc {
    Aplicatie aplicatie;
    UtilizatorQt utilizator{aplicatie.fereastra()};
    QString fisier_ales;         // what the save dialog answers
    QString fisier_propus;       // what it proposed
    int filtru_ales = 0;         // and the filter it answers
    QStringList erori;           // the error boxes shown
    int previzualizari = 0;      // print previews opened
    QString text_previzualizat;  // what the preview showed

    Banc() {
        auto& a = aplicatie.actiuni();
        a.la_alegere_fisier([this](const QString&, const QString& propus, const QStringList&) {
            fisier_propus = propus;
            return FisierAles{fisier_ales, filtru_ales};
        });
        a.la_eroare([this](const QString&, const QString& text) { erori << text; });
        a.la_previzualizare([this](const QTextDocument& d) {
            ++previzualizari;
            text_previzualizat = d.toPlainText();
        });
        aplicatie.fereastra().la_mesaj([](const QString&, const QString&) {});
        aplicatie.fereastra().activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&aplicatie.fereastra()));
    }
    Form1& f() { return aplicatie.fereastra(); }
    FereastraGrafic& grafic() { return *aplicatie.actiuni().fereastra_grafic(); }
    QString text(C c) { return qs(f().text(c)); }
    void exemplu() {
        utilizator.tasteaza(C::vn, "3000");
        utilizator.scrie(C::tbdurcred, "12");
        utilizator.alege(C::cbasig, 1);
        utilizator.tasteaza(C::tbvp, "1000");
    }
    QString celula(QTableView* t, int rand, int coloana) {
        return t->model()->index(rand, coloana).data().toString();
    }
};

// A folder in which no file can be written, with a file already in it.
// Root writes anywhere, so for root the folder is a file system mounted read-only.
struct DosarFaraScriere {
    QTemporaryDir dir;
    bool montat = false;
    QString fisier() const { return dir.filePath(QStringLiteral("oferta.pdf")); }
    bool pregateste() {
        const QByteArray cale = QFile::encodeName(dir.path());
        if (geteuid() == 0) {
            if (::mount("tmpfs", cale.constData(), "tmpfs", 0, "size=64k") != 0) return false;
            montat = true;
        }
        QFile vechi(fisier());
        if (!vechi.open(QIODevice::WriteOnly) || vechi.write("vechi") != 5) return false;
        vechi.close();
        if (montat)
            return ::mount("tmpfs", cale.constData(), "tmpfs", MS_REMOUNT | MS_RDONLY,
                           "size=64k") == 0;
        return QFile::setPermissions(dir.path(), QFile::ReadOwner | QFile::ExeOwner);
    }
    ~DosarFaraScriere() {
        if (montat) ::umount(QFile::encodeName(dir.path()).constData());
        QFile::setPermissions(dir.path(), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    }
};

// A folder on a file system with almost no room left (root: a small tmpfs
// filled up), or a process that may not grow a file (anyone: the file size
// limit); either way a write runs out of room halfway.
struct DosarPlin {
    QTemporaryDir dir;
    bool montat = false;
    std::optional<rlimit> limita_veche;
    QString fisier() const { return dir.filePath(QStringLiteral("oferta.pdf")); }
    bool pregateste() {
        QFile vechi(fisier());
        const QByteArray cale = QFile::encodeName(dir.path());
        if (geteuid() == 0 && ::mount("tmpfs", cale.constData(), "tmpfs", 0, "size=32k") == 0) {
            montat = true;
            if (!vechi.open(QIODevice::WriteOnly) || vechi.write("vechi") != 5) return false;
            vechi.close();
            QFile umplutura(dir.filePath(QStringLiteral("umplutura")));
            if (!umplutura.open(QIODevice::WriteOnly)) return false;
            const QByteArray bloc(1024, 'x');
            // Until the disk is full, but for a few kilobytes.
            for (int i = 0; i < 26; ++i) umplutura.write(bloc);
            return umplutura.flush();
        }
        if (!vechi.open(QIODevice::WriteOnly) || vechi.write("vechi") != 5) return false;
        vechi.close();
        rlimit l{};
        getrlimit(RLIMIT_FSIZE, &l);
        limita_veche = l;
        l.rlim_cur = 4096;
        return setrlimit(RLIMIT_FSIZE, &l) == 0;
    }
    ~DosarPlin() {
        if (montat) ::umount(QFile::encodeName(dir.path()).constData());
        if (limita_veche) setrlimit(RLIMIT_FSIZE, &*limita_veche);
    }
};

QString pdf_in_text(const QString& cale) {
    QProcess p;
    p.start(QStringLiteral("pdftotext"), {QStringLiteral("-layout"), cale, QStringLiteral("-")});
    if (!p.waitForFinished(30000) || p.exitCode() != 0) return {};
    return QString::fromUtf8(p.readAllStandardOutput());
}

}  // namespace

class OfertaTest : public QObject {
    Q_OBJECT

  private slots:
    // Saves remember their folder in the test's own settings, not the user's.
    void initTestCase() { QStandardPaths::setTestModeEnabled(true); }
    void keys_and_menu();
    void schedule();
    void schedule_invalid_and_refused();
    void hidden_schedule_waits();
    void comparison();
    void copy_cells();
    void copy_offer();
    void pdf();
    void invalid_not_handed_out();
    void save_read_only();
    void save_full();
    void save_missing_folder();
    void csv();
};

// F3 opens the schedule window beside the main one; the context menu holds every action.
void OfertaTest::keys_and_menu() {
    Banc b;
    QVERIFY(!b.grafic().isVisible());
    QTest::keyClick(&b.f(), Qt::Key_F3);
    QVERIFY(b.grafic().isVisible());
    QCOMPARE(b.grafic().windowTitle(), QStringLiteral("Grafic de rambursare"));
    QVERIFY(b.grafic().isWindow());
    QCOMPARE(b.grafic().file()->tabText(0), QStringLiteral("Grafic"));
    QCOMPARE(b.grafic().file()->tabText(1), QStringLiteral("Comparație durate"));

    QStringList meniu;
    for (QAction* a : b.aplicatie.actiuni().meniu()->actions())
        if (!a->isSeparator()) meniu << a->text() + QLatin1Char('|') + a->shortcut().toString();
    QCOMPARE(meniu, (QStringList{"Grafic de rambursare|F3", "Tipărește oferta…|Ctrl+P",
                                 "Salvează oferta ca PDF…|Ctrl+S", "Copiază oferta|Ctrl+Shift+C",
                                 "Exportă graficul CSV…|", "Exportă pentru foaie de calcul…|",
                                 "Ajutor|F1", "Închide|Ctrl+Q"}));

    // A right click on the background, a frame or a caption opens that menu;
    // a box keeps its own edit menu.
    QMenu* m = b.aplicatie.actiuni().meniu();
    for (C c : {C::Frame1, C::Frame3, C::Label3, C::lbrata, C::Picture1}) {
        QWidget* w = b.f().widget(c);
        QContextMenuEvent clic(QContextMenuEvent::Mouse, QPoint(2, 2),
                               w->mapToGlobal(QPoint(2, 2)));
        QApplication::sendEvent(w, &clic);
        QVERIFY2(m->isVisible(), qPrintable(qs(descriere(c).nume)));
        m->hide();
    }
    QContextMenuEvent pe_fundal(QContextMenuEvent::Mouse, QPoint(840, 515),
                                b.f().mapToGlobal(QPoint(840, 515)));
    QApplication::sendEvent(&b.f(), &pe_fundal);
    QVERIFY(m->isVisible());
    m->hide();
    QContextMenuEvent pe_caseta(QContextMenuEvent::Mouse, QPoint(2, 2),
                                b.f().widget(C::vn)->mapToGlobal(QPoint(2, 2)));
    QTimer::singleShot(0, [] {
        if (QWidget* w = QApplication::activePopupWidget()) w->close();
    });
    QApplication::sendEvent(b.f().widget(C::vn), &pe_caseta);
    QVERIFY(!m->isVisible());
}

// After the README's example the rows are the engine's schedule and the
// totals agree with the main window; a new duration updates them.
void OfertaTest::schedule() {
    Banc b;
    b.exemplu();
    QTest::keyClick(&b.f(), Qt::Key_F3);
    QTableView* t = b.grafic().tabel_grafic();
    QCOMPARE(t->model()->rowCount(), 13);
    const Oferta& o = b.aplicatie.simulator().oferta();
    const auto randuri = randuri_grafic(o);
    for (int m = 0; m < 12; ++m) {
        const auto texte = texte_rand(randuri[static_cast<std::size_t>(m)]);
        for (int k = 0; k < 7; ++k)
            QCOMPARE(b.celula(t, m, k), qs(texte[static_cast<std::size_t>(k)]));
    }
    QCOMPARE(b.celula(t, 0, 1), b.text(C::tbratakelm));  // the installment, every month
    QCOMPARE(b.celula(t, 12, 0), QStringLiteral("Total"));
    // The installments add up to the installment times the months ...
    QCOMPARE(b.celula(t, 12, 1), qs(text_suma(o.rata_baza * 12)));
    // ... and less the goods' value they are the main window's "Cost Total".
    QCOMPARE(qs(text_suma(b.celula(t, 12, 1).toDouble() - 1000)), b.text(C::lbdobaferenta));
    QCOMPARE(b.celula(t, 12, 5), QStringLiteral("1100.00"));  // the whole credit repaid
    QVERIFY(b.grafic().titlu_grafic()->text().contains(QStringLiteral("12 luni")));
    QCOMPARE(t->model()->index(0, 3).data(Qt::TextAlignmentRole).value<Qt::Alignment>(),
             Qt::AlignRight | Qt::AlignVCenter);

    b.utilizator.scrie(C::tbdurcred, "24");
    QCOMPARE(t->model()->rowCount(), 25);
    QCOMPARE(b.celula(t, 0, 1), b.text(C::tbratakelm));
}

void OfertaTest::schedule_invalid_and_refused() {
    Banc b;
    b.exemplu();
    QTest::keyClick(&b.f(), Qt::Key_F3);
    b.utilizator.scrie(C::tbdurcred, "5");
    QCOMPARE(b.grafic().tabel_grafic()->model()->rowCount(), 0);
    QCOMPARE(b.grafic().titlu_grafic()->text(),
             QStringLiteral("Oferta nu poate fi acordată: Durata este sub minimul de 6 luni."));
    b.grafic().file()->setCurrentIndex(1);
    // The other durations stay to choose from; the invalid one has no row.
    QCOMPARE(b.grafic().tabel_comparatie()->model()->rowCount(), 10);
    QVERIFY(b.grafic().titlu_comparatie()->text().startsWith(
        QStringLiteral("Oferta nu poate fi acordată: ")));

    // A refused applicant: the figures, and the refusal said plainly.
    b.utilizator.scrie(C::tbdurcred, "12");
    b.utilizator.scrie(C::vn, "300");
    QCOMPARE(b.text(C::tbsumacc), QStringLiteral("REFUZAT"));
    QCOMPARE(b.grafic().tabel_comparatie()->model()->rowCount(), 10);
    QVERIFY(b.grafic().titlu_comparatie()->text().contains(
        QStringLiteral("Solicitantul nu se încadrează: ratele lunare")));
    b.grafic().file()->setCurrentIndex(0);
    QCOMPARE(b.grafic().tabel_grafic()->model()->rowCount(), 13);
    QVERIFY(b.grafic().titlu_grafic()->text().contains(
        QStringLiteral("Solicitantul nu se încadrează: ratele lunare")));
}

// A closed schedule window does no work; it catches up when it opens.
void OfertaTest::hidden_schedule_waits() {
    Banc b;
    b.exemplu();
    QTest::keyClick(&b.f(), Qt::Key_F3);
    QCOMPARE(b.grafic().tabel_grafic()->model()->rowCount(), 13);
    b.grafic().close();
    b.utilizator.scrie(C::tbdurcred, "36");
    QCOMPARE(b.grafic().tabel_grafic()->model()->rowCount(), 13);  // untouched while closed
    b.aplicatie.actiuni().arata_grafic();
    QCOMPARE(b.grafic().tabel_grafic()->model()->rowCount(), 37);
}

// The comparison's row for 12 months is the main window's offer over 12 months.
void OfertaTest::comparison() {
    Banc b;
    b.exemplu();
    b.utilizator.scrie(C::tbdurcred, "15");
    QTest::keyClick(&b.f(), Qt::Key_F3);
    b.grafic().file()->setCurrentIndex(1);
    QTableView* t = b.grafic().tabel_comparatie();
    QCOMPARE(t->model()->rowCount(), 11);  // 6, 12, 15, 18, ..., 60
    int rand12 = -1;
    for (int r = 0; r < t->model()->rowCount(); ++r) {
        const bool curenta = b.celula(t, r, 0) == QStringLiteral("15");
        QCOMPARE(t->model()->index(r, 0).data(Qt::FontRole).isValid(), curenta);
        if (b.celula(t, r, 0) == QStringLiteral("12")) rand12 = r;
    }
    QVERIFY(rand12 >= 0);
    const QStringList la12 = {b.celula(t, rand12, 1), b.celula(t, rand12, 2),
                              b.celula(t, rand12, 4)};

    b.utilizator.scrie(C::tbdurcred, "12");
    QCOMPARE(la12,
             (QStringList{b.text(C::tbratakelm), b.text(C::lbdobaferenta), b.text(C::lbdae)}));
    // Total to pay is the installments over the duration.
    QCOMPARE(b.celula(t, rand12, 3), QStringLiteral("1392.79"));
}

// Ctrl+C copies the selected cells as tab-separated text, headers first.
void OfertaTest::copy_cells() {
    Banc b;
    b.exemplu();
    QTest::keyClick(&b.f(), Qt::Key_F3);
    QTableView* t = b.grafic().tabel_grafic();
    QApplication::clipboard()->clear();
    b.grafic().activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&b.grafic()));
    t->setFocus();
    t->selectionModel()->select(QItemSelection(t->model()->index(0, 0), t->model()->index(1, 2)),
                                QItemSelectionModel::ClearAndSelect);
    QTest::keyClick(t, Qt::Key_C, Qt::ControlModifier);
    QCOMPARE(QApplication::clipboard()->text(),
             QStringLiteral("Luna\tRata\tDobânda\n1\t116.07\t15.31\n2\t116.07\t14.28\n"));
}

// Ctrl+Shift+C: "name<TAB>value" lines that read back as the window's figures.
void OfertaTest::copy_offer() {
    Banc b;
    b.exemplu();
    QApplication::clipboard()->clear();
    QTest::keyClick(&b.f(), Qt::Key_C, Qt::ControlModifier | Qt::ShiftModifier);
    std::map<QString, QString> cifre;
    for (const QString& linie :
         QApplication::clipboard()->text().split(QLatin1Char('\n'), Qt::SkipEmptyParts)) {
        const QStringList parti = linie.split(QLatin1Char('\t'));
        QCOMPARE(parti.size(), 2);
        cifre[parti[0]] = parti[1];
    }
    QCOMPARE(cifre.size(), std::size_t{18});
    // The window's figures, written the Romanian way as on paper.
    struct Caz {
        const char* nume;
        Control control;
        const char* hartie;
    };
    for (const Caz& c :
         {Caz{"Rata lunară (RON)", C::tbratakelm, "116,07"},
          Caz{"Costul total al creditului (RON)", C::lbdobaferenta, "392,79"},
          Caz{"DAE", C::lbdae, "80,28 %"},
          Caz{"Valoarea maximă a bunurilor (RON)", C::tbsumacc, "9.851,28"},
          Caz{"Comisionul de gestiune în prima lună (RON)", C::lbcomisgest, "22,00"}}) {
        const QString hartie = QString::fromUtf8(c.hartie);
        QCOMPARE(cifre[QString::fromUtf8(c.nume)], hartie);
        QString ecran = hartie;
        ecran.remove(QLatin1Char('.')).replace(QLatin1Char(','), QLatin1Char('.'));
        QCOMPARE(b.text(c.control), ecran);
    }
    QCOMPARE(cifre[QStringLiteral("Total de plată (RON)")], QStringLiteral("1.392,79"));
    QCOMPARE(cifre[QStringLiteral("Asigurare")], QStringLiteral("Standard"));
}

// The PDF, read back as text: the example's figures and all 12 months.
void OfertaTest::pdf() {
    Banc b;
    b.exemplu();
    QTemporaryDir dir;
    b.fisier_ales = dir.filePath(QStringLiteral("oferta.pdf"));
    QTest::keyClick(&b.f(), Qt::Key_S, Qt::ControlModifier);
    QVERIFY2(b.erori.isEmpty(), qPrintable(b.erori.join('\n')));
    QVERIFY2(b.fisier_propus.endsWith(QStringLiteral("_1000.00RON_12luni.pdf")),
             qPrintable(b.fisier_propus));
    QVERIFY(b.fisier_propus.contains(QDate::currentDate().toString(Qt::ISODate)));

    const QString text = pdf_in_text(b.fisier_ales);
    QVERIFY2(!text.isEmpty(), "pdftotext read nothing");
    for (const char* parte :
         {"116,07", "80,28 %", "392,79", "1.392,79", "9.851,28", "16,70 %",
          "Ofertă de credit de consum", "nu un contract", "Graficul de rambursare"})
        QVERIFY2(text.contains(QString::fromUtf8(parte)), parte);
    const auto randuri = randuri_grafic(b.aplicatie.simulator().oferta());
    for (const auto& r : randuri) {
        const auto t = texte_rand_hartie(r);
        // Each month's row: its number, then its figures, in order on one line.
        const QString rand =
            QStringLiteral("^\\s*%1\\s+%2\\s+%3\\s+%4\\s+%5\\s+%6\\s+%7\\s*$")
                .arg(qs(t[0]), qs(t[1]), qs(t[2]), qs(t[3]), qs(t[4]), qs(t[5]), qs(t[6]))
                .replace(QLatin1Char('.'), QStringLiteral("\\."));
        QVERIFY2(text.contains(QRegularExpression(rand, QRegularExpression::MultilineOption)),
                 qPrintable(QStringLiteral("month %1").arg(r.luna)));
    }

    // Ctrl+P previews the same sheet.
    QTest::keyClick(&b.f(), Qt::Key_P, Qt::ControlModifier);
    QCOMPARE(b.previzualizari, 1);
    QVERIFY(b.text_previzualizat.contains(QStringLiteral("80,28 %")));
}

// While the error frame shows nothing is handed out, and the menu says why
// in the engine's words.
void OfertaTest::invalid_not_handed_out() {
    Banc b;
    b.exemplu();
    b.utilizator.scrie(C::tbdurcred, "70");
    QVERIFY(b.f().widget(C::Eroare)->isVisible());
    auto& a = b.aplicatie.actiuni();
    for (QAction* x :
         {a.actiune_tiparire(), a.actiune_pdf(), a.actiune_copiere(), a.actiune_csv()}) {
        QVERIFY2(!x->isEnabled(), qPrintable(x->text()));
        QCOMPARE(x->statusTip(), qs(*motiv_neacordare(b.aplicatie.simulator().oferta(),
                                                      b.aplicatie.simulator().produs())));
    }
    QVERIFY(a.actiune_grafic()->isEnabled());
    b.fisier_ales = QDir::temp().filePath(QStringLiteral("nu-trebuie.pdf"));
    QTest::keyClick(&b.f(), Qt::Key_P, Qt::ControlModifier);
    QTest::keyClick(&b.f(), Qt::Key_S, Qt::ControlModifier);
    a.tipareste();
    a.salveaza_pdf();
    a.exporta_csv();
    QCOMPARE(b.previzualizari, 0);
    QVERIFY(b.fisier_propus.isEmpty());

    b.utilizator.scrie(C::tbdurcred, "12");
    QVERIFY(a.actiune_pdf()->isEnabled());
    QVERIFY(a.actiune_pdf()->statusTip().isEmpty());
}

// A folder that cannot be written, a full disk, a missing folder: a clear
// message naming the file and the system's reason, the old file intact, no
// temporary file left, and the window goes on.
namespace {

QStringList fisiere(const QTemporaryDir& d) {
    return QDir(d.path()).entryList(QDir::Files | QDir::Hidden, QDir::Name);
}

QByteArray continut(const QString& cale) {
    QFile f(cale);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("(unreadable)");
}

// The one error box shown: it names the file and one of the reasons.
void o_eroare(const Banc& b, const QString& fisier, const QStringList& motive) {
    QCOMPARE(b.erori.size(), 1);
    QVERIFY2(b.erori[0].contains(fisier), qPrintable(b.erori[0]));
    bool gasit = false;
    for (const auto& m : motive) gasit = gasit || b.erori[0].contains(m);
    QVERIFY2(gasit, qPrintable(b.erori[0]));
}

}  // namespace

void OfertaTest::save_read_only() {
    Banc b;
    b.exemplu();
    DosarFaraScriere d;
    if (!d.pregateste()) QSKIP("no read-only folder can be made here");
    b.fisier_ales = d.fisier();
    b.aplicatie.actiuni().salveaza_pdf();
    o_eroare(b, d.fisier(),
             {QStringLiteral("sistemul de fișiere poate fi doar citit"),
              QStringLiteral("permisiune refuzată")});
    QCOMPARE(continut(d.fisier()), QByteArray("vechi"));
    QCOMPARE(fisiere(d.dir), QStringList{QStringLiteral("oferta.pdf")});
    // The window goes on.
    b.utilizator.scrie(C::tbdurcred, "24");
    QCOMPARE(b.text(C::tbratakelm), QStringLiteral("67.29"));
}

void OfertaTest::save_full() {
    Banc b;
    b.exemplu();
    DosarPlin d;
    if (!d.pregateste()) QSKIP("no full file system can be made here");
    b.fisier_ales = d.fisier();
    b.aplicatie.actiuni().salveaza_pdf();
    o_eroare(
        b, d.fisier(),
        {QStringLiteral("nu mai este spațiu pe disc"), QStringLiteral("fișierul este prea mare")});
    QCOMPARE(continut(d.fisier()), QByteArray("vechi"));
    QStringList ramase = fisiere(d.dir);
    ramase.removeAll(QStringLiteral("umplutura"));
    QCOMPARE(ramase, QStringList{QStringLiteral("oferta.pdf")});
}

void OfertaTest::save_missing_folder() {
    Banc b;
    b.exemplu();
    b.fisier_ales = QStringLiteral("/nu/exista/dosarul/oferta.csv");
    b.aplicatie.actiuni().exporta_csv();
    o_eroare(b, b.fisier_ales, {QStringLiteral("fișierul sau dosarul nu există")});
}

// The CSV written by the window is the engine's, byte for byte (the replay
// prints the same), and reads back as the schedule to the cent.
void OfertaTest::csv() {
    Banc b;
    b.exemplu();
    QTemporaryDir dir;
    b.fisier_ales = dir.filePath(QStringLiteral("grafic.csv"));
    b.aplicatie.actiuni().exporta_csv();
    QVERIFY(b.erori.isEmpty());
    QFile f(b.fisier_ales);
    QVERIFY(f.open(QIODevice::ReadOnly));
    const QByteArray octeti = f.readAll();
    const Oferta& o = b.aplicatie.simulator().oferta();
    QCOMPARE(octeti.toStdString(), grafic_csv(o));
    QVERIFY(octeti.startsWith("\xEF\xBB\xBF"));
    const QStringList linii =
        QString::fromUtf8(octeti.mid(3)).split(QStringLiteral("\r\n"), Qt::SkipEmptyParts);
    QCOMPARE(linii.size(), 14);
    QCOMPARE(linii[0], QStringLiteral("Luna,Rata,Dobânda,Comision de gestiune,Asigurare,Principal,"
                                      "Sold rămas"));
    for (int m = 1; m <= 12; ++m) {
        const QStringList c = linii[m].split(QLatin1Char(','));
        QCOMPARE(c.size(), 7);
        QCOMPARE(c[0].toInt(), m);
        QVERIFY(std::abs(c[1].toDouble() - o.rata_baza) <= 0.005);
        QVERIFY(std::abs(c[5].toDouble() - o.grafic.princ_lunar[static_cast<std::size_t>(m)]) <=
                0.005);
        QVERIFY(std::abs(c[6].toDouble() - o.grafic.sold_lunar[static_cast<std::size_t>(m)]) <=
                0.005);
    }
    QVERIFY(linii[13].startsWith(QStringLiteral("Total,1392.79,")));
}

}  // namespace olmera

QTEST_MAIN(olmera::OfertaTest)
#include "oferta_test.moc"
