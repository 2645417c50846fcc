#pragma once

#include <QRect>

#include "platform/std/units.h"

namespace talvo {

// A rectangle given in twips (left, top, width, height), in the pixels that the
// windows place their contents by.
inline QRect TwipsToPixelRect(int left, int top, int width, int height) {
    return {TwipsToPixels(left), TwipsToPixels(top), TwipsToPixels(width), TwipsToPixels(height)};
}

}  // namespace talvo
