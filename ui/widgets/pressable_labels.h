#pragma once

#include <vector>

namespace talvo {

class VbLabel;

// Makes clickable labels work from the keyboard as a row of buttons does: each
// label is a Tab stop, Space or Enter on it clicks it (Enter then goes to no
// default button or shortcut of the window), and the arrow keys move to the
// next (Down, Right) or the previous (Up, Left) label of `labels` that shows,
// round the row. The labels keep their looks: a screen reader follows the
// focus.
void MakeLabelsPressable(const std::vector<VbLabel*>& labels);

}  // namespace talvo
