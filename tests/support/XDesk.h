#pragma once

#include <QPoint>

#include <cstdint>
#include <optional>
#include <string_view>
#include <vector>

class QWidget;
struct xcb_connection_t;

// The X display the window tests run on, seen and driven from outside the editor, as a person
// and the window manager see and drive it. Keys and clicks go through the X server, which hands
// them to whichever window it shows there or gives the keyboard to; minimise, restore and close
// are asked of the window manager, as a taskbar or a title bar's boxes ask. Every request has
// reached the server when a call returns; what the editor makes of it comes through its event
// loop.
class XDesk {
public:
    // Keys by their X key symbols.
    enum Key : std::uint32_t { BackSpace = 0xff08, Escape = 0xff1b, End = 0xff57 };

    // On the display DISPLAY names.
    XDesk();
    ~XDesk();
    XDesk(const XDesk&) = delete;
    XDesk& operator=(const XDesk&) = delete;

    bool Connected() const { return connection != nullptr; }

    // A left click at the centre of the widget, or at a point of it. A click where the last one
    // was falls a little beside it: two clicks on one spot in quick succession make a double
    // click, which a person's clicks in turn never make by chance.
    void Click(const QWidget& widget);
    void Click(const QWidget& widget, QPoint at);
    // Whether the screen shows the widget where the next click on it (or at the point of it) falls,
    // not another window above it, a window manager's frame or an animation of one, nor another
    // control over it.
    bool Shows(const QWidget& widget) const;
    bool Shows(const QWidget& widget, QPoint at) const;
    // The mouse wheel turned over the centre of the widget by notches, away from the user (up)
    // when positive, as scrolling a page back.
    void Wheel(const QWidget& widget, int notches);
    void PressKey(Key key);
    // Digits and lowercase letters, typed one after the other.
    void Type(std::string_view text);

    // The window manager's close, as its close box or Alt+F4 asks for it.
    void Close(const QWidget& window);
    void Minimise(const QWidget& window);
    // Restored from minimised, raised and given the keyboard, as a click on its taskbar entry.
    void Restore(const QWidget& window);

    // The X server's view of the widget's window: mapped (and not minimised), holding the
    // keyboard, stacked above another window.
    bool IsOnScreen(const QWidget& window) const;
    bool HasKeyboard(const QWidget& window) const;
    bool IsAbove(const QWidget& upper, const QWidget& lower) const;

private:
    // The point of the widget the next click on it takes.
    QPoint ClickPoint(const QWidget& widget) const;
    // Where the point of the widget is on the screen; nothing when its window is not there.
    std::optional<QPoint> OnScreen(const QWidget& widget, QPoint at) const;
    std::uint32_t Atom(const char* name) const;
    std::uint32_t Keycode(std::uint32_t symbol) const;
    // A key pressed and released, the request not yet waited for.
    void Press(std::uint32_t symbol);
    // The top-level window the window manager made around the window (its frame), or the window.
    std::uint32_t FrameOf(std::uint32_t window) const;
    void AskWindowManager(const QWidget& window, const char* message, std::vector<std::uint32_t> data);
    void FakeInput(std::uint8_t type, std::uint8_t detail, QPoint at = {});
    void Sync() const;

    xcb_connection_t* connection = nullptr;
    std::uint32_t root = 0;
    QPoint lastClick{-100, -100};
};
