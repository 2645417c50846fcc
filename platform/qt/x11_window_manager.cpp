/*
 * Learns from the application's own X connection the frame the window manager puts round each
 * window, which window has the keyboard, and whether a mouse button is down. The constructor
 * starts interning every atom without waiting and installs the object as a native event filter.
 * RequestFrame either publishes a frame already cached for the window's kind, maps an unseen twin,
 * or sends the window manager a frame request. Answers arrive as property changes of
 * _NET_FRAME_EXTENTS, which nativeEventFilter matches against twins_ and awaitingAnswer_ before
 * calling PublishDeviceFrame and filling framesByKind_.
 */
#include "platform/qt/x11_window_manager.h"

#include <QGuiApplication>
#include <QWidget>
#include <QWindow>

#include <xcb/xcb.h>

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <vector>

namespace talvo {
namespace {

// The order must match AtomIndex in the header, since the constructor and Atom use the enum value
// as the index into this array; the nine names match the nine entries before kAtomCount.
constexpr std::array<const char*, 9> kAtomNames{
    "_NET_FRAME_EXTENTS",  "_NET_REQUEST_FRAME_EXTENTS", "_NET_SUPPORTED",
    "_NET_WM_WINDOW_TYPE", "_NET_WM_WINDOW_TYPE_NORMAL", "_MOTIF_WM_HINTS",
    "_NET_WM_USER_TIME",   "_NET_WM_WINDOW_OPACITY",     "_NET_WM_CM_S0"};

// Where a twin is mapped: far off the screen.
constexpr int kTwinPlace = -10000;

// Frees an xcb reply.
struct FreeReply {
    // xcb hands back replies allocated with malloc that the caller must free, so std::free is the
    // deleter for ReplyPtr.
    void operator()(void* reply) const { std::free(reply); }
};
template <typename Reply>
using ReplyPtr = std::unique_ptr<Reply, FreeReply>;

// The root window of the first screen the server lists in its setup.
xcb_window_t RootOf(xcb_connection_t* connection) {
    return xcb_setup_roots_iterator(xcb_get_setup(connection)).data->root;
}

xcb_window_t XcbWindow(const QWindow& window) {
    return static_cast<xcb_window_t>(window.winId());
}

// A property's type, format and value, or nothing.
struct Property {
    xcb_atom_t type = XCB_ATOM_NONE;
    std::uint8_t format = 0;
    std::vector<std::uint8_t> bytes;
};
// Blocks for the reply and fetches at most 1024 32-bit units (4096 bytes) from offset 0, of any
// type. An absent property or a failed request gives the empty Property: type NONE, format 0, no
// bytes.
Property ReadProperty(xcb_connection_t* connection, xcb_window_t window, xcb_atom_t name) {
    const ReplyPtr<xcb_get_property_reply_t> reply(xcb_get_property_reply(
        connection,
        xcb_get_property(connection, 0, window, name, XCB_GET_PROPERTY_TYPE_ANY, 0, 1024),
        nullptr));
    Property property;
    if (reply != nullptr && reply->type != XCB_ATOM_NONE) {
        property.type = reply->type;
        property.format = reply->format;
        const auto* value = static_cast<const std::uint8_t*>(xcb_get_property_value(reply.get()));
        property.bytes.assign(value, value + xcb_get_property_value_length(reply.get()));
    }
    return property;
}

// The item count is in units of the format, so 36 bytes at format 32 are 9 items. An empty
// Property is skipped, so a property the original window lacks is not written to the twin as an
// empty value.
void WriteProperty(xcb_connection_t* connection, xcb_window_t window, xcb_atom_t name,
                   const Property& property) {
    if (property.type == XCB_ATOM_NONE || property.format == 0) {
        return;
    }
    xcb_change_property(connection, XCB_PROP_MODE_REPLACE, window, name, property.type,
                        property.format,
                        static_cast<std::uint32_t>(property.bytes.size() * 8 / property.format),
                        property.bytes.data());
}

// Sends an event of 32 bytes, the size the X server takes for sent events.
template <typename Event>
void SendEvent(xcb_connection_t* connection, xcb_window_t destination, std::uint32_t mask,
               const Event& event) {
    // xcb_send_event copies a full 32 bytes from its pointer, so smaller structs go into a
    // zero-filled 32-byte buffer rather than being passed directly.
    static_assert(sizeof(Event) <= 32);
    std::array<char, 32> bytes{};
    std::memcpy(bytes.data(), &event, sizeof event);
    xcb_send_event(connection, 0, destination, mask, bytes.data());
    xcb_flush(connection);
}

}  // namespace

// A QPointer is used because the instance is destroyed with qApp, which leaves the pointer null.
// Without an application or an X11 connection the result is nullptr, and a later call tries again.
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
    // The parent qApp owns and deletes the object.
    setParent(qApp);
    // The answers are read when first needed, by then long arrived: nothing
    // waits for the X server here.
    for (std::size_t i = 0; i < kAtomNames.size(); ++i) {
        // Only the sequence number is kept. Atom rebuilds the cookie from it when the atom is
        // first needed.
        atomCookies_[i] =
            xcb_intern_atom(connection, 0, std::strlen(kAtomNames[i]), kAtomNames[i]).sequence;
    }
    // The filter must be installed so that PropertyNotify events on framed windows and twins reach
    // nativeEventFilter.
    qApp->installNativeEventFilter(this);
}

