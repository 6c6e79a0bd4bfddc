// What a screen reader learns from the window: every box and the list named
// by the caption beside it, and the notices spoken when they appear.
#include <QAccessible>
#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QTest>
#include <algorithm>
#include <vector>

// The platform's accessibility is switched on as a screen reader would; there
// is no public call for it.
#include <QtGui/private/qguiapplication_p.h>
#include <qpa/qplatformaccessibility.h>
#include <qpa/qplatformintegration.h>

#include "scenariu.hpp"
#include "ui/fereastra/aplicatie.hpp"
#include "ui/fereastra/form1.hpp"

Q_DECLARE_METATYPE(olmera::Control)

namespace olmera {

namespace {

using C = Control;

struct Alerta {
    QString obiect;
    QString text;
};
std::vector<Alerta> alerte;

void inregistreaza(QAccessibleEvent* e) {
    if (e->type() == QAccessible::Alert)
        alerte.push_back(
            {e->object()->objectName(), e->accessibleInterface()->text(QAccessible::Name)});
}

bool are_relatia(QObject* de_la, QAccessible::Relation r, QObject* la) {
    const auto relatii = QAccessible::queryAccessibleInterface(de_la)->relations(r);
    return std::any_of(relatii.begin(), relatii.end(),
                       [&](const auto& p) { return p.first->object() == la; });
}

}  // namespace

class AccesibilitateTest : public QObject {
    Q_OBJECT

