#pragma once

class QAccessibleInterface;
class QObject;
class QString;

namespace talvo {

// The accessible interfaces of the program's own widgets, one maker for each
// kind: each gives the interface for an object of its kind (by Qt's class
// name), or nullptr for any other. InstallAccessibility() hands all of them
// to Qt as one factory.

// A VbLabel: static text, or a button where it takes clicks.
QAccessibleInterface* VbLabelAccessibleFor(const QString& className, QObject* object);
// The announcer's status bar and its notices.
QAccessibleInterface* AnnouncementAccessibleFor(const QString& className, QObject* object);
// A command of a menu, with its access letter, path and shortcut key.
QAccessibleInterface* MenuItemAccessibleFor(const QString& className, QObject* object);

}  // namespace talvo
