// Thousands of complete games with random clicks and random answers to the
// pop-ups, for every grid size and skill level. An oracle of the test's own
// works out from the dealt values and the clicks what each click must score,
// which pop-ups it must show and who wins, and checks the game against it
// after every click. A broken rule fails with the seed of the game.
#include <gtest/gtest.h>

#include <algorithm>
#include <bitset>
#include <sstream>

#include "tests/support/fakes.h"

namespace talvo {
namespace {

using testing::FakeRecords;
using testing::FakeView;

// One parameter of the suite: the grid's side length and the skill level; gtest calls the friend
// PrintTo through argument-dependent lookup to name the parameter in its messages.
struct Config {
    int cardsPerRow;
    int skillLevel;  // 0: two people
    friend void PrintTo(const Config& c, std::ostream* out) {
        *out << c.cardsPerRow << "x" << c.cardsPerRow << " skill " << c.skillLevel;
    }
};

// Drives one ConcentrationGame by clicks, keeps an independent Model of what those clicks must
// produce, and compares the two after every click.
class Simulation {
public:
    Simulation(Config config, std::uint64_t seed)
        : config_(config), seed_(seed), random_(seed), chooser_(seed ^ 0x9E3779B97F4A7C15ull) {
        state_.gintCardsPerRow = config.cardsPerRow;
        state_.gblnComputerMode = config.skillLevel > 0;
        // The stored skill level never goes below 1; a config of 0 only turns computer mode off.
        state_.gintSkillLevel = std::max(config.skillLevel, 1);
        if (!state_.gblnComputerMode) {
            // With two people, slot 0 is the second person, so the winner text built from
            // gstrPlayerName[slot] has a name for either slot.
            state_.gstrPlayerName[0] = "Anonymous 2";
            state_.gintPlayerRecord[0] = 2;
        }
        // The oracle's own thresholds, from the grid size alone.
        const int n = config.cardsPerRow;
        // An odd grid leaves one square out so the count stays even: 3x3 gives 9 - 1 = 8 squares,
        // 4x4 gives 16.
        cardCount_ = n * n - n % 2;
        // A tie is half the pairs each, a win one match more: 8 squares make 4 pairs, a tie at 2
        // each and a win at 3; 24 squares tie at 6 and win at 7.
        tieMatches_ = cardCount_ / 4;
        winMatches_ = tieMatches_ + 1;
        // The fake view reports each pop-up during the click that shows it, so shown_ is filled
        // while lblCard_Click runs.
        view_.onShow = [this](ResultPopup popup) { OnPopup(popup); };
    }

    // Plays `games` deals to their end (or to a New Game answer) and returns the
    // first broken rule, or an empty text.
    std::string Play(int games) {
        game_.StartNewGame();
        NewDeal();
        // deals_ becomes 1 with the first deal and counts deals started by a New Game answer too,
        // so the loop stops once the deal after the last wanted one is started.
        while (deals_ <= games && failure_.empty()) {
            Click();
            if (failure_.empty())
                Check();
            // An empty grid whose pop-up was not answered New Game leaves the deal finished, so
            // the simulation starts the next one itself.
            if (failure_.empty() && model_.pairsLeft == 0) {
                game_.StartNewGame();
                NewDeal();
            }
        }
        return failure_;
    }

private:
    // What the oracle expects of the game in progress, worked out from the
    // dealt values and the clicks alone.
    struct Model {
        // Indexed by Slot(): slot 1 is player 1, slot 0 the second person or the computer.
        std::array<int, 2> matches{}, moves{};
        bool player1 = true;
        bool firstCard = true;
        int pick0 = 0;
        int pairsLeft = 0;
        std::bitset<kMaxSquares + 1> inPlay;
        DealtCards values{};  // as dealt, kept through a deal that a pop-up asks for
        int Slot() const { return player1 ? 1 : 0; }
    };
    // A pop-up as the code showed it, with the answer the simulation gave.
    struct Shown {
        ResultPopup popup;
        std::array<int, 2> pick;
        int slot;
        std::string text;
        PopupButton answer;
    };
    // Tells the caller whether the deal goes on or a New Game answer has already started a new
    // one.
    enum class After { Play, NewDeal };

    const GameState& S() const { return game_.Game(); }
    int N() const { return S().mintCardCount; }
    // Squares are numbered from 1, and values are indexed by square number.
    int Value(int square) const { return model_.values[static_cast<std::size_t>(square)]; }
    bool InPlay(int i) const { return game_.Look().lblCard[static_cast<std::size_t>(i)].enabled; }

