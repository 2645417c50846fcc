#pragma once

#include <QMargins>
#include <QObject>

class QWidget;
class QWindow;

namespace talvo {

// What the game needs from the desktop's window manager: the frame it draws
// round each window (asked for before the window is first seen, so that the
// window can be placed once, where it belongs), the keyboard it gives, and
// whether it holds the mouse for a drag. The X11 window manager is one side
// (X11WindowManager); tests put a fake of their own in its place. The game
// talks to it only through ui/window_placement.
class WindowManager : public QObject {
    Q_OBJECT

public:
    // The window manager the program talks to: the one installed last (a
    // test's fake), else the X11 one while the program runs on X11, else none
    // (offscreen, or a Wayland compositor, which tells nothing of the kind).
    static WindowManager* Current();

    ~WindowManager() override;

    // Asks for the frame the window manager will draw round `window` before it
    // is mapped (the native window must exist); the answer comes as
    // FramePublished. False when this window manager takes no such request:
    // the frame is then known only once the window has been framed.
    virtual bool RequestFrame(QWindow& window) = 0;

    // Asks the window manager to give the window the activation (the
    // keyboard), as a program may ask; the window manager may refuse.
    virtual void RequestActivation(QWidget& window) = 0;

    // True while the window manager sends the keyboard to this window.
    virtual bool HasKeyboard(const QWindow& window) const = 0;

    // Tells the toolkit once more that the window has the keyboard: the toolkit
    // learns it only from the window manager's focus news, which a window
    // manager does not repeat for a window that kept the keyboard.
    virtual void RepeatKeyboardNews(QWindow& window) = 0;

    // True while a mouse button is held down: the window manager may be
    // dragging a window, and the program sees nothing of it until it is
    // dropped.
    virtual bool MouseButtonHeld() const = 0;

signals:
    // The window manager has published the frame it draws (or will draw)
    // round the window: the widths of its left, top, right and bottom parts,
    // in logical pixels.
    void FramePublished(QWindow* window, QMargins frame);

protected:
    // Makes `windowManager` the one that Current() gives while it lives
    // (nullptr goes back to the session's own).
    static void Install(WindowManager* windowManager);

    // Tells FramePublished, from the event loop, of a frame the window manager
    // gives in its own pixels, the screen's device pixels: converted into the
    // toolkit's logical pixels with the window's device pixel ratio (from
    // Xft.dpi, QT_SCALE_FACTOR or QT_SCREEN_SCALE_FACTORS), the pixels every
    // place of the program is in.
    void PublishDeviceFrame(QWindow& window, QMargins deviceFrame);
};

// A frame in device pixels in the toolkit's logical pixels at the given device
// pixel ratio, each width rounded to the nearest pixel.
QMargins LogicalFrame(QMargins deviceFrame, qreal devicePixelRatio);

}  // namespace talvo
