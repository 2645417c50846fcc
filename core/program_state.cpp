#include "core/program_state.h"

#include "platform/std/text_format.h"

namespace talvo {

TwipsRect InitialHelpRect(int screenWidthTwips) {
    TwipsRect rect;
    rect.width = 8000;
    rect.height = 7005;
    rect.top = 0;
    // On a screen wider than 40767 twips the left edge would not fit in 16 bits;
    // it is then kept at the largest value that does.
    rect.left = ClampToInt16(static_cast<long long>(screenWidthTwips) - 8000);
    return rect;
}

TwipsRect InitialStatsRect(int screenWidthTwips, int screenHeightTwips) {
    TwipsRect rect;
    rect.width = 7575;
    rect.height = 5895;
    rect.top = ClampToInt16(RoundHalfEven((screenHeightTwips - 5895) / 2.0));
    rect.left = ClampToInt16(RoundHalfEven((screenWidthTwips - 7575) / 2.0));
    return rect;
}

void SetStartUpValues(scmConcentration& state, int screenWidthTwips, int screenHeightTwips) {
    state.gHelpRect = InitialHelpRect(screenWidthTwips);
    state.gStatsRect = InitialStatsRect(screenWidthTwips, screenHeightTwips);
    state.gintCardsPerRow = kDefaultCardsPerRow;
    state.gblnComputerMode = true;
    state.gintSkillLevel = kDefaultSkillLevel;
    state.gstrPlayerColor = {"3623868", "7553060"};
    state.gstrPlayerName = {"Computer", "Anonymous 1"};
    state.gintPlayerRecord = {kRecordComputer, kRecordAnonymous1};
    state.gblnRecordsEnabled = true;
}

}  // namespace talvo