    // Only the first failure is kept, so the message names the first point where game and oracle
    // part.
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
        // A fresh model expects player 1 to start with no card open and all counts for this deal
        // at zero.
        model_ = Model{};
        model_.values = S().mintDealtCards;
        if (N() != cardCount_) {
            Fail("the deal has the wrong number of squares");
            return;
        }
        // Counts each value from 1 to N/2 so the next loop can require exactly two squares per
        // value.
        std::array<int, kMaxSquares / 2 + 1> count{};
        for (int i = 1; i <= N(); ++i) {
            const int value = Value(i);
            // A 4x4 deal must hold only the values 1 to 8.
            if (value < 1 || value > N() / 2) {
                Fail("a dealt value is out of range");
                return;
            }
            ++count[static_cast<std::size_t>(value)];
            model_.inPlay.set(static_cast<std::size_t>(i));
        }
        for (int value = 1; value <= N() / 2; ++value) {
            if (count[static_cast<std::size_t>(value)] != 2)
                Fail("a value is not dealt on exactly two squares");
        }
        model_.pairsLeft = N() / 2;
    }

    // Returns the square itself when no other square has its value, which the click then treats as
    // the first square again.
    int PartnerOf(int square) const {
        for (int i = 1; i <= N(); ++i) {
            if (i != square && Value(i) == Value(square))
                return i;
        }
        return square;
    }

    void Click() {
        // Candidates come from the oracle's in-play set; count is never zero, since Play deals
        // anew whenever pairsLeft reaches 0 and a failed deal ends the loop.
        std::array<int, kMaxSquares> candidates{};
        std::size_t count = 0;
        for (int i = 1; i <= N(); ++i) {
            if (model_.inPlay.test(static_cast<std::size_t>(i)))
                candidates[count++] = i;
        }
        int square = candidates[static_cast<std::size_t>(chooser_.NextUniform() *
                                                         static_cast<float>(count))];
        // One draw picks the kind of click: under 0.1 the open square again, up to 0.4 its
        // partner, which makes a match, above 0.98 any square at all; otherwise the random in-play
        // square stands.
        const float odd = chooser_.NextUniform();
        if (!model_.firstCard && odd < 0.1f) {
            square = model_.pick0;  // the first square again
        } else if (!model_.firstCard && odd < 0.4f) {
            square = PartnerOf(model_.pick0);  // a person who remembers
        } else if (odd > 0.98f) {
            // This square may already be out of play, which checks that such clicks change
            // nothing.
            square = 1 + static_cast<int>(chooser_.NextUniform() * static_cast<float>(N()));
        }
        shown_.clear();
        next_ = 0;
        game_.lblCard_Click(square);
        Expect(square);
        // Every pop-up the click showed must have been taken by the oracle's NextPopup calls.
        if (failure_.empty() && next_ != shown_.size())
            Fail("a pop-up was shown that the clicks do not call for");
    }

    // What one click must have done, by the oracle.
    void Expect(int square) {
        // A square out of play must change nothing and show no pop-up; Check then finds the state
        // unchanged.
        if (!model_.inPlay.test(static_cast<std::size_t>(square)))
            return;  // a square out of play takes no click
        if (model_.firstCard) {
            model_.pick0 = square;
            model_.firstCard = false;
            return;
        }
        if (square == model_.pick0)
            return;  // the first square again: the pair is still open
        // A second, different square closes the pair, matched or not.
        model_.firstCard = true;
        if (ScorePair(model_.pick0, square) == After::NewDeal) {
            NewDeal();
            return;
        }
        // The turn passes after every scored pair, a match included.
        model_.player1 = !model_.player1;
        // In computer mode the computer plays its pair within the same click, unless the grid is
        // already empty.
        if (!state_.gblnComputerMode || model_.pairsLeft == 0)
            return;
        if (next_ >= shown_.size()) {
            Fail("the computer did not play");
            return;
        }
        // The computer's squares are read from the pop-up its pair showed; ScorePair then takes
        // that pop-up through NextPopup.
        const auto [a, b] = shown_[next_].pick;
        if (a == b)
            Fail("the computer turned up one square twice");
        if (a < 1 || a > N() || b < 1 || b > N() ||
            !model_.inPlay.test(static_cast<std::size_t>(a)) ||
            !model_.inPlay.test(static_cast<std::size_t>(b))) {
            Fail("the computer turned up a square out of play");
            return;
        }
        if (ScorePair(a, b) == After::NewDeal) {
            NewDeal();
            return;
        }
        // After the computer's pair the turn is back with player 1.
        model_.player1 = !model_.player1;
    }

