// The windows on a desktop with a dark colour scheme: the desktop's theme
// gives the application and each kind of control dark colours (as the GTK
// theme does under GNOME's dark style), the game puts its designed colours in
// their place, and every text of every window stays readable: a contrast of at
// least 4.5:1 against what is behind it (WCAG AA). The design's own text
// colours stay as they are, whatever their contrast on the grey (player 2's
// brick red 3.3:1, the first prompt's grey violet 3.7:1): those need 3:1.
#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QApplication>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QMessageBox>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QToolTip>

#include <cmath>

#include "core/colors.h"
#include "core/result_popups.h"
#include "platform/qt/vb_color.h"
#include "tests/support/qt/window_fixture.h"
#include "ui/frm_about.h"
#include "ui/frm_help.h"
#include "ui/frm_new_game.h"
#include "ui/frm_options.h"
#include "ui/frm_statistics.h"
#include "ui/look/designed_palette.h"
#include "ui/widgets/vb_label.h"

namespace talvo {
namespace {

// A dark scheme as a desktop theme gives it, to the application and to the
// kinds of control a theme may colour apart.
QPalette DarkDesktopPalette() {
    QPalette dark;
    for (const QPalette::ColorGroup group :
         {QPalette::Active, QPalette::Inactive, QPalette::Disabled}) {
        dark.setColor(group, QPalette::Window, QColor(53, 53, 53));
        dark.setColor(group, QPalette::WindowText, QColor(238, 238, 236));
        dark.setColor(group, QPalette::Base, QColor(45, 45, 45));
        dark.setColor(group, QPalette::AlternateBase, QColor(60, 60, 60));
        dark.setColor(group, QPalette::Text, QColor(255, 255, 255));
        dark.setColor(group, QPalette::Button, QColor(60, 60, 60));
        dark.setColor(group, QPalette::ButtonText, QColor(238, 238, 236));
        dark.setColor(group, QPalette::Highlight, QColor(21, 83, 158));
        dark.setColor(group, QPalette::HighlightedText, QColor(255, 255, 255));
        dark.setColor(group, QPalette::ToolTipBase, QColor(30, 30, 30));
        dark.setColor(group, QPalette::ToolTipText, QColor(255, 255, 255));
        dark.setColor(group, QPalette::Light, QColor(80, 80, 80));
        dark.setColor(group, QPalette::Dark, QColor(20, 20, 20));
    }
    return dark;
}

// The desktop's theme gives the kinds of control dark palettes of their own
// (as it does when the application starts, and again when the desktop changes
// its theme), and the application's palette too unless `controlsOnly`.
void GiveTheDesktopADarkScheme(bool controlsOnly = false) {
    const QPalette dark = DarkDesktopPalette();
    if (!controlsOnly) {
        QApplication::setPalette(dark);
    }
    for (const char* control : {"QAbstractButton", "QRadioButton", "QCheckBox", "QGroupBox",
                                "QLabel", "QLineEdit", "QMenu", "QMenuBar", "QPlainTextEdit",
                                "QTextEdit", "QMessageBoxLabel", "QAbstractItemView"}) {
        QApplication::setPalette(dark, control);
    }
    QToolTip::setPalette(dark);
}

double Luminance(const QColor& color) {
    const auto channel = [](double value) {
        value /= 255.0;
        return value <= 0.03928 ? value / 12.92 : std::pow((value + 0.055) / 1.055, 2.4);
    };
    return 0.2126 * channel(color.red()) + 0.7152 * channel(color.green()) +
           0.0722 * channel(color.blue());
}

double Contrast(const QColor& a, const QColor& b) {
    const double la = Luminance(a), lb = Luminance(b);
    return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

// What is behind a control that draws no background of its own: the nearest
// window or widget below it that fills its background.
QColor Behind(const QWidget& widget) {
    for (const QWidget* below = &widget; below != nullptr; below = below->parentWidget()) {
        if (const auto* label = qobject_cast<const VbLabel*>(below);
            label != nullptr && label->background().isValid()) {
            return label->background();
        }
        if (below->autoFillBackground() || below->isWindow()) {
            return below->palette().color(below->backgroundRole());
        }
    }
    return {};
}

struct Ink {
    QString what;
    QColor text, back;
    bool designedColour = false;
};

// The design's own colours for text: the players' and the first prompt's.
bool IsDesignedColour(const QColor& text) {
    return text == ToQColor(kPlayer1Color) || text == ToQColor(kPlayer2Color) ||
           text == ToQColor(kPromptText);
}

// Every text a window shows, with the colours it is drawn in, as the windows'
// style (Fusion, from the palette) draws them.
std::vector<Ink> InksOf(QWidget& window) {
    std::vector<Ink> inks;
    QList<QWidget*> widgets = window.findChildren<QWidget*>();
    widgets.prepend(&window);
    for (QWidget* widget : widgets) {
        if ((widget != &window && !widget->isVisibleTo(&window)) || !widget->isEnabled()) {
            continue;  // what is hidden, and what is disabled (greyed on purpose)
        }
        const QPalette& palette = widget->palette();
        const QString name = window.objectName() + QLatin1Char('/') + widget->objectName();
        if (const auto* label = qobject_cast<VbLabel*>(widget)) {
            if (!label->caption().trimmed().isEmpty()) {
                const QColor text = label->textColor();
                inks.push_back({name + QStringLiteral(" \"") + label->caption() + QLatin1Char('"'),
                                text, Behind(*label), IsDesignedColour(text)});
            }
        } else if (const auto* radio = qobject_cast<QRadioButton*>(widget)) {
            inks.push_back({name + QStringLiteral(" \"") + radio->text() + QLatin1Char('"'),
                            palette.color(QPalette::WindowText), Behind(*radio)});
        } else if (const auto* button = qobject_cast<QPushButton*>(widget)) {
            inks.push_back({name + QStringLiteral(" \"") + button->text() + QLatin1Char('"'),
                            palette.color(QPalette::ButtonText), palette.color(QPalette::Button)});
        } else if (const auto* group = qobject_cast<QGroupBox*>(widget)) {
            inks.push_back({name + QStringLiteral(" \"") + group->title() + QLatin1Char('"'),
                            palette.color(QPalette::WindowText), Behind(*group)});
        } else if (const auto* edit = qobject_cast<QLineEdit*>(widget)) {
            const QColor text = palette.color(QPalette::Text);
            inks.push_back({name + QStringLiteral(" \"") + edit->text() + QLatin1Char('"'), text,
                            palette.color(QPalette::Base), IsDesignedColour(text)});
            inks.push_back({name + QStringLiteral(" (selected)"),
                            palette.color(QPalette::HighlightedText),
                            palette.color(QPalette::Highlight)});
        } else if (auto* text = qobject_cast<QPlainTextEdit*>(widget)) {
            inks.push_back({name, text->viewport()->palette().color(QPalette::Text),
                            text->viewport()->palette().color(QPalette::Base)});
        } else if (const auto* plain = qobject_cast<QLabel*>(widget)) {
            if (!plain->text().isEmpty()) {
                inks.push_back({name + QStringLiteral(" \"") + plain->text() + QLatin1Char('"'),
                                palette.color(QPalette::WindowText), Behind(*plain)});
            }
        } else if (qobject_cast<QMenuBar*>(widget) != nullptr ||
                   qobject_cast<QMenu*>(widget) != nullptr) {
            for (const QPalette::ColorRole role :
                 {QPalette::WindowText, QPalette::ButtonText, QPalette::Text}) {
                inks.push_back({name, palette.color(role), palette.color(QPalette::Window)});
            }
            inks.push_back({name + QStringLiteral(" (selected)"),
                            palette.color(QPalette::HighlightedText),
                            palette.color(QPalette::Highlight)});
        }
    }
    return inks;
}

void ExpectReadable(QWidget& window) {
    const std::vector<Ink> inks = InksOf(window);
    EXPECT_FALSE(inks.empty()) << window.objectName().toStdString();
    for (const Ink& ink : inks) {
        const double contrast = Contrast(ink.text, ink.back);
        EXPECT_GE(contrast, ink.designedColour ? 3.0 : 4.5)
            << ink.what.toStdString() << ": " << ink.text.name().toStdString() << " on "
            << ink.back.name().toStdString();
    }
}

struct DarkDesktop : testing::WindowFixture {
    static void SetUpTestSuite() {
        GiveTheDesktopADarkScheme();
        UseDesignedPalette();
    }
};

TEST_F(DarkDesktop, TheMainWindowItsMenusAndTheBoardStayReadable) {
    window->setObjectName(QStringLiteral("frmConcentration"));
    ExpectReadable(*window);
    DealFiveByFive();
    ExpectReadable(*window);
    for (QMenu* menu : window->menuBar()->findChildren<QMenu*>()) {
        menu->setObjectName(menu->title());
        ExpectReadable(*menu);
    }
    ExpectReadable(*window->popupMenu());
    const QPalette tip = QToolTip::palette();
    EXPECT_GE(Contrast(tip.color(QPalette::ToolTipText), tip.color(QPalette::ToolTipBase)), 4.5)
        << "tool tips";
}

TEST_F(DarkDesktop, EveryDialogStaysReadable) {
    const auto expectReadableModal = [this](const std::function<void()>& open, bool humanVsHuman) {
        bool seen = false;
        WhenModalOpens([&](QWidget* modal) {
            seen = true;
            if (auto* newGame = qobject_cast<frmNewGame*>(modal); newGame && humanVsHuman) {
                newGame->options().optHumanHuman()->click();
            }
            ExpectReadable(*modal);
            if (auto* box = qobject_cast<QMessageBox*>(modal)) {
                box->button(QMessageBox::Cancel)->click();
            } else {
                modal->close();
            }
        });
        ASSERT_TRUE(testing::ActivateWindow(window.get()));
        open();
        EXPECT_TRUE(seen);
    };
    const auto press = [this](Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::NoModifier) {
        return [this, key, modifiers] { QTest::keyClick(window.get(), key, modifiers); };
    };
    expectReadableModal(press(Qt::Key_F5), false);
    expectReadableModal(press(Qt::Key_F5), true);
    expectReadableModal(press(Qt::Key_O, Qt::ControlModifier), false);
    expectReadableModal([this] { window->menuAction(QStringLiteral("mnuHelpAbout"))->trigger(); },
                        false);
    expectReadableModal(press(Qt::Key_Escape), false);  // the question to quit
    for (const ResultPopup popup : {ResultPopup::MatchYes, ResultPopup::Winner, ResultPopup::Tie}) {
        expectReadableModal(
            [this, popup] { window->ShowResultPopup(popup, ResultPopupMessage(popup, state)); },
            false);
    }
}

// The desktop changes its theme to a dark one while the game runs.
TEST_F(DarkDesktop, AThemeChangedWhileTheGameRunsLeavesTheWindowsReadable) {
    GiveTheDesktopADarkScheme(true);
    QEvent themeChange(QEvent::ThemeChange);
    QCoreApplication::sendEvent(window->windowHandle(), &themeChange);
    QTest::qWait(20);
    ExpectReadable(*window);
    WhenModalOpens([](QWidget* modal) {
        ExpectReadable(*modal);
        modal->close();
    });
    ASSERT_TRUE(testing::ActivateWindow(window.get()));
    QTest::keyClick(window.get(), Qt::Key_F5);
}

TEST_F(DarkDesktop, StatisticsAndHelpStayReadable) {
    ASSERT_TRUE(testing::ActivateWindow(window.get()));
    QTest::keyClick(window.get(), Qt::Key_F9);
    ASSERT_NE(window->statisticsWindow(), nullptr);
    ExpectReadable(*window->statisticsWindow());
    // The records the window draws are in the window's text colour.
    EXPECT_GE(Contrast(ToQColor(kSystemWindowText),
                       window->statisticsWindow()->palette().color(QPalette::Window)),
              4.5);
    ASSERT_TRUE(testing::ActivateWindow(window.get()));
    QTest::keyClick(window.get(), Qt::Key_F1);
    frmHelp* help = window->helpWindow();
    ASSERT_NE(help, nullptr);
    ExpectReadable(*help);
    help->topicLabel(HelpTopicId::Rules)->click();
    ExpectReadable(*help);
}

}  // namespace
}  // namespace talvo
