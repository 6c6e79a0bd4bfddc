// What the window draws can be read: every text in its table's font, results
// and notices with enough contrast whatever the desktop's theme, and a figure
// too wide for its label shown whole in a tooltip.
#include <QAbstractItemView>
#include <QApplication>
#include <QComboBox>
#include <QFontInfo>
#include <QFontMetrics>
#include <QLabel>
#include <QLineEdit>
#include <QScopeGuard>
#include <QTest>
#include <vector>

#include "contrast.hpp"
#include "scenariu.hpp"
#include "ui/fereastra/aplicatie.hpp"
#include "ui/fereastra/form1.hpp"

Q_DECLARE_METATYPE(olmera::Control)

namespace olmera {

namespace {

using C = Control;

// A desktop's dark theme, as the toolkit would hand it to every window.
QPalette paleta_intunecata() {
    QPalette p(QColor(45, 45, 48), QColor(37, 37, 38));
    p.setColor(QPalette::WindowText, QColor(230, 230, 230));
    p.setColor(QPalette::Text, QColor(230, 230, 230));
    p.setColor(QPalette::ButtonText, QColor(230, 230, 230));
    p.setColor(QPalette::Base, QColor(30, 30, 30));
    p.setColor(QPalette::Disabled, QPalette::Text, QColor(110, 110, 110));
    p.setColor(QPalette::Disabled, QPalette::WindowText, QColor(110, 110, 110));
    p.setColor(QPalette::Disabled, QPalette::Base, QColor(45, 45, 48));
    return p;
}

constexpr double prag_contrast = 4.5;

}  // namespace

class LizibilitateTest : public QObject {
    Q_OBJECT