  private slots:
    void initTestCase();
    void buddies_data();
    void buddies();
    void alerts_data();
    void alerts();
    void reading_hints_data();
    void reading_hints();
};

void AccesibilitateTest::initTestCase() {
    QAccessible::installUpdateHandler(inregistreaza);
    QPlatformAccessibility* a = QGuiApplicationPrivate::platformIntegration()->accessibility();
    QVERIFY(a != nullptr);
    a->setActive(true);
    QVERIFY(QAccessible::isActive());
}

void AccesibilitateTest::buddies_data() {
    QTest::addColumn<Control>("c");
    for (const auto& d : controale)
        if (d.eticheta) QTest::newRow(d.nume.data()) << d.id;
}

// Each box, result and the list is labelled by its caption, and the caption
// says what it labels, through Qt's accessibility interfaces.
void AccesibilitateTest::buddies() {
    QFETCH(Control, c);
    Form1 f;
    QWidget* w = f.widget(c);
    auto* eticheta = qobject_cast<QLabel*>(f.widget(*descriere(c).eticheta));
    QCOMPARE(eticheta->buddy(), w);
    QVERIFY(are_relatia(w, QAccessible::Label, eticheta));
    QVERIFY(are_relatia(eticheta, QAccessible::Labelled, w));
}

void AccesibilitateTest::alerts_data() {
    QTest::addColumn<QString>("scenariu");
    QTest::addColumn<QStringList>("asteptat");  // frame: message, one per alert
    const QString aviz =
        "Frame6: Indatorare prea mare. Incercati cu o valoare mai mica sau o perioada mai mare.";
    const QString lunga = "Eroare: Durata creditului este prea mare (Perioada maxima - 60 LUNI).";
    QTest::newRow("valid offer") << "set vn 3000\nset tbdurcred 12\ntype tbvp 1000\n"
                                 << QStringList{};
    // The notice appears once and stays while the next keys keep it.
    QTest::newRow("over-indebtedness")
        << "type vn 1000\ntype ar 300\nset tbvp 3000\ntype tbvp 0\nbackspace tbvp\n"
        << QStringList{aviz};
    QTest::newRow("notice again after it went")
        << "type vn 1000\ntype ar 300\nset tbvp 3000\nset tbvp 100\nset tbvp 3000\n"
        << QStringList{aviz, aviz};
    // The error frame speaks its message; a new message is spoken, the same one is not.
    QTest::newRow("error frame") << "set tbdurcred 70\nset tbdurcred 80\nset tbdurcred 4\n"
                                 << QStringList{
                                        lunga +
                                            "\n\nValoare produs prea mica (Creditul minim "
                                            "este de 510 RON)",
                                        "Eroare: Durata creditului este prea mica (Perioada "
                                        "minima - 6 LUNI).\n\nValoare produs prea mica "
                                        "(Creditul minim este de 510 RON)"};
}

// An accessibility alert, with the message as its text, when a notice frame
// appears or its message changes; none while the window only recalculates.
void AccesibilitateTest::alerts() {
    QFETCH(QString, scenariu);
    QFETCH(QStringList, asteptat);
    Aplicatie aplicatie;
    alerte.clear();
    joaca(aplicatie.fereastra(), scenariu.toStdString());
    QStringList primite;
    for (const auto& a : alerte) primite << a.obiect + ": " + a.text;
    QCOMPARE(primite, asteptat);
}

void AccesibilitateTest::reading_hints_data() {
    QTest::addColumn<Control>("c");
    QTest::addColumn<QString>("taste");        // typed one by one; \b is the backspace key
    QTest::addColumn<QStringList>("indicii");  // the hint after each key; "" for none
    const QString nimic;
    auto citit = [](const char* t) { return QStringLiteral("se citește: ") + QLatin1String(t); };
    QTest::newRow("grouping point")
        << C::tbvp << "1.000" << QStringList{nimic, citit("1"), citit("1"), citit("1"), citit("1")};
    QTest::newRow("decimal comma")
        << C::vn << "2500,5"
        << QStringList{nimic, nimic, nimic, nimic, citit("2500"), citit("2500")};
    QTest::newRow("exponent") << C::tbavans << "1E3"
                              << QStringList{nimic, citit("1"), citit("1000")};
    QTest::newRow("blank inside") << C::ar << "2 500"
                                  << QStringList{nimic, citit("2"), citit("25"), citit("250"),
                                                 citit("2500")};
    QTest::newRow("leading zeros")
        << C::ad << "0012" << QStringList{nimic, citit("0"), citit("1"), citit("12")};
    // The hint goes as soon as the text is plain again.
    QTest::newRow("plain again") << C::tbvp << "1.5\b\b"
                                 << QStringList{nimic, citit("1"), nimic, citit("1"), nimic};
    // A duration over its limit is rewritten by the cycle: "60" is plain.
    QTest::newRow("rewritten by the cycle")
        << C::tbdurcred << "1E3" << QStringList{nimic, citit("1"), nimic};
}

// A box whose text does not plainly write the number the engine read says
// what it read, as its tooltip and to a screen reader, after every key.
void AccesibilitateTest::reading_hints() {
    QFETCH(Control, c);
    QFETCH(QString, taste);
    QFETCH(QStringList, indicii);
    Aplicatie aplicatie;
    QStringList mesaje;
    aplicatie.fereastra().la_mesaj([&](const QString& text, const QString&) { mesaje << text; });
    auto* e = qobject_cast<QLineEdit*>(aplicatie.fereastra().widget(c));
    QVERIFY(e != nullptr);
    // Nothing to say at start-up: the boxes are empty, the duration "60".
    for (const auto& d : controale)
        if (auto* caseta = qobject_cast<QLineEdit*>(aplicatie.fereastra().widget(d.id)))
            QVERIFY2(caseta->toolTip().isEmpty(), d.nume.data());
    e->clear();
    QCOMPARE(indicii.size(), taste.size());
    for (qsizetype i = 0; i < taste.size(); ++i) {
        if (taste[i] == QLatin1Char('\b'))
            QTest::keyClick(e, Qt::Key_Backspace);
        else
            QTest::keyClicks(e, QString(taste[i]));
        const QString pas = e->text() + QStringLiteral(" after key ") + QString::number(i + 1);
        QCOMPARE(e->toolTip(), indicii[i]);
        QCOMPARE(e->accessibleDescription(), indicii[i]);
        QAccessibleInterface* a = QAccessible::queryAccessibleInterface(e);
        QVERIFY2(a->text(QAccessible::Description) == indicii[i], qPrintable(pas));
    }
    // Only the box typed in has something to say.
    for (const auto& d : controale) {
        auto* caseta = qobject_cast<QLineEdit*>(aplicatie.fereastra().widget(d.id));
        if (caseta != nullptr && caseta != e) QVERIFY2(caseta->toolTip().isEmpty(), d.nume.data());
    }
    QCOMPARE(mesaje.size(), c == C::tbdurcred ? 1 : 0);
}

}  // namespace olmera

QTEST_MAIN(olmera::AccesibilitateTest)
#include "accesibilitate_test.moc"
