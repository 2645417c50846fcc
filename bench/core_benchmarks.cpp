// The rules without a window: a deal of each grid size, the computer's choice
// of a pair with every square remembered, and a whole game on the 8 X 8 grid
// against the computer at its best.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <map>
#include <random>

#include "core/computer_opponent.h"
#include "core/concentration_game.h"
#include "core/skill_table.h"
#include "platform/std/random_source.h"

namespace talvo {
namespace {

// Closes every pop-up as a player keeping the board would.
class AnsweringView : public GameView {
public:
    void Announce(const std::string&) override {}
    PopupButton ShowResultPopup(ResultPopup popup, const PopupMessage&) override {
        return popup == ResultPopup::Winner ? PopupButton::KeepPlaying : PopupButton::Ok;
    }
};

// Player records kept in memory.
class MemoryRecords : public PlayerRecordsAccess {
public:
    std::optional<PlayerTotals> ReadTotals(std::int16_t record) override { return totals_[record]; }
    void SavePlayerRecord(std::int16_t record, const std::string&,
                          const PlayerTotals& totals) override {
        totals_[record] = totals;
    }

private:
    std::map<std::int16_t, PlayerTotals> totals_;
};

struct Table {
    explicit Table(int cardsPerRow, std::uint64_t seed = 1) : random(seed) {
        state.gintCardsPerRow = cardsPerRow;
        state.gblnComputerMode = true;
        state.gintSkillLevel = 5;  // Savant
    }
    scmConcentration state;
    SeededRandomSource random;
    AnsweringView view;
    MemoryRecords records;
    ConcentrationGame game{state, random, view, records};
};

void BM_Deal(benchmark::State& run) {
    Table table(static_cast<int>(run.range(0)));
    for (auto _ : run) {
        table.game.StartNewGame();
        benchmark::DoNotOptimize(table.game.Look().lblCard.data());
    }
    run.SetLabel(std::to_string(run.range(0)) + " X " + std::to_string(run.range(0)));
}
BENCHMARK(BM_Deal)->DenseRange(3, 8);

void BM_ComputerPickPairWithFullSavantMemory(benchmark::State& run) {
    // 64 squares, 32 values dealt at random, every square remembered.
    DealtCards dealt{};
    std::vector<std::int16_t> values;
    for (std::int16_t v = 1; v <= 32; ++v) {
        values.insert(values.end(), {v, v});
    }
    std::shuffle(values.begin(), values.end(), std::mt19937(7));
    std::copy(values.begin(), values.end(), dealt.begin() + 1);
    SeededRandomSource random(1);
    ComputerOpponent computer(random, dealt);
    computer.ForgetAll(64);
    computer.SetMemoryRate(SkillLevelFor(5)->memoryRate);
    // Each square turned up until the memory test keeps it.
    for (int round = 0; round < 100 && computer.UnknownCount() > 0; ++round) {
        for (int i = 1; i <= 64; ++i) {
            if (computer.Memory(i) == 0) {
                computer.MemorizeCard(i);
            }
        }
    }
    if (computer.UnknownCount() != 0) {
        run.SkipWithError("the Savant memory is not full");
        return;
    }
    int first = 0;
    int second = 0;
    for (auto _ : run) {
        computer.ComputerPickPair(first, second);
        benchmark::DoNotOptimize(first);
        benchmark::DoNotOptimize(second);
    }
}
BENCHMARK(BM_ComputerPickPairWithFullSavantMemory);

// Player 1 turns up two squares in play at random; the computer answers each
// turn; the game ends when no pair is left.
void BM_Whole8x8GameAgainstTheSavant(benchmark::State& run) {
    Table table(8);
    std::mt19937 chooser(11);
    std::vector<int> inPlay;
    std::int64_t clicks = 0;
    for (auto _ : run) {
        table.game.StartNewGame();
        for (;;) {
            inPlay.clear();
            const auto& squares = table.game.Look().lblCard;
            for (int i = 1; i < static_cast<int>(squares.size()); ++i) {
                if (squares[static_cast<std::size_t>(i)].enabled) {
                    inPlay.push_back(i);
                }
            }
            if (inPlay.size() < 2) {
                break;
            }
            std::shuffle(inPlay.begin(), inPlay.end(), chooser);
            table.game.lblCard_Click(inPlay[0]);
            table.game.lblCard_Click(inPlay[1]);
            clicks += 2;
        }
    }
    run.counters["clicks_per_game"] =
        benchmark::Counter(static_cast<double>(clicks), benchmark::Counter::kAvgIterations);
}
BENCHMARK(BM_Whole8x8GameAgainstTheSavant);

}  // namespace
}  // namespace talvo
