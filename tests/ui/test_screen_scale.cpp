// The game on a screen with a device pixel ratio above 1 (QT_SCALE_FACTOR; 2
// unless the environment names another): every window is drawn in device
// pixels at that scale, laid out as at scale 1, and what the game remembers in
// twips does not change. This program starts its own application object, so
// that the scale is in force before the first window exists.
#include <gtest/gtest.h>

#include <QAction>
#include <QPixmap>
#include <QScreen>
#include <QtMath>

#include <fstream>

#include "core/colors.h"
#include "core/result_popups.h"
#include "platform/qt/vb_color.h"
#include "tests/support/qt/window_fixture.h"
#include "ui/frm_help.h"
#include "ui/frm_statistics.h"
#include "ui/widgets/svg_picture.h"
#include "ui/widgets/vb_label.h"
#include "ui/window_placement.h"

namespace talvo {
namespace {

namespace fs = std::filesystem;

qreal RequestedScale() {
    return qEnvironmentVariable("QT_SCALE_FACTOR").toDouble();
}

QSize DevicePixels(QSize logical, qreal scale) {
    return {qRound(logical.width() * scale), qRound(logical.height() * scale)};
}

std::vector<std::uint8_t> FileBytes(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

using ScreenScale = testing::WindowFixture;

TEST_F(ScreenScale, TheGameRunsAtTheScaleAskedFor) {
    const qreal scale = RequestedScale();
    ASSERT_GT(scale, 1.0);
    EXPECT_EQ(window->screen()->devicePixelRatio(), scale);
    EXPECT_EQ(window->devicePixelRatio(), scale);
    EXPECT_EQ(window->clientArea()->size(), QSize(555, 450)) << "the layout is the same";
}

TEST_F(ScreenScale, TheDealtBoardIsDrawnInDevicePixelsWithTheSquaresAtScaledPlaces) {
    const qreal scale = RequestedScale();
    DealWithF5();
    ASSERT_GT(window->squareCount(), 0);
    const QPixmap shot = window->clientArea()->grab();
    EXPECT_EQ(shot.devicePixelRatio(), scale);
    EXPECT_EQ(shot.size(), DevicePixels({555, 450}, scale));
    if (scale == 2.0) {
        EXPECT_EQ(shot.size(), QSize(1110, 900));
    }
    const QImage image = shot.toImage();
    const QRgb black = qRgb(0, 0, 0);
    const QRgb windowColour = ToQColor(kWindowBackground).rgb();
    const BoardLook& look = window->game().Look();
    for (int i = 1; i <= window->squareCount(); ++i) {
        const SquareLook& square = look.lblCard[static_cast<std::size_t>(i)];
        if (!square.visible) {
            continue;
        }
        SCOPED_TRACE(i);
        EXPECT_EQ(window->squareLabel(i)->geometry(),
                  QRect(square.left, square.top, square.width, square.height));
        // Inside the border, near the top left corner: the square's colour.
        const int insideX = qCeil(square.left * scale) + 3;
        const int insideY = qCeil(square.top * scale) + 3;
        EXPECT_EQ(image.pixel(insideX, insideY), ToQColor(square.background).rgb());
        // The border's outer edge at the scaled place, the window's colour just
        // outside it (at whole device pixels only).
        const qreal left = square.left * scale;
        const qreal top = square.top * scale;
        if (left == qFloor(left) && top == qFloor(top)) {
            const int middleY = qRound((square.top + square.height / 2.0) * scale);
            const int middleX = qRound((square.left + square.width / 2.0) * scale);
            EXPECT_EQ(image.pixel(int(left), middleY), black);
            EXPECT_EQ(image.pixel(int(left) - 1, middleY), windowColour);
            EXPECT_EQ(image.pixel(middleX, int(top)), black);
            EXPECT_EQ(image.pixel(middleX, int(top) - 1), windowColour);
        }
    }
}

TEST_F(ScreenScale, PicturesAreDrawnFromTheirImagesAtDeviceResolution) {
    const qreal scale = RequestedScale();
    for (const char* name : {"picTalvoConcentration", "picThinkerCenter"}) {
        SCOPED_TRACE(name);
        SvgPicture* picture = window->pictureNamed(QString::fromLatin1(name));
        ASSERT_NE(picture, nullptr);
        const QPixmap drawn = SvgPixmap(picture->resource(), picture->size(), scale);
        EXPECT_EQ(drawn.size(), DevicePixels(picture->size(), scale));
        // What shows is that drawing itself, not a drawing at scale 1 enlarged.
        QImage shown(drawn.size(), QImage::Format_ARGB32_Premultiplied);
        shown.setDevicePixelRatio(scale);
        shown.fill(Qt::transparent);
        picture->render(&shown, QPoint(), QRegion(), QWidget::DrawChildren);
        EXPECT_EQ(shown, drawn.toImage().convertToFormat(QImage::Format_ARGB32_Premultiplied));
        const QImage enlarged = SvgPixmap(picture->resource(), picture->size(), 1.0)
                                    .toImage()
                                    .scaled(drawn.size())
                                    .convertToFormat(QImage::Format_ARGB32_Premultiplied);
        EXPECT_NE(shown, enlarged);
    }
}

// Every other window, opened as a player opens it, is drawn at the scale with
// its size from the layout.
TEST_F(ScreenScale, EveryWindowIsDrawnAtTheScale) {
    const qreal scale = RequestedScale();
    struct Case {
        const char* what;
        std::function<void()> open;
    };
    const auto press = [this](Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::NoModifier) {
        return [this, key, modifiers] {
            ASSERT_TRUE(testing::ActivateWindow(window.get()));
            QTest::keyClick(window.get(), key, modifiers);
        };
    };
    const Case modals[] = {
        {"New Game", press(Qt::Key_F5)},
        {"Options", press(Qt::Key_O, Qt::ControlModifier)},
        {"About", [this] { window->menuAction(QStringLiteral("mnuHelpAbout"))->trigger(); }},
        {"quit question", press(Qt::Key_Escape)},
        {"result pop-up",
         [this] {
             window->ShowResultPopup(ResultPopup::MatchNo,
                                     ResultPopupMessage(ResultPopup::MatchNo, state));
         }},
    };
    for (const Case& c : modals) {
        SCOPED_TRACE(c.what);
        bool seen = false;
        WhenModalOpens([&](QWidget* modal) {
            seen = true;
            const QPixmap shot = modal->grab();
            EXPECT_EQ(shot.devicePixelRatio(), scale);
            EXPECT_EQ(shot.size(), DevicePixels(modal->size(), scale));
            modal->close();
        });
        ASSERT_TRUE(testing::ActivateWindow(window.get()));
        c.open();
        EXPECT_TRUE(QTest::qWaitFor([&] { return seen; }));
    }

    press(Qt::Key_F9)();
    ASSERT_NE(window->statisticsWindow(), nullptr);
    press(Qt::Key_F1)();
    ASSERT_NE(window->helpWindow(), nullptr);
    for (QWidget* modeless : {static_cast<QWidget*>(window->statisticsWindow()),
                              static_cast<QWidget*>(window->helpWindow())}) {
        SCOPED_TRACE(modeless->objectName().toStdString());
        const QPixmap shot = modeless->grab();
        EXPECT_EQ(shot.devicePixelRatio(), scale);
        EXPECT_EQ(shot.size(), DevicePixels(modeless->size(), scale));
    }
}

TEST_F(ScreenScale, RememberedRectanglesAndTheFilesAreThoseOfScaleOne) {
    // The Statistics window keeps its size from the layout, and what it
    // remembers of its place is in twips of that layout, not of device pixels.
    state.gStatsRect = TwipsRect{1500, 3000, 7575, 5895};
    ASSERT_TRUE(testing::ActivateWindow(window.get()));
    QTest::keyClick(window.get(), Qt::Key_F9);
    frmStatistics* statistics = window->statisticsWindow();
    ASSERT_NE(statistics, nullptr);
    EXPECT_EQ(statistics->size(), QSize(499, 368));
    EXPECT_EQ(statistics->frameGeometry().topLeft(), QPoint(200, 100));
    ASSERT_TRUE(testing::ActivateWindow(statistics));
    statistics->move(250, 120);
    ASSERT_TRUE(testing::ActivateWindow(window.get()));
    EXPECT_EQ(state.gStatsRect.left, 250 * 15);
    EXPECT_EQ(state.gStatsRect.top, 120 * 15);
    EXPECT_EQ(state.gStatsRect.width, RememberedRectOf(*statistics, *window).width);

    window->close();
    EXPECT_EQ(FileBytes(dir / "DefaultSettings.dat"),
              (std::vector<std::uint8_t>{0xFF, 0xFF, 0x04, 0x00, 0x03, 0x00}));
    EXPECT_EQ(fs::file_size(dir / "PlayerRecords.dat"), 87u);
}

}  // namespace
}  // namespace talvo
