#include "ui/widgets/board_keyboard.h"

#include <QChildEvent>
#include <QFocusFrame>
#include <QKeyEvent>
#include <QPainter>

#include <optional>

#include "core/board_navigation.h"
#include "ui/frm_concentration.h"
#include "ui/widgets/vb_label.h"

namespace talvo {
namespace {

constexpr int kFrameMargin = 4;     // pixels from the square's edge to the frame's outer edge
constexpr int kFrameThickness = 3;  // leaving one pixel of the board between frame and square

// The ring round the square in the frame. A focus frame to Qt, so that
// assistive technology skips it as it skips the styles' own focus frames; it
// places itself and takes no mouse events.
class SquareFocusFrame : public QFocusFrame {
public:
    explicit SquareFocusFrame(QWidget* board) : QFocusFrame(board) {
        setObjectName(QStringLiteral("keyboardFocusFrame"));
    }

protected:
    void paintEvent(QPaintEvent*) override {
        QPainter painter(this);
        const QColor color = palette().color(QPalette::Active, QPalette::Highlight);
        const QRect outer = rect();
        const int t = kFrameThickness;
        painter.fillRect(QRect(outer.left(), outer.top(), outer.width(), t), color);
        painter.fillRect(QRect(outer.left(), outer.bottom() - t + 1, outer.width(), t), color);
        painter.fillRect(QRect(outer.left(), outer.top(), t, outer.height()), color);
        painter.fillRect(QRect(outer.right() - t + 1, outer.top(), t, outer.height()), color);
    }
};

std::optional<BoardMove> MoveOfKey(int key) {
    switch (key) {
        case Qt::Key_Left:
            return BoardMove::Left;
        case Qt::Key_Right:
            return BoardMove::Right;
        case Qt::Key_Up:
            return BoardMove::Up;
        case Qt::Key_Down:
            return BoardMove::Down;
        default:
            return std::nullopt;
    }
}

}  // namespace

BoardKeyboard::BoardKeyboard(frmConcentration& window) : QObject(&window), window_(window) {
    QWidget* board = window_.clientArea();
    frame_ = new SquareFocusFrame(board);
    frame_->hide();
    // Presses of the mouse anywhere on the client area hide the frame: on the
    // board itself and on every label, which take their own mouse events.
    board->installEventFilter(this);
    for (QObject* child : board->children()) {
        child->installEventFilter(this);
    }
}

bool BoardKeyboard::HandleKey(const QKeyEvent& event) {
    if ((event.modifiers() & ~Qt::KeypadModifier) != Qt::NoModifier) {
        return false;
    }
    const BoardLook& look = window_.game().Look();
    if (const std::optional<BoardMove> move = MoveOfKey(event.key())) {
        if (SquareInPlayFrom(look, 0) == 0) {
            return false;  // nothing in play, nothing to move over
        }
        if (shown_ && IsInPlay(look, square_)) {
            square_ = MoveFocus(look, square_, *move);
        } else {
            // The frame shows where it was, or on the square last clicked,
            // before the next key moves it.
            square_ = SquareInPlayFrom(look, square_);
            shown_ = true;
        }
        Apply();
        return true;
    }
    if (event.key() == Qt::Key_Space || event.key() == Qt::Key_Return ||
        event.key() == Qt::Key_Enter) {
        if (!shown_ || !IsInPlay(look, square_)) {
            return false;
        }
        if (!event.isAutoRepeat()) {  // a key held down turns up one square
            window_.squareLabel(square_)->click();
        }
        return true;
    }
    return false;
}

void BoardKeyboard::Sync() {
    if (shown_) {
        square_ = SquareInPlayFrom(window_.game().Look(), square_);
        shown_ = square_ != 0;
    }
    Apply();
}

void BoardKeyboard::ForgetSquare() {
    square_ = 0;
    shown_ = false;
    Apply();
}

void BoardKeyboard::Apply() {
    VbLabel* label = shown_ ? window_.squareLabel(square_) : nullptr;
    if (label == nullptr) {
        frame_->hide();
        if (SquareOfLabel(window_.focusWidget()) != 0) {
            window_.focusWidget()->clearFocus();
        }
        return;
    }
    frame_->setGeometry(
        label->geometry().adjusted(-kFrameMargin, -kFrameMargin, kFrameMargin, kFrameMargin));
    frame_->raise();
    frame_->show();
    if (window_.focusWidget() != label) {
        label->setFocus(Qt::OtherFocusReason);
    }
}

int BoardKeyboard::SquareOfLabel(const QObject* label) const {
    if (label == nullptr) {
        return 0;
    }
    for (int i = 1; i <= window_.squareCount(); ++i) {
        if (window_.squareLabel(i) == label) {
            return i;
        }
    }
    return 0;
}

bool BoardKeyboard::eventFilter(QObject* watched, QEvent* event) {
    switch (event->type()) {
        case QEvent::ChildAdded:
            if (watched == window_.clientArea()) {
                static_cast<QChildEvent*>(event)->child()->installEventFilter(this);
            }
            break;
        case QEvent::MouseButtonPress:
        case QEvent::MouseButtonDblClick:
            if (const int clicked = SquareOfLabel(watched)) {
                square_ = clicked;
            }
            if (shown_) {
                shown_ = false;
                Apply();
            }
            break;
        default:
            break;
    }
    return QObject::eventFilter(watched, event);
}

}  // namespace talvo
