#pragma once

#include <QMargins>
#include <QPoint>
#include <QRect>

#include <chrono>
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

// The frame the program's windows were designed in: a 19-pixel title bar
// over a 4-pixel border, and 4-pixel borders at the sides and the bottom.
inline constexpr QMargins kDesignedFrame{4, 23, 4, 4};

// Before a window is first seen: asks the window manager for the frame it will
// draw round the window, and waits a short while for the answer, so that the
// window can be placed with its own frame before it appears. Nothing happens
// when the frame is known already, or where no window manager takes the
// request (the window is then placed again once framed).
void LearnFrameBeforeShowing(QWidget& window);

// How long a placing again waits for the window's frame.
inline constexpr std::chrono::milliseconds kPlaceAgainPatience{1000};

// A window placed before the window manager has framed it may have been placed
// with a frame that was only foreseen: `place` runs once more as soon as the
// window manager publishes the window's frame, if it does so within
// `patience` (later, the player may have moved the window meanwhile). Each
// call replaces the last one.
void PlaceAgainOnceFramed(QWidget& window, std::function<void()> place,
                          std::chrono::milliseconds patience = kPlaceAgainPatience);

// Centres the main window on the screen (the whole screen, not the part that
// panels leave free) by its outer rectangle, with the frame the window manager
// foretells, and again once it is framed.
void CentreOnScreen(QWidget& mainWindow);

// Where a dialog or pop-up goes over the main window: centred on its width,
// with its top `offsetTwips` below the main window's top as the designed
// frame places it (a taller title bar moves it down by as much).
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
