#pragma once

class QWidget;

namespace talvo {

// The look the program's windows share: the grey background (also under the
// buttons, which are drawn in it) and the default font, "MS Sans Serif" 8.25.
void ApplyWindowLook(QWidget& window);

}  // namespace talvo
