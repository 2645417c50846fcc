#include "platform/qt/window_manager.h"

#include <QPointer>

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

}  // namespace talvo
