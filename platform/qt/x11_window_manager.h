#pragma once

#include <QAbstractNativeEventFilter>

#include <array>

#include "platform/qt/window_manager.h"

struct xcb_connection_t;

namespace talvo {

// The X11 window manager, as the program hears it on its own connection to
// the X server: the frames it publishes (_NET_FRAME_EXTENTS, also in answer
// to _NET_REQUEST_FRAME_EXTENTS for a window not yet mapped), who has the
// keyboard, and the mouse buttons.
class X11WindowManager : public WindowManager, public QAbstractNativeEventFilter {
    Q_OBJECT

public:
    // The one watcher of the application's X connection, made on first use;
    // nullptr when the program does not run on X11.
    static X11WindowManager* Get();

    bool RequestFrame(QWindow& window) override;
    void RequestActivation(QWidget& window) override;
    bool HasKeyboard(const QWindow& window) const override;
    void RepeatKeyboardNews(QWindow& window) override;
    bool MouseButtonHeld() const override;

    bool nativeEventFilter(const QByteArray& eventType, void* message, qintptr* result) override;

private:
    explicit X11WindowManager(xcb_connection_t* connection);
    unsigned Atom(int which) const;
    bool Supports(unsigned atom) const;

    xcb_connection_t* connection_;
    // The atoms the program uses, asked for at once and read when first
    // needed.
    std::array<unsigned, 3> atomCookies_{};
    mutable std::array<unsigned, 3> atoms_{};
};

}  // namespace talvo