    // Scores a pair of the current player and checks the pop-ups it shows.
    After ScorePair(int a, int b) {
        const int slot = model_.Slot();
        const int other = 1 - slot;
        ++model_.moves[static_cast<std::size_t>(slot)];
        if (Value(a) != Value(b)) {
            NextPopup(ResultPopup::MatchNo);
            return After::Play;
        }
        // The win check comes before the tie check, so reaching winMatches_ shows Winner in place
        // of MatchYes.
        const int matches = ++model_.matches[static_cast<std::size_t>(slot)];
        if (matches == winMatches_) {
            ++wins_[static_cast<std::size_t>(slot)];
            ++losses_[static_cast<std::size_t>(other)];
            const Shown* winner = NextPopup(ResultPopup::Winner);
            // A null pop-up means Fail has already recorded the difference, so the squares stay as
            // they were.
            if (winner == nullptr)
                return After::Play;
            const std::string expected = state_.gstrPlayerName[static_cast<std::size_t>(slot)] +
                                         ", you win with " + std::to_string(winMatches_) +
                                         " matches!";
            if (winner->text != expected)
                Fail("the winner pop-up names the wrong winner: " + winner->text);
            if (winner->answer == PopupButton::NewGame)
                return After::NewDeal;
        } else if (model_.matches[0] == tieMatches_ && model_.matches[1] == tieMatches_) {
            ++ties_[0];
            ++ties_[1];
            const Shown* tie = NextPopup(ResultPopup::Tie);
            if (tie != nullptr && tie->answer == PopupButton::NewGame)
                return After::NewDeal;
        } else {
            NextPopup(ResultPopup::MatchYes);
        }
        // Matched squares leave play only when no New Game answer has dealt afresh.
        model_.inPlay.reset(static_cast<std::size_t>(a));
        model_.inPlay.reset(static_cast<std::size_t>(b));
        if (--model_.pairsLeft == 0) {
            const Shown* empty = NextPopup(ResultPopup::EmptyGrid);
            if (empty != nullptr && empty->answer == PopupButton::NewGame)
                return After::NewDeal;
        }
        return After::Play;
    }

    // The next pop-up the code showed, which must be `expected`, shown on the
    // turn of the player the oracle says has it.
    const Shown* NextPopup(ResultPopup expected) {
        if (next_ >= shown_.size()) {
            Fail("a pop-up the clicks call for was not shown");
            return nullptr;
        }
        // next_ moves on even when the kind is wrong, so the count check at the end of Click still
        // sees each pop-up once.
        const Shown& popup = shown_[next_++];
        if (popup.popup != expected) {
            std::ostringstream out;
            out << "pop-up " << static_cast<int>(popup.popup) << " shown where the clicks call for "
                << static_cast<int>(expected);
            Fail(out.str());
            return nullptr;
        }
        // The player whose turn it was when the pop-up showed must be the one the oracle says
        // scored the pair.
        if (popup.slot != model_.Slot())
            Fail("a pop-up was shown on the wrong player's turn");
        return &popup;
    }

    void OnPopup(ResultPopup popup) {
        // Only pop-ups that ask for a new game get a drawn answer: 30% New Game, 10% the close
        // box, otherwise Keep Playing on Winner and Ok on the rest.
        PopupButton answer = PopupButton::Ok;
        if (AsksForNewGame(popup)) {
            const float r = chooser_.NextUniform();
            answer = r < 0.3f                       ? PopupButton::NewGame
                     : r < 0.4f                     ? PopupButton::CloseBox
                     : popup == ResultPopup::Winner ? PopupButton::KeepPlaying
                                                    : PopupButton::Ok;
            view_.answers.push_back(answer);
        }
        // The pick is taken while the pop-up shows, which holds the computer's two squares on its
        // turn; clearing view_.shown keeps back() the message of this pop-up.
        shown_.push_back(
            {popup, S().mintPick, state_.CurrentSlot(), view_.shown.back().message.text, answer});
        view_.shown.clear();
    }

