/*
 * Maps a numeric message-box style onto a QMessageBox's icon, buttons and default button, runs the
 * box modal and turns the button pressed into kAnswerOk or kAnswerCancel.
 */
#include "ui/widgets/message_box.h"

#include <QMessageBox>
#include <QPushButton>

#include "ui/window_placement.h"

namespace talvo {

int ShowMessageBox(QWidget* parent, const QString& prompt, int style, const QString& title) {
    QMessageBox box(parent);
    box.setWindowTitle(title);
    box.setText(prompt);
    // The bits worth 16 to 64 choose the icon, and any other value shows none; style 305 masks to
    // 48, a warning.
    switch (style & 0x70) {
        case 16:
            box.setIcon(QMessageBox::Critical);
            break;
        case 32:
            box.setIcon(QMessageBox::Question);
            break;
        case 48:
            box.setIcon(QMessageBox::Warning);
            break;
        case 64:
            box.setIcon(QMessageBox::Information);
            break;
        default:
            break;
    }
    QPushButton* ok = box.addButton(QMessageBox::Ok);
    QPushButton* cancel = nullptr;
    if ((style & 0x7) == 1) {
        cancel = box.addButton(QMessageBox::Cancel);
        box.setEscapeButton(cancel);
    } else {
        // With OK alone, Esc presses OK, so the answer is then kAnswerOk.
        box.setEscapeButton(ok);
    }
    box.setDefaultButton((style & 0x300) == 256 && cancel != nullptr ? cancel : ok);
    box.exec();
    if (parent != nullptr) {
        TakeKeyboardBack(*parent->window());
    }
    // Any button other than OK, or no button at all, answers Cancel.
    return box.clickedButton() == ok ? kAnswerOk : kAnswerCancel;
}

}  // namespace talvo
