// The Qt window: the control table made real, and the engine's notifications
// arriving as the window's behaviour promises, driven by real key presses and
// mouse clicks.
#include <QAbstractItemView>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QFontInfo>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QTest>
#include <QTimer>
#include <algorithm>
#include <memory>
#include <nlohmann/json.hpp>
#include <set>
#include <sstream>
#include <utility>
#include <variant>
#include <vector>

#include "core/simulator.hpp"
#include "invariante.hpp"
#include "replay/script.hpp"
#include "ui/fereastra/form1.hpp"
#include "ui/fereastra/paleta.hpp"
#include "utilizator_qt.hpp"
#include "window/fereastra_memorie.hpp"
#include "window/instantaneu.hpp"
#include "window/lungime_text.hpp"

Q_DECLARE_METATYPE(olmera::Control)

namespace olmera {

namespace {

using C = Control;

QString nume(Control c) {
    return qs(descriere(c).nume);
}

// The window as the program opens it: start-up done, shown, message boxes recorded.
struct Banc {
    Form1 fereastra;
    Simulator simulator{fereastra};
    UtilizatorQt utilizator{fereastra};
    QStringList mesaje;

    Banc() {
        fereastra.la_mesaj(
            [this](const QString& text, const QString& titlu) { mesaje << titlu + ": " + text; });
        simulator.Form_Load();
        fereastra.show();
    }
    template <class T>
    T* w(Control c) {
        return qobject_cast<T*>(fereastra.widget(c));
    }
    QString text(Control c) const { return qs(fereastra.text(c)); }
    long cicluri() const { return simulator.cicluri(); }
    void curata(Control c) {
        while (utilizator.sterge_inapoi(c)) {
        }
    }
};

std::vector<Actiune> script(const std::string& text) {
    std::istringstream in(text);
    auto citit = citeste_script(in);
    if (auto* e = std::get_if<EroareScript>(&citit))
        qFatal("bad scenario, line %lld: %s", static_cast<long long>(e->linie), e->mesaj.c_str());
    return std::get<std::vector<Actiune>>(citit);
}

const char* tip_asteptat(Tip t) {
    switch (t) {
        case Tip::label:
        case Tip::picture:
            return "QLabel";
        case Tip::textbox:
            return "QLineEdit";
        case Tip::checkbox:
            return "QCheckBox";
        case Tip::combobox:
            return "QComboBox";
        case Tip::frame:
            return "QGroupBox";
    }
    return "";
}

}  // namespace

class FereastraTest : public QObject {
    Q_OBJECT

