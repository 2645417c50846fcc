#include "core/result_popups.h"

#include "platform/std/text_format.h"

namespace talvo {
namespace {

ColorNumber CurrentPlayerColor(const scmConcentration& state) {
    return ColorNumberFromText(
        state.gstrPlayerColor[static_cast<std::size_t>(state.CurrentSlot())]);
}

}  // namespace

PopupMessage ResultPopupMessage(ResultPopup popup, const scmConcentration& state) {
    const std::string& name = state.gstrPlayerName[state.CurrentSlot()];
    switch (popup) {
        case ResultPopup::MatchYes:
            return {"Congratulations, " + name + ", you have a match!", CurrentPlayerColor(state)};
        case ResultPopup::MatchNo:
            return {"Sorry, " + name + ", no match.", CurrentPlayerColor(state)};
        case ResultPopup::Winner:
            return {name + ", you win with " + IntToText(state.gintWinMatches) + " matches!",
                    CurrentPlayerColor(state)};
        case ResultPopup::Tie:
            return {"It's a tie, with " + IntToText(state.gintTieMatches) + " matches each.",
                    kPurple};
        case ResultPopup::EmptyGrid:
            return {"There are no more squares left to select.", kPurple};
    }
    return {};
}

bool AsksForNewGame(ResultPopup popup) {
    return popup == ResultPopup::Winner || popup == ResultPopup::Tie ||
           popup == ResultPopup::EmptyGrid;
}

void ApplyPopupAnswer(ResultPopup popup, PopupButton button, scmConcentration& state) {
    if (AsksForNewGame(popup)) {
        state.gblnNewGame = button == PopupButton::NewGame;
    }
}

}  // namespace talvo
