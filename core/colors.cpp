/*
 * Parses a colour kept as decimal text; anything unreadable or outside 0 to 0xFFFFFF gives black.
 */
#include "core/colors.h"

#include "platform/std/text_format.h"

namespace talvo {

ColorNumber ColorNumberFromText(std::string_view decimalText) {
    const auto number = TextToInt(decimalText);
    return number && *number >= 0 && *number <= 0xFFFFFF ? static_cast<ColorNumber>(*number)
                                                         : kBlack;
}

}  // namespace talvo
