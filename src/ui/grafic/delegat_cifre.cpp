/*
 * Paints a table cell's figures by placing cached glyphs of a few characters, falling back to
 * ordinary text drawing otherwise. glife looks the font up in four cache slots and refills the
 * oldest on a miss, reusing slots in turn. deseneaza_cifre lays out a run from those glyphs, and
 * paint sets background, font and pen before trying it.
 */
#include "ui/grafic/delegat_cifre.hpp"

#include <QGlyphRun>
#include <QPainter>
#include <QString>
#include <QVector>

namespace olmera {

namespace {
// Pixels kept clear at the cell's left and right.
constexpr int margine = 4;
// What a figure is written with: numbers, their signs and exponent, percent.
const QString caractere_cifre = QStringLiteral("0123456789.-+E %");
}  // namespace

const DelegatCifre::Glife& DelegatCifre::glife(const QFont& font) const {
    for (const auto& g : glife_)
        if (g.brut.isValid() && g.font == font) return g;
    // On a miss the next slot in turn is overwritten, so a fifth font evicts the first.
    Glife& g = glife_[urmatorul_];
    urmatorul_ = (urmatorul_ + 1) % glife_.size();
    g = Glife{};
    g.font = font;
    g.brut = QRawFont::fromFont(font);
    // An invalid raw font returns an entry that never matches, and the caller then draws ordinary
    // text.
    if (!g.brut.isValid()) return g;
    const QList<quint32> index = g.brut.glyphIndexesForString(caractere_cifre);
    const QList<QPointF> avans = g.brut.advancesForGlyphIndexes(index);
    for (qsizetype i = 0; i < caractere_cifre.size() && i < index.size(); ++i) {
        // Every character here is ASCII, so its code fits the 128-entry tables.
        const auto c = static_cast<std::size_t>(caractere_cifre[i].unicode());
        g.index[c] = index[i];
        g.avans[c] = avans[i].x();
        // Glyph index 0 is the font's missing-glyph, so such a character counts as absent.
        g.are[c] = index[i] != 0;
    }
    return g;
}

bool DelegatCifre::deseneaza_cifre(QPainter* p, const QRect& zona, const QString& text,
                                   const QFont& font) const {
    const Glife& g = glife(font);
    if (!g.brut.isValid()) return false;
    QVector<quint32> index;
    QVector<QPointF> pozitii;
    index.reserve(text.size());
    pozitii.reserve(text.size());
    qreal x = 0;
    for (const QChar c : text) {
        const auto u = static_cast<std::size_t>(c.unicode());
        // Checked before anything is drawn, so a false result leaves the cell for drawText.
        if (u >= g.are.size() || !g.are[u]) return false;
        index.push_back(g.index[u]);
        pozitii.push_back(QPointF(x, 0));
        x += g.avans[u];
    }
    QGlyphRun run;
    run.setRawFont(g.brut);
    run.setGlyphIndexes(index);
    run.setPositions(pozitii);
    const qreal linie = g.brut.ascent() + g.brut.descent();
    // Starting at right minus total advance right-aligns the run. The baseline centres the line:
    // height 20, ascent 12, descent 4 gives top+2+12.
    p->drawGlyphRun(
        QPointF(zona.right() - x, zona.top() + (zona.height() - linie) / 2 + g.brut.ascent()), run);
    return true;
}

void DelegatCifre::paint(QPainter* p, const QStyleOptionViewItem& o,
                         const QModelIndex& index) const {
    const bool selectat = (o.state & QStyle::State_Selected) != 0;
    const QVariant fundal = index.data(Qt::BackgroundRole);
    // The selection's highlight wins over the row's own background. With neither, nothing is
    // filled.
    if (selectat)
        p->fillRect(o.rect, o.palette.brush(QPalette::Highlight));
    else if (fundal.isValid())
        p->fillRect(o.rect, fundal.value<QColor>());

    const QVariant font_rand = index.data(Qt::FontRole);
    // resolve fills properties the row's font leaves unset from the view's font.
    const QFont font = font_rand.isValid() ? font_rand.value<QFont>().resolve(o.font) : o.font;
    const QVariant culoare = index.data(Qt::ForegroundRole);
    p->setPen(selectat            ? o.palette.color(QPalette::HighlightedText)
              : culoare.isValid() ? culoare.value<QColor>()
                                  : o.palette.color(QPalette::Text));
    const QRect zona = o.rect.adjusted(margine, 0, -margine, 0);
    const QString text = index.data(Qt::DisplayRole).toString();
    if (deseneaza_cifre(p, zona, text, font)) return;
    p->setFont(font);
    p->drawText(zona, Qt::AlignRight | Qt::AlignVCenter, text);
}

}  // namespace olmera
