#include "ui/grafic/diagrama.hpp"

#include <QPainter>
#include <QPolygonF>
#include <QStaticText>
#include <QTransform>
#include <algorithm>
#include <array>
#include <cmath>
#include <cstddef>
#include <utility>

#include "numeric/conversii.hpp"
#include "ui/fereastra/texte_qt.hpp"

namespace olmera {

namespace {

// A step for `linii` grid lines up to `maxim`: 1, 2 or 5 times a power of ten,
// so the scale reads in round amounts.
double pas_rotund(double maxim, int linii) {
    if (!(maxim > 0)) return 1;
    const double brut = maxim / linii;
    const double zece = std::pow(10.0, std::floor(std::log10(brut)));
    for (double f : {1.0, 2.0, 5.0})
        if (f * zece >= brut) return f * zece;
    return 10 * zece;
}

QString eticheta_suma(double v) {
    return qs(format_numar(v, "0"));
}

}  // namespace

Diagrama::Diagrama(QWidget* parinte) : QWidget(parinte) {
    // Always light with dark ink, as the printed sheet: the curves' colours are chosen for it.
    setAutoFillBackground(true);
    QPalette p = palette();
    p.setColor(QPalette::Window, Qt::white);
    p.setColor(QPalette::WindowText, QColor(40, 40, 40));
    setPalette(p);
}

void Diagrama::arata(std::vector<Curba> curbe, std::optional<double> x_marcat,
                     const QString& unitate_x) {
    curbe_ = std::move(curbe);
    x_marcat_ = x_marcat;
    unitate_x_ = unitate_x;
    update();
}

// Laying text out cost more than the rest of the chart together: each label
// is laid out once and kept, ready to draw.
void Diagrama::scrie(QPainter& p, const QString& text, const QRect& loc, Qt::Alignment aliniere) {
    auto gasit = texte_.find(text);
    if (gasit == texte_.end()) {
        if (texte_.size() > 256) texte_.clear();  // labels of long-gone scales
        QStaticText nou(text);
        nou.setTextFormat(Qt::PlainText);
        nou.prepare(QTransform(), font());
        gasit = texte_.insert(text, nou);
    }
    const QSizeF marime = gasit->size();
    double x = loc.left();
    if (aliniere & Qt::AlignRight) x = loc.right() + 1 - marime.width();
    if (aliniere & Qt::AlignHCenter) x = loc.left() + (loc.width() - marime.width()) / 2;
    double y = loc.top();
    if (aliniere & Qt::AlignVCenter) y = loc.top() + (loc.height() - marime.height()) / 2;
    p.drawStaticText(QPointF(x, y), *gasit);
}

void Diagrama::paintEvent(QPaintEvent*) {
    QPainter p(this);
    const QFontMetrics fm = fontMetrics();
    const std::size_t n = std::min<std::size_t>(curbe_.size(), 2);
    double x_min = 0;
    double x_max = 0;
    bool are_puncte = false;
    for (std::size_t i = 0; i < n; ++i)
        for (const QPointF& q : curbe_[i].puncte) {
            x_min = are_puncte ? std::min(x_min, q.x()) : q.x();
            x_max = are_puncte ? std::max(x_max, q.x()) : q.x();
            are_puncte = true;
        }
    if (!are_puncte) return;
    if (x_max <= x_min) x_max = x_min + 1;

    // Each curve on its own scale from zero: the amounts stay honest and
    // an installment and a total of ten times it both fill the height.
    constexpr int linii = 4;
    std::array<double, 2> pas{1, 1};
    for (std::size_t i = 0; i < n; ++i) {
        double maxim = 0;
        for (const QPointF& q : curbe_[i].puncte) maxim = std::max(maxim, q.y());
        pas[i] = pas_rotund(maxim, linii);
    }
    const int latime_scala = fm.horizontalAdvance(QStringLiteral("000000")) + 6;
    const int linie = fm.height();
    const QRect zona =
        rect().adjusted(latime_scala, linie + 8, n > 1 ? -latime_scala : -12, -(linie + 6));
    if (zona.width() < 20 || zona.height() < 20) return;
    const auto px = [&](double x) {
        return zona.left() + (x - x_min) / (x_max - x_min) * zona.width();
    };
    const auto py = [&](std::size_t i, double y) {
        return zona.bottom() - y / (pas[i] * linii) * zona.height();
    };

    // The grid and both scales.
    const QColor cerneala = palette().color(QPalette::WindowText);
    p.setPen(QColor(225, 225, 225));
    for (int k = 0; k <= linii; ++k) {
        const int y = static_cast<int>(std::lround(py(0, pas[0] * k)));
        p.drawLine(zona.left(), y, zona.right(), y);
    }
    p.setPen(cerneala);
    for (int k = 0; k <= linii; ++k) {
        const int y = static_cast<int>(std::lround(py(0, pas[0] * k)));
        const QRect stanga(0, y - linie / 2, latime_scala - 4, linie);
        p.setPen(curbe_[0].culoare);
        scrie(p, eticheta_suma(pas[0] * k), stanga, Qt::AlignRight | Qt::AlignVCenter);
        if (n > 1) {
            const QRect dreapta(zona.right() + 4, y - linie / 2, latime_scala - 4, linie);
            p.setPen(curbe_[1].culoare);
            scrie(p, eticheta_suma(pas[1] * k), dreapta, Qt::AlignLeft | Qt::AlignVCenter);
        }
    }
    // The x axis: a label about every 60 pixels, on round steps of months.
    p.setPen(cerneala);
    p.drawLine(zona.bottomLeft(), zona.bottomRight());
    const double pas_x = std::max(1.0, pas_rotund(x_max - x_min, std::max(1, zona.width() / 60)));
    const auto primul = static_cast<long>(std::ceil(x_min / pas_x));
    const auto ultimul = static_cast<long>(std::floor(x_max / pas_x + 1e-9));
    for (long k = primul; k <= ultimul; ++k) {
        const double x = static_cast<double>(k) * pas_x;
        const int xi = static_cast<int>(std::lround(px(x)));
        p.drawLine(xi, zona.bottom(), xi, zona.bottom() + 3);
        scrie(p, qs(format_numar(x, "0")), QRect(xi - 30, zona.bottom() + 4, 60, linie),
              Qt::AlignHCenter | Qt::AlignTop);
    }

    // The marked x, under the curves.
    if (x_marcat_ && *x_marcat_ >= x_min && *x_marcat_ <= x_max) {
        const double xm = px(*x_marcat_);
        p.setPen(QPen(QColor(150, 150, 150), 1, Qt::DashLine));
        p.drawLine(QPointF(xm, zona.top()), QPointF(xm, zona.bottom()));
    }

    // The curves, and a dot on each where x is marked.
    p.setRenderHint(QPainter::Antialiasing);
    int legenda_x = zona.left();
    for (std::size_t i = 0; i < n; ++i) {
        const Curba& c = curbe_[i];
        if (c.puncte.empty()) continue;
        QPolygonF linie_curbei;
        linie_curbei.reserve(static_cast<qsizetype>(c.puncte.size()));
        for (const QPointF& q : c.puncte) linie_curbei << QPointF(px(q.x()), py(i, q.y()));
        // Two thin lines a pixel apart: as thick as a 2-pixel pen, at a
        // third of its cost (the wide pen is stroked, the thin one is not).
        p.setPen(QPen(c.culoare, 1));
        p.setBrush(Qt::NoBrush);
        p.drawPolyline(linie_curbei);
        p.drawPolyline(linie_curbei.translated(0, 0.9));
        if (x_marcat_)
            for (const QPointF& q : c.puncte)
                if (q.x() == *x_marcat_) {
                    p.setBrush(c.culoare);
                    p.drawEllipse(QPointF(px(q.x()), py(i, q.y())), 4, 4);
                }
        // The legend, along the top.
        p.setPen(QPen(c.culoare, 2));
        p.drawLine(legenda_x, linie / 2 + 3, legenda_x + 18, linie / 2 + 3);
        p.setPen(cerneala);
        const QString nume = c.nume;
        scrie(p, nume, QRect(legenda_x + 24, 0, fm.horizontalAdvance(nume) + 4, linie + 6),
              Qt::AlignLeft | Qt::AlignVCenter);
        legenda_x += 24 + fm.horizontalAdvance(nume) + 24;
    }
    if (!unitate_x_.isEmpty()) {
        p.setPen(cerneala);
        scrie(p, unitate_x_, QRect(zona.left(), 0, zona.width(), linie + 6),
              Qt::AlignRight | Qt::AlignVCenter);
    }
}

}  // namespace olmera
