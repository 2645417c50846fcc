#pragma once

#include <deque>
#include <functional>
#include <map>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

#include "core/concentration_game.h"
#include "core/game_view.h"
#include "core/player_records_access.h"

namespace talvo::testing {

// A window that answers the result pop-ups from a script and remembers what it
// was shown. Without a scripted answer it presses OK (Keep Playing on the
// winner pop-up).
class FakeView : public GameView {
public:
    struct Shown {
        ResultPopup popup;
        PopupMessage message;
    };

    PopupButton ShowResultPopup(ResultPopup popup, const PopupMessage& message) override {
        shown.push_back({popup, message});
        if (onShow) {
            onShow(popup);
        }
        if (!answers.empty()) {
            const PopupButton answer = answers.front();
            answers.pop_front();
            return answer;
        }
        return popup == ResultPopup::Winner ? PopupButton::KeepPlaying : PopupButton::Ok;
    }

    std::vector<ResultPopup> Popups() const {
        std::vector<ResultPopup> popups;
        for (const Shown& s : shown)
            popups.push_back(s.popup);
        return popups;
    }

    std::deque<PopupButton> answers;
    std::vector<Shown> shown;
    std::function<void(ResultPopup)> onShow;
};

// Player records kept in memory.
class FakeRecords : public PlayerRecordsAccess {
public:
    struct Save {
        std::int16_t record;
        std::string name;
        PlayerTotals totals;
    };

    std::optional<PlayerTotals> ReadTotals(std::int16_t record) override {
        ++reads;
        const auto found = totals.find(record);
        return found == totals.end() ? PlayerTotals{} : found->second;
    }
    void SavePlayerRecord(std::int16_t record, const std::string& name,
                          const PlayerTotals& saved) override {
        saves.push_back({record, name, saved});
        totals[record] = saved;
    }

    std::map<std::int16_t, PlayerTotals> totals;
    std::vector<Save> saves;
    int reads = 0;
};

// A seeded random source that counts its draws and hands out scripted draws
// first when it has any.
class TestRandom : public RandomSource {
public:
    explicit TestRandom(std::uint64_t seed) : fallback_(seed) {}
    float NextUniform() override {
        ++draws;
        if (!script.empty()) {
            const float draw = script.front();
            script.pop_front();
            return draw;
        }
        return fallback_.NextUniform();
    }
    std::deque<float> script;
    int draws = 0;

private:
    SeededRandomSource fallback_;
};

// A game with its program-wide state, a scripted or seeded random source, a
// fake window and fake records, as the main window would hold them.
template <typename Random>
struct GameFixture {
    explicit GameFixture(Random source) : random(std::move(source)) {}
    scmConcentration state;
    Random random;
    FakeView view;
    FakeRecords records;
    ConcentrationGame game{state, random, view, records};
};

// Where the values of a dealt game lie: the two squares of each value.
inline std::map<int, std::vector<int>> SquaresByValue(const ConcentrationGame& game) {
    std::map<int, std::vector<int>> where;
    for (int i = 1; i <= game.Game().mintCardCount; ++i) {
        where[game.Game().mintDealtCards[static_cast<std::size_t>(i)]].push_back(i);
    }
    return where;
}

// The pairs of a dealt game, by value: element v - 1 holds the two squares of v.
inline std::vector<std::pair<int, int>> Pairs(const ConcentrationGame& game) {
    std::vector<std::pair<int, int>> pairs;
    for (const auto& [value, squares] : SquaresByValue(game)) {
        pairs.emplace_back(squares.at(0), squares.at(1));
    }
    return pairs;
}

// Clicks the given squares one after the other.
inline void Click(ConcentrationGame& game, std::initializer_list<int> squares) {
    for (const int square : squares)
        game.lblCard_Click(square);
}

}  // namespace talvo::testing
