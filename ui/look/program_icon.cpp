/*
 * Builds the window icon from the prebuilt pixel tables, adding one pixmap for each entry so Qt
 * can choose the size closest to the one it needs.
 */
#include "ui/look/program_icon.h"

#include <QImage>
#include <QPixmap>

namespace talvo {

QIcon ProgramIcon() {
    QIcon icon;
    for (std::size_t i = 0; i < kProgramIconPixelsCount; ++i) {
        const IconPixels& pixels = kProgramIconPixels[i];
        const QImage image(reinterpret_cast<const uchar*>(pixels.argb), pixels.side, pixels.side,
                           QImage::Format_ARGB32_Premultiplied);
        icon.addPixmap(QPixmap::fromImage(image));
    }
    return icon;
}

}  // namespace talvo
