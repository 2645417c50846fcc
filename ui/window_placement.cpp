#include "ui/window_placement.h"

#include <QApplication>
#include <QEventLoop>
#include <QScreen>
#include <QTimer>
#include <QWidget>
#include <QWindow>

#include <algorithm>
#include <optional>
#include <utility>

#include "platform/qt/twips_geometry.h"
#include "platform/qt/window_manager.h"
#include "platform/std/text_format.h"
#include "platform/std/units.h"

namespace talvo {
namespace {

// The steady clock; a pause runs the program's events, not the player's.
class SteadyPlacementClock : public PlacementClock {
public:
    PlacementTime Now() const override { return std::chrono::steady_clock::now(); }
    void Pause(std::chrono::milliseconds step) override {
        QEventLoop pause;
        QTimer::singleShot(step, &pause, &QEventLoop::quit);
        pause.exec(QEventLoop::ExcludeUserInputEvents);
    }
};

PlacementClock*& ClockSet() {
    static PlacementClock* set = nullptr;
    return set;
}

PlacementClock& Clock() {
    static SteadyPlacementClock steady;
    return ClockSet() != nullptr ? *ClockSet() : steady;
}

// What the program knows of one window's frame: the one the window manager
// last published while the window was in the normal state (before the window
// was mapped, in answer to a request, or once it was framed), and what to
// place again once it is published. A child of the window, made on first
// need.
class FrameWatch : public QObject {
    Q_OBJECT

public:
    static FrameWatch& Of(QWidget& window) {
        FrameWatch* watch = Find(window);
        return watch != nullptr ? *watch : *new FrameWatch(window);
    }

    static FrameWatch* Find(const QWidget& window) {
        return window.findChild<FrameWatch*>(QString(), Qt::FindDirectChildrenOnly);
    }

    const std::optional<QMargins>& published() const { return published_; }
    // Whether the window manager has framed the window on the screen (a
    // published frame before that may be only foretold).
    bool framedOnScreen() const { return framedOnScreen_; }

    // `place` runs when the frame is next published, unless `patience` has
    // passed by then.
    void setPlaceAgain(std::function<void()> place, std::chrono::milliseconds patience) {
        placeAgain_ = std::move(place);
        placeAgainUntil_ = PlacementNow() + patience;
    }

signals:
    void Published();

private:
    explicit FrameWatch(QWidget& window) : QObject(&window), window_(window) {
        if (WindowManager* windowManager = WindowManager::Current()) {
            connect(windowManager, &WindowManager::FramePublished, this,
                    &FrameWatch::OnFramePublished);
        }
    }

    void OnFramePublished(QWindow* published, QMargins frame) {
        if (published != window_.windowHandle()) {
            return;
        }
        // A maximized window may lose its borders: the remembered rectangles
        // are those of the normal state, and so is the frame kept here.
        if (!window_.isMinimized() && !window_.isMaximized() && !window_.isFullScreen()) {
            published_ = frame;
        }
        if (published->isVisible()) {
            framedOnScreen_ = true;
        }
        const std::function<void()> place = std::exchange(placeAgain_, nullptr);
        if (place && PlacementNow() <= placeAgainUntil_) {
            place();
        }
        emit Published();
    }

