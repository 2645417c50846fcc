#pragma once

#include <QMargins>
#include <QPoint>
#include <QRect>

#include <functional>

#include "core/program_state.h"

class QWidget;

namespace talvo {

// Every place below is an outer rectangle, the window manager's frame (title
// bar and borders) included, as the player sees it on the screen.

// The frame round a window, as the window manager publishes it: the window's
// own once it has been framed, else the main window's (the same window manager
// frames the program's windows alike), else what the toolkit knows without
// the window manager's word, else none.
QMargins FrameOf(const QWidget& window, const QWidget& mainWindow);

// The window's outer rectangle in the normal state (a minimized or maximized
// window gives the one it had before), with the frame FrameOf gives.
QRect OuterRectOf(const QWidget& window, const QWidget& mainWindow);

// Moves the window so that its outer top-left corner is `outerTopLeft`.
void MoveOuterTo(QWidget& window, QPoint outerTopLeft, const QWidget& mainWindow);

// A window placed before the window manager has framed it was placed with a
// frame that was only foreseen: `place` runs once more as soon as the window
// manager publishes the window's frame. Each call replaces the last one.
void PlaceAgainOnceFramed(QWidget& window, std::function<void()> place);

// Centres the main window on the screen (the whole screen, not the part that
// panels leave free) by its outer rectangle, and again once it is framed.
void CentreOnScreen(QWidget& mainWindow);

// Where a dialog or pop-up goes over the main window: centred on its width,
// with its top `offsetTwips` below the main window's top.
QPoint OuterTopLeftOverMainWindow(const QWidget& window, const QWidget& mainWindow,
                                  int offsetTwips);

// Shows a modeless window at its remembered rectangle (twips): a window in the
// normal state takes the rectangle, and takes it again once it is framed; a
// minimized one is restored to its last normal place, a maximized one stays as
// it is. The main window stays usable. A rectangle stored by RememberedRectOf
// and given back leaves the window where it was.
void ShowAtRememberedRect(QWidget& window, const TwipsRect& rect, const QWidget& mainWindow);

// The rectangle a Help or Statistics window remembers: its outer rectangle in
// the normal state, in twips, each value held to the 16-bit range.
TwipsRect RememberedRectOf(const QWidget& window, const QWidget& mainWindow);

}  // namespace talvo
