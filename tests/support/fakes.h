#pragma once

#include <gtest/gtest.h>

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

    // The sentences said to a player who plays by ear, in order.
    void Announce(const std::string& sentence) override { announced.push_back(sentence); }

    std::deque<PopupButton> answers;
    std::vector<Shown> shown;
    std::vector<std::string> announced;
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

// The random source of a rule test: it hands out the scripted draws in order
// and nothing else. A draw past the end of the script fails the test and
// throws, which ends it; draws left over when the source is destroyed fail the
// test too. So a test pins every draw the code makes.
class StrictRandom : public RandomSource {
public:
    StrictRandom() = default;
    explicit StrictRandom(std::initializer_list<float> draws) : script(draws) {}
    StrictRandom(const StrictRandom&) = delete;
    StrictRandom& operator=(const StrictRandom&) = delete;
    StrictRandom(StrictRandom&& other) noexcept
        : script(std::move(other.script)), draws(other.draws) {
        other.script.clear();
    }
    ~StrictRandom() override { ExpectAllDrawn("at the end of the test"); }

    float NextUniform() override {
        ++draws;
        if (script.empty()) {
            // Thrown, not answered: a loop that keeps drawing must not spin on.
            ADD_FAILURE() << "draw " << draws << " is one more than the script holds";
            throw std::logic_error("the scripted draws have run out");
        }
        const float draw = script.front();
        script.pop_front();
        return draw;
    }
    // Adds draws to the end of the script.
    void Add(std::initializer_list<float> more) { script.insert(script.end(), more); }
    void Add(std::size_t count, float draw) { script.insert(script.end(), count, draw); }
    // Fails the test when the code has not made every scripted draw by now.
    void ExpectAllDrawn(const char* when = "here") {
        if (!script.empty()) {
            ADD_FAILURE() << script.size() << " scripted draw(s) left " << when << " after "
                          << draws << " draw(s)";
            script.clear();
        }
    }

    std::deque<float> script;
    int draws = 0;
};

// A seeded random source that counts its draws, for the simulation and the
// window tests that play with chance.
class CountingRandom : public RandomSource {
public:
    explicit CountingRandom(std::uint64_t seed) : seeded_(seed) {}
    float NextUniform() override {
        ++draws;
        return seeded_.NextUniform();
    }
    int draws = 0;

private:
    SeededRandomSource seeded_;
};

// The draw that makes PickUnknownCard (or the deal) take entry k of a list of
// `count`: the middle of the entry's share of [0, 1).
inline float Entry(int k, int count) {
    return (static_cast<float>(k) - 0.5f) / static_cast<float>(count);
}

// A game with its program-wide state, a scripted or seeded random source, a
// fake window and fake records, as the main window would hold them.
template <typename Random>
struct GameFixture {
    GameFixture() = default;
    explicit GameFixture(Random source) : random(std::move(source)) {}
    scmConcentration state;
    Random random;
    FakeView view;
    FakeRecords records;
    ConcentrationGame game{state, random, view, records};
};

// Deals on the fixture's settings with one scripted draw per square, `draw`
// each time (0: the first card of the remaining deck every time), and checks
// that the deal took exactly those draws.
inline void Deal(GameFixture<StrictRandom>& f, float draw = 0.0f) {
    const int squares = GridSpecFor(ClampCardsPerRow(f.state.gintCardsPerRow)).cardCount;
    f.random.Add(static_cast<std::size_t>(squares), draw);
    f.game.StartNewGame();
    f.random.ExpectAllDrawn("after the deal");
}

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
