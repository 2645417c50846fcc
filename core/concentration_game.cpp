/*
 * Runs a two-player game of Concentration, where player 2 may be the computer. StartNewGame sizes
 * the grid, lays out and deals the squares, clears the computer's memory and puts names, scores
 * and totals on the board. lblCard_Click then turns squares up one at a time. On the second square
 * of a pair, CheckPair scores it, shows the result pop-up through GameView and records any win,
 * loss or tie; the turn then passes, and in computer mode the computer's whole turn runs at once.
 * Each click clears gblnNewGame, and it is checked after each pop-up to learn whether a new game
 * has been dealt meanwhile.
 */
#include "core/concentration_game.h"

#include <algorithm>
#include <cmath>

#include "core/board_speech.h"

#include "core/skill_table.h"
#include "core/translated_text.h"
#include "platform/std/text_format.h"

namespace talvo {
namespace {

// Formats a 16-bit score or total as the text of its label.
std::string CountText(std::int16_t count) {
    return IntToText(count);
}

}  // namespace

// computer_ keeps a reference to game_.mintDealtCards. game_ is declared before computer_, so the
// array exists when the reference is bound. Each deal refills that same array in place, so the
// reference holds for every game.
ConcentrationGame::ConcentrationGame(scmConcentration& state, RandomSource& random, GameView& view,
                                     PlayerRecordsAccess& records)
    : state_(state),
      random_(random),
      view_(view),
      records_(records),
      computer_(random, game_.mintDealtCards) {}

// Reads the grid size from the settings, held to 3 to 8 squares per row, so any stored value maps
// to one of the six grids.
int ConcentrationGame::CardsPerRow() const {
    return ClampCardsPerRow(state_.gintCardsPerRow);
}

// ---------------------------------------------------------------------------
// Dealing

void ConcentrationGame::StartNewGame() {
    look_.picThinkerCenterVisible = false;
    look_.picThinkerLeftVisible = true;
    look_.picThinkerRightVisible = true;
    look_.lblPlayerTurn.bold = false;

    // For 5 squares per row this gives N = 24, a tie at 6 matches each and a win at 7.
    const GridSpec grid = GridSpecFor(CardsPerRow());
    const int n = grid.cardCount;
    // Stored before LayOutCards, which reads mintCardCount to know how many squares to create.
    game_.mintCardCount = n;
    state_.gintTieMatches = grid.tieMatches;
    state_.gintWinMatches = grid.winMatches;

    // The old squares go first. LayOutCards appends after the template, so without the unload the
    // previous game's squares would stay ahead of the new ones.
    UnloadCards();
    LayOutCards();

    // The deck holds 1, 2, ..., N/2, 1, 2, ..., N/2. The last square is dealt
    // first: each card is drawn uniformly from those left, and the last card of
    // the remaining deck fills its place.
    std::array<std::int16_t, kMaxSquares + 1> intCardDeck{};
    // For N = 8 the deck becomes 1, 2, 3, 4, 1, 2, 3, 4 in entries 1 to 8; entry 0 is left unused.
    for (int i = 1; i <= n / 2; ++i) {
        intCardDeck[static_cast<std::size_t>(i)] = static_cast<std::int16_t>(i);
        intCardDeck[static_cast<std::size_t>(i + n / 2)] = static_cast<std::int16_t>(i);
    }
    for (int intRemainingDeckSize = n; intRemainingDeckSize >= 1; --intRemainingDeckSize) {
        const double draw = random_.NextUniform();
        // A draw in [0, 1) scaled by the deck size gives a position from 1 to the size, and the
        // min keeps k at the size should the product reach it. With 8 cards left and a draw of
        // 0.3, k = floor(2.4) + 1 = 3.
        const int k = std::min(static_cast<int>(std::floor(draw * intRemainingDeckSize)) + 1,
                               intRemainingDeckSize);
        const auto size = static_cast<std::size_t>(intRemainingDeckSize);
        // In that example square 8 takes deck entry 3, and entry 3 takes entry 8. The first 7
        // entries then hold exactly the cards not yet dealt. When k equals the size, the copy is
        // onto itself.
        game_.mintDealtCards[size] = intCardDeck[static_cast<std::size_t>(k)];
        intCardDeck[static_cast<std::size_t>(k)] = intCardDeck[size];
    }

    // Cleared after the deal for the new N, so every square starts unknown whatever the computer
    // remembered in the last game.
    computer_.ForgetAll(n);

    game_.mblnCheatMode = false;
    look_.mnuViewCheatModeChecked = false;
    look_.mnuAllCheatModeChecked = false;

    // If the saved level has no skill entry, the memory rate and the label text keep their values
    // from before.
    if (state_.gblnComputerMode) {
        look_.lblSkillLevel.visible = true;
        if (const SkillLevel* skill = SkillLevelFor(state_.gintSkillLevel)) {
            computer_.SetMemoryRate(skill->memoryRate);
            look_.lblSkillLevel.caption = TranslatedText("SkillLevel", skill->caption);
            look_.lblSkillLevel.toolTip = TranslatedText("SkillLevel", skill->toolTip);
        }
    } else {
        look_.lblSkillLevel.visible = false;
    }

    // Matches and moves start at zero in every game. Wins, losses and ties carry over from game to
    // game unless they are cleared or reloaded below.
    for (const int slot : kSlotsInOrder) {
        const auto s = static_cast<std::size_t>(slot);
        look_.lblNamePlayer[s] = state_.gstrPlayerName[s];
        game_.mintMatches[s] = 0;
        game_.mintMoves[s] = 0;
        look_.lblMatchesPlayer[s] = "0";
        look_.lblMovesPlayer[s] = "0";
    }
    // When the players have changed, the old totals belong to other names. They are zeroed and
    // shown before any stored records replace them.
    if (state_.gblnPlayersChanged) {
        for (const int slot : kSlotsInOrder) {
            const auto s = static_cast<std::size_t>(slot);
            game_.mintWins[s] = game_.mintLosses[s] = game_.mintTies[s] = 0;
            ShowSlotTotals(slot);
        }
    }
    // A slot with no stored totals keeps the values it already has: zero after a change of
    // players, otherwise the running totals.
    for (const int slot : kSlotsInOrder) {
        if (!state_.gblnRecordsEnabled) {
            break;
        }
        const auto s = static_cast<std::size_t>(slot);
        if (const auto totals = records_.ReadTotals(state_.gintPlayerRecord[s])) {
            game_.mintWins[s] = totals->wins;
            game_.mintLosses[s] = totals->losses;
            game_.mintTies[s] = totals->ties;
            ShowSlotTotals(slot);
        }
    }

    // Every game starts with player 1, whoever moved last.
    state_.gblnPlayer1 = true;
    look_.lblPlayerTurn.caption = look_.lblNamePlayer[kSlotPlayer1];
    look_.lblPlayerTurn.textColor = ColorNumberFromText(state_.gstrPlayerColor[kSlotPlayer1]);

    game_.mblnFirstCard = true;
    view_.Announce(DealSpoken(state_, CardsPerRow()));
}

// Copies the template square lblCard[0] for each square and walks left and top across the board.
// For n = 3, N = 8 and half = 4: squares 1 to 3 fill row one, square 4 is followed by the empty
// centre cell, square 5 closes row two at cell 6, and squares 6 to 8 fill row three.
void ConcentrationGame::LayOutCards() {
    const GridSpec grid = GridSpecFor(CardsPerRow());
    const int s = grid.squareSize;
    const int n = grid.cardsPerRow;

    SquareLook& cardTemplate = look_.lblCard[0];
    cardTemplate.width = s;
    cardTemplate.height = s;
    cardTemplate.fontSize = grid.fontSize;
    cardTemplate.textColor = grid.textColor;

    // Held to 64, so the board never gets more squares than the dealt array has entries.
    const int count = std::clamp(game_.mintCardCount, 0, kMaxSquares);
    const int half = count / 2;
    const bool odd = n % 2 == 1;
    int left = kBoardLeftPixels;
    int top = kBoardTopPixels;
    for (int i = 1; i <= count; ++i) {
        SquareLook square = look_.lblCard[0];
        square.enabled = true;
        square.visible = true;
        square.caption = "?";
        square.left = left;
        square.top = top;
        look_.lblCard.push_back(square);

        left += s + kSquareGapPixels;
        // Before the centre, a row ends on a multiple of n. After the centre each square sits one
        // cell on, so a row ends where i + 1 is a multiple of n. On an even grid the first test is
        // used for every square.
        const bool rowEnds = !odd || i < half ? i % n == 0 : i > half && (i + 1) % n == 0;
        if (odd && i == half) {
            left += s + kSquareGapPixels;  // the empty centre cell
        } else if (rowEnds) {
            left = kBoardLeftPixels;
            top += s + kSquareGapPixels;
        }
    }
}

// Keeps only entry 0, the template that LayOutCards copies and that HideAllCards takes its text
// colour from.
void ConcentrationGame::UnloadCards() {
    look_.lblCard.resize(1);
}

// ---------------------------------------------------------------------------
// Turns and scoring

bool ConcentrationGame::IsSquareInPlay(int square) const {
    // Entry 0 is the template and never a square. RemoveCards disables a matched square, so it
    // stops being in play.
    return square >= 1 && square < static_cast<int>(look_.lblCard.size()) &&
           look_.lblCard[static_cast<std::size_t>(square)].enabled;
}

SquareLook& ConcentrationGame::Square(int square) {
    return look_.lblCard[static_cast<std::size_t>(square)];
}

void ConcentrationGame::lblCard_Click(int square) {
    if (!IsSquareInPlay(square)) {
        return;
    }
    // Cleared first, so a true value after CheckPair can only mean that a pop-up answered during
    // this click started a new game.
    state_.gblnNewGame = false;
    ShowCard(square);
    if (state_.gblnComputerMode) {
        // The memory draw runs for each turned-up square and comes before the repeat test below,
        // so clicking the open first square again gives it another draw.
        computer_.MemorizeCard(square);
    }
    if (game_.mblnFirstCard) {
        game_.mintPick[0] = square;
        game_.mblnFirstCard = false;
        view_.Announce(TurnedUpSpoken(look_, square));
        return;
    }
    // A pair needs two different squares. This click leaves the first square open and the turn
    // unchanged.
    if (square == game_.mintPick[0]) {
        return;  // the first square again: the pair is still open
    }
    game_.mintPick[1] = square;
    // Set before scoring, so the next click starts a new pair whatever CheckPair does.
    game_.mblnFirstCard = true;
    CheckPair(game_.mintPick[0], game_.mintPick[1]);
    if (state_.gblnNewGame) {
        return;  // a new game has been dealt, and it is player 1's turn
    }
    // The turn passes after every pair, matched or not.
    SwitchPlayer();
    if (state_.gblnComputerMode) {
        // The computer's pop-up says whose turn it is and what it turned up.
        ComputerTurn();
    } else {
        AnnounceTurn();
    }
}

void ConcentrationGame::AnnounceTurn() {
    // N is even, so N / 2.0 is the exact number of pairs. With N = 8 and 3 matches taken, 3 < 4,
    // so squares are left and the next turn is announced.
    const bool squaresLeft = game_.mintMatches[kSlotPlayer1] + game_.mintMatches[kSlotPlayer2] <
                             game_.mintCardCount / 2.0;
    std::string spoken = pairTaken_ ? PairTakenSpoken() : PairFaceDownSpoken();
    if (squaresLeft) {
        spoken +=
            " " + TurnSpoken(state_.gstrPlayerName[static_cast<std::size_t>(state_.CurrentSlot())]);
    }
    view_.Announce(spoken);
}

void ConcentrationGame::ComputerTurn() {
    const int matched = game_.mintMatches[0] + game_.mintMatches[1];
    // Nothing is played once every pair is matched, for example 4 of 4 on the 3 by 3 grid.
    if (!state_.gblnComputerMode || !(matched < game_.mintCardCount / 2.0)) {
        return;
    }
    // ComputerPickPair writes its two squares straight into mintPick, so the pop-up's pair
    // sentence names them.
    computer_.ComputerPickPair(game_.mintPick[0], game_.mintPick[1]);
    // The pair is shown before it is memorized, so ShowCard turns red only the squares the
    // computer already knew when its turn began.
    ShowCard(game_.mintPick[0]);
    ShowCard(game_.mintPick[1]);
    computer_.MemorizeCard(game_.mintPick[0]);
    computer_.MemorizeCard(game_.mintPick[1]);
    CheckPair(game_.mintPick[0], game_.mintPick[1]);
    // After the computer's pair the turn returns to player 1, unless a new game has been dealt;
    // player 1 starts that game anyway.
    if (!state_.gblnNewGame) {
        SwitchPlayer();
        AnnounceTurn();
    }
}

// Squares out of range, including the template 0, are ignored.
void ConcentrationGame::ShowCard(int square) {
    if (square < 1 || square >= static_cast<int>(look_.lblCard.size())) {
        return;
    }
    SquareLook& look = Square(square);
    look.background = kYellow;
    look.caption = IntToText(game_.mintDealtCards[static_cast<std::size_t>(square)]);
    // Red only on player 2's turn and only for a square the computer remembers. The colour is not
    // reset here; HideAllCards and the next layout reset it.
    if (!state_.gblnPlayer1 && computer_.Memory(square) > 0) {
        look.textColor = kRed;
    }
}

void ConcentrationGame::CheckPair(int first, int second) {
    const auto current = static_cast<std::size_t>(state_.CurrentSlot());
    const auto other = static_cast<std::size_t>(state_.OtherSlot());

    // Every pair counts as a move, match or not.
    game_.mintMoves[current] = SaturatingIncrement(game_.mintMoves[current]);
    look_.lblMovesPlayer[current] = CountText(game_.mintMoves[current]);

    const auto& dealt = game_.mintDealtCards;
    // Equal dealt values make a match. pairTaken_ keeps the result for AnnounceTurn.
    pairTaken_ = dealt[static_cast<std::size_t>(first)] == dealt[static_cast<std::size_t>(second)];
    if (!pairTaken_) {
        // The pop-up is shown while both squares are still turned up; the squares are hidden only
        // after it is answered.
        ShowPopup(ResultPopup::MatchNo);
        HideCards(first, second);
        return;
    }

    game_.mintMatches[current] = SaturatingIncrement(game_.mintMatches[current]);
    look_.lblMatchesPlayer[current] = CountText(game_.mintMatches[current]);

    // The matched squares are marked -1 in the computer's memory and dropped from its unknown
    // list.
    if (state_.gblnComputerMode) {
        computer_.MarkOutOfPlay(first);
        computer_.MarkOutOfPlay(second);
        computer_.RemoveUnknownCard(first);
        computer_.RemoveUnknownCard(second);
    }

    // Only reaching the win count exactly scores the win. On 8 by 8 the 17th match wins, and an
    // 18th match taken while play goes on adds no second win.
    if (game_.mintMatches[current] == state_.gintWinMatches) {
        game_.mintWins[current] = SaturatingIncrement(game_.mintWins[current]);
        look_.lblWinPlayer[current] = CountText(game_.mintWins[current]);
        game_.mintLosses[other] = SaturatingIncrement(game_.mintLosses[other]);
        look_.lblLossPlayer[other] = CountText(game_.mintLosses[other]);
        if (state_.gblnRecordsEnabled) {
            SaveBothPlayersRecords();
        }
        ShowPopup(ResultPopup::Winner);
        if (state_.gblnNewGame) {
            StartNewGame();
        }
    } else if (game_.mintMatches[kSlotPlayer1] == state_.gintTieMatches &&
               game_.mintMatches[kSlotPlayer2] == state_.gintTieMatches) {
        // Both players at the tie count means every pair is taken, because twice N / 4 is N / 2 on
        // every grid, for example 16 and 16 on 8 by 8. Each slot gets a tie and, with records on,
        // its own save.
        for (const int slot : kSlotsInOrder) {
            const auto s = static_cast<std::size_t>(slot);
            game_.mintTies[s] = SaturatingIncrement(game_.mintTies[s]);
            look_.lblTiePlayer[s] = CountText(game_.mintTies[s]);
            if (state_.gblnRecordsEnabled) {
                SavePlayerRecord(slot);
            }
        }
        ShowPopup(ResultPopup::Tie);
        if (state_.gblnNewGame) {
            StartNewGame();
        }
    } else {
        ShowPopup(ResultPopup::MatchYes);
    }

    if (state_.gblnNewGame) {
        return;  // the board is a new game's
    }
    // Only now are the squares greyed and disabled, so the result pop-up was shown over the
    // turned-up pair.
    RemoveCards(first, second);
    // After the last pair the empty-grid pop-up follows. It also follows a Winner or Tie pop-up
    // whose new game was declined.
    if (game_.mintMatches[kSlotPlayer1] + game_.mintMatches[kSlotPlayer2] ==
        game_.mintCardCount / 2.0) {
        ShowPopup(ResultPopup::EmptyGrid);
        if (state_.gblnNewGame) {
            StartNewGame();
        }
    }
}

// Both squares turn face down. In cheat mode their values stay shown and any the computer
// remembers turn red; this happens only after the Match = No pop-up has been answered.
void ConcentrationGame::HideCards(int first, int second) {
    Square(first).background = kLightCyan;
    Square(second).background = kLightCyan;
    if (game_.mblnCheatMode) {
        for (const int square : {first, second}) {
            if (computer_.Memory(square) > 0) {
                Square(square).textColor = kRed;
            }
        }
    } else {
        Square(first).caption = "?";
        Square(second).caption = "?";
    }
}

// Disabled squares fail IsSquareInPlay, so later clicks on them are ignored, though ShowAllCards
// can still fill their captions.
void ConcentrationGame::RemoveCards(int first, int second) {
    for (const int square : {first, second}) {
        SquareLook& look = Square(square);
        look.background = kMatchedGrey;
        look.border = false;
        look.caption.clear();
        look.enabled = false;
    }
}

void ConcentrationGame::ShowPopup(ResultPopup popup) {
    // The pop-up's title and text come from ResultPopupMessage; only the spoken sentence may be
    // replaced here.
    PopupMessage message = ResultPopupMessage(popup, state_);
    // EmptyGrid keeps the message's own spoken sentence, and every other result names the pair and
    // the player who took it.
    if (popup != ResultPopup::EmptyGrid) {
        // The pair that is scored, still turned up on the board; the computer's
        // pair comes with its turn, which no other sentence has told.
        const std::string& player =
            state_.gstrPlayerName[static_cast<std::size_t>(state_.CurrentSlot())];
        message.spoken = PairSpoken(look_, player, game_.mintPick[0], game_.mintPick[1]);
        if (state_.gblnComputerMode && !state_.gblnPlayer1) {
            message.spoken = TurnSpoken(player) + " " + message.spoken;
        }
    }
    // The button goes to ApplyPopupAnswer together with the program state. Callers check
    // gblnNewGame afterwards and deal a new game if it is set.
    const PopupButton button = view_.ShowResultPopup(popup, message);
    ApplyPopupAnswer(popup, button, state_);
}

void ConcentrationGame::SaveBothPlayersRecords() {
    for (const int slot : kSlotsInOrder) {
        if (!state_.gblnRecordsEnabled) {
            break;  // a failed save has switched records off
        }
        SavePlayerRecord(slot);
    }
}

void ConcentrationGame::SavePlayerRecord(int slot) {
    const auto s = static_cast<std::size_t>(slot);
    // Saves the slot's record id, name and current totals together.
    records_.SavePlayerRecord(
        state_.gintPlayerRecord[s], state_.gstrPlayerName[s],
        PlayerTotals{game_.mintWins[s], game_.mintLosses[s], game_.mintTies[s]});
}

void ConcentrationGame::ShowSlotTotals(int slot) {
    const auto s = static_cast<std::size_t>(slot);
    look_.lblWinPlayer[s] = CountText(game_.mintWins[s]);
    look_.lblLossPlayer[s] = CountText(game_.mintLosses[s]);
    look_.lblTiePlayer[s] = CountText(game_.mintTies[s]);
}

// ---------------------------------------------------------------------------
// Player slots

void ConcentrationGame::SwitchPlayer() {
    // CurrentSlot follows gblnPlayer1, so it is read only after the flip.
    state_.gblnPlayer1 = !state_.gblnPlayer1;
    const auto current = static_cast<std::size_t>(state_.CurrentSlot());
    look_.lblPlayerTurn.caption = state_.gstrPlayerName[current];
    look_.lblPlayerTurn.textColor = ColorNumberFromText(state_.gstrPlayerColor[current]);
}

void ConcentrationGame::Reset() {
    // Only names, record ids and totals change. The zeroed totals are shown but not saved here.
    look_.lblNamePlayer[kSlotPlayer1] = "Anonymous 1";
    state_.gstrPlayerName[kSlotPlayer1] = "Anonymous 1";
    state_.gintPlayerRecord[kSlotPlayer1] = kRecordAnonymous1;
    // In computer mode slot 2 keeps its name and record.
    if (!state_.gblnComputerMode) {
        look_.lblNamePlayer[kSlotPlayer2] = "Anonymous 2";
        state_.gstrPlayerName[kSlotPlayer2] = "Anonymous 2";
        state_.gintPlayerRecord[kSlotPlayer2] = kRecordAnonymous2;
    }
    look_.lblPlayerTurn.caption =
        state_.gstrPlayerName[static_cast<std::size_t>(state_.CurrentSlot())];
    for (const int slot : kSlotsInOrder) {
        const auto s = static_cast<std::size_t>(slot);
        game_.mintWins[s] = game_.mintLosses[s] = game_.mintTies[s] = 0;
        ShowSlotTotals(slot);
    }
}

// ---------------------------------------------------------------------------
// Cheat mode

void ConcentrationGame::ToggleCheatMode() {
    // The two check marks are flipped separately. They stay equal because StartNewGame clears
    // both.
    look_.mnuViewCheatModeChecked = !look_.mnuViewCheatModeChecked;
    look_.mnuAllCheatModeChecked = !look_.mnuAllCheatModeChecked;
    if (look_.mnuViewCheatModeChecked) {
        ShowAllCards();
    } else {
        HideAllCards();
    }
    view_.Announce(CheatModeSpoken(look_.mnuViewCheatModeChecked));
}

void ConcentrationGame::ShowAllCards() {
    game_.mblnCheatMode = true;
    // Bounded by both N and the number of squares laid out, so it never indexes past lblCard.
    // Matched squares get their values back too; they are marked -1 in the computer's memory, so
    // they never turn red.
    const int count = std::min(game_.mintCardCount, static_cast<int>(look_.lblCard.size()) - 1);
    for (int i = 1; i <= count; ++i) {
        SquareLook& look = Square(i);
        look.caption = IntToText(game_.mintDealtCards[static_cast<std::size_t>(i)]);
        if (computer_.Memory(i) > 0) {
            look.textColor = kRed;
        }
    }
}

void ConcentrationGame::HideAllCards() {
    game_.mblnCheatMode = false;
    const int count = std::min(game_.mintCardCount, static_cast<int>(look_.lblCard.size()) - 1);
    for (int i = 1; i <= count; ++i) {
        SquareLook& look = Square(i);
        // The template's colour undoes any red. A matched, disabled square gets an empty caption
        // instead of a question mark.
        look.textColor = look_.lblCard[0].textColor;
        look.caption = look.enabled ? "?" : "";
    }
}

}  // namespace talvo