    QWidget& window_;
    std::optional<QMargins> published_;
    bool framedOnScreen_ = false;
    std::function<void()> placeAgain_;
    PlacementTime placeAgainUntil_;
};

}  // namespace

void SetPlacementClock(PlacementClock* clock) {
    ClockSet() = clock;
}

PlacementTime PlacementNow() {
    return Clock().Now();
}

bool WaitUntil(const std::function<bool()>& done, std::chrono::milliseconds patience) {
    PlacementClock& clock = Clock();
    const PlacementTime until = clock.Now() + patience;
    while (!done()) {
        if (clock.Now() >= until) {
            return false;
        }
        clock.Pause(kWaitStep);
    }
    return true;
}

QMargins FrameOf(const QWidget& window, const QWidget& mainWindow) {
    for (const QWidget* framed : {&window, &mainWindow}) {
        const FrameWatch* watch = FrameWatch::Find(*framed);
        if (watch != nullptr && watch->published()) {
            return *watch->published();
        }
    }
    // No word from the window manager (yet, or at all): the toolkit's own
    // reckoning of a window that is shown.
    for (const QWidget* framed : {&window, &mainWindow}) {
        const QWindow* handle = framed->windowHandle();
        if (handle != nullptr && framed->isVisible() && !handle->frameMargins().isNull()) {
            return handle->frameMargins();
        }
    }
    return {};
}

QRect OuterRectOf(const QWidget& window, const QWidget& mainWindow) {
    const bool normal = !window.isMinimized() && !window.isMaximized() && !window.isFullScreen();
    return (normal ? window.geometry() : window.normalGeometry())
        .marginsAdded(FrameOf(window, mainWindow));
}

void MoveOuterTo(QWidget& window, QPoint outerTopLeft, const QWidget& mainWindow) {
    // The client area is placed, not the frame: the toolkit's own idea of the
    // frame may be out of date.
    const QMargins frame = FrameOf(window, mainWindow);
    window.setGeometry(QRect(outerTopLeft + QPoint(frame.left(), frame.top()), window.size()));
}

void LearnFrameBeforeShowing(QWidget& window) {
    FrameWatch& watch = FrameWatch::Of(window);
    WindowManager* windowManager = WindowManager::Current();
    if (watch.published() || windowManager == nullptr) {
        return;
    }
    window.winId();  // the native window, not mapped yet
    QWindow* handle = window.windowHandle();
    if (handle == nullptr || !windowManager->RequestFrame(*handle) || watch.published()) {
        return;
    }
    // The player's clicks and keys wait meanwhile: nothing else runs while the
    // window is about to show.
    WaitUntil([&watch] { return watch.published().has_value(); }, kFrameAnswerWait);
}

void PlaceAgainOnceFramed(QWidget& window, std::function<void()> place,
                          std::chrono::milliseconds patience) {
    FrameWatch& watch = FrameWatch::Of(window);
    // A window the window manager has framed on the screen needs nothing more;
    // one placed with a frame only foretold is placed again once framed (where
    // the foretelling was right, that moves nothing).
    const QWindow* handle = window.windowHandle();
    const bool framed = handle != nullptr && handle->isVisible() && watch.framedOnScreen();
    watch.setPlaceAgain(framed ? nullptr : std::move(place), patience);
}

void CentreOnScreen(QWidget& mainWindow) {
    LearnFrameBeforeShowing(mainWindow);
    const auto centre = [&mainWindow] {
        const QRect screen = mainWindow.screen()->geometry();
        const QSize outer = OuterRectOf(mainWindow, mainWindow).size();
        MoveOuterTo(mainWindow,
                    {screen.left() + (screen.width() - outer.width()) / 2,
                     screen.top() + (screen.height() - outer.height()) / 2},
                    mainWindow);
    };
    centre();
    PlaceAgainOnceFramed(mainWindow, centre);
}

QPoint OuterTopLeftOverMainWindow(const QWidget& window, const QWidget& mainWindow,
                                  int offsetTwips) {
    const QRect main = OuterRectOf(mainWindow, mainWindow);
    const int outerWidth = OuterRectOf(window, mainWindow).width();
    // The offset is counted as the designed frame places it: a taller title
    // bar moves the main window's contents down, and the window placed below
    // them moves down as far; a lower one leaves it where the design has it.
    const int taller = std::max(0, FrameOf(mainWindow, mainWindow).top() - kDesignedFrame.top());
    return {main.left() + (main.width() - outerWidth) / 2,
            main.top() + TwipsToPixels(offsetTwips) + taller};
}

void ShowAtRememberedRect(QWidget& window, const TwipsRect& rect, const QWidget& mainWindow) {
    if (!window.isVisible()) {
        LearnFrameBeforeShowing(window);
    }
    if (window.isMinimized()) {
        window.showNormal();
    } else if (!window.isMaximized()) {
        const QRect outer = TwipsToPixelRect(rect.left, rect.top, rect.width, rect.height);
        const auto apply = [&window, &mainWindow, outer] {
            window.setGeometry(outer.marginsRemoved(FrameOf(window, mainWindow)));
        };
        apply();
        PlaceAgainOnceFramed(window, apply);
    }
    window.show();
    window.raise();
    window.activateWindow();
}

TwipsRect RememberedRectOf(const QWidget& window, const QWidget& mainWindow) {
    const QRect outer = OuterRectOf(window, mainWindow);
    TwipsRect rect;
    rect.top = ClampToInt16(static_cast<long long>(outer.top()) * kTwipsPerPixel);
    rect.left = ClampToInt16(static_cast<long long>(outer.left()) * kTwipsPerPixel);
    rect.width = ClampToInt16(static_cast<long long>(outer.width()) * kTwipsPerPixel);
    rect.height = ClampToInt16(static_cast<long long>(outer.height()) * kTwipsPerPixel);
    return rect;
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

bool WindowManagerMayBeDragging() {
    const WindowManager* windowManager = WindowManager::Current();
    return windowManager != nullptr && windowManager->MouseButtonHeld();
}

void WaitForOwnerToSettle(const QWidget& owner, PlacementTime lastModalClosed) {
    if (WindowManager::Current() == nullptr || !owner.isVisible() ||
        QApplication::activeModalWidget() != nullptr) {
        return;
    }
    WaitUntil(
        [&owner, lastModalClosed] {
            return owner.isActiveWindow() && PlacementNow() - lastModalClosed >= kSettleAfterModal;
        },
        kOwnerActivationPatience);
}

}  // namespace talvo

#include "window_placement.moc"
