/*
 * Gives one window the shared grey background and font. autoFillBackground makes the window paint
 * that grey itself.
 */
#include "ui/look/window_look.h"

#include <QWidget>

#include "core/colors.h"
#include "platform/qt/fonts.h"
#include "platform/qt/vb_color.h"

namespace talvo {

void ApplyWindowLook(QWidget& window) {
    QPalette background = window.palette();
    background.setColor(QPalette::Window, ToQColor(kWindowBackground));
    background.setColor(QPalette::Button, ToQColor(kWindowBackground));
    window.setPalette(background);
    window.setAutoFillBackground(true);
    window.setFont(SansSerifFont(8.25));
}

}  // namespace talvo
