// What starting the game builds and draws: windows that load on first use are
// not built, artwork is drawn only when it shows, once, at its size in device
// pixels, and the window icon comes ready-drawn from the build.
#include <gtest/gtest.h>

#include <QDialog>
#include <QPixmapCache>

#include "tests/support/qt/window_fixture.h"
#include "ui/look/program_icon.h"
#include "ui/widgets/svg_picture.h"

namespace talvo {
namespace {

using StartUpWork = testing::WindowFixture;

// Each accessor returns null until its window is built, so these checks and the empty QDialog list
// show that loading the fixture's window made none of them; the list also catches a dialog that no
// accessor reports.
TEST_F(StartUpWork, NoWindowThatLoadsOnFirstUseIsBuiltAtStartUp) {
    EXPECT_EQ(window->newGameDialog(), nullptr);
    EXPECT_EQ(window->optionsDialog(), nullptr);
    EXPECT_EQ(window->statisticsWindow(), nullptr);
    EXPECT_EQ(window->helpWindow(), nullptr);
    EXPECT_TRUE(window->findChildren<QDialog*>().isEmpty())
        << "no result pop-up, dialog or About box";
    // Qt makes menus top-level widgets, so they are allowed here; any other top-level widget
    // besides the main window fails and is named by class and object name.
    for (QWidget* top : QApplication::topLevelWidgets()) {
        EXPECT_TRUE(top == window.get() || top->inherits("QMenu"))
            << top->metaObject()->className() << " " << top->objectName().toStdString();
    }

    // A deal loads the New Game dialog, and only that.
    DealWithF5();
    EXPECT_NE(window->newGameDialog(), nullptr);
    EXPECT_EQ(window->optionsDialog(), nullptr);
    EXPECT_EQ(window->statisticsWindow(), nullptr);
    EXPECT_EQ(window->helpWindow(), nullptr);
    EXPECT_EQ(window->findChildren<QDialog*>().size(), 1);
}

TEST_F(StartUpWork, BuildingTheMainWindowDrawsNoArtwork) {
    // With the pixmap cache emptied, any drawing during construction or Form_Load is counted
    // rather than served from the cache; the second window has its own state, random source and
    // directory, so only its own building is measured.
    QPixmapCache::clear();
    const int before = SvgDrawCount();
    testing::TempDir otherDirectory;
    scmConcentration otherState;
    testing::CountingRandom otherRandom{2};
    frmConcentration other(otherState, otherRandom, otherDirectory.Path(), clock);
    other.Form_Load();
    EXPECT_EQ(SvgDrawCount(), before);
}

TEST_F(StartUpWork, EachPictureIsDrawnWhenItShowsAndOnlyOnce) {
    QPixmapCache::clear();
    const int before = SvgDrawCount();
    // grab paints the client area off screen and draws only the pictures that are visible; because
    // the cache was emptied, each shown picture costs exactly one draw.
    window->clientArea()->grab();
    EXPECT_EQ(SvgDrawCount() - before, 2)
        << "the title banner and the large thinker; the small thinkers are hidden";
    window->clientArea()->grab();
    window->repaint();
    EXPECT_EQ(SvgDrawCount() - before, 2) << "painting again reuses the drawings";

    // The deal makes the small thinkers show, so the next grab adds their two draws for a total of
    // 4, and the grab after it keeps the total at 4.
    DealWithF5();
    window->clientArea()->grab();
    EXPECT_EQ(SvgDrawCount() - before, 4) << "the two small thinkers, once each";
    window->clientArea()->grab();
    EXPECT_EQ(SvgDrawCount() - before, 4);
}

TEST(SvgPixmap, IsDrawnAtTheSizeInDevicePixels) {
    const struct {
        QSize size;
        qreal ratio;
        QSize pixels;
    } cases[] = {
        {{80, 119}, 1.0, {80, 119}},
        {{80, 119}, 2.0, {160, 238}},
        {{80, 119}, 1.5, {120, 179}},
        {{350, 25}, 2.0, {700, 50}},
    };
    for (const auto& c : cases) {
        // At ratio 1.5 the height 119 becomes 178.5 and is drawn as 179 pixels; the check below
        // divides back, and 179 / 1.5 ≈ 119.3 rounds to the logical 119.
        const QPixmap pixmap = SvgPixmap(QStringLiteral(":/artwork/thinker.svg"), c.size, c.ratio);
        EXPECT_EQ(pixmap.size(), c.pixels) << c.ratio;
        EXPECT_EQ(pixmap.devicePixelRatio(), c.ratio);
        EXPECT_EQ(pixmap.deviceIndependentSize().toSize(),
                  QSize(qRound(c.pixels.width() / c.ratio), qRound(c.pixels.height() / c.ratio)));
    }
    // A zero width yields a null pixmap.
    EXPECT_TRUE(SvgPixmap(QStringLiteral(":/artwork/thinker.svg"), {0, 10}, 1.0).isNull());
}

TEST(ProgramIcon, HoldsTheIconImageDrawnAtEachWindowIconSize) {
    const QIcon icon = ProgramIcon();
    const QList<QSize> sizes = icon.availableSizes();
    ASSERT_EQ(sizes, (QList<QSize>{{16, 16}, {24, 24}, {32, 32}, {48, 48}, {64, 64}}));
    for (const QSize& size : sizes) {
        // Both images are converted to premultiplied ARGB32, so only their pixels decide equality
        // and not the format each one was stored in.
        const QImage built =
            icon.pixmap(size, 1.0).toImage().convertToFormat(QImage::Format_ARGB32_Premultiplied);
        const QImage drawn = SvgPixmap(QStringLiteral(":/artwork/icon.svg"), size, 1.0)
                                 .toImage()
                                 .convertToFormat(QImage::Format_ARGB32_Premultiplied);
        EXPECT_EQ(built, drawn) << size.width();
    }
}

}  // namespace
}  // namespace talvo
