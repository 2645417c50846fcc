#include "ui/widgets/fixed_dialog.h"

#include <QMoveEvent>

#include "ui/look/window_look.h"
#include "ui/window_placement.h"

namespace talvo {

// The window manager is told that the dialog is a utility window of the main
// window, not a dialog: it stays modal and in front of the main window all the
// same, but GNOME does not attach it to the main window (which would centre
// it there, over the board, and drag the main window with it), and KDE gives
// it no minimize button.
FixedDialog::FixedDialog(QSize clientSize, bool movable, QWidget* parent)
    : QDialog(parent, Qt::Tool | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                          Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint),
      movable_(movable) {
    setModal(true);
    setFixedSize(clientSize);
    ApplyWindowLook(*this);
    snapBack_.setInterval(kSnapBackInterval);
    connect(&snapBack_, &QTimer::timeout, this, &FixedDialog::SnapBack);
}

void FixedDialog::PlaceOver(const QWidget& mainWindow, int offsetTwips) {
    mainWindow_ = &mainWindow;
    LearnFrameBeforeShowing(*this);
    const auto place = [this, offsetTwips] {
        placedAt_ = OuterTopLeftOverMainWindow(*this, *mainWindow_, offsetTwips);
        MoveOuterTo(*this, placedAt_, *mainWindow_);
    };
    place();
    PlaceAgainOnceFramed(*this, place);
}

int FixedDialog::ExecWherePlaced() {
    const int result = exec();
    if (QWidget* owner = parentWidget()) {
        TakeKeyboardBack(*owner->window());
    }
    return result;
}

void FixedDialog::moveEvent(QMoveEvent* event) {
    QDialog::moveEvent(event);
    if (!movable_ && mainWindow_ != nullptr && isVisible() &&
        OuterRectOf(*this, *mainWindow_).topLeft() != placedAt_) {
        snapBackTries_ = kSnapBackTries;
        snapBack_.start();
        SnapBack();  // at once, unless the mouse still holds it
    }
}

void FixedDialog::SnapBack() {
    if (!isVisible() || OuterRectOf(*this, *mainWindow_).topLeft() == placedAt_ ||
        snapBackTries_-- <= 0) {
        snapBack_.stop();
        return;
    }
    // A window manager moves a dragged window itself and pays no heed to the
    // program until the mouse is let go.
    if (WindowManagerMayBeDragging()) {
        snapBackTries_ = kSnapBackTries;
        return;
    }
    MoveOuterTo(*this, placedAt_, *mainWindow_);
}

}  // namespace talvo
