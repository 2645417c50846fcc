#include "platform/qt/window_manager.h"

#include <QApplication>
#include <QPointer>
#include <QWidget>
#include <QWindow>

#include "platform/qt/x11_window_manager.h"

namespace talvo {
namespace {

QPointer<WindowManager>& Installed() {
    static QPointer<WindowManager> installed;
    return installed;
}

}  // namespace

WindowManager* WindowManager::Current() {
    if (Installed() != nullptr) {
        return Installed();
    }
    return X11WindowManager::Get();
}

WindowManager::~WindowManager() {
    if (Installed() == this) {
        Installed() = nullptr;
    }
}

void WindowManager::Install(WindowManager* windowManager) {
    Installed() = windowManager;
}

void TakeKeyboardBack(QWidget& window) {
    WindowManager* windowManager = WindowManager::Current();
    if (windowManager == nullptr) {
        window.activateWindow();
        return;
    }
    windowManager->RequestActivation(window);
    QWindow* handle = window.windowHandle();
    if (QApplication::activeWindow() != &window && handle != nullptr &&
        windowManager->HasKeyboard(*handle)) {
        windowManager->RepeatKeyboardNews(*handle);
    }
}

}  // namespace talvo
