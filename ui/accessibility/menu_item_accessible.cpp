#include <QAccessible>
#include <QAction>
#include <QCoreApplication>
#include <QMenu>
#include <QMenuBar>
#include <QPointer>
#include <QWidget>

#include "ui/accessibility/accessible_makers.h"

namespace talvo {
namespace {

// A caption without its access-key marks ("&New Game..." gives "New
// Game...", "&&" one ampersand).
QString WithoutAccessMarks(const QString& caption) {
    QString plain;
    plain.reserve(caption.size());
    for (qsizetype i = 0; i < caption.size(); ++i) {
        if (caption.at(i) == QLatin1Char('&')) {
            if (i + 1 < caption.size() && caption.at(i + 1) == QLatin1Char('&')) {
                plain += QLatin1Char('&');
                ++i;
            }
            continue;
        }
        plain += caption.at(i);
    }
    return plain;
}

// The access letter of a caption ("&New Game..." gives "n", "ファイル(&F)"
// "f"), in lower case as the desktop's accessibility writes keys; empty when
// the caption has none.
QString AccessLetter(const QString& caption) {
    for (qsizetype i = 0; i + 1 < caption.size(); ++i) {
        if (caption.at(i) != QLatin1Char('&')) {
            continue;
        }
        if (caption.at(i + 1) == QLatin1Char('&')) {
            ++i;
            continue;
        }
        return caption.at(i + 1).toLower();
    }
    return {};
}

// A shortcut as the desktop's accessibility writes key bindings: "<Control>o",
// "F5".
QString AsDesktopBinding(const QKeySequence& shortcut) {
    if (shortcut.isEmpty()) {
        return {};
    }
    const QKeyCombination combination = shortcut[0];
    QString binding;
    const Qt::KeyboardModifiers modifiers = combination.keyboardModifiers();
    if (modifiers & Qt::ControlModifier) {
        binding += QStringLiteral("<Control>");
    }
    if (modifiers & Qt::ShiftModifier) {
        binding += QStringLiteral("<Shift>");
    }
    if (modifiers & Qt::AltModifier) {
        binding += QStringLiteral("<Alt>");
    }
    const Qt::Key key = combination.key();
    if (key >= Qt::Key_A && key <= Qt::Key_Z) {
        binding += QChar(u'a' + (key - Qt::Key_A));
    } else {
        binding += QKeySequence(key).toString(QKeySequence::PortableText);
    }
    return binding;
}

// A command of one of the program's menus, as a screen reader sees it: its
// caption, its shortcut key (which Qt's own menu items hand over in a form
// Orca does not read), and, for a command that can be ticked, whether it is.
class MenuItemAccessible : public QAccessibleInterface, public QAccessibleActionInterface {
public:
    MenuItemAccessible(QAction* action, QWidget* owner) : action_(action), owner_(owner) {}

    void* interface_cast(QAccessible::InterfaceType type) override {
        return type == QAccessible::ActionInterface ? static_cast<QAccessibleActionInterface*>(this)
                                                    : nullptr;
    }
    bool isValid() const override { return action_ != nullptr && owner_ != nullptr; }
    QObject* object() const override { return action_; }
    QWindow* window() const override {
        return owner_ != nullptr ? owner_->window()->windowHandle() : nullptr;
    }
    QAccessibleInterface* parent() const override {
        return QAccessible::queryAccessibleInterface(owner_);
    }
    QAccessibleInterface* child(int index) const override {
        QMenu* menu = action_ != nullptr ? action_->menu() : nullptr;
        return index == 0 && menu != nullptr ? QAccessible::queryAccessibleInterface(menu)
                                             : nullptr;
    }
    int childCount() const override {
        return action_ != nullptr && action_->menu() != nullptr ? 1 : 0;
    }
    int indexOfChild(const QAccessibleInterface* child) const override {
        return child != nullptr && action_ != nullptr && child->object() == action_->menu() ? 0
                                                                                            : -1;
    }
    QAccessibleInterface* childAt(int, int) const override { return nullptr; }
    QAccessibleInterface* focusChild() const override { return nullptr; }

    QRect rect() const override {
        QRect place;
        if (auto* menu = qobject_cast<QMenu*>(owner_)) {
            place = menu->actionGeometry(action_);
        } else if (auto* bar = qobject_cast<QMenuBar*>(owner_)) {
            place = bar->actionGeometry(action_);
        }
        return place.isNull() ? place : QRect(owner_->mapToGlobal(place.topLeft()), place.size());
    }

