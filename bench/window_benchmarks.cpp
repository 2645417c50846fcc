// The real main window dealing an 8 X 8 board, against the least any window
// can do to put 64 squares up: make 64 plain labels. main.cpp prints the
// ratios of the pairs named in kWindowRatios.
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QLabel>
#include <QTemporaryDir>

#include <memory>
#include <vector>

#include "core/program_state.h"
#include "platform/std/ole_date.h"
#include "platform/std/random_source.h"
#include "ui/frm_concentration.h"

namespace talvo {
namespace {

// The main window as the game starts it, shown, with its files in a scratch
// directory and 8 X 8 chosen for the next deal.
struct ShownMainWindow {
    ShownMainWindow() {
        window->Form_Load();
        window->show();
        QCoreApplication::processEvents();
    }
    void Deal(int cardsPerRow) {
        state.gintCardsPerRow = cardsPerRow;
        window->game().StartNewGame();
        window->Render();
        // The squares a smaller board no longer needs are destroyed here.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
    QTemporaryDir directory;
    scmConcentration state;
    SeededRandomSource random{1};
    SystemClock clock;
    std::unique_ptr<frmConcentration> window =
        std::make_unique<frmConcentration>(state, random, directory.path().toStdString(), clock);
};

// A deal on the board of the last deal: the 64 squares are laid out afresh.
void BM_MainWindowDeal8x8(benchmark::State& run) {
    ShownMainWindow shown;
    shown.Deal(8);
    for (auto _ : run) {
        shown.Deal(8);
    }
}
BENCHMARK(BM_MainWindowDeal8x8)->Unit(benchmark::kMicrosecond);

// A deal of 8 X 8 after a 3 X 3 game: 56 squares are made and all 64 laid out.
void BM_MainWindowDeal8x8After3x3(benchmark::State& run) {
    ShownMainWindow shown;
    for (auto _ : run) {
        run.PauseTiming();
        shown.Deal(3);
        run.ResumeTiming();
        shown.Deal(8);
    }
}
BENCHMARK(BM_MainWindowDeal8x8After3x3)->Unit(benchmark::kMicrosecond);

// 64 plain labels with a caption, a frame and a place, made on a shown window.
void BM_SixtyFourPlainLabels(benchmark::State& run) {
    QWidget parent;
    parent.resize(555, 450);
    parent.show();
    QCoreApplication::processEvents();
    std::vector<QLabel*> labels;
    labels.reserve(64);
    for (auto _ : run) {
        for (int i = 0; i < 64; ++i) {
            auto* label = new QLabel(QStringLiteral("?"), &parent);
            label->setGeometry(140 + (i % 8) * 35, 56 + (i / 8) * 35, 27, 27);
            label->setAlignment(Qt::AlignCenter);
            label->setFrameShape(QFrame::Box);
            label->show();
            labels.push_back(label);
        }
        run.PauseTiming();
        qDeleteAll(labels);
        labels.clear();
        run.ResumeTiming();
    }
}
BENCHMARK(BM_SixtyFourPlainLabels)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace talvo
