/*
 * Builds QFonts whose size is set in pixels from a point size at 96 dots per inch. SansSerifFont
 * goes through DesignFont, which maps the two Windows sans-serif names to a list of Linux families
 * and sizes the font with PointsToPixels.
 */
#include "platform/qt/fonts.h"

#include <QStringList>

#include <algorithm>

namespace talvo {

// Adding 0.5 and truncating rounds: 8.25 pt is 11.0 + 0.5, giving 11 px; 10 pt is 13.33 + 0.5,
// giving 13 px.
int PointsToPixels(double points) {
    // Rounded half up without the maths library (the sizes are never negative).
    return static_cast<int>(points * 96.0 / 72.0 + 0.5);
}

QFont DesignFont(const QString& family, double points, bool bold, bool underline) {
    QFont font;
    if (family == QLatin1String("MS Sans Serif") ||
        family == QLatin1String("Microsoft Sans Serif")) {
        font.setFamilies({QStringLiteral("Liberation Sans"), QStringLiteral("Arimo"),
                          QStringLiteral("DejaVu Sans"), QStringLiteral("Sans Serif")});
        font.setStyleHint(QFont::SansSerif);
    } else {
        font.setFamily(family);
    }
    // A size of 0 pt would give 0 px, which setPixelSize does not accept, so the font keeps at
    // least 1 px.
    font.setPixelSize(std::max(1, PointsToPixels(points)));
    font.setBold(bold);
    font.setUnderline(underline);
    return font;
}

QFont SansSerifFont(double points, bool bold, bool underline) {
    return DesignFont(QStringLiteral("MS Sans Serif"), points, bold, underline);
}

}  // namespace talvo
