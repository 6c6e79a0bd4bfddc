/*
 * Builds the help dialog: its HTML holds the version, the licence, a key list made from the
 * shortcut table, and the sections the engine supplies. The dialog shows it in a read-only browser
 * above a Close button.
 */
#include "ui/fereastra/ajutor.hpp"

#include <QDialogButtonBox>
#include <QKeySequence>
#include <QTextBrowser>
#include <QVBoxLayout>

#include "prezentare/ajutor.hpp"
#include "ui/fereastra/form1.hpp"
#include "ui/fereastra/scurtaturi.hpp"

#ifndef OLMERA_VERSION
// Used when the build defines no version.
#define OLMERA_VERSION "0"
#endif

namespace olmera {

namespace {

QString text_ajutor() {
    QString taste;
    for (const auto& s : scurtaturi) {
        // Commands with no key are said to be in the window's menu; otherwise the key is written
        // as the platform names it.
        QString combinatie = s.taste.empty()
                                 ? QStringLiteral("din meniul ferestrei")
                                 : QKeySequence(qs(s.taste)).toString(QKeySequence::NativeText);
        // A second key, when present, follows the first, joined by " sau ".
        if (!s.alta_tasta.empty())
            combinatie += QStringLiteral(" sau ") +
                          QKeySequence(qs(s.alta_tasta)).toString(QKeySequence::NativeText);
        // Key names and descriptions are escaped because they are placed inside HTML.
        taste += QStringLiteral("<li><b>%1</b> — %2</li>")
                     .arg(combinatie.toHtmlEscaped(), qs(s.descriere).toHtmlEscaped());
    }
    QString text = QStringLiteral(
                       "<h2>Simulator Olmera</h2>"
                       "<p>Simulator Olmera, versiunea %1. Calculează oferta de credit de consum "
                       "pe măsură ce agentul scrie.</p>"
                       "<p>Programul este publicat sub licența MIT: poate fi folosit, copiat, "
                       "modificat și distribuit liber, cu păstrarea notei de drepturi de autor și "
                       "a licenței; este oferit „ca atare”, fără nicio garanție.</p>"
                       "<h3>Taste</h3><ul>%2</ul>")
                       .arg(QStringLiteral(OLMERA_VERSION), taste);
    // The rest is the engine's wording, shared with the web page.
    for (const auto& s : sectiuni_ajutor()) {
        text += QStringLiteral("<h3>%1</h3>").arg(qs(s.titlu).toHtmlEscaped());
        for (const auto& p : s.paragrafe)
            text += QStringLiteral("<p>%1</p>").arg(qs(p).toHtmlEscaped());
        // Sections without points get no empty list.
        if (s.puncte.empty()) continue;
        text += QStringLiteral("<ul>");
        for (const auto& p : s.puncte)
            text += QStringLiteral("<li>%1</li>").arg(qs(p).toHtmlEscaped());
        text += QStringLiteral("</ul>");
    }
    return text;
}

}  // namespace

Ajutor::Ajutor(QWidget* parent) : QDialog(parent) {
    setObjectName(QStringLiteral("Ajutor"));
    setWindowTitle(QStringLiteral("Ajutor — Simulator Olmera"));
    // The help never keeps the program running once the simulator's window is closed.
    setAttribute(Qt::WA_QuitOnClose, false);
    auto* text = new QTextBrowser(this);
    text->setHtml(text_ajutor());
    auto* butoane = new QDialogButtonBox(QDialogButtonBox::Close, this);
    // The Close button has the reject role, so pressing it emits `rejected` and closes the dialog.
    connect(butoane, &QDialogButtonBox::rejected, this, &QDialog::close);
    auto* asezare = new QVBoxLayout(this);
    asezare->addWidget(text);
    asezare->addWidget(butoane);
    // A starting size only; the dialog can still be resized.
    resize(560, 520);
}

}  // namespace olmera