// The first call for an atom blocks on its reply, and the result is cached in the mutable atoms_.
// A value of 0 there means the reply has not been read yet.
std::uint32_t X11WindowManager::Atom(AtomIndex which) const {
    if (atoms_[which] == 0) {
        const ReplyPtr<xcb_intern_atom_reply_t> reply(xcb_intern_atom_reply(
            connection_, xcb_intern_atom_cookie_t{atomCookies_[which]}, nullptr));
        atoms_[which] = reply != nullptr ? reply->atom : xcb_atom_t{XCB_ATOM_NONE};
    }
    return atoms_[which];
}

// Whether the window manager running now lists the atom in _NET_SUPPORTED
// (asked each time: the window manager may have been replaced).
bool X11WindowManager::Supports(std::uint32_t atom) const {
    // _NET_SUPPORTED must be a list of 32-bit atoms. An absent property or any other format means
    // the atom is not supported.
    const Property supported = ReadProperty(connection_, RootOf(connection_), Atom(kSupported));
    if (supported.format != 32) {
        return false;
    }
    const auto* atoms = reinterpret_cast<const xcb_atom_t*>(supported.bytes.data());
    const std::size_t count = supported.bytes.size() / 4;
    return std::find(atoms, atoms + count, atom) != atoms + count;
}

bool X11WindowManager::CompositingManagerRuns() const {
    const ReplyPtr<xcb_get_selection_owner_reply_t> reply(xcb_get_selection_owner_reply(
        connection_, xcb_get_selection_owner(connection_, Atom(kCompositingManager)), nullptr));
    return reply != nullptr && reply->owner != XCB_WINDOW_NONE;
}

// Joins the raw bytes of the window type, the Motif hints and the trimmed size hints, each
// followed by '|'. An absent property adds an empty field, so two windows share a kind only if all
// three fields match byte for byte.
std::string X11WindowManager::KindOf(std::uint32_t window) const {
    std::string kind;
    for (const xcb_atom_t name :
         {Atom(kWindowType), Atom(kMotifHints), xcb_atom_t{XCB_ATOM_WM_NORMAL_HINTS}}) {
        Property property = ReadProperty(connection_, window, name);
        // This needs at least the first nine 32-bit words. For example, 72 bytes of hints shrink
        // to 4 + 16 = 20 bytes, so position or preferred size never split a kind.
        if (name == XCB_ATOM_WM_NORMAL_HINTS && property.bytes.size() >= 4 * 9) {
            // Of the size hints only what says whether the window can be
            // resized: its flags and its smallest and largest sizes.
            std::vector<std::uint8_t> resizable(property.bytes.begin(), property.bytes.begin() + 4);
            resizable.insert(resizable.end(), property.bytes.begin() + 4 * 5,
                             property.bytes.begin() + 4 * 9);
            property.bytes = resizable;
        }
        kind.append(reinterpret_cast<const char*>(property.bytes.data()), property.bytes.size());
        kind.push_back('|');
    }
    return kind;
}

// Only the first listed type is compared. A window whose list starts with a dialog type is not
// normal even if NORMAL comes later.
bool X11WindowManager::IsNormal(std::uint32_t window) const {
    const Property type = ReadProperty(connection_, window, Atom(kWindowType));
    if (type.bytes.size() < 4) {
        return true;  // no type: a normal window, unless it is transient
    }
    xcb_atom_t first = 0;
    std::memcpy(&first, type.bytes.data(), 4);
    return first == Atom(kWindowTypeNormal);
}

