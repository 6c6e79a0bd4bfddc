// The save dialog's side: the extension of the chosen filter, the proposed
// name and folder, the folder remembered, the notice after a save, a file
// size limit, and a session that writes nothing the agent did not save.
#include "ui/tiparire/dialog_salvare.hpp"

#include <pwd.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <QAbstractButton>
#include <QApplication>
#include <QComboBox>
#include <QDeadlineTimer>
#include <QDirIterator>
#include <QFile>
#include <QFileDialog>
#include <QGroupBox>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMessageBox>
#include <QPageSetupDialog>
#include <QPointer>
#include <QPrintDialog>
#include <QPrintPreviewDialog>
#include <QPrinter>
#include <QProcess>
#include <QRegularExpression>
#include <QSettings>
#include <QStandardPaths>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QTest>
#include <QTextBrowser>
#include <QTimer>
#include <algorithm>
#include <functional>
#include <memory>

#include "ui/fereastra/ajutor.hpp"
#include "ui/fereastra/aplicatie.hpp"
#include "ui/grafic/fereastra_grafic.hpp"
#include "utilizator_qt.hpp"
#include "window/controale.hpp"

Q_DECLARE_METATYPE(olmera::Control)

namespace olmera {

namespace {

using C = Control;

// The program as it starts, its file dialog answered by the test.
struct Banc {
    Aplicatie aplicatie;
    UtilizatorQt utilizator{aplicatie.fereastra()};
    FisierAles raspuns;  // what the dialog answers
    QString propus;      // what it proposed
    QStringList filtre;  // the filters it offered
    QStringList erori;

    Banc() {
        auto& a = aplicatie.actiuni();
        a.la_alegere_fisier([this](const QString&, const QString& p, const QStringList& f) {
            propus = p;
            filtre = f;
            return raspuns;
        });
        a.la_eroare([this](const QString&, const QString& text) { erori << text; });
        aplicatie.fereastra().la_mesaj([](const QString&, const QString&) {});
        utilizator.tasteaza(C::vn, "3000");
        utilizator.scrie(C::tbdurcred, "12");
        utilizator.tasteaza(C::tbvp, "1000");
    }
};

QByteArray citeste(const QString& cale) {
    QFile f(cale);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// Everything under `dosar`, folders included.
QStringList tot(const QString& dosar) {
    QStringList gasite;
    QDirIterator it(dosar, QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot,
                    QDirIterator::Subdirectories);
    while (it.hasNext()) gasite << it.next();
    return gasite;
}

// Does `fa` once `gata` holds, looked at as the event loops run (a dialog's
// own among them): a dialog is answered when it shows, however long a loaded
// machine takes to show it. Given up after 10 s, as QTRY_VERIFY does.
void cand(std::function<bool()> gata, std::function<void()> fa) {
    auto* ceas = new QTimer(qApp);
    ceas->setInterval(10);
    const QDeadlineTimer limita(10000);
    QObject::connect(ceas, &QTimer::timeout, ceas, [=] {
        const bool acum = gata();
        if (!acum && !limita.hasExpired()) return;
        ceas->stop();
        ceas->deleteLater();
        if (acum) fa();
    });
    ceas->start();
}

// The modal window of type T in sight, if any.
template <class T>
T* modal() {
    auto* w = qobject_cast<T*>(QApplication::activeModalWidget());
    return w != nullptr && w->isVisible() ? w : nullptr;
}

// Closes the dialog that opens next with Escape, once it shows.
int dialoguri_inchise = 0;
void inchide_urmatorul_dialog() {
    cand([] { return modal<QWidget>() != nullptr; },
         [] {
             ++dialoguri_inchise;
             QTest::keyClick(modal<QWidget>(), Qt::Key_Escape);
         });
}

// The help window, once F1 has shown it.
Ajutor* ajutor_deschis() {
    for (QWidget* w : QApplication::topLevelWidgets())
        if (auto* a = qobject_cast<Ajutor*>(w); a != nullptr && a->isVisible()) return a;
    return nullptr;
}

// Every text a user can see in `w` and its children: captions, buttons,
// lists, headers, tabs, menu items and tips.
QStringList texte(const QWidget* w) {
    QStringList t{w->windowTitle(), w->toolTip()};
    for (const QWidget* c : w->findChildren<QWidget*>()) {
        t << c->toolTip() << c->windowTitle();
        if (const auto* b = qobject_cast<const QAbstractButton*>(c)) t << b->text();
        if (const auto* l = qobject_cast<const QLabel*>(c)) t << l->text();
        if (const auto* g = qobject_cast<const QGroupBox*>(c)) t << g->title();
        if (const auto* e = qobject_cast<const QLineEdit*>(c)) t << e->placeholderText();
        if (const auto* cb = qobject_cast<const QComboBox*>(c))
            for (int i = 0; i < cb->count(); ++i) t << cb->itemText(i);
        if (const auto* tw = qobject_cast<const QTabWidget*>(c))
            for (int i = 0; i < tw->count(); ++i) t << tw->tabText(i);
        if (const auto* h = qobject_cast<const QHeaderView*>(c); h != nullptr && h->model())
            for (int i = 0; i < h->count(); ++i)
                t << h->model()->headerData(i, h->orientation()).toString();
    }
    for (const QAction* a : w->findChildren<QAction*>()) t << a->text() << a->toolTip();
    return t;
}

// The English words a Romanian user must not meet, whole words, access
// keys taken out.
QStringList in_engleza(const QStringList& texte) {
    static const QRegularExpression cuvinte(QStringLiteral(
        "\\b(Save|Cancel|Open|File name|Look in|Print|Close|Undo|Copy|Paste|Yes|No)\\b"));
    QStringList gasite;
    for (QString t : texte) {
        t.remove(u'&');
        if (t.contains(cuvinte)) gasite << t;
    }
    return gasite;
}

}  // namespace

class DialogSalvareTest : public QObject {
    Q_OBJECT

