#include "ui/fixed_dialog.h"

#include <QMoveEvent>

#include "ui/window_look.h"

namespace talvo {

FixedDialog::FixedDialog(QSize clientSize, bool movable, QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                          Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint),
      movable_(movable) {
    setModal(true);
    setFixedSize(clientSize);
    ApplyWindowLook(*this);
}

void FixedDialog::PinWhereItStands() {
    placedAt_ = pos();
}

int FixedDialog::ExecWherePlaced() {
    PinWhereItStands();
    const int result = exec();
    // The window that opened the dialog takes the keyboard again, as it does
    // on every desktop once a modal dialog has gone.
    if (QWidget* owner = parentWidget()) {
        owner->window()->activateWindow();
    }
    return result;
}

void FixedDialog::moveEvent(QMoveEvent* event) {
    QDialog::moveEvent(event);
    if (!movable_ && !placing_ && isVisible() && pos() != placedAt_) {
        placing_ = true;
        move(placedAt_);
        placing_ = false;
    }
}

}  // namespace talvo
