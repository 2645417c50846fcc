/*
 * Moves the keyboard focus round a fixed Tab cycle. MoveAlongTabCycle gathers each stop's target
 * into a ring and notes the stop whose members hold the focus. StepRound then walks the ring to
 * the next or previous target that is visible and enabled, and that target takes the focus.
 */
#include "ui/widgets/tab_cycle.h"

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

long StepRound(const std::vector<QWidget*>& ring, long from, bool next) {
    const auto count = static_cast<long>(ring.size());
    // Stepping back by count - 1 keeps the modulo non-negative: with 4 controls, going back from 0
    // gives (0 + 3) % 4 = 3.
    const long step = next ? 1 : count - 1;
    // From outside the ring, starting one before the first (or after the last) makes the first
    // step land on the first (or last) control.
    long at = from >= 0 ? from : (next ? count - 1 : 0);
    for (long tried = 0; tried < count; ++tried) {
        at = (at + step) % count;
        const QWidget* control = ring[static_cast<std::size_t>(at)];
        if (control->isVisible() && control->isEnabled()) {
            return at;
        }
    }
    return -1;
}

void MoveAlongTabCycle(const std::vector<TabStop>& stops, const QWidget* focus, bool next) {
    std::vector<QWidget*> targets;
    long here = -1;
    for (const TabStop& stop : stops) {
        // The first stop holding the focus wins when members overlap.
        if (here < 0 && Holds(stop, focus)) {
            here = static_cast<long>(targets.size());
        }
        targets.push_back(stop.target);
    }
    const long to = StepRound(targets, here, next);
    if (to >= 0) {
        targets[static_cast<std::size_t>(to)]->setFocus(next ? Qt::TabFocusReason
                                                             : Qt::BacktabFocusReason);
    }
}

}  // namespace talvo
