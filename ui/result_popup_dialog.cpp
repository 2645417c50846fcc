#include "ui/result_popup_dialog.h"

#include <QAccessible>
#include <QCloseEvent>
#include <QMoveEvent>
#include <QPushButton>

#include "core/colors.h"
#include "platform/qt/fonts.h"
#include "platform/qt/twips_geometry.h"
#include "platform/qt/vb_color.h"
#include "platform/std/units.h"
#include "ui/widgets/dialog_buttons.h"
#include "ui/widgets/svg_picture.h"
#include "ui/widgets/vb_label.h"
#include "ui/window_placement.h"

namespace talvo {
namespace {

enum class ButtonSet { Ok, KeepPlayingNewGame, OkNewGame };

// How the five pop-ups differ. Positions and sizes are twips of the client area.
struct PopupDesign {
    const char* caption;
    bool movable;
    int messageLeft;
    int messageWidth;
    ButtonSet buttons;
    const char* picture;  // nullptr: none
    int pictureSize;      // twips
    const char* icon;
    const char* toolTip;  // of the message
};

constexpr const char* kPurpleToolTip =
    QT_TRANSLATE_NOOP("talvo::ResultPopupDialog",
                      "Purple, because the primary colors Red and Blue combine to make Magenta.");

const PopupDesign& DesignOf(ResultPopup popup) {
    static const PopupDesign kDesigns[] = {
        {QT_TRANSLATE_NOOP("talvo::ResultPopupDialog", " Match = Yes"), false, 105, 4395,
         ButtonSet::Ok, nullptr, 0, ":/artwork/face_smile.svg", nullptr},
        {QT_TRANSLATE_NOOP("talvo::ResultPopupDialog", " Match = No"), false, 90, 4425,
         ButtonSet::Ok, nullptr, 0, ":/artwork/face_frown.svg", nullptr},
        {QT_TRANSLATE_NOOP("talvo::ResultPopupDialog", " Winner!"), false, 105, 4395,
         ButtonSet::KeepPlayingNewGame, ":/artwork/face_grin.svg", 540, ":/artwork/face_grin.svg",
         nullptr},
        {QT_TRANSLATE_NOOP("talvo::ResultPopupDialog", " It's a tie."), true, 105, 4395,
         ButtonSet::OkNewGame, ":/artwork/face_straight.svg", 480, ":/artwork/face_straight.svg",
         kPurpleToolTip},
        {QT_TRANSLATE_NOOP("talvo::ResultPopupDialog", " No more squares."), true, 105, 4395,
         ButtonSet::OkNewGame, ":/artwork/face_straight.svg", 480, ":/artwork/face_straight.svg",
         kPurpleToolTip},
    };
    return kDesigns[static_cast<int>(popup)];
}

constexpr int kClientWidthTwips = 4605;
constexpr int kClientHeightTwips = 1230;

// When the last pop-up closed: the next one gives the window manager a moment
// from then to settle the keyboard on the main window.
PlacementTime lastPopupClosed;

}  // namespace

QSize ResultPopupDialog::ClientSize() {
    return {TwipsToPixels(kClientWidthTwips), TwipsToPixels(kClientHeightTwips)};
}

ResultPopupDialog::ResultPopupDialog(ResultPopup popup, QWidget* parent)
    : FixedDialog(ClientSize(), DesignOf(popup).movable, parent), popup_(popup) {
    const PopupDesign& design = DesignOf(popup);
    setWindowTitle(tr(design.caption));
    setWindowIcon(SvgIcon(QString::fromLatin1(design.icon)));

    MakeMessageLabel();

    switch (design.buttons) {
        case ButtonSet::Ok:
            ok_ = AddButton("cmdOK", tr("&OK"), 1665);
            ok_->setDefault(true);
            cancelButton_ = ok_;
            break;
        case ButtonSet::KeepPlayingNewGame:
            keepPlaying_ = AddButton("cmdKeepPlaying", tr("&Keep Playing"), 465);
            newGame_ = AddButton("cmdNewGame", tr("&New Game"), 2865);
            cancelButton_ = keepPlaying_;
            break;
        case ButtonSet::OkNewGame:
            ok_ = AddButton("cmdOK", tr("&OK"), 465);
            newGame_ = AddButton("cmdNewGame", tr("&New Game"), 2865);
            cancelButton_ = ok_;
            break;
    }
    if (newGame_ != nullptr) {
        newGame_->setDefault(true);
    }
    if (ok_ != nullptr) {
        connect(ok_, &QPushButton::clicked, this, [this] { Answer(PopupButton::Ok); });
    }
    if (keepPlaying_ != nullptr) {
        connect(keepPlaying_, &QPushButton::clicked, this,
                [this] { Answer(PopupButton::KeepPlaying); });
    }
    if (newGame_ != nullptr) {
        connect(newGame_, &QPushButton::clicked, this, [this] { Answer(PopupButton::NewGame); });
    }

    if (design.picture != nullptr) {
        auto* picture = new SvgPicture(QString::fromLatin1(design.picture), this);
        picture->setObjectName(QStringLiteral("Picture1"));
        // The 32 x 32 face sits at the top left of its picture box.
        picture->setGeometry(TwipsToPixels(2070), TwipsToPixels(600), 32, 32);
    }
}

void ResultPopupDialog::MakeMessageLabel() {
    const PopupDesign& design = DesignOf(popup_);
    if (message_ != nullptr) {
        message_->hide();
        message_->deleteLater();
    }
    message_ = new VbLabel(this);
    message_->setObjectName(QStringLiteral("lblMessage"));
    message_->setGeometry(TwipsToPixelRect(design.messageLeft, 210, design.messageWidth, 225));
    message_->setFont(SansSerifFont(8.25));
    if (design.toolTip != nullptr) {
        message_->setToolTip(tr(design.toolTip));
    }
    message_->show();
}

QPushButton* ResultPopupDialog::AddButton(const char* name, const QString& caption, int leftTwips) {
    QPushButton* button =
        AddPushButton(*this, name, caption, TwipsToPixelRect(leftTwips, 630, 1275, 435));
    button->setAutoDefault(true);
    PressOnAccessLetter(*button, *this);
    return button;
}

PopupButton ResultPopupDialog::Ask(const PopupMessage& message) {
    // A screen reader reads a pop-up by its title and its label: the label
    // says the sentence and then the pair it scores, once. (Orca 45 and later
    // would read a description of the pop-up in place of its label, and twice.)
    // Each showing has a label of its own, since such a screen reader keeps
    // what it learnt of an object and would read the label of the last one.
    MakeMessageLabel();
    message_->setTextColor(ToQColor(message.textColor));
    const QString text = QString::fromStdString(message.text);
    if (!message.spoken.empty()) {
        message_->setSpokenName(text + QLatin1Char(' ') + QString::fromStdString(message.spoken));
    }
    message_->setCaption(text);
    // Told once more, whatever the screen reader asked while the label was new.
    QAccessibleEvent renamed(message_, QAccessible::NameChanged);
    QAccessible::updateAccessibility(&renamed);
    if (parentWidget() != nullptr) {
        WaitForOwnerToSettle(*parentWidget()->window(), lastPopupClosed);
    }
    answer_ = PopupButton::CloseBox;
    ExecWherePlaced();
    lastPopupClosed = PlacementNow();
    return answer_;
}

void ResultPopupDialog::showEvent(QShowEvent* event) {
    QDialog::showEvent(event);
    // Every showing starts with the focus on New Game where there is one.
    (newGame_ != nullptr ? newGame_ : ok_)->setFocus();
    // Screen readers read it out as they read a message box.
    QAccessibleEvent alert(this, QAccessible::Alert);
    QAccessible::updateAccessibility(&alert);
}

void ResultPopupDialog::Answer(PopupButton button) {
    answer_ = button;
    accept();
}

void ResultPopupDialog::reject() {
    // Esc presses the cancel button; the close box arrives through closeEvent.
    if (answer_ == PopupButton::CloseBox && isVisible() && cancelButton_ != nullptr && !closing_) {
        answer_ = cancelButton_ == keepPlaying_ ? PopupButton::KeepPlaying : PopupButton::Ok;
    }
    QDialog::reject();
}

void ResultPopupDialog::closeEvent(QCloseEvent* event) {
    closing_ = true;
    answer_ = PopupButton::CloseBox;
    QDialog::closeEvent(event);
    closing_ = false;
}

}  // namespace talvo
