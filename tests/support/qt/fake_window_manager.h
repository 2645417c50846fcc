#pragma once

#include <QMargins>
#include <QPointer>
#include <QWidget>
#include <QWindow>

#include <optional>
#include <vector>

#include "platform/qt/window_manager.h"

namespace talvo::testing {

// A window manager the test sets up, in place of the session's own while it
// lives: it answers requests for a frame as the test says, gives the keyboard
// as the test says, and counts what the program asks of it.
class FakeWindowManager : public WindowManager {
public:
    FakeWindowManager() { Install(this); }
    ~FakeWindowManager() override { Install(nullptr); }

    // Requests for a frame before mapping: taken or not; answered with
    // `answer` from the event loop, or never when it holds no frame. Frames
    // are in the screen's device pixels, as a window manager gives them.
    bool takesFrameRequests = true;
    std::optional<QMargins> answer;
    struct FrameRequest {
        QPointer<QWindow> window;
        bool wasVisible;
    };
    std::vector<FrameRequest> frameRequests;

    bool RequestFrame(QWindow& window) override {
        if (!takesFrameRequests) {
            return false;
        }
        frameRequests.push_back({&window, window.isVisible()});
        if (answer) {
            PublishDeviceFrame(window, *answer);
        }
        return true;
    }

    // The window manager frames a window (or changes its frame) and says so,
    // in device pixels.
    void Publish(QWidget& window, QMargins deviceFrame) {
        PublishDeviceFrame(*window.windowHandle(), deviceFrame);
    }

    // The keyboard: which window the window manager sends it to, and whether
    // it grants a program's request for the activation. A window manager that
    // already sends the keyboard to a window says nothing when it is asked
    // again (kwin, after a click on the main window while a modal window was
    // open): then only the news the program repeats itself reaches the toolkit.
    QPointer<QWindow> keyboard;
    bool grantsActivation = true;
    int activationRequests = 0;
    int keyboardNews = 0;

    void RequestActivation(QWidget& window) override {
        ++activationRequests;
        if (grantsActivation) {
            window.activateWindow();
        }
    }
    bool HasKeyboard(const QWindow& window) const override { return keyboard == &window; }
    void RepeatKeyboardNews(QWindow& window) override {
        ++keyboardNews;
        window.requestActivate();  // what the toolkit does with the news
    }

    // A mouse button held down: the window manager may be dragging a window.
    bool mouseButtonHeld = false;
    bool MouseButtonHeld() const override { return mouseButtonHeld; }
};

}  // namespace talvo::testing
