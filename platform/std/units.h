#pragma once

namespace talvo {

// Window positions and sizes are kept in twips, 15 to the pixel; the windows'
// contents are placed in pixels.
inline constexpr int kTwipsPerPixel = 15;

// Twips to the nearest pixel (halves away from zero).
constexpr int TwipsToPixels(int twips) {
    return twips >= 0 ? (twips + kTwipsPerPixel / 2) / kTwipsPerPixel
                      : -((-twips + kTwipsPerPixel / 2) / kTwipsPerPixel);
}

constexpr int PixelsToTwips(int pixels) {
    return pixels * kTwipsPerPixel;
}

}  // namespace talvo
