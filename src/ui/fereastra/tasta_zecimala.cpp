/*
 * Turns a keypad decimal key press into a period press sent to the same object, and swallows the
 * original; other events pass through.
 */
#include "ui/fereastra/tasta_zecimala.hpp"

#include <QCoreApplication>
#include <QKeyEvent>

namespace olmera {

bool TastaZecimala::eventFilter(QObject* destinatar, QEvent* eveniment) {
    if (eveniment->type() != QEvent::KeyPress) return false;
    const auto* tasta = static_cast<QKeyEvent*>(eveniment);
    // Layouts report the key as Period or Comma (the keypad's separator).
    const bool zecimala = tasta->modifiers().testFlag(Qt::KeypadModifier) &&
                          (tasta->key() == Qt::Key_Period || tasta->key() == Qt::Key_Comma);
    if (!zecimala || tasta->text() == QStringLiteral(".")) return false;
    // The copy keeps the modifiers, auto-repeat flag and count; only the key and text change.
    QKeyEvent punct(QEvent::KeyPress, Qt::Key_Period, tasta->modifiers(), QStringLiteral("."),
                    tasta->isAutoRepeat(), tasta->count());
    QCoreApplication::sendEvent(destinatar, &punct);
    return true;
}

}  // namespace olmera
