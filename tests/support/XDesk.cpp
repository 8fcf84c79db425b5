/*
 * Drives and inspects the X display from outside the Qt application, over a separate xcb
 * connection of its own. Clicks, wheel notches and keys are injected with the XTEST extension at
 * root-window coordinates, so the X server routes them as it would real input. Close, minimise and
 * restore are client messages sent to the root window for the window manager to act on. The
 * queries (what is visible at a point, which window holds the focus, how frames are stacked) read
 * the server's state directly. Each action ends with Sync, a round trip that returns only after
 * the server has processed every earlier request.
 */
#include "support/XDesk.h"

#include <QWidget>

#include <xcb/xcb.h>
#include <xcb/xtest.h>

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <memory>

namespace {

// Replies of xcb are allocated with malloc and given to the caller.
template <typename Reply>
using ReplyPtr = std::unique_ptr<Reply, decltype(&std::free)>;

// A failed request yields a null reply, and the unique_ptr then never calls free. Otherwise free
// runs however the caller leaves the scope, so no early return leaks a reply.
template <typename Reply>
ReplyPtr<Reply> Owned(Reply* reply)
{
    return ReplyPtr<Reply>(reply, &std::free);
}

// The ICCCM's state of a minimised window, asked for with WM_CHANGE_STATE.
constexpr std::uint32_t IconicState = 3;
// The EWMH's source of a request: a pager or taskbar, which the window manager obeys as the user.
constexpr std::uint32_t SourcePager = 2;

// The X id of the widget's top-level window. Qt's internalWinId is 0 while no native window
// exists, and OnScreen, IsOnScreen and HasKeyboard read 0 as "not shown".
std::uint32_t WindowOf(const QWidget& widget)
{
    return static_cast<std::uint32_t>(widget.window()->internalWinId());
}

} // namespace

XDesk::XDesk()
{
    // With a null display name, xcb_connect uses DISPLAY. It returns a connection object even on
    // failure, and that object must still be disconnected. On failure, connection stays null and
    // Connected reports false.
    xcb_connection_t* opened = xcb_connect(nullptr, nullptr);
    if (xcb_connection_has_error(opened)) {
        xcb_disconnect(opened);
        return;
    }
    connection = opened;
    // The root of the first screen. Every fake-input position and every on-screen point is
    // expressed relative to it.
    root = xcb_setup_roots_iterator(xcb_get_setup(connection)).data->root;
}

XDesk::~XDesk()
{
    if (connection)
        xcb_disconnect(connection);
}

void XDesk::Click(const QWidget& widget)
{
    Click(widget, ClickPoint(widget));
}

void XDesk::Click(const QWidget& widget, QPoint at)
{
    const std::optional<QPoint> onScreen = OnScreen(widget, at);
    if (!onScreen)
        return;
    // Stored in screen coordinates so that the next ClickPoint can compare against it.
    lastClick = *onScreen;
    // The pointer is moved first so that the press and release land at the target. A detail of 0
    // makes the XTEST motion absolute, to the given root coordinates.
    FakeInput(XCB_MOTION_NOTIFY, 0, *onScreen);
    FakeInput(XCB_BUTTON_PRESS, 1, *onScreen);
    FakeInput(XCB_BUTTON_RELEASE, 1, *onScreen);
    Sync();
}

void XDesk::Wheel(const QWidget& widget, int notches)
{
    // X reports a notch of the wheel as a press and release of button 4 (up) or 5 (down).
    const std::uint8_t button = notches > 0 ? 4 : 5;
    const std::optional<QPoint> onScreen = OnScreen(widget, widget.rect().center());
    if (!onScreen)
        return;
    FakeInput(XCB_MOTION_NOTIFY, 0, *onScreen);
    // For example, -3 presses and releases button 5 three times. With 0 notches the loop does not
    // run, and the pointer only moves.
    for (int notch = 0; notch < std::abs(notches); ++notch) {
        FakeInput(XCB_BUTTON_PRESS, button, *onScreen);
        FakeInput(XCB_BUTTON_RELEASE, button, *onScreen);
    }
    Sync();
}

bool XDesk::Shows(const QWidget& widget) const
{
    return Shows(widget, ClickPoint(widget));
}

