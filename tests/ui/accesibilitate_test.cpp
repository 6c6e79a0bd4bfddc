// What a screen reader learns from the window: every box and the list named
// by the caption beside it, and the notices spoken when they appear.
#include <QAccessible>
#include <QApplication>
#include <QLabel>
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

}  // namespace olmera

QTEST_MAIN(olmera::AccesibilitateTest)
#include "accesibilitate_test.moc"
