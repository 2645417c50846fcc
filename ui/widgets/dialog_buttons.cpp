/*
 * Creates the push buttons of the program's windows and lets a caption's access letter press its
 * button without Alt. AddOkCancelButtons builds on both: it places OK and Cancel at twip
 * positions, makes OK the default and connects Cancel to reject, leaving OK's click to the caller.
 */
#include "ui/widgets/dialog_buttons.h"

#include <QDialog>
#include <QKeySequence>
#include <QPushButton>
#include <QShortcut>

#include "platform/qt/twips_geometry.h"

namespace talvo {

QPushButton* AddPushButton(QWidget& window, const char* name, const QString& caption, QRect place) {
    // The window owns the button and deletes it along with itself.
    auto* button = new QPushButton(caption, &window);
    button->setObjectName(QString::fromLatin1(name));
    button->setGeometry(place);
    return button;
}

void PressOnAccessLetter(QAbstractButton& button, QWidget& window) {
    const QString caption = button.text();
    const auto amp = caption.indexOf(QLatin1Char('&'));
    // No '&', or an '&' at the very end of the caption, gives no letter and so no shortcut.
    if (amp < 0 || amp + 1 >= caption.size()) {
        return;
    }
    // The key is the upper-cased letter with no modifier, so "&Easy" gives E; the window owns the
    // shortcut.
    auto* letter = new QShortcut(QKeySequence(caption.at(amp + 1).toUpper()), &window);
    // The button is the connection's context, so the connection ends if the button is destroyed
    // first.
    QObject::connect(letter, &QShortcut::activated, &button, [pressed = &button] {
        if (!pressed->isVisible() || !pressed->isEnabled()) {
            return;
        }
        if (pressed->isCheckable() && pressed->focusPolicy() != Qt::NoFocus) {
            pressed->setFocus(Qt::ShortcutFocusReason);
        }
        pressed->click();
    });
}

OkCancelButtons AddOkCancelButtons(QDialog& dialog, const QString& okCaption,
                                   const QString& cancelCaption, int topTwips) {
    const OkCancelButtons buttons{
        AddPushButton(dialog, "cmdOK", okCaption, TwipsToPixelRect(570, topTwips, 1170, 420)),
        AddPushButton(dialog, "cmdCancel", cancelCaption,
                      TwipsToPixelRect(2880, topTwips, 1170, 420))};
    buttons.ok->setDefault(true);
    PressOnAccessLetter(*buttons.ok, dialog);
    PressOnAccessLetter(*buttons.cancel, dialog);
    QObject::connect(buttons.cancel, &QPushButton::clicked, &dialog, &QDialog::reject);
    return buttons;
}

}  // namespace talvo
