#pragma once

#include <array>
#include <string>
#include <vector>

#include "core/colors.h"
#include "core/translated_text.h"

namespace talvo {

// How one square of the board looks, as the main window draws it. Places and
// sizes are pixels of the main window's client area.
struct SquareLook {
    std::string caption;
    ColorNumber background = kLightCyan;
    ColorNumber textColor = kSystemWindowText;
    bool border = true;  // a single line round the square
    bool enabled = false;
    bool visible = false;
    int left = 0;
    int top = 0;
    int width = 0;
    int height = 0;
    double fontSize = 8.25;  // points of "Microsoft Sans Serif"
};

// The turn line under "Player's Turn".
struct TurnLabelLook {
    std::string caption = TranslatedText("BoardLook", "Please select File...New Game (F5)");
    ColorNumber textColor = kPromptText;
    bool bold = true;
};

// The computer's skill level under player 2's name.
struct SkillLabelLook {
    bool visible = false;
    std::string caption = TranslatedText("BoardLook", "(Skill Level)");
    std::string toolTip;
};

// Everything on the main window that the game changes. The rules change this
// data; the window draws it.
struct BoardLook {
    // lblCard: element 0 is the invisible template every square is copied from;
    // squares 1 to N follow it.
    std::vector<SquareLook> lblCard{TemplateSquare()};

    // Per player slot (element 1 player 1, element 0 player 2).
    std::array<std::string, 2> lblNamePlayer{TranslatedText("BoardLook", "Name"),
                                             TranslatedText("BoardLook", "Name")};
    std::array<std::string, 2> lblMatchesPlayer{"0", "0"};
    std::array<std::string, 2> lblMovesPlayer{"0", "0"};
    std::array<std::string, 2> lblWinPlayer{"0", "0"};
    std::array<std::string, 2> lblLossPlayer{"0", "0"};
    std::array<std::string, 2> lblTiePlayer{"0", "0"};

    TurnLabelLook lblPlayerTurn;
    SkillLabelLook lblSkillLevel;

    bool picThinkerCenterVisible = true;
    bool picThinkerLeftVisible = false;
    bool picThinkerRightVisible = false;

    bool mnuViewCheatModeChecked = false;
    bool mnuAllCheatModeChecked = false;

    static SquareLook TemplateSquare() {
        SquareLook square;
        square.caption = "lblCard(0)";
        return square;
    }
};

}  // namespace talvo
