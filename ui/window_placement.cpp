#include "ui/window_placement.h"

#include <QWidget>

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

QRect OuterNormalRect(const QWidget& window, const QWidget& mainWindow) {
    if (!window.isMinimized() && !window.isMaximized()) {
        return window.frameGeometry();
    }
    // The normal rectangle is known only as a client area; the frame round it is
    // the one the main window has.
    const QRect mainOuter = mainWindow.frameGeometry();
    const QRect mainInner = mainWindow.geometry();
    return window.normalGeometry().adjusted(
        mainOuter.left() - mainInner.left(), mainOuter.top() - mainInner.top(),
        mainOuter.right() - mainInner.right(), mainOuter.bottom() - mainInner.bottom());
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
        const QSize extra = FrameExtra(window, mainWindow);
        window.move(TwipsToPixels(rect.left), TwipsToPixels(rect.top));
        window.resize(TwipsToPixels(rect.width) - extra.width(),
                      TwipsToPixels(rect.height) - extra.height());
    }
    window.show();
    window.raise();
    window.activateWindow();
}

TwipsRect RememberedRectOf(const QWidget& window, const QWidget& mainWindow) {
    const QRect outer = OuterNormalRect(window, mainWindow);
    TwipsRect rect;
    rect.top = ClampToInt16(static_cast<long long>(outer.top()) * kTwipsPerPixel);
    rect.left = ClampToInt16(static_cast<long long>(outer.left()) * kTwipsPerPixel);
    rect.width = ClampToInt16(static_cast<long long>(outer.width()) * kTwipsPerPixel);
    rect.height = ClampToInt16(static_cast<long long>(outer.height()) * kTwipsPerPixel);
    return rect;
}

}  // namespace talvo
