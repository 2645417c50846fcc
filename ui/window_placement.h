#pragma once

#include "core/program_state.h"

class QWidget;

namespace talvo {

// Places a dialog or pop-up over the main window: centred on its width, with its
// top `offsetTwips` below the main window's top (outer frames, as the window
// manager shows them).
void PlaceOverMainWindow(QWidget& window, const QWidget& mainWindow, int offsetTwips);

// Shows a modeless window at its remembered rectangle (twips, outer frame): a
// window in the normal state takes the rectangle, a minimized one is restored
// to its last normal place, a maximized one stays as it is. The main window
// stays usable. The frame is taken to be the main window's, as RememberedRectOf
// takes it, so a rectangle stored and given back leaves the window where it was.
void ShowAtRememberedRect(QWidget& window, const TwipsRect& rect, const QWidget& mainWindow);

// The rectangle a Help or Statistics window remembers: its outer frame in twips,
// each value held to the 16-bit range. A minimized or maximized window gives the
// rectangle it has in the normal state. The frame is the main window's (the
// window's own may have a grip more, and a hidden window has none).
TwipsRect RememberedRectOf(const QWidget& window, const QWidget& mainWindow);

}  // namespace talvo
