#include "ui/fereastra/avize.hpp"

#include <QAccessible>
#include <QLabel>
#include <QStringList>
#include <QWidget>

namespace olmera {

namespace {

// The notice as the frame shows it: its shown labels, in order.
QString mesajul(const QWidget* cadru) {
    QStringList parti;
    for (const QLabel* l : cadru->findChildren<QLabel*>(Qt::FindDirectChildrenOnly))
        if (!l->isHidden()) parti << l->text().trimmed();
    return parti.join(QLatin1Char(' '));
}

}  // namespace

void AvizeAccesibile::urmareste(QWidget* cadru) {
    avize_.push_back({cadru, !cadru->isHidden(), mesajul(cadru)});
}

void AvizeAccesibile::anunta() {
    for (Aviz& a : avize_) {
        const bool aratat = !a.cadru->isHidden();
        const QString mesaj = aratat ? mesajul(a.cadru) : QString();
        // Before the window is on screen (its start-up) nothing is spoken.
        const bool nou = aratat && (!a.aratat || mesaj != a.mesaj);
        a.aratat = aratat;
        a.mesaj = mesaj;
        if (a.cadru->accessibleName() != mesaj)
            a.cadru->setAccessibleName(mesaj);  // empty: the frame's caption again
        if (!nou || !a.cadru->window()->isVisible()) continue;
        QAccessibleEvent alerta(a.cadru, QAccessible::Alert);
        QAccessible::updateAccessibility(&alerta);
    }
}

}  // namespace olmera
