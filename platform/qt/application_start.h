#pragma once

#include <QApplication>

#include <memory>

namespace talvo {

// Gives one of the start-up messages below in the player's language. It runs
// before any application object exists.
using StartUpTranslator = QString (*)(const char* context, const char* source);

// Creates the application object, or says in one line on standard error that
// the game needs a graphical session and gives nullptr: when no window system
// is named (no DISPLAY, WAYLAND_DISPLAY, QT_QPA_PLATFORM or -platform). When one
// is named but cannot be reached, Qt would abort; the same line is printed
// instead and the program ends with status 1. The line is in the player's
// language when `text` is given, else in English. In a Wayland session with an
// X server beside it (both WAYLAND_DISPLAY and DISPLAY set) and no platform
// chosen by the user, the game runs through that X server, where it can place
// its windows. `argc` must outlive the result.
std::unique_ptr<QApplication> StartApplication(int& argc, char** argv,
                                               StartUpTranslator text = nullptr);

}  // namespace talvo
