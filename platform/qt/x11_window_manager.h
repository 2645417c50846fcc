#pragma once

#include <QAbstractNativeEventFilter>
#include <QPointer>

#include <array>
#include <cstdint>
#include <map>
#include <set>
#include <string>

#include "platform/qt/window_manager.h"

struct xcb_connection_t;

namespace talvo {

// The X11 window manager, as the program hears it on its own connection to
// the X server: the frames it publishes (_NET_FRAME_EXTENTS, in the screen's
// device pixels, handed on in logical pixels), who has the keyboard, and the
// mouse buttons.
//
// The frame of a window not yet mapped comes from the first of:
// - the frame the window manager drew round a window of the same kind (the
//   same window type, decorations and resizability) earlier in the run;
// - for a normal window, the window manager's answer to the desktop
//   standard's request (_NET_REQUEST_FRAME_EXTENTS): mutter and metacity
//   answer with a normal window's frame whatever the window is, so the answer
//   is taken for normal windows only;
// - where a compositing manager runs (so that nothing of it is seen), a twin
//   of the window, mapped unseen (fully transparent, off the screen, taking no
//   keyboard) and removed as soon as it is framed: the window manager frames
//   it as it will frame the window (this covers kwin, which takes no request);
// - the window manager's answer to the request, whatever the window.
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
    enum AtomIndex {
        kFrameExtents,
        kRequestFrameExtents,
        kSupported,
        kWindowType,
        kWindowTypeNormal,
        kMotifHints,
        kUserTime,
        kOpacity,
        kCompositingManager,
        kAtomCount
    };

    explicit X11WindowManager(xcb_connection_t* connection);
    std::uint32_t Atom(AtomIndex which) const;
    bool Supports(std::uint32_t atom) const;
    bool CompositingManagerRuns() const;
    // A window's kind: its type, decorations and size hints.
    std::string KindOf(std::uint32_t window) const;
    bool IsNormal(std::uint32_t window) const;
    void MapTwin(QWindow& window, const std::string& kind);

    xcb_connection_t* connection_;
    // The atoms the program uses, asked for at once and read when first
    // needed.
    std::array<unsigned, kAtomCount> atomCookies_{};
    mutable std::array<std::uint32_t, kAtomCount> atoms_{};
    // The frames drawn round each kind of window so far, in device pixels, as
    // the window manager gives them.
    std::map<std::string, QMargins> framesByKind_;
    // Windows whose next frame is only the window manager's foretelling.
    std::set<std::uint32_t> awaitingAnswer_;
    // Twins mapped for a window, by the twin's id.
    struct Twin {
        QPointer<QWindow> window;
        std::string kind;
    };
    std::map<std::uint32_t, Twin> twins_;
};

}  // namespace talvo
