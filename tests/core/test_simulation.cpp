// Thousands of complete games with random clicks and random answers to the
// pop-ups, for every grid size and skill level, checking after every click that
// the game still adds up. A broken rule fails with the seed of the game.
#include <gtest/gtest.h>

#include <algorithm>
#include <bitset>
#include <sstream>

#include "fakes.h"

namespace talvo {
namespace {

using testing::FakeRecords;
using testing::FakeView;

struct Config {
    int cardsPerRow;
    int skillLevel;  // 0: two people
    friend void PrintTo(const Config& c, std::ostream* out) {
        *out << c.cardsPerRow << "x" << c.cardsPerRow << " skill " << c.skillLevel;
    }
};

class Simulation {
public:
    Simulation(Config config, std::uint64_t seed)
        : config_(config), seed_(seed), random_(seed), chooser_(seed ^ 0x9E3779B97F4A7C15ull) {
        state_.gintCardsPerRow = config.cardsPerRow;
        state_.gblnComputerMode = config.skillLevel > 0;
        state_.gintSkillLevel = std::max(config.skillLevel, 1);
        if (!state_.gblnComputerMode) {
            state_.gstrPlayerName[0] = "Anonymous 2";
            state_.gintPlayerRecord[0] = 2;
        }
        view_.onShow = [this](ResultPopup popup) { OnPopup(popup); };
    }

    // Plays `games` deals to their end (or to a New Game answer) and returns the
    // first broken rule, or an empty text.
    std::string Play(int games) {
        game_.StartNewGame();
        NewDeal();
        while (deals_ <= games && failure_.empty()) {
            Click();
            if (failure_.empty())
                Check();
            if (failure_.empty() && PairsLeft() == 0 && !dealtDuringClick_) {
                if (!sawEmptyGrid_)
                    Fail("the last pair did not announce an empty grid");
                game_.StartNewGame();
                NewDeal();
            }
        }
        return failure_;
    }

private:
    const GameState& S() const { return game_.Game(); }
    int N() const { return S().mintCardCount; }
    bool InPlay(int i) const { return game_.Look().lblCard[static_cast<std::size_t>(i)].enabled; }
    int PairsLeft() const {
        int left = 0;
        for (int i = 1; i <= N(); ++i)
            left += InPlay(i);
        return left / 2;
    }

    int PartnerOf(int square) const {
        const auto value = S().mintDealtCards[static_cast<std::size_t>(square)];
        for (int i = 1; i <= N(); ++i) {
            if (i != square && S().mintDealtCards[static_cast<std::size_t>(i)] == value)
                return i;
        }
        return square;
    }

    void Fail(const std::string& what) {
        if (!failure_.empty())
            return;
        std::ostringstream out;
        out << what << " (grid " << config_.cardsPerRow << ", skill " << config_.skillLevel
            << ", seed " << seed_ << ", deal " << deals_ << ")";
        failure_ = out.str();
    }

    void NewDeal() {
        ++deals_;
        pairsScored_ = 0;
        sawEmptyGrid_ = false;
        removed_.reset();
    }

    void Click() {
        dealtDuringClick_ = false;
        std::array<int, kMaxSquares> candidates{};
        std::size_t count = 0;
        for (int i = 1; i <= N(); ++i) {
            if (InPlay(i))
                candidates[count++] = i;
        }
        int square = candidates[static_cast<std::size_t>(chooser_.NextUniform() *
                                                         static_cast<float>(count))];
        const float odd = chooser_.NextUniform();
        if (!S().mblnFirstCard && odd < 0.1f) {
            square = S().mintPick[0];  // the first square again
        } else if (!S().mblnFirstCard && odd < 0.4f) {
            square = PartnerOf(S().mintPick[0]);  // a person who remembers
        } else if (odd > 0.98f) {
            square = 1 + static_cast<int>(chooser_.NextUniform() * static_cast<float>(N()));
        }
        const bool wasFirst = S().mblnFirstCard;
        const int firstSquare = S().mintPick[0];
        game_.lblCard_Click(square);
        const bool anyPopup = !view_.shown.empty();
        view_.shown.clear();
        if (dealtDuringClick_) {
            NewDeal();
            return;
        }
        if (!wasFirst && square == firstSquare && anyPopup) {
            Fail("clicking the first square again scored a pair");
        }
    }

    void OnPopup(ResultPopup popup) {
        const int current = state_.CurrentSlot();
        if (popup != ResultPopup::EmptyGrid) {
            ++pairsScored_;
            if (!state_.gblnPlayer1 && state_.gblnComputerMode) {
                const auto [a, b] = S().mintPick;
                if (a == b)
                    Fail("the computer turned up one square twice");
                if (a < 1 || a > N() || b < 1 || b > N() || !InPlay(a) || !InPlay(b)) {
                    Fail("the computer turned up a square out of play");
                }
            }
        } else {
            sawEmptyGrid_ = true;
        }
        if (popup == ResultPopup::Winner) {
            ++wins_[static_cast<std::size_t>(current)];
            ++losses_[static_cast<std::size_t>(1 - current)];
        } else if (popup == ResultPopup::Tie) {
            ++ties_[0];
            ++ties_[1];
        }
        if (AsksForNewGame(popup)) {
            const float r = chooser_.NextUniform();
            const PopupButton answer = r < 0.3f                       ? PopupButton::NewGame
                                       : r < 0.4f                     ? PopupButton::CloseBox
                                       : popup == ResultPopup::Winner ? PopupButton::KeepPlaying
                                                                      : PopupButton::Ok;
            view_.answers.push_back(answer);
            if (answer == PopupButton::NewGame)
                dealtDuringClick_ = true;
        }
    }

