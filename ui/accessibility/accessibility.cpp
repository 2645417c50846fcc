/*
 * Gives Qt a single accessibility factory that asks three makers in turn, and defines the
 * interface that VbLabel's maker returns. That interface reads the label's clickability, enabled
 * state and spoken texts at every query, so its role, name and actions follow the label without
 * being rebuilt. The factory is installed at most once per process.
 */
#include "ui/accessibility/accessibility.h"

#include <QAccessible>
#include <QAccessibleWidget>

#include "ui/accessibility/accessible_makers.h"
#include "ui/widgets/vb_label.h"

namespace talvo {
namespace {

class VbLabelAccessible : public QAccessibleWidget {
public:
    explicit VbLabelAccessible(VbLabel* label) : QAccessibleWidget(label) {}

    QAccessible::Role role() const override {
        // Decided at each query, so a label that starts or stops taking clicks changes between
        // text and button at once.
        return label()->isClickable() ? QAccessible::Button : QAccessible::StaticText;
    }

    QString text(QAccessible::Text t) const override {
        // A spoken name outranks everything, and once it is set the description also comes from
        // the spoken pair.
        if (t == QAccessible::Name && !label()->spokenName().isEmpty()) {
            return label()->spokenName();
        }
        if (t == QAccessible::Description && !label()->spokenName().isEmpty()) {
            return label()->spokenDescription();
        }
        // The caption speaks only while no accessible name has been set on the widget.
        if (t == QAccessible::Name && widget()->accessibleName().isEmpty()) {
            return label()->caption();
        }
        return QAccessibleWidget::text(t);
    }

    QAccessible::State state() const override {
        QAccessible::State state = QAccessibleWidget::state();
        // A clickable but disabled label is neither made focusable nor offered the press action.
        if (IsPressable()) {
            state.focusable = true;
        }
        return state;
    }

    QStringList actionNames() const override {
        QStringList names = QAccessibleWidget::actionNames();
        if (IsPressable()) {
            // Put first so that the press is the label's default action.
            names.prepend(pressAction());
        }
        return names;
    }

    void doAction(const QString& action) override {
        if (action == pressAction()) {
            // A press on a label that cannot be pressed is swallowed here rather than handed to
            // the base class.
            if (IsPressable()) {
                label()->click();
            }
            return;
        }
        QAccessibleWidget::doAction(action);
    }

private:
    VbLabel* label() const { return static_cast<VbLabel*>(widget()); }
    bool IsPressable() const { return label()->isClickable() && label()->isEnabled(); }
};

// The one factory Qt asks for the program's widgets.
QAccessibleInterface* ProgramAccessibleFor(const QString& className, QObject* object) {
    // The first maker that returns an interface wins.
    for (const auto maker :
         {VbLabelAccessibleFor, AnnouncementAccessibleFor, MenuItemAccessibleFor}) {
        if (QAccessibleInterface* accessible = maker(className, object)) {
            return accessible;
        }
    }
    return nullptr;
}

}  // namespace

QAccessibleInterface* VbLabelAccessibleFor(const QString& className, QObject* object) {
    // The match is on the exact class name, so a subclass of VbLabel reports its own name and gets
    // nothing here.
    if (className == QLatin1String(VbLabel::staticMetaObject.className()) && object != nullptr &&
        object->isWidgetType()) {
        return new VbLabelAccessible(static_cast<VbLabel*>(object));
    }
    return nullptr;
}

void InstallAccessibility() {
    // A function-local static is initialised once, even with concurrent callers, so the factory is
    // installed a single time.
    static const bool installed = [] {
        QAccessible::installFactory(ProgramAccessibleFor);
        return true;
    }();
    (void)installed;
}

void SetSpokenName(QWidget& widget, const QString& name) {
    if (widget.accessibleName() != name) {
        widget.setAccessibleName(name);
    }
}

void SetSpokenDescription(QWidget& widget, const QString& description) {
    if (widget.accessibleDescription() != description) {
        widget.setAccessibleDescription(description);
    }
}

}  // namespace talvo
