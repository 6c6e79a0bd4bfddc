/*
 * Installs the help and close commands on a window and opens the help on request. actiune looks
 * for an existing action by its text before making one, so repeated calls for a command return the
 * same QAction. The help window is created at its first request and reused afterwards.
 */
#include "ui/actiuni.hpp"

#include <QAction>
#include <QKeySequence>
#include <QWidget>

#include "ui/form1.hpp"

namespace olmera {

ActiuniFereastra::ActiuniFereastra(QWidget* fereastra) : fereastra_(fereastra) {
    connect(actiune(Comanda::ajutor), &QAction::triggered, this, &ActiuniFereastra::arata_ajutorul);
    connect(actiune(Comanda::inchide), &QAction::triggered, fereastra_, &QWidget::close);
}

ActiuniFereastra::~ActiuniFereastra() = default;

QAction* ActiuniFereastra::actiune(Comanda c) {
    const Scurtatura& s = scurtatura(c);
    const QString nume = qs(s.descriere);
    // The match is by displayed text, so the table's description decides which existing action is
    // found.
    for (QAction* a : fereastra_->actions())
        if (a->text() == nume) return a;
    auto* a = new QAction(nume, fereastra_);
    if (!s.taste.empty()) a->setShortcut(QKeySequence(qs(s.taste)));
    a->setShortcutContext(Qt::WindowShortcut);
    fereastra_->addAction(a);
    return a;
}

void ActiuniFereastra::arata_ajutorul() {
    // Created once and kept alive, so later requests only raise the same window.
    if (!ajutor_) ajutor_ = std::make_unique<Ajutor>();
    ajutor_->show();
    ajutor_->raise();
    ajutor_->activateWindow();
}

}  // namespace olmera
