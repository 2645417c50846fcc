#pragma once

#include <QIcon>

#include <cstddef>
#include <cstdint>

namespace talvo {

// The program's icon (artwork/icon.svg), drawn when the game is built at the
// sizes a window system asks for, as premultiplied ARGB pixels row by row.
struct IconPixels {
    int side;
    const std::uint32_t* argb;
};
extern const IconPixels kProgramIconPixels[];
extern const std::size_t kProgramIconPixelsCount;

// The icon of the program's windows. It is made from the pixels above, so
// showing a window reads and draws no SVG image.
QIcon ProgramIcon();

}  // namespace talvo
