#include "platform/qt/vb_color.h"

#include <QApplication>
#include <QPalette>

#include "platform/std/text_format.h"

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
    return QColor(static_cast<int>(colorNumber & 0xFFu),
                  static_cast<int>((colorNumber >> 8) & 0xFFu),
                  static_cast<int>((colorNumber >> 16) & 0xFFu));
}

QColor ColorFromNumberText(std::string_view decimalText) {
    const auto number = TextToInt(decimalText);
    if (!number || *number < 0 || *number > 0xFFFFFF) {
        return Qt::black;
    }
    return ToQColor(static_cast<std::uint32_t>(*number));
}

}  // namespace talvo
