#pragma once

#include <QMargins>
#include <QPoint>
#include <QRect>

#include <chrono>
#include <functional>

#include "core/program_state.h"

class QWidget;

namespace talvo {

// Where the game's windows go and how they get the keyboard: the one unit that
// talks to the window manager (WindowManager::Current()) and waits for it.
// Every place below is an outer rectangle, the window manager's frame (title
// bar and borders) included, as the player sees it on the screen.

// How long the placement waits for the window manager, and how patient it is.
// A window about to be shown waits this long for the frame it asked for:
// window managers answer within a few tens of milliseconds, later on a loaded
// machine; one that does not answer keeps the window waiting no longer.
inline constexpr std::chrono::milliseconds kFrameAnswerWait{500};
// How long a placing again waits for the window's frame.
inline constexpr std::chrono::milliseconds kPlaceAgainPatience{1000};
// A dialog that cannot be moved, dragged away, is looked at this often until it
// is back in place, and sent back this many times once the mouse is let go, in
// case the window manager was still busy with the drag.
inline constexpr std::chrono::milliseconds kSnapBackInterval{50};
inline constexpr int kSnapBackTries = 20;
// A pop-up that follows another at once waits until the main window has had
// the keyboard back this long, and no longer than the patience after it.
inline constexpr std::chrono::milliseconds kSettleAfterModal{400};
inline constexpr std::chrono::milliseconds kOwnerActivationPatience{600};
// The step of every wait: the program's own events (not the player's clicks
// and keys) run meanwhile.
inline constexpr std::chrono::milliseconds kWaitStep{10};

// The clock the placement's waits and patience read: the steady clock, or one
// a test sets.
using PlacementTime = std::chrono::steady_clock::time_point;
class PlacementClock {
public:
    virtual ~PlacementClock() = default;
    virtual PlacementTime Now() const = 0;
    // Lets the program's own events run for about `step`.
    virtual void Pause(std::chrono::milliseconds step) = 0;
};

// Makes `clock` the one the placement reads (nullptr: the steady clock again).
void SetPlacementClock(PlacementClock* clock);
PlacementTime PlacementNow();

// Waits, a step at a time, until `done` holds or `patience` has passed on the
// placement's clock; true when `done` held.
bool WaitUntil(const std::function<bool()>& done, std::chrono::milliseconds patience);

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

// After a modal window it opened has closed, the window takes the keyboard
// again, as it does on every desktop: it asks for the activation, and if the
// window manager already gave it the keyboard (the player clicked it while the
// modal window blocked it, and the toolkit passed the activation on to the
// modal window), the window manager says nothing more: the toolkit is told
// again, so that the window's shortcut keys work at once.
void TakeKeyboardBack(QWidget& window);

// True while the window manager may be dragging a window (a mouse button is
// held down): it pays no heed to the program until the mouse is let go.
bool WindowManagerMayBeDragging();

// A modal window that follows another at once (the computer's pop-up after the
// player's) waits, a moment at most, until the window manager has given
// `owner` back the keyboard and has done with it (`lastModalClosed` is when
// the other closed, on the placement's clock): its activation arriving after
// the new window has shown would take the focus out of it and back, and a
// screen reader would read the new window twice. Nothing waits where no window
// manager is known, or while another modal window is open.
void WaitForOwnerToSettle(const QWidget& owner, PlacementTime lastModalClosed);

}  // namespace talvo
