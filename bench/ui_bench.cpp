// The real window: one keystroke from Qt's key events to every text updated
// (not painted), with the schedule window closed; the schedule window's two
// tabs brought up to date and repainted, table and chart, after a keystroke;
// the offer's PDF.
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QBuffer>
#include <QDate>
#include <QImage>
#include <QLineEdit>
#include <QTabWidget>
#include <QTableView>
#include <QTest>
#include <QTextDocument>

#include "core/calcul.hpp"
#include "ui/fereastra/aplicatie.hpp"
#include "ui/grafic/diagrama.hpp"
#include "ui/grafic/fereastra_grafic.hpp"
#include "ui/tiparire/imprimare.hpp"

namespace {

using olmera::Control;

QLineEdit* caseta(olmera::Aplicatie& a, Control c) {
    return static_cast<QLineEdit*>(a.fereastra().widget(c));
}

// The example's applicant over 60 months, typed in.
void pregateste(olmera::Aplicatie& a) {
    QTest::keyClicks(caseta(a, Control::vn), "3000");
    QTest::keyClicks(caseta(a, Control::tbvp), "150");
}

void BM_tasta_in_tbvp(benchmark::State& st) {
    olmera::Aplicatie a;
    pregateste(a);
    auto* tbvp = caseta(a, Control::tbvp);
    // Alternately adds and removes the last digit: 1500 and 150 RON, 60 months.
    bool adauga = true;
    for (auto _ : st) {
        QTest::keyClick(tbvp, adauga ? Qt::Key_0 : Qt::Key_Backspace);
        adauga = !adauga;
    }
    st.SetLabel(a.fereastra().text(Control::lbrata));
}

// A new offer reaches the open schedule window: the visible tab's model is
// brought up to date and its visible rows and its chart painted (into images:
// offscreen no screen shows the window). Tab 0 is the schedule, 1 the
// comparison, every step 6…60 with its acceptance and largest value of goods.
void BM_fereastra_grafic(benchmark::State& st) {
    olmera::Aplicatie a;
    pregateste(a);
    QTest::keyClicks(caseta(a, Control::tbvp), "0");
    // The comparison prices 11 offers when the duration is not a multiple of 6.
    if (st.range(0) == 1) caseta(a, Control::tbdurcred)->setText(QStringLiteral("15"));
    auto& grafic = *a.actiuni().fereastra_grafic();
    a.actiuni().arata_grafic();
    grafic.file()->setCurrentIndex(static_cast<int>(st.range(0)));
    QTableView* tabel = st.range(0) == 0 ? grafic.tabel_grafic() : grafic.tabel_comparatie();
    olmera::Diagrama* diagrama =
        st.range(0) == 0 ? grafic.diagrama_grafic() : grafic.diagrama_comparatie();
    // Painted into images as the screen's backing store would hold them.
    QImage ecran(tabel->viewport()->size(), QImage::Format_ARGB32_Premultiplied);
    QImage curbe(diagrama->size(), QImage::Format_ARGB32_Premultiplied);
    for (auto _ : st) {
        grafic.oferta_noua();
        tabel->viewport()->render(&ecran);
        diagrama->render(&curbe);
    }
    st.SetLabel(std::to_string(tabel->model()->rowCount()) + " rows");
}

// The comparison's chart alone, repainted with the same figures.
void BM_diagrama(benchmark::State& st) {
    olmera::Aplicatie a;
    pregateste(a);
    auto& grafic = *a.actiuni().fereastra_grafic();
    a.actiuni().arata_grafic();
    grafic.file()->setCurrentIndex(1);
    olmera::Diagrama* d = grafic.diagrama_comparatie();
    QImage curbe(d->size(), QImage::Format_ARGB32_Premultiplied);
    for (auto _ : st) d->render(&curbe);
}

void BM_pdf_60_luni(benchmark::State& st) {
    olmera::Intrari in;
    in.venit = 3000;
    in.val_produs = 1000;
    in.durata = 60;
    in.optiune_asigurare = 1;
    const auto o = olmera::calculeaza_oferta(in);
    for (auto _ : st) {
        QBuffer pdf;
        pdf.open(QIODevice::WriteOnly);
        const auto doc = olmera::document_oferta(o, olmera::produs_olmera, QDate(2026, 12, 12));
        olmera::scrie_pdf(*doc, pdf);
        benchmark::DoNotOptimize(pdf.size());
    }
}

}  // namespace

BENCHMARK(BM_tasta_in_tbvp)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_fereastra_grafic)->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_diagrama)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_pdf_60_luni)->Unit(benchmark::kMillisecond);

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
