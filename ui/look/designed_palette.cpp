/*
 * Forces one fixed light palette on the whole application. DesignedPalette builds the colours.
 * ApplyDesignedPalette sets them for the application, the tool tips and each kind of control a
 * theme can give a palette of its own. UseDesignedPalette applies them once and installs an
 * application-wide filter that applies them again after each theme change.
 */
#include "ui/look/designed_palette.h"

#include <QApplication>
#include <QPointer>
#include <QStyleHints>
#include <QTimer>
#include <QToolTip>

#include <array>

#include "core/colors.h"
#include "platform/qt/vb_color.h"

namespace talvo {
namespace {

// The kinds of control a desktop theme can give palettes of their own.
constexpr std::array<const char*, 15> kThemedControls{
    "QToolButton",      "QAbstractButton", "QCheckBox",
    "QRadioButton",     "QHeaderView",     "QAbstractItemView",
    "QMessageBoxLabel", "QTabBar",         "QLabel",
    "QGroupBox",        "QMenu",           "QMenuBar",
    "QTextEdit",        "QPlainTextEdit",  "QLineEdit"};

void ApplyDesignedPalette() {
#if QT_VERSION >= QT_VERSION_CHECK(6, 8, 0)
    // Where this Qt version allows it, asks the desktop for its light scheme, so that theme
    // colours do not turn dark under the designed palette.
    QGuiApplication::styleHints()->setColorScheme(Qt::ColorScheme::Light);
#endif
    const QPalette palette = DesignedPalette();
    QApplication::setPalette(palette);
    QToolTip::setPalette(palette);
    // A palette the theme gave a kind of control of its own is replaced too
    // (setting the application's palette drops them, but only when it changes).
    for (const char* control : kThemedControls) {
        // Comparing first skips setting a palette that already matches.
        if (QApplication::palette(control) != palette) {
            QApplication::setPalette(palette, control);
        }
    }
}

// A desktop that changes its theme while the game runs gives the kinds of
// control their theme's palettes again: the designed one is put back.
class ThemeChangeWatch : public QObject {
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject*, QEvent* event) override {
        // Many objects can receive ThemeChange in one burst. pending_ merges them into one
        // reapply, which the zero-time timer runs after the current events have been handled.
        if (event->type() == QEvent::ThemeChange && !pending_) {
            pending_ = true;
            QTimer::singleShot(0, this, [this] {
                pending_ = false;
                ApplyDesignedPalette();
            });
        }
        // Returns false so the theme event still reaches its own object.
        return false;
    }

private:
    bool pending_ = false;
};

}  // namespace

QPalette DesignedPalette() {
    const QColor grey = ToQColor(kWindowBackground);
    const QColor black(0, 0, 0);
    const QColor white(255, 255, 255);
    const QColor dimmed(128, 128, 128);
    const QColor selection(10, 36, 106);

    QPalette palette;
    // The three colour groups are the same except that Disabled dims the text and selection
    // colours and uses grey instead of white for text boxes.
    for (const QPalette::ColorGroup group :
         {QPalette::Active, QPalette::Inactive, QPalette::Disabled}) {
        const bool disabled = group == QPalette::Disabled;
        palette.setColor(group, QPalette::Window, grey);
        palette.setColor(group, QPalette::Button, grey);
        palette.setColor(group, QPalette::WindowText, disabled ? dimmed : black);
        palette.setColor(group, QPalette::Text, disabled ? dimmed : black);
        palette.setColor(group, QPalette::ButtonText, disabled ? dimmed : black);
        palette.setColor(group, QPalette::Base, disabled ? grey : white);
        palette.setColor(group, QPalette::AlternateBase, QColor(245, 245, 245));
        palette.setColor(group, QPalette::BrightText, white);
        palette.setColor(group, QPalette::Light, white);
        palette.setColor(group, QPalette::Midlight, QColor(227, 227, 227));
        palette.setColor(group, QPalette::Mid, QColor(160, 160, 160));
        palette.setColor(group, QPalette::Dark, dimmed);
        palette.setColor(group, QPalette::Shadow, QColor(64, 64, 64));
        palette.setColor(group, QPalette::Highlight, disabled ? dimmed : selection);
        palette.setColor(group, QPalette::HighlightedText, white);
        palette.setColor(group, QPalette::Link, QColor(0, 0, 255));
        palette.setColor(group, QPalette::LinkVisited, QColor(128, 0, 128));
        palette.setColor(group, QPalette::ToolTipBase, QColor(255, 255, 225));
        palette.setColor(group, QPalette::ToolTipText, black);
        palette.setColor(group, QPalette::PlaceholderText, dimmed);
#if QT_VERSION >= QT_VERSION_CHECK(6, 6, 0)
        // Accent exists only from this Qt version on, and it follows the selection colour.
        palette.setColor(group, QPalette::Accent, disabled ? dimmed : selection);
#endif
    }
    return palette;
}

void UseDesignedPalette() {
    ApplyDesignedPalette();
    // The static QPointer makes a second call reapply the palette without adding a second watch.
    // If the watch is destroyed, the pointer becomes null and a new watch is made.
    static QPointer<ThemeChangeWatch> watch;
    if (watch == nullptr) {
        // Parented to the application object, so it is deleted with it.
        watch = new ThemeChangeWatch(qApp);
        qApp->installEventFilter(watch);
    }
}

}  // namespace talvo
