#include "ui/fixed_dialog.h"

#include <QMoveEvent>
#include <QPointer>

#include "core/colors.h"
#include "platform/qt/fonts.h"
#include "platform/qt/vb_color.h"

namespace talvo {

FixedDialog::FixedDialog(QSize clientSize, bool movable, QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                          Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint),
      movable_(movable) {
    setModal(true);
    setFixedSize(clientSize);
    QPalette background = palette();
    background.setColor(QPalette::Window, ToQColor(kWindowBackground));
    background.setColor(QPalette::Button, ToQColor(kWindowBackground));
    setPalette(background);
    setAutoFillBackground(true);
    setFont(SansSerifFont(8.25));
}

int FixedDialog::ExecWherePlaced() {
    placedAt_ = pos();
    // A dialog that its close box unloads may be deleted before exec()
    // returns: after it, only the owner is touched, and only if it is still there.
    const QPointer<QWidget> owner = parentWidget();
    const int result = exec();
    // The window that opened the dialog takes the keyboard again, as it does
    // on every desktop once a modal dialog has gone.
    if (owner != nullptr) {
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