bool XDesk::Shows(const QWidget& widget, QPoint at) const
{
    const std::optional<QPoint> onScreen = OnScreen(widget, at);
    if (!onScreen)
        return false;
    // The deepest window at the point, from the root down.
    std::uint32_t shown = root;
    // Each translation from the root into the current window names the child under the point. The
    // walk descends until there is no child or a request fails, leaving the deepest mapped window
    // there.
    for (;;) {
        const auto place = Owned(xcb_translate_coordinates_reply(connection,
            xcb_translate_coordinates(connection, root, shown, static_cast<std::int16_t>(onScreen->x()),
                static_cast<std::int16_t>(onScreen->y())),
            nullptr));
        if (!place || place->child == XCB_NONE)
            break;
        shown = place->child;
    }
    // A frame, an animation or another client's window at the point leaves a different leaf window
    // here. The check also requires the widget's top-level to be that leaf.
    if (shown != WindowOf(widget))
        return false;
    // Within the window, the widget itself is there, not another one over it.
    const QWidget* hit = widget.window()->childAt(widget.mapTo(widget.window(), at));
    // A hit on a child of the widget still counts, such as a label inside a button. An empty hit
    // counts only when the widget is itself the window.
    return hit == &widget || (hit && widget.isAncestorOf(hit)) || (!hit && widget.isWindow());
}

QPoint XDesk::ClickPoint(const QWidget& widget) const
{
    // Beyond the distance within which two presses count as one double click.
    constexpr int Aside = 12;
    QPoint at = widget.rect().center();
    const std::optional<QPoint> onScreen = OnScreen(widget, at);
    // Example: last click at (500,300), centre mapped to (505,302). The Manhattan length is 7,
    // below 12, so x moves 12 to the right when that stays inside the width. For a widget 100
    // wide, centre x 49 becomes 61, since 61 is below 100. Otherwise x moves 12 to the left.
    if (onScreen && (*onScreen - lastClick).manhattanLength() < Aside)
        at.rx() += at.x() + Aside < widget.width() ? Aside : -Aside;
    return at;
}

std::optional<QPoint> XDesk::OnScreen(const QWidget& widget, QPoint at) const
{
    const std::uint32_t window = WindowOf(widget);
    if (window == 0)
        return std::nullopt;
    const QPoint inWindow = widget.mapTo(widget.window(), at);
    // Translates the point, taken relative to the top-level's origin, into root coordinates. The
    // values are narrowed to the 16-bit range that X coordinates have.
    const auto place = Owned(xcb_translate_coordinates_reply(connection,
        xcb_translate_coordinates(
            connection, window, root, static_cast<std::int16_t>(inWindow.x()), static_cast<std::int16_t>(inWindow.y())),
        nullptr));
    if (!place)
        return std::nullopt;
    return QPoint(place->dst_x, place->dst_y);
}

void XDesk::PressKey(Key key)
{
    Press(key);
    Sync();
}

// Only characters whose keysym equals their byte value map to a key, as the header restricts it.
void XDesk::Type(std::string_view text)
{
    // The key symbols of digits and lowercase letters are their character codes.
    for (const char character : text)
        Press(static_cast<unsigned char>(character));
    Sync();
}

void XDesk::Press(std::uint32_t symbol)
{
    // Each press looks up the keyboard mapping afresh, so each press costs a round trip.
    const std::uint8_t code = static_cast<std::uint8_t>(Keycode(symbol));
    FakeInput(XCB_KEY_PRESS, code);
    FakeInput(XCB_KEY_RELEASE, code);
}

void XDesk::Close(const QWidget& window)
{
    // EWMH's _NET_CLOSE_WINDOW carries a timestamp, then the source indication.
    AskWindowManager(window, "_NET_CLOSE_WINDOW", {XCB_CURRENT_TIME, SourcePager});
}

void XDesk::Minimise(const QWidget& window)
{
    // ICCCM's WM_CHANGE_STATE carries the requested state in its first data word.
    AskWindowManager(window, "WM_CHANGE_STATE", {IconicState});
}

void XDesk::Restore(const QWidget& window)
{
    // EWMH's _NET_ACTIVE_WINDOW carries the source, a timestamp, then the requester's active
    // window, given here as none.
    AskWindowManager(window, "_NET_ACTIVE_WINDOW", {SourcePager, XCB_CURRENT_TIME, XCB_NONE});
}

bool XDesk::IsOnScreen(const QWidget& window) const
{
    const std::uint32_t id = WindowOf(window);
    if (id == 0)
        return false;
    const auto attributes
        = Owned(xcb_get_window_attributes_reply(connection, xcb_get_window_attributes(connection, id), nullptr));
    // Viewable requires the window and all its ancestors to be mapped. A window that a window
    // manager has minimised by unmapping it therefore reads false.
    return attributes && attributes->map_state == XCB_MAP_STATE_VIEWABLE;
}

bool XDesk::HasKeyboard(const QWidget& window) const
{
    const std::uint32_t id = WindowOf(window);
    const auto focus = Owned(xcb_get_input_focus_reply(connection, xcb_get_input_focus(connection), nullptr));
    // Only focus on the top-level window itself counts. Focus on its frame or on a subwindow reads
    // false.
    return id != 0 && focus && focus->focus == id;
}

