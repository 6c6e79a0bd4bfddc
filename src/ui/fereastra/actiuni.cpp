/*
 * Builds window actions from the table of shortcuts and finds them again by command.
 * actiune_din_tabel always creates a new action, storing the command number in its data.
 * ActiuniFereastra::actiune searches the window's actions by that number first, so repeated calls
 * return one action even when its text differs from the table's description.
 */
#include "ui/fereastra/actiuni.hpp"

#include <QAction>
#include <QKeySequence>
#include <QList>
#include <QVariant>
#include <QWidget>

#include "ui/fereastra/form1.hpp"

namespace olmera {

ActiuniFereastra::ActiuniFereastra(QWidget* fereastra) : fereastra_(fereastra) {
    connect(actiune(Comanda::ajutor), &QAction::triggered, this, &ActiuniFereastra::arata_ajutorul);
    connect(actiune(Comanda::inchide), &QAction::triggered, fereastra_, &QWidget::close);
}

ActiuniFereastra::~ActiuniFereastra() = default;

QAction* actiune_din_tabel(Comanda c, QWidget* fereastra, std::string_view text) {
    const Scurtatura& s = scurtatura(c);
    auto* a = new QAction(qs(text.empty() ? s.descriere : text), fereastra);
    QList<QKeySequence> taste;
    // Up to two key sequences per command; empty entries are skipped, and a command with neither
    // gets no shortcut.
    for (std::string_view t : {s.taste, s.alta_tasta})
        if (!t.empty()) taste << QKeySequence(qs(t));
    a->setShortcuts(taste);
    a->setShortcutContext(Qt::WindowShortcut);
    a->setData(static_cast<int>(c));
    fereastra->addAction(a);
    return a;
}

QAction* ActiuniFereastra::actiune(Comanda c) {
    for (QAction* a : fereastra_->actions())
        if (a->data() == QVariant(static_cast<int>(c))) return a;
    return actiune_din_tabel(c, fereastra_);
}

void ActiuniFereastra::arata_ajutorul() {
    // Created at the first request and reused afterwards.
    if (!ajutor_) ajutor_ = std::make_unique<Ajutor>();
    ajutor_->show();
    ajutor_->raise();
    ajutor_->activateWindow();
}

}  // namespace olmera
