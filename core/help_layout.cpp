#include "core/help_layout.h"

namespace talvo {

std::optional<HelpLayout> HelpLayoutFor(WindowState state, int width, int height, HelpFrame frame) {
    HelpLayout layout;
    layout.width = width;
    layout.height = height;
    switch (state) {
        case WindowState::Minimized:
            return std::nullopt;
        case WindowState::Maximized:
            // Laid out for the screen the window was designed on, whatever
            // the screen is now.
            layout.linVerticalY2 = 10680;
            layout.txtHelpHeight = 10570;
            layout.txtHelpWidth = 13740;
            layout.cmdCloseTop = 10350;
            return layout;
        case WindowState::Normal:
            break;
    }
    if (layout.width < kHelpMinimumWidth) {
        layout.width = kHelpMinimumWidth;
    }
    if (layout.height < kHelpLowestHeight) {
        layout.height = kHelpRaisedHeight;
    }
    // The controls follow the size the window would have in its design frame.
    const int designWidth = layout.width - frame.width + kHelpDesignFrame.width;
    const int designHeight = layout.height - frame.height + kHelpDesignFrame.height;
    layout.linVerticalY2 = designHeight - 470;
    layout.txtHelpHeight = designHeight - 620;
    layout.txtHelpWidth = designWidth - 1690;
    layout.cmdCloseTop = designHeight - 800;
    return layout;
}

}  // namespace talvo
