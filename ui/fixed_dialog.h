#pragma once

#include <QDialog>
#include <QPoint>
#include <QSize>

namespace talvo {

// A dialog of the program's fixed kind: a client area of a set size in the grey
// of the program's windows, drawn in its default font, a title bar with only the
// close box, and, unless it is movable, a place that the user cannot drag it
// from: a window manager cannot be told to forbid moving, so a dragged dialog
// goes back to where the program placed it.
class FixedDialog : public QDialog {
    Q_OBJECT

public:
    FixedDialog(QSize clientSize, bool movable, QWidget* parent);

    bool isMovable() const { return movable_; }

protected:
    // Pins the dialog where it stands now: dragged, it goes back there.
    void PinWhereItStands();
    // Pins the dialog, shows it modal and returns when it closes; the window
    // that opened it then takes the keyboard again.
    int ExecWherePlaced();
    void moveEvent(QMoveEvent* event) override;

private:
    bool movable_;
    bool placing_ = false;
    QPoint placedAt_;
};

}  // namespace talvo
