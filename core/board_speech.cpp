/*
 * Builds the screen reader's sentences from the board look and the program state. SquareOf rejects
 * squares off the board, and whether a square is turned up, face down or taken is read from its
 * enabled flag, background and caption. AboutSquare fills a translated sentence with the row and
 * column from CellOfBoardSquare and the caption. A square off the board gives empty text, and
 * ScoresSpoken gives NoGameSpoken while only the template square exists.
 */
#include "core/board_speech.h"

#include "core/board_navigation.h"
#include "core/translated_text.h"
#include "platform/std/text_format.h"

namespace talvo {
namespace {

// The catalogue context under which AboutSquare translates every sentence passed to it.
constexpr const char* kContext = "BoardSpeech";

// Square 0 is the template, not a board square, so it is rejected like anything past the last
// square; callers turn the null result into empty text.
const SquareLook* SquareOf(const BoardLook& look, int square) {
    if (square < 1 || square > BoardSquareCount(look)) {
        return nullptr;
    }
    return &look.lblCard[static_cast<std::size_t>(square)];
}

// Yellow alone is not enough: a yellow square no longer enabled counts as taken.
bool IsTurnedUp(const SquareLook& square) {
    return square.enabled && square.background == kYellow;
}

// Whether the square shows its value while it is face down or taken: cheat
// mode.
bool ValueShows(const SquareLook& square) {
    // A caption that is empty or "?" hides the value; any other caption is a value on show.
    return !square.caption.empty() && square.caption != "?";
}

// The sentence `source` with the square's row and column as %1 and %2, and
// its value as %3.
std::string AboutSquare(const BoardLook& look, int square, const SquareLook& found,
                        const char* source) {
    // Row and column come from the square's grid cell, so on an odd grid the squares after the
    // centre report the cell one past their number.
    const BoardCell cell = CellOfBoardSquare(square, BoardSquareCount(look));
    return FillText(TranslatedText(kContext, source),
                    {IntToText(cell.row), IntToText(cell.column), found.caption});
}

}  // namespace

std::string SquareSpokenName(const BoardLook& look, int square) {
    const SquareLook* found = SquareOf(look, square);
    if (found == nullptr) {
        return {};
    }
    // Checks go turned up first, then face down (enabled), then taken (disabled).
    if (IsTurnedUp(*found)) {
        return AboutSquare(look, square, *found,
                           TALVO_TEXT("BoardSpeech", "Row %1, column %2: %3"));
    }
    // Enabled but not yellow: the square is face down.
    if (found->enabled) {
        return ValueShows(*found)
                   ? AboutSquare(look, square, *found,
                                 TALVO_TEXT("BoardSpeech",
                                            "Row %1, column %2, face down, cheat mode shows %3"))
                   : AboutSquare(look, square, *found,
                                 TALVO_TEXT("BoardSpeech", "Row %1, column %2, face down"));
    }
    // Not enabled: the square is taken, whatever its background.
    return ValueShows(*found)
               ? AboutSquare(
                     look, square, *found,
                     TALVO_TEXT("BoardSpeech", "Row %1, column %2, taken, cheat mode shows %3"))
               : AboutSquare(look, square, *found,
                             TALVO_TEXT("BoardSpeech", "Row %1, column %2, taken"));
}

std::string SquareSpokenDescription(const BoardLook& look, int square) {
    const SquareLook* found = SquareOf(look, square);
    // Only a square in play with a caption can say its number is red; taken or blank squares add
    // nothing.
    if (found == nullptr || !found->enabled || found->textColor != kRed || found->caption.empty()) {
        return {};
    }
    return TranslatedText("BoardSpeech", "Its number is red.");
}

std::string TurnedUpSpoken(const BoardLook& look, int square) {
    const SquareLook* found = SquareOf(look, square);
    if (found == nullptr) {
        return {};
    }
    // Unlike SquareSpokenName this always gives the caption, whatever the square's state.
    return AboutSquare(look, square, *found, TALVO_TEXT("BoardSpeech", "Row %1, column %2: %3."));
}

std::string PairSpoken(const BoardLook& look, const std::string& player, int first, int second) {
    const SquareLook* one = SquareOf(look, first);
    const SquareLook* other = SquareOf(look, second);
    // Either square off the board makes the whole sentence empty.
    if (one == nullptr || other == nullptr) {
        return {};
    }
    const int count = BoardSquareCount(look);
    const BoardCell a = CellOfBoardSquare(first, count);
    const BoardCell b = CellOfBoardSquare(second, count);
    return FillText(
        TranslatedText("BoardSpeech",
                       "%1 turned up row %2, column %3: %4, and row %5, column %6: %7."),
        {player, IntToText(a.row), IntToText(a.column), one->caption, IntToText(b.row),
         IntToText(b.column), other->caption});
}

std::string TurnSpoken(const std::string& player) {
    return FillText(TranslatedText("BoardSpeech", "%1's turn."), {player});
}

std::string PairFaceDownSpoken() {
    return TranslatedText("BoardSpeech", "Both squares are face down again.");
}

std::string PairTakenSpoken() {
    return TranslatedText("BoardSpeech", "Both squares are taken.");
}

std::string DealSpoken(const scmConcentration& state, int cardsPerRow) {
    const std::string grid = FillText(
        TranslatedText("BoardSpeech", "New game on the %1 X %1 grid."), {IntToText(cardsPerRow)});
    // Three sentences joined by spaces; whose turn comes from the state's current slot, not from
    // the name panels.
    return grid + " " +
           TurnSpoken(state.gstrPlayerName[static_cast<std::size_t>(state.CurrentSlot())]) + " " +
           TranslatedText("BoardSpeech",
                          "The arrow keys move over the squares, Space or Enter turns one up, "
                          "and F8 says the scores.");
}

std::string NoGameSpoken() {
    return TranslatedText("BoardSpeech", "No game is dealt yet: F5 starts a new game.");
}

std::string CheatModeSpoken(bool on) {
    return on ? TranslatedText("BoardSpeech", "Cheat mode on: every square shows its number.")
              : TranslatedText("BoardSpeech", "Cheat mode off.");
}

std::string ScoresSpoken(const BoardLook& look, const scmConcentration& state) {
    // One element or none means only the template: no deal yet.
    if (look.lblCard.size() <= 1) {
        return NoGameSpoken();
    }
    std::string spoken;
    // Player 1's panel first, then player 2's, each sentence followed by a space so the turn
    // sentence reads on.
    for (const int slot : {kSlotPlayer1, kSlotPlayer2}) {
        const auto s = static_cast<std::size_t>(slot);
        spoken += FillText(
            TranslatedText("BoardSpeech", "%1: matches %2, moves %3, wins %4, losses %5, ties %6."),
            {look.lblNamePlayer[s], look.lblMatchesPlayer[s], look.lblMovesPlayer[s],
             look.lblWinPlayer[s], look.lblLossPlayer[s], look.lblTiePlayer[s]});
        spoken += ' ';
    }
    return spoken + TurnSpoken(state.gstrPlayerName[static_cast<std::size_t>(state.CurrentSlot())]);
}

}  // namespace talvo
