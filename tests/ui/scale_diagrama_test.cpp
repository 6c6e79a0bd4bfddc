// The chart's scales without painting: the ranges, the round steps and their
// labels, and where values fall, for the data the schedule window shows and
// for the edges (one point, all zeros, huge amounts, no room).
#include "ui/grafic/scale_diagrama.hpp"

#include <QList>
#include <QPointF>
#include <QSize>
#include <QStringList>
#include <QTest>
#include <cmath>
#include <span>
#include <vector>

namespace olmera {

namespace {

// The labels' room and a line's height, as a font of the window would measure them.
constexpr int latime_scala = 46;
constexpr int linie = 14;

QStringList etichete(const std::vector<Gradatie>& gradatii) {
    QStringList e;
    for (const Gradatie& g : gradatii) e << g.eticheta;
    return e;
}

}  // namespace

class ScaleDiagramaTest : public QObject {
    Q_OBJECT

  private slots:
    void chart_scales_data();
    void chart_scales();
};

void ScaleDiagramaTest::chart_scales_data() {
    QTest::addColumn<QList<QPointF>>("rata");   // the first curve, on the left scale
    QTest::addColumn<QList<QPointF>>("total");  // the second, on the right; empty: none
    QTest::addColumn<QSize>("marime");
    QTest::addColumn<bool>("de_desenat");
    QTest::addColumn<QStringList>("stanga");
    QTest::addColumn<QStringList>("dreapta");
    QTest::addColumn<QStringList>("luni");

    const QSize obisnuita(480, 170);
    const QStringList pana_la_60{"10", "20", "30", "40", "50", "60"};
    QTest::newRow("the balance over 12 months")
        << QList<QPointF>{{0, 1100}, {6, 560}, {12, 0}} << QList<QPointF>{} << obisnuita << true
        << QStringList{"0", "500", "1000", "1500", "2000"} << QStringList{}
        << QStringList{"0", "2", "4", "6", "8", "10", "12"};
    // Each curve on its own scale; less room for the x axis between two scales.
    QTest::newRow("installment and total by duration")
        << QList<QPointF>{{6, 200}, {60, 30}} << QList<QPointF>{{6, 1200}, {60, 1800}} << obisnuita
        << true << QStringList{"0", "50", "100", "150", "200"}
        << QStringList{"0", "500", "1000", "1500", "2000"} << pana_la_60;
    // One point: an x range of one month, never a division by zero.
    QTest::newRow("one point") << QList<QPointF>{{12, 116.07}} << QList<QPointF>{} << obisnuita
                               << true << QStringList{"0", "50", "100", "150", "200"}
                               << QStringList{} << QStringList{"12", "13"};
    QTest::newRow("all zeros") << QList<QPointF>{{6, 0}, {12, 0}} << QList<QPointF>{} << obisnuita
                               << true << QStringList{"0", "1", "2", "3", "4"} << QStringList{}
                               << QStringList{"6", "7", "8", "9", "10", "11", "12"};
    QTest::newRow("huge amounts") << QList<QPointF>{{6, 1e12}, {60, 2e12}} << QList<QPointF>{}
                                  << obisnuita << true
                                  << QStringList{"0", "500000000000", "1000000000000",
                                                 "1500000000000", "2000000000000"}
                                  << QStringList{} << pana_la_60;
    // Only the second curve has points: the first keeps its scale of one.
    QTest::newRow("no installment accepted")
        << QList<QPointF>{} << QList<QPointF>{{12, 1400}} << obisnuita << true
        << QStringList{"0", "1", "2", "3", "4"} << QStringList{"0", "500", "1000", "1500", "2000"}
        << QStringList{"12", "13"};
    QTest::newRow("no points") << QList<QPointF>{} << QList<QPointF>{} << obisnuita << false
                               << QStringList{} << QStringList{} << QStringList{};
    QTest::newRow("no room") << QList<QPointF>{{6, 100}, {12, 50}} << QList<QPointF>{}
                             << QSize(80, 60) << false << QStringList{} << QStringList{}
                             << QStringList{};
}

void ScaleDiagramaTest::chart_scales() {
    QFETCH(QList<QPointF>, rata);
    QFETCH(QList<QPointF>, total);
    QFETCH(QSize, marime);
    QFETCH(bool, de_desenat);
    QFETCH(QStringList, stanga);
    QFETCH(QStringList, dreapta);
    QFETCH(QStringList, luni);

    std::vector<std::span<const QPointF>> curbe{std::span<const QPointF>(rata)};
    if (!total.isEmpty()) curbe.emplace_back(total);
    const ScaleDiagrama s = calculeaza_scale(curbe, marime, latime_scala, linie);
    QCOMPARE(s.de_desenat, de_desenat);
    if (!de_desenat) return;
    QCOMPARE(etichete(s.y[0]), stanga);
    QCOMPARE(etichete(s.y[1]), dreapta);
    QCOMPARE(etichete(s.x), luni);

    // The curves between the labels, which stay inside the widget.
    QVERIFY(s.zona.left() >= latime_scala);
    QVERIFY(QRect(QPoint(0, 0), marime).contains(s.zona));
    // The x range's ends at the area's edges; zero on the bottom, the top
    // grid line at the top, for each curve.
    QCOMPARE(s.px(s.x_min), double(s.zona.left()));
    QCOMPARE(s.px(s.x_max), double(s.zona.left() + s.zona.width()));
    for (std::size_t i = 0; i < curbe.size(); ++i) {
        QCOMPARE(s.py(i, 0), double(s.zona.bottom()));
        QCOMPARE(s.py(i, s.pas[i] * ScaleDiagrama::linii),
                 double(s.zona.bottom() - s.zona.height()));
        // Every tick where its value falls, bottom up, at the first curve's grid lines.
        for (std::size_t k = 0; k < s.y[i].size(); ++k) {
            QCOMPARE(s.y[i][k].poz, int(std::lround(s.py(i, s.y[i][k].valoare))));
            QCOMPARE(s.y[i][k].poz, s.y[0][k].poz);
        }
    }
    for (const Gradatie& g : s.x) {
        QCOMPARE(g.poz, int(std::lround(s.px(g.valoare))));
        QVERIFY(g.poz >= s.zona.left() && g.poz <= s.zona.left() + s.zona.width());
    }
}

}  // namespace olmera

QTEST_APPLESS_MAIN(olmera::ScaleDiagramaTest)
#include "scale_diagrama_test.moc"
