#pragma once

#include <QFont>
#include <QString>

namespace talvo {

// The program's fonts by the names its windows were designed with. "MS Sans
// Serif" and "Microsoft Sans Serif" become a sans-serif family present on Linux
// (Liberation Sans, then DejaVu Sans). Sizes are points at 96 dots per inch,
// turned into pixels, so that text keeps its designed size against the windows'
// pixel layout whatever the screen reports.
QFont DesignFont(const QString& family, double points, bool bold = false, bool underline = false);

// "MS Sans Serif" at the given size.
QFont SansSerifFont(double points, bool bold = false, bool underline = false);

// Point size to pixels at 96 dots per inch, rounded (8.25 pt is 11 px).
int PointsToPixels(double points);

}  // namespace talvo
