#pragma once

#include <string>

#include "core/result_popups.h"

namespace talvo {

// What the rules need from the window they play in: a pop-up shown modal that
// returns the button that closed it, and a sentence said to a player who plays
// by ear (a screen reader speaks it once). The board's look is up to date when
// the pop-up is asked for, so the window draws it first. The windows implement
// this with real dialogs and the desktop's screen reader, tests with a scripted
// fake.
class GameView {
public:
    virtual ~GameView() = default;
    virtual PopupButton ShowResultPopup(ResultPopup popup, const PopupMessage& message) = 0;
    virtual void Announce(const std::string& sentence) = 0;
};

}  // namespace talvo
