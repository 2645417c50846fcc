// The Qt half of the platform layer: colours, fonts, dates and text at
// character columns.
#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QImage>
#include <QLocale>
#include <QMenu>
#include <QPainter>
#include <QPalette>

#include <limits>
#include <utility>

#include "platform/qt/fonts.h"
#include "platform/qt/general_date.h"
#include "platform/qt/program_style.h"
#include "platform/qt/tabbed_text.h"
#include "platform/qt/vb_color.h"
#include "platform/qt/window_manager.h"

namespace talvo {
namespace {

TEST(PlatformQt, ColourNumbersHaveRedInTheLowByte) {
    EXPECT_EQ(ToQColor(0x00734024), QColor(36, 64, 115));
    EXPECT_EQ(ToQColor(0x00374BBC), QColor(188, 75, 55));
    EXPECT_EQ(ToQColor(0x000000FF), QColor(255, 0, 0));
    EXPECT_EQ(ToQColor(0x00FFFFC0), QColor(192, 255, 255));
    EXPECT_EQ(ToQColor(0x80000008), QApplication::palette().color(QPalette::WindowText));
}

TEST(PlatformQt, DesignFontsMapToALinuxSansSerifAtTheirSize) {
    const QFont font = SansSerifFont(9.75, true, true);
    EXPECT_EQ(font.pixelSize(), 13);
    EXPECT_TRUE(font.bold());
    EXPECT_TRUE(font.underline());
    EXPECT_TRUE(font.families().contains("Liberation Sans"));
    EXPECT_EQ(DesignFont("Microsoft Sans Serif", 8.25).pixelSize(), 11);
    EXPECT_EQ(PointsToPixels(46), 61);
    EXPECT_EQ(PointsToPixels(12), 16);
}

// A menu command that can be ticked shows nothing in the tick column while it
// is not ticked, as a command that cannot be ticked, and a tick while it is.
TEST(PlatformQt, AMenuCommandShowsATickOnlyWhileTicked) {
    ProgramStyle style;
    QMenu menu;
    menu.setStyle(&style);
    QAction* plain = menu.addAction(QStringLiteral("Plain"));
    QAction* tickable = menu.addAction(QStringLiteral("Ticked"));
    tickable->setCheckable(true);
    menu.adjustSize();
    // The row's first 16 pixels, inside the menu's frame.
    const auto tickColumn = [&menu](QAction* action) {
        const QRect row = menu.actionGeometry(action).adjusted(0, 2, 0, -2);
        return menu.grab(QRect(row.left(), row.top(), 16, row.height())).toImage();
    };
    EXPECT_EQ(tickColumn(tickable), tickColumn(plain));
    tickable->setChecked(true);
    EXPECT_NE(tickColumn(tickable), tickColumn(plain));
}

// What a window manager gives in device pixels, in logical pixels at the
// screen scales of today's screens, each width rounded to the nearest pixel.
TEST(PlatformQt, FramesInDevicePixelsBecomeLogicalPixels) {
    const struct {
        qreal ratio;
        QMargins device;
        QMargins logical;
    } cases[] = {
        {1, {4, 23, 4, 4}, {4, 23, 4, 4}},   {1.25, {5, 37, 5, 5}, {4, 30, 4, 4}},
        {1.5, {6, 37, 6, 6}, {4, 25, 4, 4}}, {2, {0, 74, 0, 0}, {0, 37, 0, 0}},
        {2, {9, 61, 9, 9}, {5, 31, 5, 5}},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(LogicalFrame(c.device, c.ratio), c.logical) << c.ratio;
    }
}

TEST(PlatformQt, TabbedTextStartsItemsAtTheirColumns) {
    QImage image(400, 60, QImage::Format_RGB32);
    image.fill(Qt::white);
    QPainter painter(&image);
    painter.setFont(SansSerifFont(8.25));
    painter.setPen(Qt::black);
    const int column = QFontMetrics(painter.font()).averageCharWidth();
    DrawTabbedLines(painter, {0, 0}, 13, {{{1, "A"}}, {{10, "B"}}});
    painter.end();
    const auto inkFrom = [&](int y0, int y1) {
        for (int x = 0; x < image.width(); ++x) {
            for (int y = y0; y < y1; ++y) {
                if (image.pixelColor(x, y) != Qt::white)
                    return x;
            }
        }
        return -1;
    };
    EXPECT_LT(inkFrom(0, 13), column);
    const int second = inkFrom(13, 26);
    EXPECT_GE(second, 9 * column);
    EXPECT_LT(second, 10 * column);
}

// The first and last columns with ink in a band of rows, or -1.
std::pair<int, int> InkColumns(const QImage& image, int top, int bottom) {
    int first = -1, last = -1;
    for (int x = 0; x < image.width(); ++x) {
        for (int y = top; y < bottom; ++y) {
            if (image.pixelColor(x, y) != Qt::white) {
                first = first < 0 ? x : first;
                last = x;
                break;
            }
        }
    }
    return {first, last};
}

TEST(PlatformQt, TabbedItemsAnchoredAtTheirEndEndTogether) {
    QImage image(300, 60, QImage::Format_RGB32);
    image.fill(Qt::white);
    QPainter painter(&image);
    painter.setFont(SansSerifFont(8.25));
    painter.setPen(Qt::black);
    // Columns of 5 pixels: numbers whose last digit falls at column 24.
    DrawTabbedLines(painter, {0, 0}, 13, 5,
                    {{{23, " 7 ", true}}, {{20, " 1234 ", true}}, {{22, "Win"}}});
    painter.end();
    const auto seven = InkColumns(image, 0, 13);
    const auto thousands = InkColumns(image, 13, 26);
    const auto heading = InkColumns(image, 26, 39);
    EXPECT_EQ(seven.second, thousands.second) << "flush on the right";
    EXPECT_NEAR(seven.second, 24 * 5, 2) << "the last digit ends with column 24";
    EXPECT_GE(heading.first, 21 * 5) << "a plain item starts at its column";
    EXPECT_LT(heading.first, 21 * 5 + 3);
}

TEST(PlatformQt, DatesInTheLocalesShortDateAndTime) {
    const QLocale american(QLocale::English, QLocale::UnitedStates);
    const QLocale german(QLocale::German, QLocale::Germany);
    const struct {
        double date;
        const QLocale& locale;
        const char* text;
    } cases[] = {
        {36526.75, american, "1/1/00 6:00 PM"},
        {-1.25, american, "12/29/99 6:00 AM"},
        {-1.25, german, "29.12.99 06:00"},
        {std::numeric_limits<double>::quiet_NaN(), german, ""},
        {1e7, german, ""},
    };
    for (const auto& c : cases) {
        // Some Qt versions put a narrow blank before AM and PM, some a space.
        const QString text =
            GeneralDateText(c.date, c.locale).replace(QChar(0x202F), QLatin1Char(' '));
        EXPECT_EQ(text, QString::fromLatin1(c.text)) << c.date;
    }
}

}  // namespace
}  // namespace talvo