// Returns false when no frame can be expected: there is no native window yet, or there is no
// cached kind, no compositing manager to hide a twin, and no request support. For example, a
// non-normal window under a window manager that takes requests and has a compositor gets a twin
// rather than a request.
bool X11WindowManager::RequestFrame(QWindow& window) {
    if (window.handle() == nullptr) {
        return false;
    }
    const xcb_window_t id = XcbWindow(window);
    const std::string kind = KindOf(id);
    // A frame seen earlier for the same kind is published at once, with no X traffic beyond
    // reading the kind.
    if (const auto known = framesByKind_.find(kind); known != framesByKind_.end()) {
        PublishDeviceFrame(window, known->second);
        return true;
    }
    const bool takesRequests = Supports(Atom(kRequestFrameExtents));
    // The twin is chosen when the request's answer cannot be used, either because the window is
    // not normal or because requests are unsupported, and a compositing manager can hide the twin.
    if (!(takesRequests && IsNormal(id)) && CompositingManagerRuns()) {
        MapTwin(window, kind);
        return true;
    }
    if (!takesRequests) {
        return false;
    }
    // Marks the window so that its next _NET_FRAME_EXTENTS is published but not cached by kind.
    awaitingAnswer_.insert(id);
    xcb_client_message_event_t request{};
    request.response_type = XCB_CLIENT_MESSAGE;
    request.format = 32;
    request.window = id;
    request.type = Atom(kRequestFrameExtents);
    // Client messages meant for the window manager go to the root window with the substructure
    // masks, as the desktop standard requires.
    SendEvent(connection_, RootOf(connection_),
              XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY | XCB_EVENT_MASK_SUBSTRUCTURE_REDIRECT, request);
    return true;
}

void X11WindowManager::MapTwin(QWindow& window, const std::string& kind) {
    const xcb_window_t original = XcbWindow(window);
    const xcb_window_t twin = xcb_generate_id(connection_);
    // The size is in device pixels. A window without a handle gives 1x1, and both sides are
    // clamped to at least 1 because X rejects windows of zero size.
    const QSize size =
        window.handle() != nullptr ? window.size() * window.devicePixelRatio() : QSize(1, 1);
    // PropertyChange is the only event the twin selects. It is needed so that _NET_FRAME_EXTENTS
    // on the twin reaches nativeEventFilter.
    const std::uint32_t eventMask = XCB_EVENT_MASK_PROPERTY_CHANGE;
    xcb_create_window(connection_, XCB_COPY_FROM_PARENT, twin, RootOf(connection_), kTwinPlace,
                      kTwinPlace, static_cast<std::uint16_t>(std::max(1, size.width())),
                      static_cast<std::uint16_t>(std::max(1, size.height())), 0,
                      XCB_WINDOW_CLASS_INPUT_OUTPUT, XCB_COPY_FROM_PARENT, XCB_CW_EVENT_MASK,
                      &eventMask);
    // The same kind of window...
    for (const xcb_atom_t name :
         {Atom(kWindowType), Atom(kMotifHints), xcb_atom_t{XCB_ATOM_WM_NORMAL_HINTS}}) {
        Property property = ReadProperty(connection_, original, name);
        // At least five words are needed so that x and y, the words at bytes 4 and 8, exist to be
        // overwritten.
        if (name == XCB_ATOM_WM_NORMAL_HINTS && property.bytes.size() >= 4 * 5) {
            // ...placed where the program says (off the screen)...
            std::uint32_t flags = 0;
            std::memcpy(&flags, property.bytes.data(), 4);
            flags |= 1U | 4U;  // USPosition, PPosition
            std::memcpy(property.bytes.data(), &flags, 4);
            const std::int32_t place = kTwinPlace;
            std::memcpy(property.bytes.data() + 4, &place, 4);
            std::memcpy(property.bytes.data() + 8, &place, 4);
        }
        WriteProperty(connection_, twin, name, property);
    }
    // ...unseen, and never given the keyboard: no input, no user action yet,
    // fully transparent.
    const std::array<std::uint32_t, 9> hints{1, 0, 0, 0, 0, 0, 0, 0, 0};  // input: no
    // In WM_HINTS the first word holds the flags, where 1 means the input field is set; the second
    // word is input, and 0 there means no keyboard.
    xcb_change_property(connection_, XCB_PROP_MODE_REPLACE, twin, XCB_ATOM_WM_HINTS,
                        XCB_ATOM_WM_HINTS, 32, hints.size(), hints.data());
    const std::uint32_t zero = 0;
    // A user time of 0 asks the window manager not to give the window focus when it is mapped; an
    // opacity of 0 is fully transparent.
    xcb_change_property(connection_, XCB_PROP_MODE_REPLACE, twin, Atom(kUserTime),
                        XCB_ATOM_CARDINAL, 32, 1, &zero);
    xcb_change_property(connection_, XCB_PROP_MODE_REPLACE, twin, Atom(kOpacity), XCB_ATOM_CARDINAL,
                        32, 1, &zero);
    // The window is held as a QPointer. If it closes before the twin is framed, the frame is still
    // cached by kind but published for no window.
    twins_[twin] = Twin{&window, kind};
    // The window is mapped only after every property is set, so the window manager sees them when
    // it first handles the twin.
    xcb_map_window(connection_, twin);
    xcb_flush(connection_);
}

