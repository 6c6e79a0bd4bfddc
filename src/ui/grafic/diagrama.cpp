#include "ui/grafic/diagrama.hpp"

#include <QEvent>
#include <QPainter>
#include <QPolygonF>
#include <QStaticText>
#include <QTransform>
#include <algorithm>
#include <array>
#include <cstddef>
#include <utility>

namespace olmera {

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
    scale_vechi_ = true;
    update();
}

void Diagrama::resizeEvent(QResizeEvent* e) {
    QWidget::resizeEvent(e);
    scale_vechi_ = true;
}

void Diagrama::changeEvent(QEvent* e) {
    QWidget::changeEvent(e);
    // The labels' room is measured in the font.
    if (e->type() == QEvent::FontChange) {
        scale_vechi_ = true;
        texte_.clear();
    }
}

const ScaleDiagrama& Diagrama::scale() {
    if (scale_vechi_) {
        std::array<std::span<const QPointF>, 2> puncte;
        const std::size_t n = std::min<std::size_t>(curbe_.size(), puncte.size());
        for (std::size_t i = 0; i < n; ++i) puncte[i] = curbe_[i].puncte;
        const QFontMetrics fm = fontMetrics();
        scale_ = calculeaza_scale(std::span(puncte.data(), n), size(),
                                  fm.horizontalAdvance(QStringLiteral("000000")) + 6, fm.height());
        scale_vechi_ = false;
    }
    return scale_;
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
    const ScaleDiagrama& s = scale();
    if (!s.de_desenat) return;
    QPainter p(this);
    deseneaza_grila(p, s);
    deseneaza_scalele(p, s);
    deseneaza_axa_x(p, s);
    deseneaza_marcajul(p, s);
    p.setRenderHint(QPainter::Antialiasing);
    for (std::size_t i = 0; i < s.curbe; ++i) deseneaza_curba(p, s, i);
    deseneaza_legenda(p, s);
}

void Diagrama::deseneaza_grila(QPainter& p, const ScaleDiagrama& s) {
    p.setPen(QColor(225, 225, 225));
    for (const Gradatie& g : s.y[0]) p.drawLine(s.zona.left(), g.poz, s.zona.right(), g.poz);
}

// Each scale in its curve's colour: the left the first curve's, the right the second's.
void Diagrama::deseneaza_scalele(QPainter& p, const ScaleDiagrama& s) {
    const int latime = s.zona.left();
    const int linie = fontMetrics().height();
    for (std::size_t i = 0; i < s.curbe; ++i) {
        p.setPen(curbe_[i].culoare);
        for (const Gradatie& g : s.y[i]) {
            if (i == 0)
                scrie(p, g.eticheta, QRect(0, g.poz - linie / 2, latime - 4, linie),
                      Qt::AlignRight | Qt::AlignVCenter);
            else
                scrie(p, g.eticheta,
                      QRect(s.zona.right() + 4, g.poz - linie / 2, latime - 4, linie),
                      Qt::AlignLeft | Qt::AlignVCenter);
        }
    }
}

void Diagrama::deseneaza_axa_x(QPainter& p, const ScaleDiagrama& s) {
    const int linie = fontMetrics().height();
    p.setPen(palette().color(QPalette::WindowText));
    p.drawLine(s.zona.bottomLeft(), s.zona.bottomRight());
    for (const Gradatie& g : s.x) {
        p.drawLine(g.poz, s.zona.bottom(), g.poz, s.zona.bottom() + 3);
        scrie(p, g.eticheta, QRect(g.poz - 30, s.zona.bottom() + 4, 60, linie),
              Qt::AlignHCenter | Qt::AlignTop);
    }
}

// The marked x, under the curves.
void Diagrama::deseneaza_marcajul(QPainter& p, const ScaleDiagrama& s) {
    if (!x_marcat_ || *x_marcat_ < s.x_min || *x_marcat_ > s.x_max) return;
    const double xm = s.px(*x_marcat_);
    p.setPen(QPen(QColor(150, 150, 150), 1, Qt::DashLine));
    p.drawLine(QPointF(xm, s.zona.top()), QPointF(xm, s.zona.bottom()));
}

// A curve, and a dot on it where x is marked.
void Diagrama::deseneaza_curba(QPainter& p, const ScaleDiagrama& s, std::size_t i) {
    const Curba& c = curbe_[i];
    if (c.puncte.empty()) return;
    QPolygonF linie_curbei;
    linie_curbei.reserve(static_cast<qsizetype>(c.puncte.size()));
    for (const QPointF& q : c.puncte) linie_curbei << QPointF(s.px(q.x()), s.py(i, q.y()));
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
                p.drawEllipse(QPointF(s.px(q.x()), s.py(i, q.y())), 4, 4);
            }
}

// Along the top: each drawn curve's colour and name, and what x counts.
void Diagrama::deseneaza_legenda(QPainter& p, const ScaleDiagrama& s) {
    const QFontMetrics fm = fontMetrics();
    const int linie = fm.height();
    const QColor cerneala = palette().color(QPalette::WindowText);
    int x = s.zona.left();
    for (std::size_t i = 0; i < s.curbe; ++i) {
        const Curba& c = curbe_[i];
        if (c.puncte.empty()) continue;
        p.setPen(QPen(c.culoare, 2));
        p.drawLine(x, linie / 2 + 3, x + 18, linie / 2 + 3);
        p.setPen(cerneala);
        const int latime = fm.horizontalAdvance(c.nume);
        scrie(p, c.nume, QRect(x + 24, 0, latime + 4, linie + 6), Qt::AlignLeft | Qt::AlignVCenter);
        x += 24 + latime + 24;
    }
    if (!unitate_x_.isEmpty()) {
        p.setPen(cerneala);
        scrie(p, unitate_x_, QRect(s.zona.left(), 0, s.zona.width(), linie + 6),
              Qt::AlignRight | Qt::AlignVCenter);
    }
}

}  // namespace olmera