    void Check() {
        if (dealtDuringClick_)
            return;
        const GameState& s = S();
        const int matches = s.mintMatches[0] + s.mintMatches[1];
        if (s.mintMoves[0] + s.mintMoves[1] != pairsScored_)
            Fail("moves do not count the pairs");
        if (s.mintMatches[0] > s.mintMoves[0] || s.mintMatches[1] > s.mintMoves[1]) {
            Fail("more matches than moves");
        }
        for (int slot = 0; slot < 2; ++slot) {
            const auto i = static_cast<std::size_t>(slot);
            if (s.mintWins[i] != wins_[i] || s.mintLosses[i] != losses_[i] ||
                s.mintTies[i] != ties_[i]) {
                Fail("wins, losses or ties moved by other than one per result");
            }
        }
        std::array<int, kMaxSquares / 2 + 1> inPlayByValue{};
        std::bitset<kMaxSquares / 2 + 1> removedNow;
        for (int i = 1; i <= N(); ++i) {
            const int value = s.mintDealtCards[static_cast<std::size_t>(i)];
            if (InPlay(i)) {
                ++inPlayByValue[static_cast<std::size_t>(value)];
            } else {
                removedNow.set(static_cast<std::size_t>(value));
            }
        }
        for (std::size_t value = 1; value < inPlayByValue.size(); ++value) {
            const int count = inPlayByValue[value];
            if (count != 0 && count != 2)
                Fail("a pair left play by halves");
            if (count != 0 && removedNow.test(value))
                Fail("a value is both in and out of play");
        }
        if (static_cast<int>(removedNow.count()) != matches) {
            Fail("matches do not count the removed pairs");
        }
        if ((removed_ & ~removedNow).any())
            Fail("a matched pair came back into play");
        removed_ = removedNow;

        const ComputerOpponent& computer = game_.Computer();
        std::bitset<kMaxSquares + 1> listed;
        for (int k = 1; k <= computer.UnknownCount(); ++k) {
            const int square = computer.UnknownAt(k);
            if (square < 1 || square > N() || listed.test(static_cast<std::size_t>(square))) {
                Fail("a square is listed twice or is no square");
                return;
            }
            listed.set(static_cast<std::size_t>(square));
        }
        for (int i = 1; i <= N(); ++i) {
            const int memory = computer.Memory(i);
            if (!state_.gblnComputerMode) {
                if (memory != 0)
                    Fail("the computer remembered in a game of two people");
                continue;
            }
            if (InPlay(i)) {
                if ((memory == 0) != listed.test(static_cast<std::size_t>(i))) {
                    Fail("a square in play is listed as unknown other than exactly when forgotten");
                }
                if (memory < 0)
                    Fail("a square in play is marked out of play");
                if (memory > 0 && memory != s.mintDealtCards[static_cast<std::size_t>(i)]) {
                    Fail("the computer remembers a wrong value");
                }
            } else if (memory != -1 || listed.test(static_cast<std::size_t>(i))) {
                Fail("a matched square is still known to the computer as in play");
            }
        }
        if (state_.gblnComputerMode && PairsLeft() > 0 && s.mblnFirstCard && !state_.gblnPlayer1) {
            Fail("the computer's turn did not end with player 1's turn");
        }
    }

    Config config_;
    std::uint64_t seed_;
    scmConcentration state_;
    SeededRandomSource random_;
    SeededRandomSource chooser_;
    FakeView view_;
    FakeRecords records_;
    ConcentrationGame game_{state_, random_, view_, records_};
    int deals_ = 0;
    int pairsScored_ = 0;
    bool sawEmptyGrid_ = false;
    bool dealtDuringClick_ = false;
    std::bitset<kMaxSquares / 2 + 1> removed_;
    std::array<int, 2> wins_{}, losses_{}, ties_{};
    std::string failure_;
};

class SimulatedGames : public ::testing::TestWithParam<Config> {};

TEST_P(SimulatedGames, EveryGameAddsUp) {
    constexpr int kSeeds = 10;
    constexpr int kGamesPerSeed = 200;
    for (std::uint64_t seed = 1; seed <= kSeeds; ++seed) {
        Simulation simulation(
            GetParam(), seed * 1000003ull + static_cast<std::uint64_t>(GetParam().cardsPerRow));
        const std::string failure = simulation.Play(kGamesPerSeed);
        ASSERT_TRUE(failure.empty()) << failure;
    }
}

std::vector<Config> AllConfigs() {
    std::vector<Config> configs;
    for (int n = 3; n <= 8; ++n) {
        for (int skill = 0; skill <= 5; ++skill)
            configs.push_back({n, skill});
    }
    return configs;
}

INSTANTIATE_TEST_SUITE_P(AllGridsAndLevels, SimulatedGames, ::testing::ValuesIn(AllConfigs()),
                         [](const auto& info) {
                             return "n" + std::to_string(info.param.cardsPerRow) + "_skill" +
                                    std::to_string(info.param.skillLevel);
                         });

}  // namespace
}  // namespace talvo
