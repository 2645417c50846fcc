#pragma once

#include <QApplication>
#include <QTest>
#include <QWidget>

namespace talvo::testing {

// Gives the window the activation, as a window manager does when the player
// clicks it, and waits until the application has handled it: the window's
// activation handlers have run and QApplication::activeWindow() is the window.
// (QTest::qWaitForWindowActive would not wait: Qt counts a window active while
// a window it owns, or its owner, has the focus.)
inline bool ActivateWindow(QWidget* window) {
    window->activateWindow();
    return QTest::qWaitFor([window] { return QApplication::activeWindow() == window; });
}

}  // namespace talvo::testing
