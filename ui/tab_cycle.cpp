/*
 * Moves the keyboard focus one step along a cycle of tab stops, wrapping at either end. Only stops
 * whose target exists, is visible and is enabled count, and the current stop is the one holding
 * the focus widget or an ancestor of it.
 */
#include "ui/tab_cycle.h"

#include <QWidget>

#include <algorithm>

namespace talvo {
namespace {

bool Holds(const TabStop& stop, const QWidget* focus) {
    return std::any_of(stop.members.begin(), stop.members.end(), [focus](const QWidget* member) {
        return member == focus || member->isAncestorOf(focus);
    });
}

}  // namespace

void MoveAlongTabCycle(const std::vector<TabStop>& stops, const QWidget* focus, bool next) {
    std::vector<const TabStop*> open;
    for (const TabStop& stop : stops) {
        if (stop.target != nullptr && stop.target->isVisible() && stop.target->isEnabled()) {
            open.push_back(&stop);
        }
    }
    if (open.empty()) {
        return;
    }
    const auto count = static_cast<long>(open.size());
    const auto here = std::find_if(open.begin(), open.end(),
                                   [focus](const TabStop* stop) { return Holds(*stop, focus); });
    long to = 0;
    if (here == open.end()) {
        to = next ? 0 : count - 1;
    } else {
        // Going back adds count - 1 so the result never goes negative: with four open stops and
        // the focus in the first, Shift+Tab gives (0 + 3) % 4 = 3, the last.
        to = ((here - open.begin()) + (next ? 1 : count - 1)) % count;
    }
    open[static_cast<std::size_t>(to)]->target->setFocus(next ? Qt::TabFocusReason
                                                              : Qt::BacktabFocusReason);
}

}  // namespace talvo
