#pragma once

#include <QString>

class QWidget;

namespace talvo {

// Message-box styles by number: buttons (0 OK, 1 OK and Cancel) + icon (16
// critical, 32 question, 48 warning, 64 information) + default button (0 the
// first, 256 the second).
inline constexpr int kStyleOkCancelQuestionCancelDefault = 289;
inline constexpr int kStyleOkCancelWarningCancelDefault = 305;
inline constexpr int kStyleOkWarning = 48;

// Answers: 1 OK, 2 Cancel (also Esc and the close box).
inline constexpr int kAnswerOk = 1;
inline constexpr int kAnswerCancel = 2;

// Shows a modal message box of the given style and returns the button pressed;
// the window that opened it then takes the keyboard again.
int ShowMessageBox(QWidget* parent, const QString& prompt, int style, const QString& title);

}  // namespace talvo
