#include "platform/qt/x11_window_manager.h"

#include <QGuiApplication>
#include <QPointer>
#include <QWidget>
#include <QWindow>

#include <xcb/xcb.h>

#include <algorithm>
#include <array>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <memory>

namespace talvo {
namespace {

// The atoms, in the order of X11WindowManager::atoms_.
enum AtomIndex { kFrameExtents, kRequestFrameExtents, kSupported };
constexpr std::array<const char*, 3> kAtomNames{"_NET_FRAME_EXTENTS", "_NET_REQUEST_FRAME_EXTENTS",
                                                "_NET_SUPPORTED"};

// Frees an xcb reply.
struct FreeReply {
    void operator()(void* reply) const { std::free(reply); }
};
template <typename Reply>
using ReplyPtr = std::unique_ptr<Reply, FreeReply>;

xcb_window_t RootOf(xcb_connection_t* connection) {
    return xcb_setup_roots_iterator(xcb_get_setup(connection)).data->root;
}

xcb_window_t XcbWindow(const QWindow& window) {
    return static_cast<xcb_window_t>(window.winId());
}

// Sends an event of 32 bytes, the size the X server takes for sent events.
template <typename Event>
void SendEvent(xcb_connection_t* connection, xcb_window_t destination, std::uint32_t mask,
               const Event& event) {
    static_assert(sizeof(Event) <= 32);
    std::array<char, 32> bytes{};
    std::memcpy(bytes.data(), &event, sizeof event);
    xcb_send_event(connection, 0, destination, mask, bytes.data());
    xcb_flush(connection);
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

X11WindowManager::X11WindowManager(xcb_connection_t* connection) : connection_(connection) {
    setParent(qApp);
    // The answers are read when first needed, by then long arrived: nothing
    // waits for the X server here.
    for (std::size_t i = 0; i < kAtomNames.size(); ++i) {
        atomCookies_[i] =
            xcb_intern_atom(connection, 0, std::strlen(kAtomNames[i]), kAtomNames[i]).sequence;
    }
    qApp->installNativeEventFilter(this);
}

unsigned X11WindowManager::Atom(int which) const {
    if (atoms_[which] == 0) {
        const ReplyPtr<xcb_intern_atom_reply_t> reply(xcb_intern_atom_reply(
            connection_, xcb_intern_atom_cookie_t{atomCookies_[which]}, nullptr));
        atoms_[which] = reply != nullptr ? reply->atom : xcb_atom_t{XCB_ATOM_NONE};
    }
    return atoms_[which];
}

// Whether the window manager running now lists the atom in _NET_SUPPORTED
// (asked each time: the window manager may have been replaced).
bool X11WindowManager::Supports(unsigned atom) const {
    const ReplyPtr<xcb_get_property_reply_t> reply(
        xcb_get_property_reply(connection_,
                               xcb_get_property(connection_, 0, RootOf(connection_),
                                                Atom(kSupported), XCB_ATOM_ATOM, 0, 4096),
                               nullptr));
    if (reply == nullptr || reply->format != 32) {
        return false;
    }
    const auto* supported = static_cast<const xcb_atom_t*>(xcb_get_property_value(reply.get()));
    const int count = xcb_get_property_value_length(reply.get()) / 4;
    return std::find(supported, supported + count, atom) != supported + count;
}

bool X11WindowManager::RequestFrame(QWindow& window) {
    if (window.handle() == nullptr || !Supports(Atom(kRequestFrameExtents))) {
        return false;
    }
    xcb_client_message_event_t request{};
    request.response_type = XCB_CLIENT_MESSAGE;
    request.format = 32;
    request.window = XcbWindow(window);
    request.type = Atom(kRequestFrameExtents);
    SendEvent(connection_, RootOf(connection_),
              XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY | XCB_EVENT_MASK_SUBSTRUCTURE_REDIRECT, request);
    return true;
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
    if (property->state != XCB_PROPERTY_NEW_VALUE || property->atom != Atom(kFrameExtents)) {
        return false;
    }
    for (QWindow* window : QGuiApplication::topLevelWindows()) {
        if (window->handle() == nullptr || XcbWindow(*window) != property->window) {
            continue;
        }
        const ReplyPtr<xcb_get_property_reply_t> reply(
            xcb_get_property_reply(connection_,
                                   xcb_get_property(connection_, 0, property->window,
                                                    Atom(kFrameExtents), XCB_ATOM_CARDINAL, 0, 4),
                                   nullptr));
        if (reply == nullptr || reply->format != 32 ||
            xcb_get_property_value_length(reply.get()) != 16) {
            break;
        }
        // Left, right, top, bottom.
        const auto* extents =
            static_cast<const std::uint32_t*>(xcb_get_property_value(reply.get()));
        const QMargins frame(static_cast<int>(extents[0]), static_cast<int>(extents[2]),
                             static_cast<int>(extents[1]), static_cast<int>(extents[3]));
        // The news waits until Qt has handled this event too: the program
        // places windows from Qt's event loop, not from inside its X events.
        QMetaObject::invokeMethod(
            this,
            [this, published = QPointer<QWindow>(window), frame] {
                if (published != nullptr) {
                    emit FramePublished(published, frame);
                }
            },
            Qt::QueuedConnection);
        break;
    }
    return false;
}

void X11WindowManager::RequestActivation(QWidget& window) {
    // Qt asks the window manager with _NET_ACTIVE_WINDOW.
    window.activateWindow();
}

bool X11WindowManager::HasKeyboard(const QWindow& window) const {
    if (window.handle() == nullptr) {
        return false;
    }
    const ReplyPtr<xcb_get_input_focus_reply_t> reply(
        xcb_get_input_focus_reply(connection_, xcb_get_input_focus(connection_), nullptr));
    return reply != nullptr && reply->focus == XcbWindow(window);
}

void X11WindowManager::RepeatKeyboardNews(QWindow& window) {
    xcb_focus_in_event_t focusIn{};
    focusIn.response_type = XCB_FOCUS_IN;
    focusIn.detail = XCB_NOTIFY_DETAIL_NONLINEAR;
    focusIn.event = XcbWindow(window);
    focusIn.mode = XCB_NOTIFY_MODE_NORMAL;
    SendEvent(connection_, focusIn.event, XCB_EVENT_MASK_FOCUS_CHANGE, focusIn);
}

bool X11WindowManager::MouseButtonHeld() const {
    const ReplyPtr<xcb_query_pointer_reply_t> reply(xcb_query_pointer_reply(
        connection_, xcb_query_pointer(connection_, RootOf(connection_)), nullptr));
    constexpr unsigned kButtons =
        XCB_KEY_BUT_MASK_BUTTON_1 | XCB_KEY_BUT_MASK_BUTTON_2 | XCB_KEY_BUT_MASK_BUTTON_3;
    return reply != nullptr && (reply->mask & kButtons) != 0;
}

}  // namespace talvo
