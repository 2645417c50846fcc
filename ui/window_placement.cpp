#include "ui/window_placement.h"

#include <QWidget>

#include "platform/qt/twips_geometry.h"
#include "platform/std/text_format.h"
#include "platform/std/units.h"

namespace talvo {
namespace {

// The window manager's frame round a window: taken from the window itself once
// it has been shown, else from the main window, whose frame is of the same kind.
QSize FrameExtra(const QWidget& window, const QWidget& mainWindow) {
    const QWidget& framed = window.isVisible() ? window : mainWindow;
    return framed.frameGeometry().size() - framed.geometry().size();
}

// The frame round the main window, which is always shown while the other
// windows come and go. A window manager frames the Help and Statistics windows
// in the same way (title bar and borders), but it may add a grip below a
// resizable window, and a window that is hidden has no frame at all. The
// remembered rectangles are therefore taken and given back with this one
// frame, so that hiding and showing a window again never moves or resizes it.
QMargins MainFrame(const QWidget& mainWindow) {
    const QRect outer = mainWindow.frameGeometry();
    const QRect inner = mainWindow.geometry();
    return {inner.left() - outer.left(), inner.top() - outer.top(), outer.right() - inner.right(),
            outer.bottom() - inner.bottom()};
}

}  // namespace

void PlaceOverMainWindow(QWidget& window, const QWidget& mainWindow, int offsetTwips) {
    const QRect main = mainWindow.frameGeometry();
    const int outerWidth = window.width() + FrameExtra(window, mainWindow).width();
    window.move(main.left() + (main.width() - outerWidth) / 2,
                main.top() + TwipsToPixels(offsetTwips));
}

void ShowAtRememberedRect(QWidget& window, const TwipsRect& rect, const QWidget& mainWindow) {
    if (window.isMinimized()) {
        window.showNormal();
    } else if (!window.isMaximized()) {
        // The client area is placed, not the frame: a window shown before may
        // no longer know the frame it had.
        const QRect outer = TwipsToPixelRect(rect.left, rect.top, rect.width, rect.height);
        window.setGeometry(outer - MainFrame(mainWindow));
    }
    window.show();
    window.raise();
    window.activateWindow();
}

TwipsRect RememberedRectOf(const QWidget& window, const QWidget& mainWindow) {
    // A minimized or maximized window gives the rectangle it had in the normal state.
    const bool normal = !window.isMinimized() && !window.isMaximized();
    const QRect outer =
        (normal ? window.geometry() : window.normalGeometry()) + MainFrame(mainWindow);
    TwipsRect rect;
    rect.top = ClampToInt16(static_cast<long long>(outer.top()) * kTwipsPerPixel);
    rect.left = ClampToInt16(static_cast<long long>(outer.left()) * kTwipsPerPixel);
    rect.width = ClampToInt16(static_cast<long long>(outer.width()) * kTwipsPerPixel);
    rect.height = ClampToInt16(static_cast<long long>(outer.height()) * kTwipsPerPixel);
    return rect;
}

}  // namespace talvo
