#pragma once

#include <QApplication>

#include <memory>

namespace talvo {

// Creates the application object, or says in one line on standard error that
// the game needs a graphical session and gives nullptr: when no window system
// is named (no DISPLAY, WAYLAND_DISPLAY, QT_QPA_PLATFORM or -platform). When one
// is named but cannot be reached, Qt would abort; the same line is printed
// instead and the program ends with status 1. In a Wayland session with an X
// server beside it (both WAYLAND_DISPLAY and DISPLAY set) and no platform chosen
// by the user, the game runs through that X server, where it can place its
// windows. `argc` must outlive the result.
std::unique_ptr<QApplication> StartApplication(int& argc, char** argv);

}  // namespace talvo