    QTemporaryDir casa_test;

  private slots:
    void initTestCase();
    void extension_from_filter_data();
    void extension_from_filter();
    void proposed_name_data();
    void proposed_name();
    void start_folder_data();
    void start_folder();
    void home_unset_data();
    void home_unset();
    void settings_file_data();
    void settings_file();
    void settings_without_home();
    void remembered_and_announced();
    void real_dialog_data();
    void real_dialog();
    void file_size_limit();
    void home_untouched();
    void no_english();
    void pdf_without_fonts();
};

// The sessions the tests above start in a child process: no tests of their
// own, so not among the functions the suite finds (see main).
class SesiuniCopil : public QObject {
    Q_OBJECT

  private slots:
    // Run by home_untouched with an empty HOME.
    void session_without_save();
    // Run by pdf_without_fonts where no font is seen.
    void save_without_fonts();
};

void DialogSalvareTest::initTestCase() {
    // A home of the test's own also when it is run by hand, outside CTest's
    // (the saves below write the settings file); the child sessions inherit it.
    QVERIFY(casa_test.isValid());
    qputenv("HOME", QFile::encodeName(casa_test.path()));
    qputenv("XDG_CONFIG_HOME", QFile::encodeName(casa_test.filePath(QStringLiteral(".config"))));
}

void DialogSalvareTest::extension_from_filter_data() {
    QTest::addColumn<bool>("csv");
    QTest::addColumn<int>("filtru");
    QTest::addColumn<QString>("tastat");
    QTest::addColumn<QString>("salvat");
    QTest::newRow("PDF, no extension") << false << 0 << "Ofertă Ștefănescu"
                                       << "Ofertă Ștefănescu.pdf";
    QTest::newRow("PDF, its extension") << false << 0 << "oferta.pdf"
                                        << "oferta.pdf";
    QTest::newRow("PDF, its extension in capitals") << false << 0 << "OFERTA.PDF"
                                                    << "OFERTA.PDF";
    QTest::newRow("PDF, a name with a dot") << false << 0 << "oferta.v2"
                                            << "oferta.v2.pdf";
    QTest::newRow("PDF, an amount in the name") << false << 0 << "Oferta Ionescu 1.500"
                                                << "Oferta Ionescu 1.500.pdf";
    QTest::newRow("PDF, an abbreviation in the name") << false << 0 << "oferta dl. Popescu"
                                                      << "oferta dl. Popescu.pdf";
    QTest::newRow("PDF, a workbook's name") << false << 0 << "f17.xlsx"
                                            << "f17.xlsx.pdf";
    QTest::newRow("PDF, a CSV's name") << false << 0 << "grafic.csv"
                                       << "grafic.csv.pdf";
    QTest::newRow("PDF, the extension inside the name") << false << 0 << "oferta.pdf.vechi"
                                                        << "oferta.pdf.vechi.pdf";
    QTest::newRow("CSV") << true << 0 << "grafic"
                         << "grafic.csv";
    QTest::newRow("CSV, its extension in capitals") << true << 0 << "grafic.Csv"
                                                    << "grafic.Csv";
    QTest::newRow("CSV, a PDF's name") << true << 0 << "oferta.pdf"
                                       << "oferta.pdf.csv";
    QTest::newRow("CSV for a Romanian spreadsheet") << true << 1 << "grafic 1.500"
                                                    << "grafic 1.500.csv";
}

// A name that does not end with the chosen filter's extension gets it, dot
// or not; the CSV filter chosen decides the separator.
void DialogSalvareTest::extension_from_filter() {
    QFETCH(bool, csv);
    QFETCH(int, filtru);
    QFETCH(QString, tastat);
    QFETCH(QString, salvat);
    Banc b;
    QTemporaryDir dir;
    b.raspuns = {dir.filePath(tastat), filtru};
    auto& a = b.aplicatie.actiuni();
    csv ? a.exporta_csv() : a.salveaza_pdf();
    QVERIFY2(b.erori.isEmpty(), qPrintable(b.erori.join('\n')));
    QCOMPARE(QDir(dir.path()).entryList(QDir::Files), QStringList{salvat});
    const QByteArray continut = citeste(dir.filePath(salvat));
    if (!csv) QVERIFY(continut.startsWith("%PDF"));
    if (csv) {
        QCOMPARE(b.filtre, (QStringList{QStringLiteral("Fișiere CSV (*.csv)"),
                                        QStringLiteral("CSV pentru Excel/LibreOffice în limba "
                                                       "română (*.csv)")}));
        const QByteArray antet = continut.left(continut.indexOf('\n'));
        QCOMPARE(antet.contains(';'), filtru == 1);
    }
}

void DialogSalvareTest::proposed_name_data() {
    QTest::addColumn<Control>("caseta");  // typed after the README's example
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("extensie");
    QTest::addColumn<QString>("propus");
    QTest::newRow("example") << C::tbdurcred << "12"
                             << "pdf"
                             << "Oferta_2026-12-13_0905_1000.00RON_12luni.pdf";
    QTest::newRow("24 months") << C::tbdurcred << "24"
                               << "csv"
                               << "Oferta_2026-12-13_0905_1000.00RON_24luni.csv";
    QTest::newRow("12.5 months") << C::tbdurcred << "12.5"
                                 << "pdf"
                                 << "Oferta_2026-12-13_0905_1000.00RON_12.5luni.pdf";
    // Months as the window writes them, to 15 digits: no longer cut to 10 ("12.3456789").
    QTest::newRow("many decimals") << C::tbdurcred << "12.3456789012345"
                                   << "xlsx"
                                   << "Oferta_2026-12-13_0905_1000.00RON_12.3456789012345luni.xlsx";
    QTest::newRow("huge goods") << C::tbvp << "1E20"
                                << "pdf"
                                << "Oferta_2026-12-13_0905_1E+20RON_12luni.pdf";
}

// The presentation model's name for the offer on screen, with the extension:
// the numbers the engine read, the minute of the save.
void DialogSalvareTest::proposed_name() {
    QFETCH(Control, caseta);
    QFETCH(QString, text);
    QFETCH(QString, extensie);
    QFETCH(QString, propus);
    Banc b;
    b.utilizator.scrie(caseta, text.toStdString());
    const QDateTime cand(QDate(2026, 12, 13), QTime(9, 5, 30));
    QCOMPARE(nume_propus(b.aplicatie.simulator().oferta(), cand, extensie), propus);
}

void DialogSalvareTest::start_folder_data() {
    QTest::addColumn<QStringList>("dosare");  // made under the temporary home
    QTest::addColumn<QString>("ultimul");     // remembered; "-" for a folder that is gone
    QTest::addColumn<QString>("asteptat");    // under home; "." for home itself
    QTest::newRow("last folder") << QStringList{"Documente", "oferte"} << "oferte"
                                 << "oferte";
    QTest::newRow("last folder gone") << QStringList{"Documente"} << "-"
                                      << "Documente";
    QTest::newRow("Romanian documents") << QStringList{"Documente", "Documents"} << ""
                                        << "Documente";
    QTest::newRow("English documents") << QStringList{"Documents"} << ""
                                       << "Documents";
    QTest::newRow("no documents folder") << QStringList{} << ""
                                         << ".";
}

// The dialog opens in a folder that exists.
void DialogSalvareTest::start_folder() {
    QFETCH(QStringList, dosare);
    QFETCH(QString, ultimul);
    QFETCH(QString, asteptat);
    QTemporaryDir acasa;
    const QByteArray home_vechi = qgetenv("HOME");
    qputenv("HOME", QFile::encodeName(acasa.path()));
    for (const QString& d : dosare) QVERIFY(QDir(acasa.path()).mkpath(d));
    const QString amintit = ultimul == QLatin1String("-") ? acasa.filePath(QStringLiteral("sters"))
                            : ultimul.isEmpty()           ? QString()
                                                          : acasa.filePath(ultimul);
    const QString dosar = dosar_de_pornire(amintit);
    qputenv("HOME", home_vechi);
    QCOMPARE(dosar, QDir::cleanPath(acasa.filePath(asteptat)));
}

void DialogSalvareTest::home_unset_data() {
    QTest::addColumn<bool>("gol");  // HOME set but empty, else unset
    QTest::newRow("unset") << false;
    QTest::newRow("empty") << true;
}

// Without HOME the account's home folder is used, never a path made from
// the empty variable ("//Documents").
void DialogSalvareTest::home_unset() {
    QFETCH(bool, gol);
    const QByteArray vechi = qgetenv("HOME");
    gol ? qputenv("HOME", QByteArray()) : qunsetenv("HOME");
    const QString acasa = dosar_acasa();
    const QString dosar = dosar_de_pornire(QString());
    qputenv("HOME", vechi);
    const passwd* cont = ::getpwuid(::getuid());
    QVERIFY(cont != nullptr);
    const QString din_cont = QDir::cleanPath(QFile::decodeName(cont->pw_dir));
    QCOMPARE(acasa, QFileInfo(din_cont).isDir() ? din_cont : QString());
    QVERIFY2(QFileInfo(dosar).isDir() && dosar.startsWith(acasa) && !dosar.startsWith("//"),
             qPrintable(dosar));
}

void DialogSalvareTest::settings_file_data() {
    QTest::addColumn<QString>("home");      // "-" unset, a path under the test's folder, or as is
    QTest::addColumn<QString>("xdg");       // XDG_CONFIG_HOME: "-" unset, else as home
    QTest::addColumn<QString>("asteptat");  // the folder of olmera/olmera.conf; "@" the account's
    QTest::newRow("HOME unset") << "-"
                                << "-"
                                << "@";
    QTest::newRow("HOME empty") << ""
                                << "-"
                                << "@";
    QTest::newRow("HOME is /") << "/"
                               << "-"
                               << "@";
    QTest::newRow("HOME names no folder") << "acasa/lipsa"
                                          << "-"
                                          << "@";
    QTest::newRow("HOME") << "acasa"
                          << "-"
                          << "acasa/.config";
    QTest::newRow("XDG_CONFIG_HOME, HOME unset") << "-"
                                                 << "config"
                                                 << "config";
    QTest::newRow("XDG_CONFIG_HOME and HOME") << "acasa"
                                              << "config"
                                              << "config";
    QTest::newRow("XDG_CONFIG_HOME empty") << "acasa"
                                           << ""
                                           << "acasa/.config";
    QTest::newRow("XDG_CONFIG_HOME relative, ignored") << "acasa"
                                                       << "rel/config"
                                                       << "acasa/.config";
}

// The settings follow the home the dialog proposes: with HOME unset or empty
// the account's (root's went to "/.config"), XDG_CONFIG_HOME where it is set.
void DialogSalvareTest::settings_file() {
    QFETCH(QString, home);
    QFETCH(QString, xdg);
    QFETCH(QString, asteptat);
    QTemporaryDir dir;
    QVERIFY(QDir(dir.path()).mkpath(QStringLiteral("acasa")));
    const auto valoare = [&](const QString& v) {
        return v.isEmpty() || v.startsWith(u'/') || v.startsWith(QLatin1String("rel/"))
                   ? v
                   : dir.filePath(v);
    };
    const QByteArray home_vechi = qgetenv("HOME");
    const QByteArray xdg_vechi = qgetenv("XDG_CONFIG_HOME");
    home == QLatin1String("-") ? qunsetenv("HOME")
                               : qputenv("HOME", QFile::encodeName(valoare(home)));
    xdg == QLatin1String("-") ? qunsetenv("XDG_CONFIG_HOME")
                              : qputenv("XDG_CONFIG_HOME", QFile::encodeName(valoare(xdg)));
    const QString fisier = fisier_setari();
    const QString acasa = dosar_acasa();
    const QString pornire = dosar_de_pornire(QString());
    // Written and read back only inside the test's folder, never the tester's home.
    QString citit;
    if (asteptat != QLatin1String("@")) {
        tine_minte_dosarul(dir.path());
        citit = ultimul_dosar();
    }
    qputenv("HOME", home_vechi);
    qputenv("XDG_CONFIG_HOME", xdg_vechi);

    const passwd* cont = ::getpwuid(::getuid());
    QVERIFY(cont != nullptr);
    const QString din_cont = QDir::cleanPath(QFile::decodeName(cont->pw_dir));
    if (asteptat == QLatin1String("@") && !QFileInfo(din_cont).isDir())
        QSKIP("the account's home is no folder");
    const QString config =
        asteptat == QLatin1String("@") ? din_cont + QStringLiteral("/.config") : valoare(asteptat);
    QCOMPARE(fisier, config + QStringLiteral("/olmera/olmera.conf"));
    QVERIFY2(pornire.startsWith(acasa), qPrintable(pornire));
    if (xdg == QLatin1String("-") || xdg.isEmpty() || xdg.startsWith(QLatin1String("rel/")))
        QCOMPARE(fisier, acasa + QStringLiteral("/.config/olmera/olmera.conf"));
    if (asteptat != QLatin1String("@")) {
        QCOMPARE(citit, dir.path());
        QVERIFY(QFileInfo(fisier).isFile());
    }
}

// An account with no home folder (nobody's is /nonexistent) and no HOME:
// no settings file is read or written, and the dialog opens at the root.
void DialogSalvareTest::settings_without_home() {
    constexpr uid_t nobody = 65534;
    const passwd* cont = ::getpwuid(nobody);
    if (::geteuid() != 0 || cont == nullptr || QFileInfo(QFile::decodeName(cont->pw_dir)).isDir())
        QSKIP("needs root and an account without a home folder");
    const bool radacina_avea_config = QFileInfo::exists(QStringLiteral("/.config"));
    for (const bool gol : {false, true}) {
        const pid_t copil = ::fork();
        if (copil == 0) {
            if (::setgid(nobody) != 0 || ::setuid(nobody) != 0) ::_exit(3);
            gol ? qputenv("HOME", QByteArray()) : qunsetenv("HOME");
            qunsetenv("XDG_CONFIG_HOME");
            tine_minte_dosarul(QStringLiteral("/tmp"));
            const bool bine = fisier_setari().isEmpty() && ultimul_dosar().isEmpty() &&
                              dosar_acasa().isEmpty() &&
                              dosar_de_pornire(QString()) == QDir::rootPath();
            ::_exit(bine ? 0 : 1);
        }
        int stare = 0;
        QCOMPARE(::waitpid(copil, &stare, 0), copil);
        QVERIFY2(WIFEXITED(stare) && WEXITSTATUS(stare) == 0, gol ? "HOME empty" : "HOME unset");
    }
    if (!radacina_avea_config) QVERIFY(!QFileInfo::exists(QStringLiteral("/.config")));
}

// After a save: the next dialog opens where the agent saved, and a notice
// in the window says where the file went.
void DialogSalvareTest::remembered_and_announced() {
    Banc b;
    QTemporaryDir dir;
    b.raspuns = {dir.filePath(QStringLiteral("oferta")), 0};
    b.aplicatie.actiuni().salveaza_pdf();
    QVERIFY(b.erori.isEmpty());
    const auto* aviz = b.aplicatie.fereastra().findChild<QLabel*>(QStringLiteral("aviz_salvare"));
    QVERIFY(aviz != nullptr);
    QVERIFY(aviz->isVisible());
    QCOMPARE(aviz->text(), QStringLiteral("Salvat: „%1”").arg(dir.filePath("oferta.pdf")));
    QVERIFY(QApplication::focusWidget() == nullptr ||
            QApplication::focusWidget()->window() == &b.aplicatie.fereastra());

    // Kept in the program's own settings file.
    QSettings setari(
        qEnvironmentVariable("XDG_CONFIG_HOME") + QStringLiteral("/olmera/olmera.conf"),
        QSettings::IniFormat);
    QCOMPARE(setari.value(QStringLiteral("salvare/ultimul_dosar")).toString(), dir.path());

    b.raspuns = {};
    b.aplicatie.actiuni().exporta_csv();
    QVERIFY(!aviz->isVisible());  // the next save's dialog is not covered
    QCOMPARE(QFileInfo(b.propus).absolutePath(), dir.path());
    QVERIFY(QFileInfo(b.propus).fileName().endsWith(QStringLiteral("RON_12luni.csv")));
    // A remembered folder that is gone is not proposed.
    QVERIFY(dir.remove());
    b.aplicatie.actiuni().exporta_csv();
    QVERIFY(QFileInfo(QFileInfo(b.propus).absolutePath()).isDir());
}

void DialogSalvareTest::real_dialog_data() {
    QTest::addColumn<QString>("tastat");
    QTest::addColumn<int>("filtru");  // 0 CSV, 1 PDF
    QTest::addColumn<QString>("salvat");
    QTest::newRow("no extension") << "Ofertă Ștefănescu" << 1 << "Ofertă Ștefănescu.pdf";
    QTest::newRow("an amount") << "Oferta Ionescu 1.500" << 1 << "Oferta Ionescu 1.500.pdf";
    QTest::newRow("an abbreviation") << "oferta dl. Popescu" << 1 << "oferta dl. Popescu.pdf";
    QTest::newRow("a workbook's extension") << "f17.xlsx" << 1 << "f17.xlsx.pdf";
    QTest::newRow("its extension in capitals") << "oferta.PDF" << 1 << "oferta.PDF";
    QTest::newRow("a PDF's extension as CSV") << "grafic.pdf" << 0 << "grafic.pdf.csv";
}

// The toolkit's dialog, typed into: the extension follows the chosen
// filter before the dialog asks about replacing a file.
void DialogSalvareTest::real_dialog() {
    QFETCH(QString, tastat);
    QFETCH(int, filtru);
    QFETCH(QString, salvat);
    QWidget parinte;
    QTemporaryDir dir;
    const QStringList filtre{QStringLiteral("Fișiere CSV (*.csv)"),
                             QStringLiteral("Documente PDF (*.pdf)")};
    QString intrebare;  // the replace question, when asked
    const auto raspunde = [&](const QString& nume, int ales) {
        cand([] { return modal<QFileDialog>() != nullptr; },
             [&, nume, ales] {
                 QFileDialog* d = modal<QFileDialog>();
                 d->selectNameFilter(filtre[ales]);
                 auto* caseta = d->findChild<QLineEdit*>(QStringLiteral("fileNameEdit"));
                 QVERIFY(caseta != nullptr);
                 caseta->setText(nume);
                 // The replace question, if the dialog asks it, before it closes.
                 const QPointer<QFileDialog> dialog(d);
                 cand(
                     [dialog] {
                         return modal<QMessageBox>() != nullptr || !dialog || !dialog->isVisible();
                     },
                     [&] {
                         if (auto* m = modal<QMessageBox>()) {
                             intrebare = m->text();
                             m->button(QMessageBox::Yes)->click();
                         }
                     });
                 QTest::keyClick(caseta, Qt::Key_Return);
             });
    };
    raspunde(tastat, filtru);
    FisierAles ales = alege_cu_dialog(&parinte, QStringLiteral("Salvează"),
                                      dir.filePath(QStringLiteral("propus.csv")), filtre);
    QCOMPARE(ales.cale, dir.filePath(salvat));
    QCOMPARE(ales.filtru, filtru);
    QVERIFY(intrebare.isEmpty());

    // The file with the added extension exists: the dialog asks first.
    QVERIFY(QFile(ales.cale).open(QIODevice::WriteOnly));
    raspunde(tastat, filtru);
    ales = alege_cu_dialog(&parinte, QStringLiteral("Salvează"),
                           dir.filePath(QStringLiteral("propus.csv")), filtre);
    QCOMPARE(ales.cale, dir.filePath(salvat));
    QVERIFY2(intrebare.contains(salvat), qPrintable(intrebare));
}

// Under a file size limit (ulimit -f) a save is refused with the reason and
// the old file stays; the program goes on instead of being killed.
void DialogSalvareTest::file_size_limit() {
    Banc b;
    QTemporaryDir dir;
    const QString cale = dir.filePath(QStringLiteral("oferta.pdf"));
    {
        QFile vechi(cale);
        QVERIFY(vechi.open(QIODevice::WriteOnly) && vechi.write("vechi") == 5);
    }
    rlimit vechi{};
    QCOMPARE(getrlimit(RLIMIT_FSIZE, &vechi), 0);
    rlimit mica = vechi;
    mica.rlim_cur = 8192;
    QCOMPARE(setrlimit(RLIMIT_FSIZE, &mica), 0);
    b.raspuns = {cale, 0};
    b.aplicatie.actiuni().salveaza_pdf();
    setrlimit(RLIMIT_FSIZE, &vechi);
    QCOMPARE(b.erori.size(), 1);
    QVERIFY2(b.erori[0].contains(QStringLiteral("fișierul este prea mare")),
             qPrintable(b.erori[0]));
    QCOMPARE(citeste(cale), QByteArray("vechi"));
    QCOMPARE(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden),
             QStringList{QStringLiteral("oferta.pdf")});
}

// A session that opens the dialogs and saves nothing leaves the home folder
// as it found it: no settings of the toolkit's, no state of the dialogs.
void DialogSalvareTest::home_untouched() {
    QTemporaryDir acasa;
    QProcess p;
    QProcessEnvironment mediu = QProcessEnvironment::systemEnvironment();
    mediu.insert(QStringLiteral("HOME"), acasa.path());
    mediu.remove(QStringLiteral("XDG_CONFIG_HOME"));
    mediu.remove(QStringLiteral("XDG_CACHE_HOME"));
    mediu.remove(QStringLiteral("XDG_DATA_HOME"));
    mediu.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
    mediu.insert(QStringLiteral("OLMERA_SESIUNE_COPIL"), QStringLiteral("1"));
    p.setProcessEnvironment(mediu);
    p.start(QCoreApplication::applicationFilePath(), {QStringLiteral("session_without_save")});
    QVERIFY(p.waitForFinished(60000));
    QVERIFY2(p.exitCode() == 0, p.readAllStandardOutput().constData());
    QCOMPARE(tot(acasa.path()), QStringList{});
}

void SesiuniCopil::session_without_save() {
    Aplicatie aplicatie;
    aplicatie.fereastra().la_mesaj([](const QString&, const QString&) {});
    UtilizatorQt utilizator{aplicatie.fereastra()};
    utilizator.tasteaza(C::vn, "3000");
    utilizator.tasteaza(C::tbvp, "1000");
    utilizator.scrie(C::tbdurcred, "12");
    // The save dialogs, cancelled.
    inchide_urmatorul_dialog();
    aplicatie.actiuni().salveaza_pdf();
    inchide_urmatorul_dialog();
    aplicatie.actiuni().exporta_csv();
    // The print preview, closed.
    inchide_urmatorul_dialog();
    aplicatie.actiuni().tipareste();
    // The schedule window, opened from the main window, and the help.
    aplicatie.fereastra().activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&aplicatie.fereastra()));
    aplicatie.actiuni().arata_grafic();
    QVERIFY(QTest::qWaitForWindowExposed(aplicatie.actiuni().fereastra_grafic()));
    // The keys back in the main window, as after the agent's F3.
    QTRY_COMPARE(QApplication::activeWindow(), &aplicatie.fereastra());
    QTest::keyClick(&aplicatie.fereastra(), Qt::Key_F1);
    Ajutor* ajutor = nullptr;
    QTRY_VERIFY((ajutor = ajutor_deschis()) != nullptr);
    QVERIFY(QTest::qWaitForWindowExposed(ajutor));
    QCOMPARE(dialoguri_inchise, 3);  // both save dialogs and the preview were shown
    aplicatie.fereastra().close();
}

