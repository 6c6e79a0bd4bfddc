// The keyboard beyond typing: the keypad's decimal key, F1 for help and
// Ctrl+Q to close, as a user presses them.
#include <QApplication>
#include <QComboBox>
#include <QKeySequence>
#include <QLineEdit>
#include <QTest>
#include <QTextBrowser>
#include <algorithm>

#include "prezentare/ajutor.hpp"
#include "ui/fereastra/aplicatie.hpp"
#include "ui/fereastra/form1.hpp"
#include "ui/fereastra/scurtaturi.hpp"

Q_DECLARE_METATYPE(olmera::Control)

namespace olmera {

namespace {

using C = Control;

QWidget* fereastra_de_ajutor() {
    for (QWidget* w : QApplication::topLevelWidgets())
        if (w->objectName() == QStringLiteral("Ajutor") && w->isVisible()) return w;
    return nullptr;
}

}  // namespace

class TasteTest : public QObject {
    Q_OBJECT

  private slots:
    void keypad_decimal_data();
    void keypad_decimal();
    void help_key();
    void quit_key();
};

void TasteTest::keypad_decimal_data() {
    QTest::addColumn<Control>("c");
    QTest::addColumn<int>("tasta");
    QTest::addColumn<QString>("text");  // what the keyboard layout makes of the key
    QTest::addColumn<bool>("tastatura_numerica");
    QTest::addColumn<QString>("asteptat");
    QTest::addColumn<double>("venit");  // the income read, for the income box
    const auto de_la_tastatura_numerica = [](C c, const char* rand, Qt::Key tasta,
                                             const QString& text, const QString& asteptat,
                                             double venit) {
        QTest::addRow("%s %s", descriere(c).nume.data(), rand)
            << c << int(tasta) << text << true << asteptat << venit;
    };
    // A decimal-comma layout: the keypad's key types a comma, as Comma or as Period.
    for (C c : {C::vn, C::ar, C::ad, C::tbvp, C::tbavans, C::tbdurcred, C::tbdob})
        de_la_tastatura_numerica(c, "keypad comma", Qt::Key_Comma, ",", "25.5", 25.5);
    de_la_tastatura_numerica(C::vn, "keypad period typing a comma", Qt::Key_Period, ",", "25.5",
                             25.5);
    de_la_tastatura_numerica(C::vn, "keypad period", Qt::Key_Period, ".", "25.5", 25.5);
    de_la_tastatura_numerica(C::vn, "keypad digit", Qt::Key_7, "7", "2575", 2575);
    // Other keys and other fields are left as they are.
    QTest::newRow("main comma") << C::vn << int(Qt::Key_Comma) << "," << false << "25,5" << 25.0;
    QTest::newRow("list field") << C::cbasig << int(Qt::Key_Comma) << "," << true << "25,5" << 0.0;
}

// In the number boxes the keypad's decimal key types a period whatever the
// layout; the number then reads as typed.
void TasteTest::keypad_decimal() {
    QFETCH(Control, c);
    QFETCH(int, tasta);
    QFETCH(QString, text);
    QFETCH(bool, tastatura_numerica);
    QFETCH(QString, asteptat);
    QFETCH(double, venit);
    Aplicatie aplicatie;
    Form1& f = aplicatie.fereastra();
    QWidget* w = f.widget(c);
    QLineEdit* e =
        c == C::cbasig ? qobject_cast<QComboBox*>(w)->lineEdit() : qobject_cast<QLineEdit*>(w);
    e->clear();
    QTest::keyClicks(e, "25");
    QTest::sendKeyEvent(QTest::Click, e, Qt::Key(tasta), text,
                        tastatura_numerica ? Qt::KeypadModifier : Qt::NoModifier);
    QTest::keyClicks(e, "5");
    QCOMPARE(e->text(), asteptat);
    if (c == C::vn) QCOMPARE(aplicatie.simulator().stare().venit, venit);
}

// F1 opens the help: the version, the licence, every shortcut of the
// program's table and the engine's help (number entry, DAE, the index, the
// largest value, insurance), each text whole; a second F1 opens no second window.
void TasteTest::help_key() {
    Aplicatie aplicatie;
    Form1& f = aplicatie.fereastra();
    QApplication::setActiveWindow(&f);
    QVERIFY(fereastra_de_ajutor() == nullptr);
    QTest::keyClick(&f, Qt::Key_F1);
    QWidget* ajutor = fereastra_de_ajutor();
    QVERIFY(ajutor != nullptr);
    QVERIFY(ajutor->parentWidget() == nullptr);  // a window beside the simulator's, not in it
    const QString text = ajutor->findChild<QTextBrowser*>()->toPlainText();
    for (const QString& parte :
         {QStringLiteral("Simulator Olmera"), QStringLiteral("versiunea " OLMERA_VERSION),
          QStringLiteral("licența MIT"), QStringLiteral("4.500"),
          QStringLiteral("patru și jumătate"), QStringLiteral("punctul")})
        QVERIFY2(text.contains(parte), qPrintable(parte + " is missing from:\n" + text));
    // Each shortcut on a line of its own, its keys beside what they do.
    const QStringList randuri = text.split(QLatin1Char('\n'));
    for (const auto& s : scurtaturi) {
        const QString taste = QKeySequence(qs(s.taste)).toString(QKeySequence::NativeText);
        const bool gasit = std::any_of(randuri.begin(), randuri.end(), [&](const QString& r) {
            return r.contains(qs(s.descriere)) && r.contains(taste);
        });
        QVERIFY2(gasit, qPrintable(taste + " " + qs(s.descriere) + " is missing from:\n" + text));
    }
    // The engine's sections, each title, paragraph and item whole.
    for (const auto& s : sectiuni_ajutor()) {
        QVERIFY2(randuri.contains(qs(s.titlu)), qPrintable(qs(s.titlu) + " is missing"));
        for (const auto* parti : {&s.paragrafe, &s.puncte})
            for (const auto& p : *parti)
                QVERIFY2(text.contains(qs(p)), qPrintable(qs(p) + " is missing from:\n" + text));
    }

    QApplication::setActiveWindow(&f);
    QTest::keyClick(&f, Qt::Key_F1);
    int ferestre = 0;
    for (QWidget* w : QApplication::topLevelWidgets())
        ferestre += w->objectName() == QStringLiteral("Ajutor") ? 1 : 0;
    QCOMPARE(ferestre, 1);
}

// Ctrl+Q closes the window, wherever the focus is in it.
void TasteTest::quit_key() {
    Aplicatie aplicatie;
    Form1& f = aplicatie.fereastra();
    QApplication::setActiveWindow(&f);
    f.widget(C::tbvp)->setFocus();
    QVERIFY(f.isVisible());
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Q, Qt::ControlModifier);
    QVERIFY(!f.isVisible());
}

}  // namespace olmera

QTEST_MAIN(olmera::TasteTest)
#include "taste_test.moc"