  private slots:
    void fonts_data();
    void fonts();
    void contrast_data();
    void contrast();
    void clipped_tooltip_data();
    void clipped_tooltip();
    void clipped_figure();
};

void LizibilitateTest::fonts_data() {
    QTest::addColumn<Control>("c");
    for (const auto& d : controale)
        if (d.tip != Tip::picture) QTest::newRow(d.nume.data()) << d.id;
}

// The font each text is drawn in, as the font system resolves it, is the
// table's: the list's own text field included.
void LizibilitateTest::fonts() {
    QFETCH(Control, c);
    const Font& f = descriere(c).font;
    Form1 fereastra;
    fereastra.show();
    QWidget* w = fereastra.widget(c);
    std::vector<QWidget*> desenate{w};
    if (auto* lista = qobject_cast<QComboBox*>(w)) desenate = {lista->lineEdit(), lista->view()};
    for (QWidget* d : desenate) {
        const QFontInfo info(d->font());
        const QByteArray unde = d->metaObject()->className();
        QVERIFY2(info.family() == QStringLiteral("Liberation Sans"),
                 unde + " draws in " + info.family().toUtf8());
        QVERIFY2(info.pointSizeF() == f.puncte,
                 unde + " draws at " + QByteArray::number(info.pointSizeF()) + " points");
        QCOMPARE(info.bold(), f.bold);
        QCOMPARE(info.italic(), f.italic);
    }
}

void LizibilitateTest::contrast_data() {
    QTest::addColumn<bool>("intunecat");
    QTest::addColumn<QString>("scenariu");
    QTest::addColumn<Control>("c");
    const QString refuz = "type vn 1000\ntype ar 300\nset tbvp 3000\n";
    const QString eroare = "set tbdurcred 70\n";
    for (const bool intunecat : {false, true}) {
        const char* tema = intunecat ? "dark" : "default";
        for (Control c : {C::tbratakelm, C::bnr, C::tbsumacc, C::Label22, C::Label23})
            QTest::addRow("%s %s", tema, descriere(c).nume.data()) << intunecat << refuz << c;
        QTest::addRow("%s Label10", tema) << intunecat << eroare << C::Label10;
    }
}

// The results (disabled boxes) and the notices read at 4.5:1 at least, by the
// colours their palette gives them and by what is drawn, on the default desktop
// palette and on a dark one.
void LizibilitateTest::contrast() {
    QFETCH(bool, intunecat);
    QFETCH(QString, scenariu);
    QFETCH(Control, c);
    const QPalette desktop = QApplication::palette();
    const auto inapoi = qScopeGuard([&] { QApplication::setPalette(desktop); });
    if (intunecat) QApplication::setPalette(paleta_intunecata());

    Aplicatie aplicatie;
    Form1& f = aplicatie.fereastra();
    joaca(f, scenariu.toStdString());
    QWidget* w = f.widget(c);
    QVERIFY(w->isVisible());
    if (c == C::tbsumacc) QCOMPARE(f.text(c), std::string("REFUZAT"));

    // The colours the widget's palette gives its text and what lies under it.
    std::vector<std::pair<QColor, QColor>> perechi;
    if (descriere(c).tip == Tip::textbox) {
        QVERIFY(!w->isEnabled());
        perechi.emplace_back(w->palette().color(QPalette::Disabled, QPalette::Text),
                             w->palette().color(QPalette::Disabled, QPalette::Base));
    } else {
        // A label draws on its frame, which fills itself with its window colour.
        for (auto grup : {QPalette::Active, QPalette::Inactive})
            perechi.emplace_back(w->palette().color(grup, QPalette::WindowText),
                                 w->parentWidget()->palette().color(grup, QPalette::Window));
    }
    for (const auto& [text, fond] : perechi) {
        const double r = olmera::contrast(text, fond);
        qInfo("%s: text %s on %s, %.2f:1 (palette)", descriere(c).nume.data(),
              qPrintable(text.name()), qPrintable(fond.name()), r);
        QVERIFY2(r >= prag_contrast, qPrintable(QString::number(r)));
    }

    // What is drawn, inside the box's border.
    const QRect loc(w->mapTo(&f, QPoint(0, 0)), w->size());
    const auto d = contrast_desenat(f.grab(loc.adjusted(3, 3, -3, -3)).toImage());
    qInfo("%s: drawn %s on %s, %.2f:1", descriere(c).nume.data(), qPrintable(d.text.name()),
          qPrintable(d.fond.name()), d.raport);
    QVERIFY2(d.raport >= prag_contrast, qPrintable(QString::number(d.raport)));
}

void LizibilitateTest::clipped_tooltip_data() {
    QTest::addColumn<Control>("c");
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("taiat");
    QTest::newRow("long insurance") << C::lbasig << "11.20757027712" << true;
    QTest::newRow("short insurance") << C::lbasig << "4.84" << false;
    QTest::newRow("installment") << C::lbrata << "116.07" << false;
    QTest::newRow("huge installment") << C::lbrata << "123456789012345.67" << true;
    QTest::newRow("DAE") << C::lbdae << "80.28 %" << false;
    QTest::newRow("message that wraps") << C::Label10
                                        << "Durata creditului este prea mare (Perioada maxima - "
                                           "60 LUNI). Valoare produs prea mica (Creditul minim "
                                           "este de 510 RON)"
                                        << false;
    QTest::newRow("one long word") << C::Label10 << QString(200, QLatin1Char('9')) << true;
}

// A label whose text is wider than itself shows the whole text as its tooltip;
// the label keeps its place, size and text, and loses the tooltip once the text fits.
void LizibilitateTest::clipped_tooltip() {
    QFETCH(Control, c);
    QFETCH(QString, text);
    QFETCH(bool, taiat);
    Form1 f;
    f.show();
    auto* l = qobject_cast<QLabel*>(f.widget(c));
    const QRect loc = l->geometry();
    f.set_caption(c, text.toStdString());
    QCOMPARE(l->text(), text);
    QCOMPARE(l->geometry(), loc);
    QCOMPARE(l->toolTip(), taiat ? text : QString());
    f.set_caption(c, "1");
    QCOMPARE(l->toolTip(), QString());
}

// The first month's insurance of a real offer, unrounded, as the engine writes it.
void LizibilitateTest::clipped_figure() {
    Aplicatie aplicatie;
    Form1& f = aplicatie.fereastra();
    joaca(f, "set vn 3000\nset tbdurcred 12\nselect cbasig 3\nset tbvp 1234.56789\n");
    auto* l = qobject_cast<QLabel*>(f.widget(C::lbasig));
    QCOMPARE(l->text(), QStringLiteral("11.210370276"));
    QVERIFY(l->fontMetrics().horizontalAdvance(l->text()) > l->contentsRect().width());
    QCOMPARE(l->toolTip(), l->text());
}

}  // namespace olmera

QTEST_MAIN(olmera::LizibilitateTest)
#include "lizibilitate_test.moc"
