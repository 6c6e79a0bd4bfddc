// The keypad's decimal key types the period the numbers are read with,
// whatever the keyboard layout makes of it: on a decimal-comma layout (Romanian
// among them) it types a comma, at which the reading of a number stops.
#pragma once

#include <QObject>

namespace olmera {

// An event filter for the number boxes; other keys pass as they are.
class TastaZecimala : public QObject {
    Q_OBJECT

  public:
    using QObject::QObject;

  protected:
    bool eventFilter(QObject* destinatar, QEvent* eveniment) override;
};

}  // namespace olmera
