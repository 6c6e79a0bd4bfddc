#include "ui/fereastra/lipire.hpp"

#include <QLineEdit>
#include <QValidator>
#include <algorithm>

#include "window/lungime_text.hpp"

namespace olmera {

namespace {

// The box counts UTF-16 units: a cut at the limit can keep the first half of
// a surrogate pair, which would read back as '?'. The half goes with the rest.
class CaractereIntregi : public QValidator {
  public:
    using QValidator::QValidator;

    State validate(QString& text, int& cursor) const override {
        for (qsizetype i = 0; i < text.size();) {
            const bool intreg = text[i].isHighSurrogate()
                                    ? i + 1 < text.size() && text[i + 1].isLowSurrogate()
                                    : !text[i].isLowSurrogate();
            if (intreg) {
                i += text[i].isHighSurrogate() ? 2 : 1;
                continue;
            }
            text.remove(i, 1);
            if (cursor > i) --cursor;
        }
        return Acceptable;
    }
};

// The box's undo history keeps every character ever pasted or removed: each
// paste of a full box would stay in memory for good. Once the changes since
// the history last started reach a box's worth, it starts again; the caret
// and the selection stay where they are.
class IstoricMarginit : public QObject {
  public:
    explicit IstoricMarginit(QLineEdit* caseta)
        : QObject(caseta), caseta_(caseta), anterior_(caseta->text()) {
        connect(caseta, &QLineEdit::textChanged, this, [this] { dupa_schimbare(); });
    }

  private:
    void dupa_schimbare() {
        // The current text, not the signal's: a nested change may have come since.
        const QString text = caseta_->text();
        const qsizetype comun = std::min(text.size(), anterior_.size());
        qsizetype inceput = 0;
        while (inceput < comun && text[inceput] == anterior_[inceput]) ++inceput;
        qsizetype sfarsit = 0;
        while (sfarsit < comun - inceput &&
               text[text.size() - 1 - sfarsit] == anterior_[anterior_.size() - 1 - sfarsit])
            ++sfarsit;
        schimbate_ += text.size() + anterior_.size() - 2 * (inceput + sfarsit);
        anterior_ = text;
        if (schimbate_ <= lungime_maxima_text) return;
        schimbate_ = 0;
        const int cursor = caseta_->cursorPosition();
        const int selectie = caseta_->selectionStart();
        const int selectate = caseta_->selectionLength();
        caseta_->setText(text);  // the same text: no change, only the history cleared
        if (selectate > 0)
            caseta_->setSelection(selectie, selectate);
        else
            caseta_->setCursorPosition(cursor);
    }

    QLineEdit* caseta_;
    QString anterior_;
    qsizetype schimbate_ = 0;
};

}  // namespace

void limiteaza_caseta(QLineEdit* caseta) {
    caseta->setMaxLength(lungime_maxima_text);
    caseta->setValidator(new CaractereIntregi(caseta));
    new IstoricMarginit(caseta);
}

}  // namespace olmera
