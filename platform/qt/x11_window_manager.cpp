#include "platform/qt/x11_window_manager.h"

#include <QApplication>
#include <QPointer>
#include <QWidget>
#include <QWindow>

#include <xcb/xcb.h>

#include <array>
#include <cstdlib>
#include <cstring>
#include <memory>

namespace talvo {
namespace {

constexpr char kFrameExtents[] = "_NET_FRAME_EXTENTS";

// Frees an xcb reply.
struct FreeReply {
    void operator()(void* reply) const { std::free(reply); }
};
template <typename Reply>
using ReplyPtr = std::unique_ptr<Reply, FreeReply>;

xcb_window_t RootOf(xcb_connection_t* connection) {
    return xcb_setup_roots_iterator(xcb_get_setup(connection)).data->root;
}

}  // namespace

X11WindowManager* X11WindowManager::Get() {
    static QPointer<X11WindowManager> instance;
    if (instance == nullptr && qApp != nullptr) {
        const auto* x11 = qApp->nativeInterface<QNativeInterface::QX11Application>();
        if (x11 != nullptr && x11->connection() != nullptr) {
            // Owned by the application: it goes when the connection goes.
            instance = new X11WindowManager(x11->connection());
        }
    }
    return instance;
}

X11WindowManager::X11WindowManager(xcb_connection_t* connection)
    : QObject(qApp),
      connection_(connection),
      // The answer is fetched when it is first needed, by then long arrived:
      // nothing waits for the X server here.
      frameExtentsCookie_(
          xcb_intern_atom(connection, 0, std::strlen(kFrameExtents), kFrameExtents).sequence) {
    qApp->installNativeEventFilter(this);
}

unsigned X11WindowManager::FrameExtentsAtom() const {
    if (frameExtentsAtom_ == 0) {
        const ReplyPtr<xcb_intern_atom_reply_t> reply(xcb_intern_atom_reply(
            connection_, xcb_intern_atom_cookie_t{frameExtentsCookie_}, nullptr));
        frameExtentsAtom_ = reply != nullptr ? reply->atom : xcb_atom_t{XCB_ATOM_NONE};
    }
    return frameExtentsAtom_;
}

bool X11WindowManager::nativeEventFilter(const QByteArray& eventType, void* message, qintptr*) {
    if (eventType != "xcb_generic_event_t") {
        return false;
    }
    const auto* event = static_cast<const xcb_generic_event_t*>(message);
    if ((event->response_type & ~0x80) != XCB_PROPERTY_NOTIFY) {
        return false;
    }
    const auto* property = static_cast<const xcb_property_notify_event_t*>(message);
    if (property->state != XCB_PROPERTY_NEW_VALUE || property->atom != FrameExtentsAtom()) {
        return false;
    }
    for (QWindow* window : QGuiApplication::topLevelWindows()) {
        if (window->handle() != nullptr && window->winId() == property->window) {
            // Qt reads the new frame when it handles this event, right after
            // this filter: the news waits until then.
            QMetaObject::invokeMethod(
                this,
                [this, published = QPointer<QWindow>(window)] {
                    if (published != nullptr) {
                        emit FramePublished(published);
                    }
                },
                Qt::QueuedConnection);
            break;
        }
    }
    return false;
}

bool X11WindowManager::HasKeyboard(const QWindow& window) const {
    if (window.handle() == nullptr) {
        return false;
    }
    const ReplyPtr<xcb_get_input_focus_reply_t> reply(
        xcb_get_input_focus_reply(connection_, xcb_get_input_focus(connection_), nullptr));
    return reply != nullptr && reply->focus == window.winId();
}

void X11WindowManager::RepeatFocusIn(const QWindow& window) const {
    xcb_focus_in_event_t focusIn{};
    focusIn.response_type = XCB_FOCUS_IN;
    focusIn.detail = XCB_NOTIFY_DETAIL_NONLINEAR;
    focusIn.event = static_cast<xcb_window_t>(window.winId());
    focusIn.mode = XCB_NOTIFY_MODE_NORMAL;
    // An event sent through the server takes 32 bytes.
    std::array<char, 32> event{};
    std::memcpy(event.data(), &focusIn, sizeof focusIn);
    xcb_send_event(connection_, 0, focusIn.event, XCB_EVENT_MASK_FOCUS_CHANGE, event.data());
    xcb_flush(connection_);
}

bool X11WindowManager::MouseButtonHeld() const {
    const ReplyPtr<xcb_query_pointer_reply_t> reply(xcb_query_pointer_reply(
        connection_, xcb_query_pointer(connection_, RootOf(connection_)), nullptr));
    constexpr unsigned kButtons =
        XCB_KEY_BUT_MASK_BUTTON_1 | XCB_KEY_BUT_MASK_BUTTON_2 | XCB_KEY_BUT_MASK_BUTTON_3;
    return reply != nullptr && (reply->mask & kButtons) != 0;
}

void TakeKeyboardBack(QWidget& window) {
    window.activateWindow();
    const X11WindowManager* windowManager = X11WindowManager::Get();
    const QWindow* handle = window.windowHandle();
    if (QApplication::activeWindow() == nullptr && windowManager != nullptr && handle != nullptr &&
        windowManager->HasKeyboard(*handle)) {
        windowManager->RepeatFocusIn(*handle);
    }
}

}  // namespace talvo
