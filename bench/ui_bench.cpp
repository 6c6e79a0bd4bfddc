// One keystroke into the real window: Qt's key events through the line edit,
// the change notification, a full cycle, and every text updated (not painted).
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QLineEdit>
#include <QTest>

#include "core/simulator.hpp"
#include "ui/form1.hpp"

namespace {

using olmera::Control;

void BM_tasta_in_tbvp(benchmark::State& st) {
    olmera::Form1 fereastra;
    olmera::Simulator simulator(fereastra);
    simulator.Form_Load();
    fereastra.show();
    auto* tbvp = static_cast<QLineEdit*>(fereastra.widget(Control::tbvp));
    QTest::keyClicks(static_cast<QLineEdit*>(fereastra.widget(Control::vn)), "3000");
    QTest::keyClicks(tbvp, "150");
    // Alternately adds and removes the last digit: 1500 and 150 RON, 60 months.
    bool adauga = true;
    for (auto _ : st) {
        if (adauga)
            QTest::keyClick(tbvp, Qt::Key_0);
        else
            QTest::keyClick(tbvp, Qt::Key_Backspace);
        adauga = !adauga;
    }
    st.SetLabel(fereastra.text(Control::lbrata));
}

}  // namespace

BENCHMARK(BM_tasta_in_tbvp)->Unit(benchmark::kMicrosecond);

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
