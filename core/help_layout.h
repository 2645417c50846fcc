#pragma once

#include <optional>

namespace talvo {

// A window's state as the Help window's resize rules see it.
enum class WindowState { Normal = 0, Minimized = 1, Maximized = 2 };

// Where the Help window's resizable controls go, in twips, for a given window
// size. The text box and the divider keep their left and top; only the sizes
// and the button's top follow the window.
struct HelpLayout {
    int width = 0;   // the window's width and height after the rules
    int height = 0;  // (in the normal state the rules may change them)
    int linVerticalY2 = 0;
    int txtHelpWidth = 0;
    int txtHelpHeight = 0;
    int cmdCloseTop = 0;
};

inline constexpr int kHelpMinimumWidth = 1690;
inline constexpr int kHelpLowestHeight = 6800;  // anything lower is raised to:
inline constexpr int kHelpRaisedHeight = 7005;

// What the window manager's frame adds to the client area, in twips.
struct HelpFrame {
    int width = 0;
    int height = 0;
};
// The frame the window was designed in: a 4-pixel border on each side and a
// 19-pixel title bar. The controls keep the margins they were designed with
// inside the client area, whatever frame surrounds it.
inline constexpr HelpFrame kHelpDesignFrame{120, 405};

// The Help window's resize rules for a window of `width` x `height` twips (its
// outer size, with a frame of `frame`). Normal: narrower than 1690 becomes
// 1690 wide, lower than 6800 becomes 7005 high (a height from 6800 to 7005 is
// kept), and the controls follow the resulting size. Maximized: the controls
// take fixed places whatever the size. Minimized: nothing changes (no value).
std::optional<HelpLayout> HelpLayoutFor(WindowState state, int width, int height,
                                        HelpFrame frame = kHelpDesignFrame);

}  // namespace talvo