// With no font installed the PDF would hold boxes instead of letters: the
// save is refused, saying why, and no file is written.
void DialogSalvareTest::pdf_without_fonts() {
    QTemporaryDir dir;
    QFile conf(dir.filePath(QStringLiteral("fonts.conf")));
    QVERIFY(conf.open(QIODevice::WriteOnly));
    // A font configuration with no font folder (its cache in the test's folder).
    conf.write(QStringLiteral("<?xml version=\"1.0\"?>\n<fontconfig><cachedir>%1</cachedir>"
                              "</fontconfig>\n")
                   .arg(dir.filePath(QStringLiteral("cache")))
                   .toUtf8());
    conf.close();
    QProcess p;
    QProcessEnvironment mediu = QProcessEnvironment::systemEnvironment();
    mediu.insert(QStringLiteral("FONTCONFIG_FILE"), conf.fileName());
    mediu.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
    mediu.insert(QStringLiteral("OLMERA_SESIUNE_COPIL"), dir.path());
    p.setProcessEnvironment(mediu);
    p.start(QCoreApplication::applicationFilePath(), {QStringLiteral("save_without_fonts")});
    QVERIFY(p.waitForFinished(60000));
    QVERIFY2(p.exitStatus() == QProcess::NormalExit && p.exitCode() == 0,
             p.readAllStandardOutput().constData());
}

