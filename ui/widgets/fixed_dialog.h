#pragma once

#include <QDialog>
#include <QPoint>
#include <QSize>
#include <QTimer>

namespace talvo {

// A dialog of the program's fixed kind: a client area of a set size in the grey
// of the program's windows, drawn in its default font, a title bar with only the
// close box, and, unless it is movable, a place that the user cannot drag it
// from: a window manager cannot be told to forbid moving, so a dialog dragged
// away goes back to where the program placed it once it is dropped.
class FixedDialog : public QDialog {
    Q_OBJECT

public:
    FixedDialog(QSize clientSize, bool movable, QWidget* parent);

    bool isMovable() const { return movable_; }

    // Places the dialog over the main window: centred on its width, with its top
    // `offsetTwips` below the main window's top (outer rectangles). Placed
    // before the window manager has framed it, it is placed again once it is.
    void PlaceOver(const QWidget& mainWindow, int offsetTwips);

    // Shows the dialog modal where it was placed and returns when it closes;
    // the window that opened it then takes the keyboard again.
    int ExecWherePlaced();

protected:
    void moveEvent(QMoveEvent* event) override;

private:
    void SnapBack();

    bool movable_;
    const QWidget* mainWindow_ = nullptr;
    QPoint placedAt_;  // outer top-left corner
    QTimer snapBack_;
    int snapBackTries_ = 0;
};

}  // namespace talvo
