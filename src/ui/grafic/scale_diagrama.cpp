#include "ui/grafic/scale_diagrama.hpp"

#include <algorithm>
#include <cmath>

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

QString eticheta(double v) {
    return qs(format_numar(v, "0"));
}

}  // namespace

double ScaleDiagrama::px(double x) const {
    return zona.left() + (x - x_min) / (x_max - x_min) * zona.width();
}

double ScaleDiagrama::py(std::size_t i, double y) const {
    return zona.bottom() - y / (pas[i] * linii) * zona.height();
}

ScaleDiagrama calculeaza_scale(std::span<const std::span<const QPointF>> curbe, QSize marime,
                               int latime_scala, int linie) {
    ScaleDiagrama s;
    s.curbe = std::min<std::size_t>(curbe.size(), 2);
    bool are_puncte = false;
    for (std::size_t i = 0; i < s.curbe; ++i)
        for (const QPointF& q : curbe[i]) {
            s.x_min = are_puncte ? std::min(s.x_min, q.x()) : q.x();
            s.x_max = are_puncte ? std::max(s.x_max, q.x()) : q.x();
            are_puncte = true;
        }
    if (!are_puncte) return s;
    if (s.x_max <= s.x_min) s.x_max = s.x_min + 1;

    // Each curve on its own scale from zero: the amounts stay honest and
    // an installment and a total of ten times it both fill the height.
    for (std::size_t i = 0; i < s.curbe; ++i) {
        double maxim = 0;
        for (const QPointF& q : curbe[i]) maxim = std::max(maxim, q.y());
        s.pas[i] = pas_rotund(maxim, ScaleDiagrama::linii);
    }
    s.zona =
        QRect(QPoint(0, 0), marime)
            .adjusted(latime_scala, linie + 8, s.curbe > 1 ? -latime_scala : -12, -(linie + 6));
    if (s.zona.width() < 20 || s.zona.height() < 20) return s;
    s.de_desenat = true;

    for (std::size_t i = 0; i < s.curbe; ++i)
        for (int k = 0; k <= ScaleDiagrama::linii; ++k) {
            const double v = s.pas[i] * k;
            s.y[i].push_back({v, static_cast<int>(std::lround(s.py(i, v))), eticheta(v)});
        }
    const double pas_x =
        std::max(1.0, pas_rotund(s.x_max - s.x_min, std::max(1, s.zona.width() / 60)));
    const auto primul = static_cast<long>(std::ceil(s.x_min / pas_x));
    const auto ultimul = static_cast<long>(std::floor(s.x_max / pas_x + 1e-9));
    for (long k = primul; k <= ultimul; ++k) {
        const double v = static_cast<double>(k) * pas_x;
        s.x.push_back({v, static_cast<int>(std::lround(s.px(v))), eticheta(v)});
    }
    return s;
}

}  // namespace olmera
