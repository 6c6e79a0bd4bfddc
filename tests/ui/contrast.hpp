// The contrast of two colours as accessibility guidelines measure it: the
// ratio of their relative luminances, each lightened by 0.05 (1 to 21).
#pragma once

#include <QColor>
#include <QImage>
#include <QRgb>
#include <algorithm>
#include <cmath>
#include <map>

namespace olmera {

inline double luminanta(const QColor& c) {
    const auto liniar = [](double v) {
        return v <= 0.04045 ? v / 12.92 : std::pow((v + 0.055) / 1.055, 2.4);
    };
    return 0.2126 * liniar(c.redF()) + 0.7152 * liniar(c.greenF()) + 0.0722 * liniar(c.blueF());
}

inline double contrast(const QColor& a, const QColor& b) {
    const double la = luminanta(a);
    const double lb = luminanta(b);
    return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

// What a picture of text shows: its background is its commonest colour, its
// text the pixel that stands out most from it (the full colour of a glyph's stem).
struct ContrastDesenat {
    QColor fond;
    QColor text;
    double raport = 1;
};

inline ContrastDesenat contrast_desenat(const QImage& imagine) {
    std::map<QRgb, int> numar;
    for (int y = 0; y < imagine.height(); ++y)
        for (int x = 0; x < imagine.width(); ++x) ++numar[imagine.pixel(x, y) | 0xFF000000U];
    ContrastDesenat d;
    d.fond = QColor::fromRgb(std::max_element(numar.begin(), numar.end(), [](auto& a, auto& b) {
                                 return a.second < b.second;
                             })->first);
    for (const auto& [culoare, n] : numar) {
        const double r = contrast(QColor::fromRgb(culoare), d.fond);
        if (r > d.raport) {
            d.raport = r;
            d.text = QColor::fromRgb(culoare);
        }
    }
    return d;
}

}  // namespace olmera
