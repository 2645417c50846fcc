/*
 * Builds the text and colour of each result pop-up from the shared state, and turns the user's
 * answer into gblnNewGame. The match and winner messages name the player in the current slot and
 * use that player's colour, read from its stored colour text. The tie and empty-grid messages use
 * purple. No message fills the spoken part here.
 */
#include "core/result_popups.h"

#include "core/translated_text.h"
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
            return {
                FillText(TranslatedText("ResultPopup", "Congratulations, %1, you have a match!"),
                         {name}),
                CurrentPlayerColor(state),
                {}};
        case ResultPopup::MatchNo:
            return {FillText(TranslatedText("ResultPopup", "Sorry, %1, no match."), {name}),
                    CurrentPlayerColor(state),
                    {}};
        case ResultPopup::Winner:
            // The win count is handed to the translation as well as filled into %2, so the
            // translated text can depend on the number.
            return {FillText(TranslatedText("ResultPopup", "%1, you win with %2 matches!", nullptr,
                                            state.gintWinMatches),
                             {name, IntToText(state.gintWinMatches)}),
                    CurrentPlayerColor(state),
                    {}};
        case ResultPopup::Tie:
            // The tie count is likewise passed to the translation and fills %1; no player name is
            // used.
            return {FillText(TranslatedText("ResultPopup", "It's a tie, with %1 matches each.",
                                            nullptr, state.gintTieMatches),
                             {IntToText(state.gintTieMatches)}),
                    kPurple,
                    {}};
        case ResultPopup::EmptyGrid:
            return {TranslatedText("ResultPopup", "There are no more squares left to select."),
                    kPurple,
                    {}};
    }
    // Reached only for a value outside the enum; the message is then empty and black.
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