    void Check() {
        const GameState& s = S();
        const BoardLook& look = game_.Look();
        for (int slot = 0; slot < 2; ++slot) {
            const auto i = static_cast<std::size_t>(slot);
            if (s.mintMoves[i] != model_.moves[i] || s.mintMatches[i] != model_.matches[i])
                Fail("moves or matches differ from the clicks");
            if (s.mintWins[i] != wins_[i] || s.mintLosses[i] != losses_[i] ||
                s.mintTies[i] != ties_[i]) {
                Fail("wins, losses or ties differ from the results the clicks made");
            }
            // Each label must show its count in plain decimal.
            if (look.lblMovesPlayer[i] != std::to_string(model_.moves[i]) ||
                look.lblMatchesPlayer[i] != std::to_string(model_.matches[i]) ||
                look.lblWinPlayer[i] != std::to_string(wins_[i]) ||
                look.lblLossPlayer[i] != std::to_string(losses_[i]) ||
                look.lblTiePlayer[i] != std::to_string(ties_[i])) {
                Fail("a score label does not show its count");
            }
        }
        if (state_.gblnPlayer1 != model_.player1)
            Fail("the turn is with the wrong player");
        // The first pick is compared only while a card is open.
        if (s.mblnFirstCard != model_.firstCard ||
            (!model_.firstCard && s.mintPick[0] != model_.pick0))
            Fail("the open pair differs from the clicks");
        for (int i = 1; i <= N(); ++i) {
            if (InPlay(i) != model_.inPlay.test(static_cast<std::size_t>(i))) {
                Fail("a square is in or out of play against the clicks");
                return;
            }
        }

        const ComputerOpponent& computer = game_.Computer();
        std::bitset<kMaxSquares + 1> listed;
        // The computer's unknown list runs from 1 to UnknownCount and must name each square at
        // most once.
        for (int k = 1; k <= computer.UnknownCount(); ++k) {
            const int square = computer.UnknownAt(k);
            if (square < 1 || square > N() || listed.test(static_cast<std::size_t>(square))) {
                Fail("a square is listed twice or is no square");
                return;
            }
            listed.set(static_cast<std::size_t>(square));
        }
        // Memory holds 0 for a square not known, the remembered value when above 0, and -1 for a
        // matched square.
        for (int i = 1; i <= N(); ++i) {
            const int memory = computer.Memory(i);
            if (!state_.gblnComputerMode) {
                if (memory != 0)
                    Fail("the computer remembered in a game of two people");
                continue;
            }
            if (InPlay(i)) {
                // A square in play is listed as unknown exactly when its memory is 0.
                if ((memory == 0) != listed.test(static_cast<std::size_t>(i))) {
                    Fail("a square in play is listed as unknown other than exactly when forgotten");
                }
                if (memory < 0)
                    Fail("a square in play is marked out of play");
                if (memory > 0 && memory != Value(i))
                    Fail("the computer remembers a wrong value");
            } else if (memory != -1 || listed.test(static_cast<std::size_t>(i))) {
                Fail("a matched square is still known to the computer as in play");
            }
        }
    }

    Config config_;
    std::uint64_t seed_;
    int cardCount_ = 0;
    int tieMatches_ = 0;
    int winMatches_ = 0;
    scmConcentration state_;
    SeededRandomSource random_;
    SeededRandomSource chooser_;
    FakeView view_;
    FakeRecords records_;
    // Declared after state_, random_, view_ and records_, so those are built before the game takes
    // them.
    ConcentrationGame game_{state_, random_, view_, records_};
    int deals_ = 0;
    Model model_;
    // shown_ holds the pop-ups of the current click; next_ is the first one the oracle has not yet
    // taken.
    std::vector<Shown> shown_;
    std::size_t next_ = 0;
    // Results are tallied across deals and compared with the game's totals, which StartNewGame
    // keeps.
    std::array<int, 2> wins_{}, losses_{}, ties_{};
    std::string failure_;
};

class SimulatedGames : public ::testing::TestWithParam<Config> {};

TEST_P(SimulatedGames, EveryGameAddsUp) {
    constexpr int kSeeds = 10;
    constexpr int kGamesPerSeed = 200;
    for (std::uint64_t seed = 1; seed <= kSeeds; ++seed) {
        // Seed 1 on a 4x4 grid gives 1 * 1000003 + 4 = 1000007.
        Simulation simulation(
            GetParam(), seed * 1000003ull + static_cast<std::uint64_t>(GetParam().cardsPerRow));
        const std::string failure = simulation.Play(kGamesPerSeed);
        // Stops at the first failing seed; its message carries the seed to replay.
        ASSERT_TRUE(failure.empty()) << failure;
    }
}

// Six grid sizes by six levels make 36 configurations, level 0 being two people.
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
                             // Names the cases as, for example, n4_skill0.
                             return "n" + std::to_string(info.param.cardsPerRow) + "_skill" +
                                    std::to_string(info.param.skillLevel);
                         });

}  // namespace
}  // namespace talvo
