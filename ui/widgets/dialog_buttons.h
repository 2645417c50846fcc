#pragma once

#include <QRect>
#include <QString>

class QAbstractButton;
class QDialog;
class QPushButton;
class QWidget;

namespace talvo {

// A push button of one of the program's windows: its control name, its caption
// (with its access key) and its place in pixels of the window's client area.
QPushButton* AddPushButton(QWidget& window, const char* name, const QString& caption, QRect place);

// As in any window without a text box, the access letter of the button's
// caption alone presses the button too, while the button shows and is enabled.
// An option button takes the focus as it is pressed, as its Alt key does. A
// text box that has the focus keeps the letter for itself.
void PressOnAccessLetter(QAbstractButton& button, QWidget& window);

// OK, the default button, and Cancel side by side at the foot of a fixed
// dialog (New Game, Options), their tops `topTwips` down the client area; each
// is pressed by its access letter alone, and Cancel rejects the dialog.
struct OkCancelButtons {
    QPushButton* ok;
    QPushButton* cancel;
};
OkCancelButtons AddOkCancelButtons(QDialog& dialog, const QString& okCaption,
                                   const QString& cancelCaption, int topTwips);

}  // namespace talvo
