// The main window's keyboard actions, beside its contract: F1 opens the help
// and Ctrl+Q closes the window, from the program's table of shortcuts.
#pragma once

#include <QObject>
#include <memory>
#include <string_view>

#include "ui/fereastra/ajutor.hpp"
#include "ui/fereastra/scurtaturi.hpp"

class QAction;
class QWidget;

namespace olmera {

// A new action for command `c`, with its keys from the table of shortcuts,
// installed on `fereastra` (its keys work while that window is active).
// `text`: what the item says; the table's description when empty.
QAction* actiune_din_tabel(Comanda c, QWidget* fereastra, std::string_view text = {});

class ActiuniFereastra : public QObject {
    Q_OBJECT

  public:
    explicit ActiuniFereastra(QWidget* fereastra);
    ~ActiuniFereastra() override;

    // The action of a command of the table, installed on the window.
    QAction* actiune(Comanda c);

  private:
    void arata_ajutorul();

    QWidget* fereastra_;
    std::unique_ptr<Ajutor> ajutor_;  // made at the first F1
};

}  // namespace olmera
