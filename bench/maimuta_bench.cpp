// The window's memory over a long working session: seeded random actions of an
// agent (keys into the boxes, erasing, pastes, the insurance list, the check
// boxes, the schedule window opened, switched, used and closed, the offer
// copied) on the real window, with the resident memory printed every so many
// actions, so that a growth shows as a curve that does not level off.
// scripts/bench runs it. Dialogs are left out: they wait for a person.
// Usage: olmera_maimuta_bench [ACTIONS [SEED [EVERY]]]   (default 10000 1 1000)
#include <QAbstractItemModel>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QTabWidget>
#include <QTableView>
#include <QTest>
#include <array>
#include <cstdio>
#include <cstdlib>
#include <random>

#include "memorie.hpp"
#include "ui/fereastra/aplicatie.hpp"
#include "ui/grafic/fereastra_grafic.hpp"

namespace {

using olmera::bench::mb_rezidenti;

using olmera::Control;

constexpr std::array casete{Control::vn,   Control::ar,      Control::ad,
                            Control::tbvp, Control::tbavans, Control::tbdurcred};
// What an agent's fingers hit: digits mostly, and the slips.
constexpr char taste[] = "01234567890123456789.., E-a";

}  // namespace

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    const int actiuni = argc > 1 ? std::atoi(argv[1]) : 10000;
    const unsigned samanta = argc > 2 ? static_cast<unsigned>(std::atoi(argv[2])) : 1U;
    const int pas = argc > 3 ? std::max(1, std::atoi(argv[3])) : 1000;

    olmera::Aplicatie a;
    // A duration above the limit raises a message box, which would wait for a click.
    a.fereastra().la_mesaj([](const QString&, const QString&) {});
    auto& fereastra = a.fereastra();
    auto& oferta = a.actiuni();
    std::mt19937 gen(samanta);
    auto zar = [&gen](int n) { return std::uniform_int_distribution<int>(0, n - 1)(gen); };
    auto caseta = [&](Control c) { return static_cast<QLineEdit*>(fereastra.widget(c)); };

    std::printf("%8s %14s\n", "actions", "resident (MB)");
    std::printf("%8d %14.1f\n", 0, mb_rezidenti());
    for (int i = 1; i <= actiuni; ++i) {
        QLineEdit* c = caseta(casete[static_cast<std::size_t>(zar(casete.size()))]);
        const int ce = zar(100);
        if (ce < 45) {
            QTest::keyClick(c, taste[zar(sizeof taste - 1)]);
        } else if (ce < 60) {
            QTest::keyClick(c, Qt::Key_Backspace);
        } else if (ce < 66) {
            // A paste over the whole box, now and then a long one.
            c->selectAll();
            c->insert(QString(zar(10) == 0 ? 1 + zar(c->maxLength()) : 1 + zar(6),
                              QLatin1Char(static_cast<char>('0' + zar(10)))));
        } else if (ce < 72) {
            QTest::keyClick(fereastra.widget(Control::cbasig), zar(2) ? Qt::Key_Down : Qt::Key_Up);
        } else if (ce < 76) {
            QTest::mouseClick(fereastra.widget(zar(2) ? Control::Check1 : Control::Check2),
                              Qt::LeftButton);
        } else if (ce < 82) {
            oferta.arata_grafic();
        } else if (ce < 88) {
            if (auto* g = oferta.fereastra_grafic(); g && g->isVisible())
                g->file()->setCurrentIndex(zar(2));
        } else if (ce < 92) {
            // A comparison row picked: its duration typed into the main window.
            if (auto* g = oferta.fereastra_grafic(); g && g->isVisible()) {
                QTableView* t = g->tabel_comparatie();
                if (const int randuri = t->model()->rowCount(); randuri > 0) {
                    t->setCurrentIndex(t->model()->index(zar(randuri), 0));
                    QTest::keyClick(t, Qt::Key_Return);
                }
            }
        } else if (ce < 96) {
            if (auto* g = oferta.fereastra_grafic()) g->close();
        } else {
            oferta.copiaza_oferta();
        }
        QApplication::processEvents();
        if (i % pas == 0) std::printf("%8d %14.1f\n", i, mb_rezidenti());
    }
    std::fflush(stdout);
    return 0;
}
