/*
 * Makes push buttons at fixed rectangles and gives a button a window-wide shortcut on the letter
 * after its first ampersand.
 */
#include "ui/dialog_buttons.h"

#include <QKeySequence>
#include <QPushButton>
#include <QShortcut>

namespace talvo {

QPushButton* AddPushButton(QWidget& window, const char* name, const QString& caption, QRect place) {
    auto* button = new QPushButton(caption, &window);
    button->setObjectName(QString::fromLatin1(name));
    button->setGeometry(place);
    return button;
}

void PressOnAccessLetter(QAbstractButton& button, QWidget& window) {
    const QString caption = button.text();
    const auto amp = caption.indexOf(QLatin1Char('&'));
    // A caption with no ampersand, or one only at its end, gets no shortcut.
    if (amp < 0 || amp + 1 >= caption.size()) {
        return;
    }
    // "&OK" gives the key O.
    auto* letter = new QShortcut(QKeySequence(caption.at(amp + 1).toUpper()), &window);
    // With the button as context, the connection ends when the button is destroyed.
    QObject::connect(letter, &QShortcut::activated, &button, [pressed = &button] {
        if (!pressed->isVisible() || !pressed->isEnabled()) {
            return;
        }
        // A checkable button takes focus before the click, unless it refuses focus.
        if (pressed->isCheckable() && pressed->focusPolicy() != Qt::NoFocus) {
            pressed->setFocus(Qt::ShortcutFocusReason);
        }
        pressed->click();
    });
}

}  // namespace talvo
