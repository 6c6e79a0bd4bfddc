// The help window (F1): the version, the licence, the keyboard shortcuts and
// how numbers are typed. A window of its own beside the simulator's.
#pragma once

#include <QDialog>

namespace olmera {

class Ajutor : public QDialog {
    Q_OBJECT

  public:
    explicit Ajutor(QWidget* parent = nullptr);
};

}  // namespace olmera
