// The chart's scales, apart from its painting: from the curves' points and
// the widget's size, where the curves go, the round steps of both value
// scales and of the x axis, their labels and where each falls. Computed once
// per offer and size; painting only reads them.
#pragma once

#include <QPointF>
#include <QRect>
#include <QSize>
#include <QString>
#include <array>
#include <cstddef>
#include <span>
#include <vector>

namespace olmera {

// One tick of a scale: its value, where it falls in pixels (y on a value
// scale, x on the x axis) and its label.
struct Gradatie {
    double valoare = 0;
    int poz = 0;
    QString eticheta;
};

struct ScaleDiagrama {
    // Grid lines above zero on the value scales.
    static constexpr int linii = 4;

    // Whether there is anything to draw: some point, and room for the curves.
    bool de_desenat = false;
    QRect zona;  // where the curves go
    double x_min = 0;
    double x_max = 1;
    std::size_t curbe = 0;            // the curves with a scale, at most two
    std::array<double, 2> pas{1, 1};  // each curve's step between grid lines
    // Each curve's ticks from zero up, the first curve's on the left, the
    // second's on the right; the grid lines are the first curve's.
    std::array<std::vector<Gradatie>, 2> y;
    std::vector<Gradatie> x;  // about one every 60 pixels, on round steps

    // The pixel where x falls, and where y falls on curve i's scale.
    double px(double x) const;
    double py(std::size_t i, double y) const;
};

// The scales of the first two curves (points in increasing x) in a widget of
// `marime`, whose value labels take `latime_scala` pixels beside the curves
// and whose lines of text are `linie` high. Each curve has its own scale from
// zero, in steps of 1, 2 or 5 times a power of ten.
ScaleDiagrama calculeaza_scale(std::span<const std::span<const QPointF>> curbe, QSize marime,
                               int latime_scala, int linie);

}  // namespace olmera