bool XDesk::IsAbove(const QWidget& upper, const QWidget& lower) const
{
    // Window managers reparent clients into frames, and stacking order is kept among the root's
    // children. The comparison is therefore made between frames. Equal frames, including both
    // being 0, give false.
    const std::uint32_t upperFrame = FrameOf(WindowOf(upper));
    const std::uint32_t lowerFrame = FrameOf(WindowOf(lower));
    const auto tree = Owned(xcb_query_tree_reply(connection, xcb_query_tree(connection, root), nullptr));
    if (!tree || upperFrame == lowerFrame)
        return false;
    // The root's children, bottom first.
    const xcb_window_t* first = xcb_query_tree_children(tree.get());
    const xcb_window_t* last = first + xcb_query_tree_children_length(tree.get());
    const xcb_window_t* upperAt = std::find(first, last, upperFrame);
    const xcb_window_t* lowerAt = std::find(first, last, lowerFrame);
    // The X protocol lists children bottom to top, so a later index is higher. Example: children
    // [A, B, C], upper C at index 2, lower A at index 0, gives true.
    return upperAt != last && lowerAt != last && upperAt > lowerAt;
}

std::uint32_t XDesk::Atom(const char* name) const
{
    const auto reply = Owned(xcb_intern_atom_reply(
        connection, xcb_intern_atom(connection, 0, static_cast<std::uint16_t>(std::strlen(name)), name), nullptr));
    // only_if_exists is 0, so the atom is created when it is new.
    return reply ? reply->atom : static_cast<std::uint32_t>(XCB_ATOM_NONE);
}

std::uint32_t XDesk::Keycode(std::uint32_t symbol) const
{
    const xcb_setup_t* setup = xcb_get_setup(connection);
    // Example: keycodes 8 to 255 give 248 codes, which fits the 8-bit count.
    const std::uint8_t count = static_cast<std::uint8_t>(setup->max_keycode - setup->min_keycode + 1);
    const auto mapping = Owned(xcb_get_keyboard_mapping_reply(
        connection, xcb_get_keyboard_mapping(connection, setup->min_keycode, count), nullptr));
    if (!mapping)
        return 0;
    const xcb_keysym_t* symbols = xcb_get_keyboard_mapping_keysyms(mapping.get());
    const int perCode = mapping->keysyms_per_keycode;
    // Only the first, unshifted keysym of each keycode is compared, and the lowest matching code
    // wins. Returns 0 when none matches.
    for (int code = 0; code < count; ++code)
        if (symbols[code * perCode] == symbol)
            return static_cast<std::uint32_t>(setup->min_keycode + code);
    return 0;
}

std::uint32_t XDesk::FrameOf(std::uint32_t window) const
{
    // Climbs until the parent is the root; that ancestor is the frame. An unreparented window is
    // returned as it is, as is the current window when a query fails.
    while (window != 0) {
        const auto tree = Owned(xcb_query_tree_reply(connection, xcb_query_tree(connection, window), nullptr));
        if (!tree || tree->parent == root)
            return window;
        window = tree->parent;
    }
    return 0;
}

void XDesk::AskWindowManager(const QWidget& window, const char* message, std::vector<std::uint32_t> data)
{
    // Zero-initialised so that data words the message does not use are sent as zero. Format 32
    // makes the server read data32.
    xcb_client_message_event_t event{};
    event.response_type = XCB_CLIENT_MESSAGE;
    event.format = 32;
    event.window = WindowOf(window);
    event.type = Atom(message);
    std::copy(data.begin(), data.end(), event.data.data32);
    // Sent to the root with the substructure masks, so that the window manager, which selects
    // redirection there, receives the message; event.window names the client it concerns.
    xcb_send_event(connection, 0, root, XCB_EVENT_MASK_SUBSTRUCTURE_REDIRECT | XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY,
        reinterpret_cast<const char*>(&event));
    Sync();
}

void XDesk::FakeInput(std::uint8_t type, std::uint8_t detail, QPoint at)
{
    // No delay and the current time; the root window is the reference for the absolute
    // coordinates.
    xcb_test_fake_input(connection, type, detail, XCB_CURRENT_TIME, root, static_cast<std::int16_t>(at.x()),
        static_cast<std::int16_t>(at.y()), 0);
}

void XDesk::Sync() const
{
    // The input-focus query serves only as a round trip; freeing its reply, even a null one, is
    // all that is needed.
    std::free(xcb_get_input_focus_reply(connection, xcb_get_input_focus(connection), nullptr));
}
