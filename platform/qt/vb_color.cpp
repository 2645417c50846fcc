/*
 * Turns a stored colour number into a QColor. With the top bit set, the low byte picks a role of
 * the application palette; otherwise the low three bytes are red, green and blue.
 */
#include "platform/qt/vb_color.h"

#include <QApplication>
#include <QPalette>

namespace talvo {

QColor ToQColor(std::uint32_t colorNumber) {
    if (colorNumber & 0x80000000u) {
        const QPalette palette = QApplication::palette();
        switch (colorNumber & 0xFFu) {
            case 5:  // window background
                return palette.color(QPalette::Base);
            case 15:  // button face
                return palette.color(QPalette::Button);
            case 18:  // button text
                return palette.color(QPalette::ButtonText);
            default:  // 8, the window text, and anything else
                return palette.color(QPalette::WindowText);
        }
    }
    // For example, 0x00FF8000 gives red 0x00, green 0x80 and blue 0xFF.
    return QColor(static_cast<int>(colorNumber & 0xFFu),
                  static_cast<int>((colorNumber >> 8) & 0xFFu),
                  static_cast<int>((colorNumber >> 16) & 0xFFu));
}

}  // namespace talvo
