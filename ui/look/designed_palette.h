#pragma once

#include <QPalette>

namespace talvo {

// The colours the game's windows were designed in, whatever the desktop's
// colour scheme: the light grey of the windows and buttons, black text, white
// text boxes, a dark blue selection, light yellow tool tips, grey for what is
// disabled. The windows' own colours (the squares, the players' colours, the
// pictures) are set on top of it.
QPalette DesignedPalette();

// Makes the designed palette the one every window of the program uses: the
// application's and the tool tips', in place of those a desktop theme gives
// the application and kinds of control of their own (menus, text boxes,
// buttons...), now and whenever the desktop changes its theme. Asks for the
// light colour scheme too, where Qt can ask the desktop for one. Call once,
// after the application object and its style are made and before any window
// is.
void UseDesignedPalette();

}  // namespace talvo