bool X11WindowManager::nativeEventFilter(const QByteArray& eventType, void* message, qintptr*) {
    if (eventType != "xcb_generic_event_t") {
        return false;
    }
    const auto* event = static_cast<const xcb_generic_event_t*>(message);
    // Masking off 0x80 drops the sent-event flag, so events sent by clients count as well.
    if ((event->response_type & ~0x80) != XCB_PROPERTY_NOTIFY) {
        return false;
    }
    const auto* property = static_cast<const xcb_property_notify_event_t*>(message);
    // Deletions and other properties are passed on untouched.
    if (property->state != XCB_PROPERTY_NEW_VALUE || property->atom != Atom(kFrameExtents)) {
        return false;
    }
    const Property extents = ReadProperty(connection_, property->window, Atom(kFrameExtents));
    // The value must be exactly four 32-bit values, 16 bytes. Anything else is ignored.
    if (extents.format != 32 || extents.bytes.size() != 16) {
        return false;
    }
    std::array<std::uint32_t, 4> values{};  // left, right, top, bottom
    std::memcpy(values.data(), extents.bytes.data(), 16);
    // The order changes from left, right, top, bottom to QMargins' left, top, right, bottom. For
    // example, extents 2, 2, 30, 2 become QMargins(2, 30, 2, 2).
    const QMargins frame(static_cast<int>(values[0]), static_cast<int>(values[2]),
                         static_cast<int>(values[1]), static_cast<int>(values[3]));

    // The twin's frame is cached for its kind and published for the real window; then the twin is
    // destroyed and forgotten. True consumes the event, since Qt knows nothing of the twin.
    if (const auto twin = twins_.find(property->window); twin != twins_.end()) {
        framesByKind_[twin->second.kind] = frame;
        if (twin->second.window != nullptr) {
            PublishDeviceFrame(*twin->second.window, frame);
        }
        xcb_destroy_window(connection_, twin->first);
        xcb_flush(connection_);
        twins_.erase(twin);
        return true;
    }
    // Otherwise the matching top-level Qt window is looked up. The event is still returned
    // unconsumed so Qt can handle it too.
    for (QWindow* window : QGuiApplication::topLevelWindows()) {
        if (window->handle() == nullptr || XcbWindow(*window) != property->window) {
            continue;
        }
        // A frame drawn round a window tells what every window of its kind
        // gets; an answer to the request only foretells it.
        if (awaitingAnswer_.erase(property->window) == 0) {
            framesByKind_[KindOf(property->window)] = frame;
        }
        PublishDeviceFrame(*window, frame);
        break;
    }
    return false;
}

void X11WindowManager::RequestActivation(QWidget& window) {
    // Qt asks the window manager with _NET_ACTIVE_WINDOW.
    window.activateWindow();
}

// Round-trips to the server each time. Only the exact window counts, so focus held by a child
// window gives false.
bool X11WindowManager::HasKeyboard(const QWindow& window) const {
    if (window.handle() == nullptr) {
        return false;
    }
    const ReplyPtr<xcb_get_input_focus_reply_t> reply(
        xcb_get_input_focus_reply(connection_, xcb_get_input_focus(connection_), nullptr));
    return reply != nullptr && reply->focus == XcbWindow(window);
}

// Sends the window a FocusIn event addressed to itself, so the event loop sees focus arrive again.
// The event is marked as sent, as is every event from xcb_send_event.
void X11WindowManager::RepeatKeyboardNews(QWindow& window) {
    xcb_focus_in_event_t focusIn{};
    focusIn.response_type = XCB_FOCUS_IN;
    focusIn.detail = XCB_NOTIFY_DETAIL_NONLINEAR;
    focusIn.event = XcbWindow(window);
    focusIn.mode = XCB_NOTIFY_MODE_NORMAL;
    SendEvent(connection_, focusIn.event, XCB_EVENT_MASK_FOCUS_CHANGE, focusIn);
}

// Queries the pointer on the root window and counts only buttons 1 to 3, so wheel buttons never
// read as held.
bool X11WindowManager::MouseButtonHeld() const {
    const ReplyPtr<xcb_query_pointer_reply_t> reply(xcb_query_pointer_reply(
        connection_, xcb_query_pointer(connection_, RootOf(connection_)), nullptr));
    constexpr unsigned kButtons =
        XCB_KEY_BUT_MASK_BUTTON_1 | XCB_KEY_BUT_MASK_BUTTON_2 | XCB_KEY_BUT_MASK_BUTTON_3;
    return reply != nullptr && (reply->mask & kButtons) != 0;
}

}  // namespace talvo
