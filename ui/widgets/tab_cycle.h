#pragma once

#include <vector>

class QWidget;

namespace talvo {

// One stop of a fixed dialog's Tab cycle: the control that Tab gives the focus
// to, and the controls at which the focus counts as being at this stop (the
// buttons of an option group, of which Tab visits only the selected one).
struct TabStop {
    QWidget* target = nullptr;
    std::vector<QWidget*> members;
};

// Round a ring of controls: the index of the next (`next`) or the previous
// control after the one at `from` that shows and is enabled; from outside the
// ring (`from` < 0), the first or the last such control; -1 when none is.
long StepRound(const std::vector<QWidget*>& ring, long from, bool next);

// Tab (next) or Shift+Tab from the stop that holds `focus` to the next or the
// previous stop, round the cycle; from outside the cycle, to the first or the
// last stop. The stops are those that show and are enabled now.
void MoveAlongTabCycle(const std::vector<TabStop>& stops, const QWidget* focus, bool next);

}  // namespace talvo