  private slots:
    void contract_data();
    void contract();
    void window();
    void stacking();
    void stacking_order();
    void covering();
    void tab_order();
    void startup();
    void typing_data();
    void typing();
    void overview_example();
    void check_pair_data();
    void check_pair();
    void combo_pick_data();
    void combo_pick();
    void combo_edit();
    void duration_limit();
    void message_box();
    void agreement_data();
    void agreement();
};

void FereastraTest::contract_data() {
    QTest::addColumn<Control>("c");
    for (const auto& d : controale) QTest::newRow(d.nume.data()) << d.id;
}

// Every control as the table creates it, before start-up touches anything.
void FereastraTest::contract() {
    QFETCH(Control, c);
    const DescriereControl& d = descriere(c);
    Form1 f;
    const auto gasite = f.findChildren<QWidget*>(nume(c));
    QCOMPARE(gasite.size(), 1);
    QWidget* w = gasite.front();
    QCOMPARE(w, f.widget(c));

    QCOMPARE(w->metaObject()->className(), tip_asteptat(d.tip));
    QWidget* container = d.parinte ? f.findChild<QWidget*>(nume(*d.parinte)) : &f;
    QCOMPARE(w->parentWidget(), container);
    QCOMPARE(w->geometry(),
             QRect(d.loc.left / 15, d.loc.top / 15, d.loc.width / 15, d.loc.height / 15));

    QCOMPARE(w->font().family(), qs(d.font.familie));
    QCOMPARE(w->font().pointSizeF(), d.font.puncte);
    QCOMPARE(w->font().bold(), d.font.bold);
    QCOMPARE(w->font().italic(), d.font.italic);

    QCOMPARE(!w->isHidden(), d.vizibil);
    QCOMPARE(w->isEnabled(), d.activ);
    const QColor rosu = w->palette().color(QPalette::WindowText);
    QCOMPARE(rosu == QColor(192, 0, 0), d.rosu);
    const Qt::Alignment orizontal =
        d.aliniere == Aliniere::centru ? Qt::AlignHCenter : Qt::AlignLeft;
    const QString eticheta = d.eticheta ? qs(descriere(*d.eticheta).text) : QString();

    switch (d.tip) {
        case Tip::label: {
            auto* l = qobject_cast<QLabel*>(w);
            QCOMPARE(l->text(), qs(d.text));
            QCOMPARE(l->alignment() & Qt::AlignHorizontal_Mask, orizontal);
            QCOMPARE(l->textFormat(), Qt::PlainText);
            // An output label keeps its value as its name for screen readers.
            QVERIFY(l->accessibleName().isEmpty());
            QCOMPARE(l->accessibleDescription(), eticheta);
            break;
        }
        case Tip::picture: {
            auto* l = qobject_cast<QLabel*>(w);
            QVERIFY(!l->pixmap().isNull());
            QCOMPARE(l->pixmap().size(), c == C::Picture1 ? QSize(240, 80) : QSize(110, 96));
            break;
        }
        case Tip::textbox: {
            auto* e = qobject_cast<QLineEdit*>(w);
            QCOMPARE(e->text(), qs(d.text));
            QCOMPARE(e->isReadOnly(), d.doar_citire);
            QCOMPARE(e->alignment() & Qt::AlignHorizontal_Mask, orizontal);
            QCOMPARE(e->accessibleName(), eticheta);
            QVERIFY(!eticheta.isEmpty());
            QCOMPARE(e->palette().color(QPalette::Base) == fundal_meniu(), d.fundal_meniu);
            break;
        }
        case Tip::checkbox: {
            auto* b = qobject_cast<QCheckBox*>(w);
            QCOMPARE(b->text(), qs(d.text));
            QCOMPARE(b->checkState(), d.valoare == 1 ? Qt::Checked : Qt::Unchecked);
            break;
        }
        case Tip::combobox: {
            auto* l = qobject_cast<QComboBox*>(w);
            QVERIFY(l->isEditable());
            QCOMPARE(l->currentText(), qs(d.text));
            QCOMPARE(l->count(), 0);
            QCOMPARE(l->insertPolicy(), QComboBox::NoInsert);
            QVERIFY(l->completer() == nullptr);
            QCOMPARE(l->accessibleName(), eticheta);
            break;
        }
        case Tip::frame:
            QCOMPARE(qobject_cast<QGroupBox*>(w)->title(), qs(d.text));
            break;
    }
}

// The window itself: its size, its icon, no control beyond the table, the fonts.
void FereastraTest::window() {
    Form1 f;
    QCOMPARE(f.size(), QSize(848, 521));
    QCOMPARE(f.minimumSize(), f.maximumSize());
    std::set<int> laturi;
    for (const QSize& s : f.windowIcon().availableSizes()) laturi.insert(s.width());
    QCOMPARE(laturi, (std::set<int>{16, 32, 48, 64, 128, 256}));

    // The window and its frames hold the table's controls and nothing else.
    std::set<QString> nume_tabel;
    for (const auto& d : controale) nume_tabel.insert(qs(d.nume));
    std::vector<QWidget*> containere{&f};
    for (const auto& d : controale)
        if (d.tip == Tip::frame) containere.push_back(f.widget(d.id));
    int numarate = 0;
    for (QWidget* container : containere)
        for (QWidget* copil : container->findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
            QVERIFY2(nume_tabel.count(copil->objectName()) == 1, qPrintable(copil->objectName()));
            ++numarate;
        }
    QCOMPARE(numarate, static_cast<int>(numar_controale));

    // Frame captions ask for a face Linux lacks; the substitute keeps the metrics.
    QCOMPARE(QFontInfo(f.widget(C::Frame1)->font()).family(), QStringLiteral("Liberation Sans"));
    QCOMPARE(QFontInfo(f.widget(C::tbvp)->font()).family(), QStringLiteral("Liberation Sans"));
}

// The notice frames lie over the result frames and hide what they cover.
void FereastraTest::stacking() {
    Banc b;
    const QPoint stanga = b.fereastra.widget(C::Frame3)->geometry().center();
    const QPoint dreapta = b.fereastra.widget(C::Frame4)->geometry().center();
    const auto cadrul_de_la = [&](QPoint p) {
        QWidget* w = b.fereastra.childAt(p);
        while (w != nullptr && w->parentWidget() != &b.fereastra) w = w->parentWidget();
        return w == nullptr ? QString() : w->objectName();
    };
    QCOMPARE(cadrul_de_la(stanga), QStringLiteral("Frame3"));
    QCOMPARE(cadrul_de_la(dreapta), QStringLiteral("Frame4"));
    b.fereastra.set_visible(C::Frame6, true);
    QCOMPARE(cadrul_de_la(stanga), QStringLiteral("Frame6"));
    QCOMPARE(cadrul_de_la(dreapta), QStringLiteral("Frame4"));
    b.fereastra.set_visible(C::Frame6, false);
    b.fereastra.set_visible(C::Eroare, true);
    QCOMPARE(cadrul_de_la(stanga), QStringLiteral("Eroare"));
    QCOMPARE(cadrul_de_la(dreapta), QStringLiteral("Eroare"));
}

// The window stacks the controls placed on it as the table says: in the
// table's order, then the raised ones bottom to top. Qt keeps its children
// in stacking order, the last on top.
void FereastraTest::stacking_order() {
    Form1 f;
    std::vector<const DescriereControl*> asteptat;
    for (const auto& d : controale)
        if (!d.parinte) asteptat.push_back(&d);
    std::stable_sort(asteptat.begin(), asteptat.end(),
                     [](auto* a, auto* b) { return strat(a->id) < strat(b->id); });
    QStringList dorit;
    for (const auto* d : asteptat) dorit << qs(d->nume);
    QStringList real;
    for (QObject* o : f.children())
        if (auto* w = qobject_cast<QWidget*>(o);
            w != nullptr && control_dupa_nume(w->objectName().toStdString()))
            real << w->objectName();
    QCOMPARE(real, dorit);
    QCOMPARE(real.mid(real.size() - 2),
             (QStringList{QStringLiteral("Frame6"), QStringLiteral("Eroare")}));
}

// What a shown notice frame covers stays out of sight, whatever the results say.
void FereastraTest::covering() {
    Banc b;
    Form1& f = b.fereastra;
    const auto imagine = [&](Control cadru) {
        return f.grab(f.widget(cadru)->geometry()).toImage();
    };
    const auto schimba_rezultatele = [&](const char* text) {
        for (Control c : {C::lbdobaferenta, C::lbdae, C::lbrata, C::lbcomisgest})
            f.set_caption(c, text);
    };
    // Uncovered, the results show through: the comparisons below can tell.
    QImage inainte = imagine(C::Frame3);
    schimba_rezultatele("8888.88");
    QVERIFY(imagine(C::Frame3) != inainte);

    f.set_visible(C::Frame6, true);
    inainte = imagine(C::Frame6);
    const QImage dreapta = imagine(C::Frame4);
    schimba_rezultatele("1.11");
    QCOMPARE(imagine(C::Frame6), inainte);
    QVERIFY(imagine(C::Frame4) != dreapta);

    f.set_visible(C::Frame6, false);
    f.set_visible(C::Eroare, true);
    inainte = imagine(C::Eroare);
    schimba_rezultatele("2222.22");
    QCOMPARE(imagine(C::Eroare), inainte);
}

// Tab from the income box walks the boxes, the list and the pair in the keyboard order.
void FereastraTest::tab_order() {
    Banc b;
    QApplication::setActiveWindow(&b.fereastra);
    b.fereastra.widget(C::vn)->setFocus();
    QStringList vizitate;
    for (int i = 0; i < 11; ++i) {
        QWidget* focus = QApplication::focusWidget();
        QVERIFY(focus != nullptr);
        while (focus->parentWidget() != nullptr &&
               !control_dupa_nume(focus->objectName().toStdString()))
            focus = focus->parentWidget();
        vizitate << focus->objectName();
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    }
    QCOMPARE(vizitate, QStringList({"vn", "ar", "ad", "tbvp", "tbavans", "tbdurcred", "tbdob",
                                    "cbasig", "Check1", "Check2", "vn"}));
}

// Start-up runs two cycles, the first on duration 1, the second on the 60 it wrote.
void FereastraTest::startup() {
    Form1 f;
    Simulator s(f);
    std::vector<double> durate;
    s.la_fiecare_ciclu([&](const Stare& st) { durate.push_back(st.durata); });
    s.Form_Load();
    QCOMPARE(durate, (std::vector<double>{1, 60}));
    QCOMPARE(f.windowTitle(), QStringLiteral("Simulator Olmera"));
    QCOMPARE(qobject_cast<QLabel*>(f.widget(C::Label1))->text(), QStringLiteral("CREDIT OLMERA"));
    QCOMPARE(qobject_cast<QLineEdit*>(f.widget(C::tbdurcred))->text(), QStringLiteral("60"));
    auto* lista = qobject_cast<QComboBox*>(f.widget(C::cbasig));
    QCOMPARE(lista->count(), 4);
    QCOMPARE(lista->currentIndex(), 0);
    QCOMPARE(lista->currentText(), QStringLiteral("Fara Asigurare"));
    QCOMPARE(qobject_cast<QCheckBox*>(f.widget(C::Check1))->checkState(), Qt::Checked);
    QCOMPARE(qobject_cast<QCheckBox*>(f.widget(C::Check2))->checkState(), Qt::Unchecked);
    for (Control ascuns : {C::Eroare, C::Frame6, C::Label10}) QVERIFY(f.widget(ascuns)->isHidden());
    QCOMPARE(qobject_cast<QLineEdit*>(f.widget(C::tbdob))->text(), QStringLiteral(" 16.70%"));
}

void FereastraTest::typing_data() {
    QTest::addColumn<Control>("c");
    QTest::addColumn<QString>("taste");
    QTest::addColumn<int>("cicluri_pe_tasta");
    QTest::addColumn<QString>("camp");  // the input of the state read from the box
    QTest::addColumn<double>("valoare");
    QTest::newRow("vn") << C::vn << "1500" << 1 << "venit" << 1500.0;
    QTest::newRow("ar") << C::ar << "250.5" << 1 << "alte_rate" << 250.5;
    QTest::newRow("ad") << C::ad << "700" << 1 << "alte_datorii" << 700.0;
    QTest::newRow("tbvp") << C::tbvp << "2000" << 1 << "val_produs" << 2000.0;
    QTest::newRow("tbavans") << C::tbavans << "300" << 1 << "val_avans" << 300.0;
    QTest::newRow("tbdurcred") << C::tbdurcred << "36" << 1 << "durata" << 36.0;
    // The rate box is shown, not read: typing there runs nothing.
    QTest::newRow("tbdob") << C::tbdob << "9.5" << 0 << "dobanda" << 0.167;
}

// One cycle per key, typed or deleted; an emptied box reads as nothing.
void FereastraTest::typing() {
    QFETCH(Control, c);
    QFETCH(QString, taste);
    QFETCH(int, cicluri_pe_tasta);
    QFETCH(QString, camp);
    QFETCH(double, valoare);
    Banc b;
    const auto citit = [&] {
        for (const auto& [n, membru] : campuri_stare)
            if (qs(n) == camp) return b.simulator.stare().*membru;
        qFatal("no such field");
    };
    b.curata(c);
    auto* e = b.w<QLineEdit>(c);
    long inainte = b.cicluri();
    QTest::keyClicks(e, taste);
    QCOMPARE(b.text(c), taste);
    QCOMPARE(b.cicluri() - inainte, taste.size() * cicluri_pe_tasta);
    QCOMPARE(citit(), valoare);

    inainte = b.cicluri();
    QTest::keyClick(e, Qt::Key_Backspace);
    QCOMPARE(b.text(c), taste.chopped(1));
    QCOMPARE(b.cicluri() - inainte, cicluri_pe_tasta);
    e->selectAll();
    QTest::keyClick(e, Qt::Key_Backspace);
    QCOMPARE(b.text(c), QString());
    QCOMPARE(b.cicluri() - inainte, 2 * cicluri_pe_tasta);
    if (c != C::tbdob && c != C::tbdurcred) QCOMPARE(citit(), 0.0);
}

// The example of the product sheet, typed key by key into the real boxes.
void FereastraTest::overview_example() {
    Banc b;
    QTest::keyClicks(b.w<QLineEdit>(C::vn), "3000");
    b.curata(C::tbdurcred);
    QTest::keyClicks(b.w<QLineEdit>(C::tbdurcred), "12");
    b.utilizator.alege(C::cbasig, 1);
    QCOMPARE(b.w<QComboBox>(C::cbasig)->currentText(), QStringLiteral("Standard"));
    QVERIFY(b.w<QCheckBox>(C::Check1)->isChecked());
    const long inainte = b.cicluri();
    QTest::keyClicks(b.w<QLineEdit>(C::tbvp), "1000");
    QCOMPARE(b.cicluri() - inainte, 4);

    const std::vector<std::pair<Control, const char*>> asteptat{
        {C::tbdob, " 16.70%"},     {C::lbcomisgest, "22.00"},    {C::lbrata, "116.07"},
        {C::tbratakelm, "116.07"}, {C::lbasig, "4.84"},          {C::bnr, "3.87  %"},
        {C::tbsumacc, "9851.28"},  {C::lbdobaferenta, "392.79"}, {C::lbdae, "80.28 %"},
    };
    for (const auto& [c, text] : asteptat) {
        QWidget* w = b.fereastra.widget(c);
        const QString arata = descriere(c).tip == Tip::label ? qobject_cast<QLabel*>(w)->text()
                                                             : qobject_cast<QLineEdit*>(w)->text();
        QCOMPARE(arata, QString::fromLatin1(text));
    }
    QVERIFY(b.fereastra.widget(C::Eroare)->isHidden());
    QVERIFY(b.fereastra.widget(C::Frame6)->isHidden());
    QVERIFY(b.mesaje.isEmpty());
}

void FereastraTest::check_pair_data() {
    QTest::addColumn<Control>("apasat");
    QTest::addColumn<int>("inainte1");
    QTest::addColumn<int>("dupa1");
    QTest::newRow("Check1 unchecked") << C::Check1 << 0 << 1;
    QTest::newRow("Check1 checked") << C::Check1 << 1 << 0;
    QTest::newRow("Check2 unchecked") << C::Check2 << 1 << 0;
    QTest::newRow("Check2 checked") << C::Check2 << 0 << 1;
}

// A click on either box leaves exactly one of the pair checked, after one cycle.
void FereastraTest::check_pair() {
    QFETCH(Control, apasat);
    QFETCH(int, inainte1);
    QFETCH(int, dupa1);
    Banc b;
    if (b.fereastra.value(C::Check1) != inainte1) b.utilizator.apasa(C::Check1);
    QCOMPARE(b.fereastra.value(C::Check1), inainte1);
    QCOMPARE(b.fereastra.value(C::Check2), 1 - inainte1);
    const long inainte = b.cicluri();
    b.utilizator.apasa(apasat);
    QCOMPARE(b.cicluri() - inainte, 1);
    QCOMPARE(b.w<QCheckBox>(C::Check1)->isChecked(), dupa1 == 1);
    QCOMPARE(b.w<QCheckBox>(C::Check2)->isChecked(), dupa1 == 0);
}

void FereastraTest::combo_pick_data() {
    QTest::addColumn<int>("index");
    QTest::addColumn<double>("cota");
    QTest::newRow("Fara Asigurare") << 0 << 0.0;
    QTest::newRow("Standard") << 1 << 0.0044;
    QTest::newRow("Optim") << 2 << 0.0064;
    QTest::newRow("Senior") << 3 << 0.0084;
}

// A pick from the open list runs one cycle, also when the item was already selected.
void FereastraTest::combo_pick() {
    QFETCH(int, index);
    QFETCH(double, cota);
    Banc b;
    auto* lista = b.w<QComboBox>(C::cbasig);
    for (int runda = 0; runda < 2; ++runda) {
        const long inainte = b.cicluri();
        b.utilizator.alege(C::cbasig, index);
        QCOMPARE(b.cicluri() - inainte, 1);
        QCOMPARE(lista->currentIndex(), index);
        QCOMPARE(lista->currentText(), lista->itemText(index));
        QCOMPARE(b.simulator.stare().cota_asig, cota);
    }
    QVERIFY(!lista->view()->isVisible());
}

// Typing in the list's field selects only the item spelled exactly so; Return adds nothing.
void FereastraTest::combo_edit() {
    Banc b;
    auto* lista = b.w<QComboBox>(C::cbasig);
    b.utilizator.alege(C::cbasig, 2);
    lista->lineEdit()->selectAll();
    long inainte = b.cicluri();
    QTest::keyClicks(lista, "Opt");
    QCOMPARE(b.cicluri() - inainte, 3);
    QCOMPARE(lista->currentText(), QStringLiteral("Opt"));  // nothing completed inline
    QCOMPARE(lista->currentIndex(), -1);
    QCOMPARE(b.simulator.stare().cota_asig, 0.0);

    QTest::keyClicks(lista, "im");
    QCOMPARE(lista->currentIndex(), 2);
    QCOMPARE(b.simulator.stare().cota_asig, 0.0064);

    QTest::keyClicks(lista, "x");
    QCOMPARE(lista->currentIndex(), -1);
    inainte = b.cicluri();
    QTest::keyClick(lista, Qt::Key_Return);
    QCOMPARE(lista->count(), 4);
    QCOMPARE(lista->currentIndex(), -1);
    QCOMPARE(lista->currentText(), QStringLiteral("Optimx"));
    QCOMPARE(b.cicluri(), inainte);

    // A wrong case is another text, not the item.
    lista->lineEdit()->selectAll();
    QTest::keyClicks(lista, "senior");
    QTest::keyClick(lista, Qt::Key_Return);
    QCOMPARE(lista->currentIndex(), -1);
    QCOMPARE(lista->currentText(), QStringLiteral("senior"));
    QCOMPARE(b.simulator.stare().cota_asig, 0.0);
}

// 600 months: the message box once, the box back to 60, one nested cycle, no error frame.
void FereastraTest::duration_limit() {
    Banc b;
    b.curata(C::tbdurcred);
    const long inainte = b.cicluri();
    QTest::keyClicks(b.w<QLineEdit>(C::tbdurcred), "600");
    QCOMPARE(b.mesaje, QStringList{"EROARE: Valoare nepermisa!"});
    QCOMPARE(b.text(C::tbdurcred), QStringLiteral("60"));
    QCOMPARE(b.cicluri() - inainte, 4);
    QVERIFY(b.fereastra.widget(C::Eroare)->isHidden());
    QCOMPARE(b.simulator.stare().durata, 60.0);
}

// The window's own message box: modal, critical, one OK, and closed by that OK.
void FereastraTest::message_box() {
    Form1 f;
    f.show();
    QString gasit;
    QTimer::singleShot(0, &f, [&] {
        auto* cutie = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        if (cutie == nullptr) return;
        gasit = QStringLiteral("%1|%2|%3|%4|%5")
                    .arg(cutie->windowTitle(), cutie->text())
                    .arg(cutie->icon() == QMessageBox::Critical)
                    .arg(cutie->buttons().size())
                    .arg(cutie->isModal());
        QTest::mouseClick(cutie->button(QMessageBox::Ok), Qt::LeftButton);
    });
    f.message_box("Valoare nepermisa!", "EROARE");
    QCOMPARE(gasit, QStringLiteral("EROARE|Valoare nepermisa!|1|1|1"));
}

void FereastraTest::agreement_data() {
    QTest::addColumn<QString>("scenariu");
    QTest::newRow("start-up") << "";
    QTest::newRow("example") << "type vn 3000\nbackspace tbdurcred 2\ntype tbdurcred 12\n"
                                "select cbasig 1\ntype tbvp 1000\n";
    QTest::newRow("duration limit") << "backspace tbdurcred 5\ntype tbdurcred 600\n"
                                       "type tbvp 1500\n";
    QTest::newRow("refusal") << "type vn 1000\ntype ar 300\ntype tbvp 3000\n";
    QTest::newRow("validation") << "type tbvp 40000\nset tbdurcred 70\nshow\nset tbvp 100\n"
                                   "set tbdurcred 4\ntype tbavans 50\n";
    QTest::newRow("check pair") << "type vn 2500\ntype tbvp 4000\nclick Check1\nclick Check1\n"
                                   "click Check2\nset tbdurcred 9\nclick Check2\nclick Check2\n";
    QTest::newRow("combo edit") << "type tbvp 2000\nselect cbasig 3\nedit cbasig Gold\n"
                                   "edit cbasig Optim\nselect cbasig 2\nedit cbasig\n";
    // A sample of the bad inputs an agent may type or paste.
    QTest::newRow("bad texts") << "type vn 1E400\ntype ar 1 200\ntype ad abc\ntype tbvp ..5\n"
                                  "type tbavans 0x10\nbackspace tbdurcred 2\ntype tbdurcred 1D3\n"
                                  "set vn NaN\nset tbvp \u0661\u0662\u0663\nset ar --5\n"
                                  "set tbvp 1E-400\nset ad +-5\ntype tbvp 1E+\n";
    QTest::newRow("bad durations") << "set vn 3000\ntype tbvp 1000\nbackspace tbdurcred 2\n"
                                      "type tbdurcred -40000\nset tbdurcred 0.5\n"
                                      "set tbdurcred 2.5\nset tbdurcred 120.5\n"
                                      "set tbdurcred 550.01\nset tbdurcred 1e300\n"
                                      "set tbdurcred -1e6\n";
    QTest::newRow("bad amounts") << "set vn 3000\nset tbvp -500\nset tbvp 1e300\nset tbvp 0.01\n"
                                    "set tbvp 100.5\nset tbavans 2000\nset vn 1e-310\n"
                                    "set tbvp 1e308\n";
    QTest::newRow("pastes and rate box") << "set vn 2500\ntype tbdob 9\nset tbavans 200\n"
                                            "set tbvp 2600\nbackspace vn 4\nset ad 100\n"
                                            "set ad 100\n";
    // Pastes longer than a box takes: both windows cut them alike, the key
    // typed into a full box is refused alike, and a character the limit would
    // halve (U+1F600, two UTF-16 units) is left out whole.
    const QString mare(100000, QLatin1Char('5'));
    const QString pana_la_limita(lungime_maxima_text - 1, QLatin1Char('1'));
    QTest::newRow("paste of 100,000 characters") << "set vn 3000\nset tbvp " + mare +
                                                        "\ntype tbvp 7\nbackspace tbvp 2\nset ad " +
                                                        mare + "\nedit cbasig " + mare + "\n";
    // Texts a user can type that only quotes can write: blanks at the ends, a
    // leading # or quote, an empty text, the escapes.
    QTest::newRow("edge blanks and quotes")
        << "type tbvp 2000\nselect cbasig 3\nedit cbasig \"Senior \"\nselect cbasig 1\n"
           "edit cbasig \" Standard\"\nedit cbasig \"\"\nselect cbasig 2\nedit cbasig \"Optim\"\n"
           "type vn \" \"\ntype vn \"3000 \"\nset vn \"#12\"\nset vn \"\"\nset vn \" 3000\"\n"
           "set ar \"\\\"5\\\\\"\ntype ad \"1\\t2\"\nset tbdurcred \"12 \"\nset tbdob \" \"\n";
    // Keys that type no text: Tab moves on, Return and Escape change nothing,
    // Backspace removes the character before it.
    QTest::newRow("control keys typed") << "type tbvp 2000\ntype ad \"1\\t2\"\ntype ar 1\r2\x1b"
                                           "3\ntype vn 30\b"
                                           "000\n"
                                           "type tbdurcred \"\\t\\t\"\n";
    QTest::newRow("character straddling the limit")
        << "set ar " + pana_la_limita + QString::fromUtf8("\xF0\x9F\x98\x80") + "2\nset ad " +
               QString(lungime_maxima_text + 3, QChar(0x0103)) + "\n";
}

// One script, two windows: the real one driven by Qt events and the replay's
// in-memory one end with the same text, caption and visibility everywhere.
void FereastraTest::agreement() {
    QFETCH(QString, scenariu);
    const auto actiuni = script(scenariu.toStdString());

    FereastraMemorie memorie;
    Simulator in_memorie(memorie);
    in_memorie.Form_Load();
    Banc b;
    // The in-memory side is watched event by event; the real window must then
    // agree with it, so it keeps the same rules.
    paza::Paznic paznic(memorie, in_memorie);
    for (const auto& a : actiuni) {
        for (const auto& e : paza::evenimente(a)) {
            const auto gresit = paznic.executa(e);
            if (!gresit.empty()) QFAIL((paza::arata(e) + ": " + gresit.front()).c_str());
        }
        executa(a, b.utilizator);
    }
    // One control per line, so that a difference is shown where it is.
    const auto pe_randuri = [](const Fereastra& w) {
        ScriitorJson j;
        controale_json(j, w);
        return qs(nlohmann::ordered_json::parse(j.text()).dump(1));
    };
    QCOMPARE(pe_randuri(b.fereastra), pe_randuri(memorie));
    QStringList mesaje;
    for (const auto& m : memorie.mesaje()) mesaje << qs(m.titlu + ": " + m.text);
    QCOMPARE(b.mesaje, mesaje);
}

}  // namespace olmera

QTEST_MAIN(olmera::FereastraTest)
#include "fereastra_test.moc"
