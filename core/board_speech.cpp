#include "core/board_speech.h"

#include "core/board_navigation.h"
#include "platform/std/text_format.h"

namespace talvo {
namespace {

const SquareLook* SquareOf(const BoardLook& look, int square) {
    if (square < 1 || square > BoardSquareCount(look)) {
        return nullptr;
    }
    return &look.lblCard[static_cast<std::size_t>(square)];
}

// "row 2, column 3"
std::string PlaceText(const BoardLook& look, int square) {
    const BoardCell cell = CellOfBoardSquare(square, BoardSquareCount(look));
    return "row " + IntToText(cell.row) + ", column " + IntToText(cell.column);
}

bool IsTurnedUp(const SquareLook& square) {
    return square.enabled && square.background == kYellow;
}

// "face down", "showing 7", "matched", with the value that cheat mode shows.
std::string StateText(const SquareLook& square) {
    if (IsTurnedUp(square)) {
        return "showing " + square.caption;
    }
    std::string state = square.enabled ? "face down" : "matched";
    const bool valueShows = !square.caption.empty() && square.caption != "?";
    if (valueShows) {
        state += ", cheat mode shows " + square.caption;
    }
    return state;
}

std::string Capitalised(std::string text) {
    if (!text.empty() && text.front() >= 'a' && text.front() <= 'z') {
        text.front() = static_cast<char>(text.front() - 'a' + 'A');
    }
    return text;
}

}  // namespace

std::string SquareSpokenName(const BoardLook& look, int square) {
    const SquareLook* found = SquareOf(look, square);
    if (found == nullptr) {
        return {};
    }
    return Capitalised(PlaceText(look, square)) + ", " + StateText(*found);
}

std::string SquareSpokenDescription(const BoardLook& look, int square) {
    const SquareLook* found = SquareOf(look, square);
    if (found == nullptr) {
        return {};
    }
    std::string text = "Square " + IntToText(square) + " of " + IntToText(BoardSquareCount(look)) +
                       ": " + PlaceText(look, square) + ", " + StateText(*found);
    if (found->enabled && found->textColor == kRed && !found->caption.empty()) {
        text += ", in red";
    }
    if (!found->enabled) {
        text += ", out of play";
    }
    text += ".";
    if (found->enabled && !IsTurnedUp(*found)) {
        text += " Space or Enter turns it up.";
    }
    return text;
}

std::string PairSpoken(const BoardLook& look, const std::string& player, int first, int second) {
    const auto turnedUp = [&look](int square) {
        const SquareLook* found = SquareOf(look, square);
        return PlaceText(look, square) + ", showing " + (found ? found->caption : std::string());
    };
    return player + " turned up " + turnedUp(first) + ", and " + turnedUp(second) + ".";
}

}  // namespace talvo
