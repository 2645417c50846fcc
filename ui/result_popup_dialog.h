#pragma once

#include "core/result_popups.h"
#include "ui/widgets/fixed_dialog.h"

class QPushButton;

namespace talvo {

class VbLabel;
class SvgPicture;

// One of the five pop-ups that announce the outcome of a pair: frmMatchYes,
// frmMatchNo, frmWinner, frmTie and frmEmptyGrid share this frame and differ
// only by the table in the source file. Shown modal; the answer is the button
// that closed it. Esc presses the cancel button (OK or Keep Playing), Enter the
// default one (OK or New Game); the close box counts as OK or Keep Playing.
class ResultPopupDialog : public FixedDialog {
    Q_OBJECT

public:
    explicit ResultPopupDialog(ResultPopup popup, QWidget* parent = nullptr);

    // Builds the message, shows the pop-up modal where it has been placed and
    // returns the answer.
    PopupButton Ask(const PopupMessage& message);

    ResultPopup popup() const { return popup_; }
    VbLabel* messageLabel() const { return message_; }
    QPushButton* okButton() const { return ok_; }
    QPushButton* keepPlayingButton() const { return keepPlaying_; }
    QPushButton* newGameButton() const { return newGame_; }

    // Client-area size, the same for all five.
    static QSize ClientSize();

protected:
    void showEvent(QShowEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    void reject() override;

private:
    void MakeMessageLabel();
    QPushButton* AddButton(const char* name, const QString& caption, int leftTwips);
    void Answer(PopupButton button);

    ResultPopup popup_;
    VbLabel* message_ = nullptr;  // made anew for each showing
    QPushButton* ok_ = nullptr;
    QPushButton* keepPlaying_ = nullptr;
    QPushButton* newGame_ = nullptr;
    QPushButton* cancelButton_ = nullptr;
    PopupButton answer_ = PopupButton::CloseBox;
    bool closing_ = false;
};

}  // namespace talvo
