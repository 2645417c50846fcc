#pragma once

#include <QObject>

class QKeyEvent;
class QWidget;

namespace talvo {

class frmConcentration;
class VbLabel;

// Play on the board without a mouse. After a deal the first arrow key puts a
// focus frame round the first square in play (or, once the mouse has hidden
// the frame, round the square it was on or the square last clicked); the
// arrow keys then move it over the squares in play (the rule is MoveFocus in
// core/board_navigation.h), and Space or Enter turns up the square in the frame
// exactly as a click on it does. The frame is drawn in the gap round the square,
// so the square keeps its own colours and border. A press of a mouse button on
// the window's client area hides it; so does every deal. When its square leaves
// play, the frame goes on to the next square in play in reading order.
//
// The square in the frame holds the keyboard focus of the main window, so that
// screen readers follow it; keys it does not use go on to the window, so Esc,
// the function keys and the shortcuts keep their meaning.
class BoardKeyboard : public QObject {
    Q_OBJECT

public:
    explicit BoardKeyboard(frmConcentration& window);

    // An arrow key, Space or Enter pressed on the main window: true when the
    // board has used it.
    bool HandleKey(const QKeyEvent& event);
    // After the board was drawn: the frame follows its square, or the next
    // square in play when its square has left play.
    void Sync();
    // A new game was dealt: no frame until the next arrow key.
    void ForgetSquare();

    // The square in the frame, 0 while no frame shows.
    int square() const { return shown_ ? square_ : 0; }
    QWidget* frame() const { return frame_; }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void Apply();
    int SquareOfLabel(const QObject* label) const;

    frmConcentration& window_;
    QWidget* frame_ = nullptr;  // a child of the client area
    int square_ = 0;            // where the frame is, or shows again; 0 for the first in play
    bool shown_ = false;
};

}  // namespace talvo
