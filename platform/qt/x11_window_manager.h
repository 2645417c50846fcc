#pragma once

#include <QAbstractNativeEventFilter>
#include <QObject>

class QWidget;
class QWindow;
struct xcb_connection_t;

namespace talvo {

// What the X11 window manager and the X server tell about the program's
// windows, read on the program's own connection. There is such an object only
// where the program runs on X11; elsewhere (Wayland, offscreen) nothing of the
// kind is known.
class X11WindowManager : public QObject, public QAbstractNativeEventFilter {
    Q_OBJECT

public:
    // The one watcher of the application's X connection, made on first use;
    // nullptr when the program does not run on X11.
    static X11WindowManager* Get();

    // True while the X server sends the keyboard to this window.
    bool HasKeyboard(const QWindow& window) const;
    // True while a mouse button is held down (the window manager may be
    // dragging a window: it holds the mouse and the program sees nothing).
    bool MouseButtonHeld() const;
    // Tells the toolkit once more that the X server sends the keyboard to this
    // window (the toolkit learns it only from the server's focus events).
    void RepeatFocusIn(const QWindow& window) const;

    bool nativeEventFilter(const QByteArray& eventType, void* message, qintptr* result) override;

signals:
    // The window manager has published the frame it draws round the window
    // (_NET_FRAME_EXTENTS): QWindow::frameMargins() gives it from now on.
    void FramePublished(QWindow* window);

private:
    explicit X11WindowManager(xcb_connection_t* connection);
    unsigned FrameExtentsAtom() const;

    xcb_connection_t* connection_;
    unsigned frameExtentsCookie_;
    mutable unsigned frameExtentsAtom_ = 0;
};

// After a modal window it opened has closed, the window takes the keyboard
// again, as it does on every desktop. A window manager that gave it the
// keyboard while the modal window blocked it (the player clicked it; the
// toolkit passed the activation on to the modal window) says nothing more when
// the modal window goes: the window has the keyboard, but the toolkit would
// take no window for active, and the window's shortcut keys would wait for
// another click.
void TakeKeyboardBack(QWidget& window);

}  // namespace talvo
