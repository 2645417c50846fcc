#pragma once

#include <QColor>

#include <cstdint>
#include <string_view>

namespace talvo {

// A colour number as the program writes it, &H00BBGGRR& (red in the low byte),
// or a system colour &H800000nn&.
QColor ToQColor(std::uint32_t colorNumber);

// A player colour kept as the decimal text of its colour number ("7553060").
// Text that is not a number gives black.
QColor ColorFromNumberText(std::string_view decimalText);

}  // namespace talvo
