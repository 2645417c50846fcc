#pragma once

#include <QApplication>

#include <memory>

namespace talvo {

// Creates the application object, or says in one line on standard error that
// the game needs a graphical session and gives nullptr: when no window system
// is named (no DISPLAY, WAYLAND_DISPLAY, QT_QPA_PLATFORM or -platform). When one
// is named but cannot be reached, Qt would abort; the same line is printed
// instead and the program ends with status 1. `argc` must outlive the result.
std::unique_ptr<QApplication> StartApplication(int& argc, char** argv);

}  // namespace talvo
