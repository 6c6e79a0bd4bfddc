// What a long paste may do to a text box: take at most the window model's
// limit (as the in-memory window does), never half a character, and leave an
// undo history that does not grow with every paste.
#pragma once

class QLineEdit;

namespace olmera {

void limiteaza_caseta(QLineEdit* caseta);

}  // namespace olmera
