#include "core/board_speech.h"

#include "core/board_navigation.h"
#include "core/translated_text.h"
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
    return FillText(TranslatedText("BoardSpeech", "row %1, column %2"),
                    {IntToText(cell.row), IntToText(cell.column)});
}

bool IsTurnedUp(const SquareLook& square) {
    return square.enabled && square.background == kYellow;
}

// "face down", "showing 7", "matched", with the value that cheat mode shows.
std::string StateText(const SquareLook& square) {
    if (IsTurnedUp(square)) {
        return FillText(TranslatedText("BoardSpeech", "showing %1"), {square.caption});
    }
    const bool valueShows = !square.caption.empty() && square.caption != "?";
    if (square.enabled) {
        return valueShows
                   ? FillText(TranslatedText("BoardSpeech", "face down, cheat mode shows %1"),
                              {square.caption})
                   : TranslatedText("BoardSpeech", "face down");
    }
    return valueShows ? FillText(TranslatedText("BoardSpeech", "matched, cheat mode shows %1"),
                                 {square.caption})
                      : TranslatedText("BoardSpeech", "matched");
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
    std::string text = FillText(TranslatedText("BoardSpeech", "Square %1 of %2: %3, %4"),
                                {IntToText(square), IntToText(BoardSquareCount(look)),
                                 PlaceText(look, square), StateText(*found)});
    if (found->enabled && found->textColor == kRed && !found->caption.empty()) {
        text += TranslatedText("BoardSpeech", ", in red");
    }
    if (!found->enabled) {
        text += TranslatedText("BoardSpeech", ", out of play");
    }
    text += ".";
    if (found->enabled && !IsTurnedUp(*found)) {
        text += TranslatedText("BoardSpeech", " Space or Enter turns it up.");
    }
    return text;
}

std::string PairSpoken(const BoardLook& look, const std::string& player, int first, int second) {
    const auto turnedUp = [&look](int square) {
        const SquareLook* found = SquareOf(look, square);
        return FillText(TranslatedText("BoardSpeech", "%1, showing %2"),
                        {PlaceText(look, square), found ? found->caption : std::string()});
    };
    return FillText(TranslatedText("BoardSpeech", "%1 turned up %2, and %3."),
                    {player, turnedUp(first), turnedUp(second)});
}

}  // namespace talvo