void SesiuniCopil::save_without_fonts() {
    Banc b;
    const QString cale =
        QDir(qEnvironmentVariable("OLMERA_SESIUNE_COPIL")).filePath(QStringLiteral("oferta.pdf"));
    b.raspuns = {cale, 0};
    b.aplicatie.actiuni().salveaza_pdf();
    QCOMPARE(b.erori.size(), 1);
    QVERIFY2(b.erori[0].contains(QStringLiteral("niciun font")), qPrintable(b.erori[0]));
    QVERIFY(!QFile::exists(cale));
}

// The toolkit's dialogs, as the program shows them: every word Romanian.
void DialogSalvareTest::no_english() {
    Banc b;
    QStringList vazute;
    const auto vezi = [&](const QStringList& t) { vazute << t; };

    // The save dialog in both views, its folder menu, and the replace question.
    QTemporaryDir dir;
    QVERIFY(QFile(dir.filePath(QStringLiteral("oferta.pdf"))).open(QIODevice::WriteOnly));
    cand([] { return modal<QFileDialog>() != nullptr; },
         [&] {
             QFileDialog* d = modal<QFileDialog>();
             vezi(texte(d));
             d->setViewMode(QFileDialog::Detail);
             vezi(texte(d));
             auto* lista = d->findChild<QAbstractItemView*>(QStringLiteral("listView"));
             cand([] { return QApplication::activePopupWidget() != nullptr; },
                  [&] {
                      QWidget* meniu = QApplication::activePopupWidget();
                      vezi(texte(meniu));
                      meniu->close();
                  });
             QContextMenuEvent clic(QContextMenuEvent::Mouse, QPoint(5, 5),
                                    lista->viewport()->mapToGlobal(QPoint(5, 5)));
             QApplication::sendEvent(lista->viewport(), &clic);
             d->findChild<QLineEdit*>(QStringLiteral("fileNameEdit"))
                 ->setText(QStringLiteral("oferta"));
             cand([] { return modal<QMessageBox>() != nullptr; },
                  [&, d] {
                      QMessageBox* m = modal<QMessageBox>();
                      vezi(texte(m));
                      m->button(QMessageBox::No)->click();
                      QTimer::singleShot(0, d, &QDialog::reject);
                  });
             QTest::keyClick(d->findChild<QLineEdit*>(QStringLiteral("fileNameEdit")),
                             Qt::Key_Return);
         });
    alege_cu_dialog(&b.aplicatie.fereastra(), QStringLiteral("Salvează oferta ca PDF"),
                    dir.filePath(QStringLiteral("Oferta.pdf")),
                    {QStringLiteral("Documente PDF (*.pdf)")});

    // A question with Yes and No, and a message with its one button.
    for (const auto butoane : {QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel,
                               QMessageBox::StandardButtons(QMessageBox::Ok),
                               QMessageBox::Save | QMessageBox::Open | QMessageBox::Close}) {
        QMessageBox m(QMessageBox::Question, QStringLiteral("Întrebare"), QStringLiteral("?"),
                      butoane, &b.aplicatie.fereastra());
        vezi(texte(&m));
    }

    // The boxes' edit menu, and the help window with its own menu.
    auto* caseta = qobject_cast<QLineEdit*>(b.aplicatie.fereastra().widget(C::vn));
    std::unique_ptr<QMenu> meniu(caseta->createStandardContextMenu());
    vezi(texte(meniu.get()));
    QTest::keyClick(&b.aplicatie.fereastra(), Qt::Key_F1);
    for (QWidget* w : QApplication::topLevelWidgets()) {
        if (w->objectName() != QStringLiteral("Ajutor")) continue;
        vezi(texte(w));
        std::unique_ptr<QMenu> al_ajutorului(
            w->findChild<QTextBrowser*>()->createStandardContextMenu());
        vezi(texte(al_ajutorului.get()));
        QVERIFY(texte(w).contains(QStringLiteral("Închide")));
    }

    // Printing: the print dialog, the preview with its tool bar, the page set-up.
    QPrinter imprimanta;
    QPrintDialog tiparire(&imprimanta, &b.aplicatie.fereastra());
    tiparire.show();
    vezi(texte(&tiparire));
    tiparire.hide();
    QPrintPreviewDialog previzualizare(&imprimanta, &b.aplicatie.fereastra());
    previzualizare.show();
    vezi(texte(&previzualizare));
    previzualizare.hide();
    QPageSetupDialog pagina(&imprimanta, &b.aplicatie.fereastra());
    vezi(texte(&pagina));

    // The walk reached each dialog: the file dialog, its folder menu, the
    // replace question, the buttons, the edit menu, printing and its preview.
    for (const char* parte :
         {"&Salvează", "Dosar &nou", "există deja", "&Da", "&Copiază", "&Tipărește", "Mărește"}) {
        const QString p = QString::fromUtf8(parte);
        QVERIFY2(std::any_of(vazute.begin(), vazute.end(),
                             [&](const QString& t) { return t.contains(p); }),
                 parte);
    }
    const QStringList engleza = in_engleza(vazute);
    QVERIFY2(engleza.isEmpty(), qPrintable(engleza.join(QStringLiteral(" | "))));
}

}  // namespace olmera

// QTEST_MAIN's, with the child sessions run in place of the tests where a
// test started the process for one.
int main(int argc, char** argv) {
    QApplication app(argc, argv);
    app.setAttribute(Qt::AA_Use96Dpi, true);
    if (qEnvironmentVariableIsSet("OLMERA_SESIUNE_COPIL")) {
        olmera::SesiuniCopil sesiuni;
        return QTest::qExec(&sesiuni, argc, argv);
    }
    olmera::DialogSalvareTest teste;
    QTEST_SET_MAIN_SOURCE_PATH
    return QTest::qExec(&teste, argc, argv);
}
#include "dialog_salvare_test.moc"