    QAccessible::Role role() const override {
        return action_->isSeparator() ? QAccessible::Separator : QAccessible::MenuItem;
    }

    QAccessible::State state() const override {
        QAccessible::State state;
        if (!owner_->isVisible() || !action_->isVisible()) {
            state.invisible = true;
        }
        if (auto* menu = qobject_cast<QMenu*>(owner_);
            menu != nullptr && menu->activeAction() == action_) {
            state.focused = true;
        }
        if (auto* bar = qobject_cast<QMenuBar*>(owner_);
            bar != nullptr && bar->activeAction() == action_) {
            state.focused = true;
        }
        state.focusable = true;
        if (action_->isSeparator() || !action_->isEnabled()) {
            state.disabled = true;
        }
        state.checkable = action_->isCheckable();
        state.checked = action_->isChecked();
        if (action_->menu() != nullptr) {
            state.hasPopup = true;
        }
        return state;
    }

    QString text(QAccessible::Text t) const override {
        switch (t) {
            case QAccessible::Name:
                return WithoutAccessMarks(action_->text());
            case QAccessible::Accelerator:
                return action_->shortcut().toString(QKeySequence::NativeText);
            case QAccessible::Description:
                // A screen reader says "checked" of a ticked command, and
                // nothing of one that is not: the desktop's accessibility of
                // Qt 6.4 has no state for a command that can be ticked.
                return action_->isCheckable() && !action_->isChecked()
                           ? QCoreApplication::translate("MenuItemAccessible", "not checked")
                           : QString();
            default:
                return {};
        }
    }
    void setText(QAccessible::Text, const QString&) override {}

    QStringList actionNames() const override {
        if (action_->isSeparator() || !action_->isEnabled()) {
            return {};
        }
        return {action_->menu() != nullptr ? showMenuAction() : pressAction()};
    }
    void doAction(const QString& name) override {
        if (!action_->isEnabled()) {
            return;
        }
        if (name == pressAction()) {
            action_->trigger();
        } else if (name == showMenuAction()) {
            if (auto* bar = qobject_cast<QMenuBar*>(owner_)) {
                bar->setActiveAction(action_);
            } else if (auto* menu = qobject_cast<QMenu*>(owner_)) {
                menu->setActiveAction(action_);
            }
        }
    }
    // As "mnemonic;full path;accelerator", the desktop's form: a menu title
    // of the menu bar opens with Alt and its letter ("<Alt>f;;"); a command
    // with its letter once its menu shows, with the keys that reach it from
    // the window ("n;<Alt>f:n;F5"), and with its shortcut key. A command of
    // the right-click menu has its letter alone: no key opens that menu.
    QStringList keyBindingsForAction(const QString&) const override {
        const QString letter = AccessLetter(action_->text());
        if (qobject_cast<QMenuBar*>(owner_) != nullptr) {
            return letter.isEmpty()
                       ? QStringList()
                       : QStringList{QStringLiteral("<Alt>") + letter, QString(), QString()};
        }
        QString path;
        if (auto* menu = qobject_cast<QMenu*>(owner_); menu != nullptr && !letter.isEmpty()) {
            for (QObject* associated : menu->menuAction()->associatedObjects()) {
                const QString title = AccessLetter(menu->menuAction()->text());
                if (qobject_cast<QMenuBar*>(associated) != nullptr && !title.isEmpty()) {
                    path = QStringLiteral("<Alt>%1:%2").arg(title, letter);
                }
            }
        }
        const QString shortcut = AsDesktopBinding(action_->shortcut());
        if (letter.isEmpty() && shortcut.isEmpty()) {
            return {};
        }
        return {letter, path, shortcut};
    }

private:
    QPointer<QAction> action_;
    QPointer<QWidget> owner_;
};

}  // namespace

QAccessibleInterface* MenuItemAccessibleFor(const QString& className, QObject* object) {
    auto* action = qobject_cast<QAction*>(object);
    if (action == nullptr || className != QLatin1String("QAction")) {
        return nullptr;
    }
    for (QObject* associated : action->associatedObjects()) {
        if (qobject_cast<QMenu*>(associated) != nullptr ||
            qobject_cast<QMenuBar*>(associated) != nullptr) {
            return new MenuItemAccessible(action, static_cast<QWidget*>(associated));
        }
    }
    return nullptr;
}

}  // namespace talvo
