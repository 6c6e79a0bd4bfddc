#include "ui/fereastra/ajutor.hpp"

#include <QDialogButtonBox>
#include <QKeySequence>
#include <QTextBrowser>
#include <QVBoxLayout>

#include "ui/fereastra/form1.hpp"
#include "ui/fereastra/scurtaturi.hpp"
#include "window/lungime_text.hpp"

#ifndef OLMERA_VERSION
#define OLMERA_VERSION "0"
#endif

namespace olmera {

namespace {

QString text_ajutor() {
    QString taste;
    for (const auto& s : scurtaturi) {
        QString combinatie = s.taste.empty()
                                 ? QStringLiteral("din meniul ferestrei")
                                 : QKeySequence(qs(s.taste)).toString(QKeySequence::NativeText);
        if (!s.alta_tasta.empty())
            combinatie += QStringLiteral(" sau ") +
                          QKeySequence(qs(s.alta_tasta)).toString(QKeySequence::NativeText);
        taste += QStringLiteral("<li><b>%1</b> — %2</li>")
                     .arg(combinatie.toHtmlEscaped(), qs(s.descriere).toHtmlEscaped());
    }
    return QStringLiteral(
               "<h2>Simulator Olmera</h2>"
               "<p>Simulator Olmera, versiunea %1. Calculează oferta de credit de consum pe "
               "măsură ce agentul scrie.</p>"
               "<p>Programul este publicat sub licența MIT: poate fi folosit, copiat, modificat "
               "și distribuit liber, cu păstrarea notei de drepturi de autor și a licenței; este "
               "oferit „ca atare”, fără nicio garanție.</p>"
               "<h3>Taste</h3><ul>%2</ul>"
               "<h3>Cum se scriu numerele</h3><ul>"
               "<li>Zecimalele se despart cu punctul: 2500.50. Tasta zecimală a tastaturii "
               "numerice scrie punctul, oricare ar fi limba tastaturii.</li>"
               "<li>Nu se scriu separatori de mii: „4.500” înseamnă patru și jumătate, nu patru "
               "mii cinci sute. Spațiile dintr-un număr nu contează: „1 200” este 1200.</li>"
               "<li>Un număr se termină la prima literă sau la primul semn care nu îl poate "
               "continua: „12abc” este 12, iar „2500,50” este 2500.</li>"
               "<li>O casetă primește cel mult %3 de caractere; ce trece de ele la lipire se "
               "pierde.</li></ul>")
        .arg(QStringLiteral(OLMERA_VERSION), taste, QString::number(lungime_maxima_text));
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
    connect(butoane, &QDialogButtonBox::rejected, this, &QDialog::close);
    auto* asezare = new QVBoxLayout(this);
    asezare->addWidget(text);
    asezare->addWidget(butoane);
    resize(560, 520);
}

}  // namespace olmera
