// Draws a table's figures plainly: the text right-aligned, the row's own
// background and font, the selection. The toolkit's delegate asks the style
// for every cell and shapes every text anew; the figures here are digits and
// a few signs, whose glyphs are looked up once per font and then only placed.
#pragma once

#include <QFont>
#include <QRawFont>
#include <QStyledItemDelegate>
#include <array>

namespace olmera {

class DelegatCifre : public QStyledItemDelegate {
    Q_OBJECT

  public:
    using QStyledItemDelegate::QStyledItemDelegate;
    void paint(QPainter* p, const QStyleOptionViewItem& optiuni,
               const QModelIndex& index) const override;

  private:
    // The glyphs of the characters a figure is made of, for one font.
    struct Glife {
        QFont font;
        QRawFont brut;
        std::array<quint32, 128> index{};
        std::array<qreal, 128> avans{};
        std::array<bool, 128> are{};  // the character has a glyph of its own
    };
    const Glife& glife(const QFont& font) const;
    // Draws `text` right-aligned in `zona` from the cached glyphs; false when
    // a character is not one of them, and nothing is drawn.
    bool deseneaza_cifre(QPainter* p, const QRect& zona, const QString& text,
                         const QFont& font) const;

    // The plain, bold, italic (a row that may not be handed out) and bold italic font.
    mutable std::array<Glife, 4> glife_;
    mutable std::size_t urmatorul_ = 0;
};

}  // namespace olmera
