#include "platform/qt/window_manager.h"

#include <QPointer>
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

QMargins LogicalFrame(QMargins deviceFrame, qreal devicePixelRatio) {
    if (devicePixelRatio <= 0 || devicePixelRatio == 1) {
        return deviceFrame;
    }
    const auto logical = [devicePixelRatio](int device) {
        return qRound(device / devicePixelRatio);
    };
    return {logical(deviceFrame.left()), logical(deviceFrame.top()), logical(deviceFrame.right()),
            logical(deviceFrame.bottom())};
}

void WindowManager::PublishDeviceFrame(QWindow& window, QMargins deviceFrame) {
    // The news waits until the toolkit has handled the window manager's event
    // too: the program places windows from the event loop, not from inside
    // the window system's events.
    QMetaObject::invokeMethod(
        this,
        [this, published = QPointer<QWindow>(&window), deviceFrame] {
            if (published != nullptr) {
                emit FramePublished(published,
                                    LogicalFrame(deviceFrame, published->devicePixelRatio()));
            }
        },
        Qt::QueuedConnection);
}

}  // namespace talvo
