#pragma once

#include <QString>

class QWidget;

namespace talvo {

// Teaches Qt's accessibility (what screen readers see) about the program's own
// widgets, with one factory installed once (by the first widget that needs
// it): a VbLabel is static text named by its caption, or, when it takes clicks
// (a square of the board, a Help topic, a Statistics column), a button that
// assistive technology can press; the announcer's status bar and notices; the
// commands of the menus (accessible_makers.h).
void InstallAccessibility();

// Sets a widget's accessible name and description, leaving them alone when
// they are already so; each change tells assistive technology.
void SetSpokenName(QWidget& widget, const QString& name);
void SetSpokenDescription(QWidget& widget, const QString& description);

}  // namespace talvo
