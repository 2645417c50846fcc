#pragma once

#include <QColor>

#include <cstdint>

namespace talvo {

// A colour number as the program writes it, &H00BBGGRR& (red in the low byte),
// or a system colour &H800000nn&.
QColor ToQColor(std::uint32_t colorNumber);

}  // namespace talvo
