#include "ui/window_placement.h"

#include <QWidget>

#include "platform/std/units.h"

namespace talvo {
namespace {

// The window manager's frame round a window: taken from the window itself once
// it has been shown, else from the main window, whose frame is of the same kind.
QSize FrameExtra(const QWidget& window, const QWidget& mainWindow) {
    const QWidget& framed = window.isVisible() ? window : mainWindow;
    return framed.frameGeometry().size() - framed.geometry().size();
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

}  // namespace talvo
