// The main window as a player sees it: its frame, every label of the panels at
// its place with its font, colour and tool-tip, the pictures, and the board a
// deal lays out.
#include <gtest/gtest.h>

#include <QKeyEvent>
#include <QTest>

#include "platform/qt/fonts.h"
#include "platform/qt/vb_color.h"
#include "platform/std/units.h"
#include "tests/support/qt/window_fixture.h"
#include "ui/frm_concentration.h"
#include "ui/widgets/svg_picture.h"
#include "ui/widgets/vb_label.h"

namespace talvo {
namespace {

struct MainWindow : testing::WindowFixture {
    // Adds one lookup helper to the shared window fixture. It finds a panel label by its object
    // name and names that label in any failure.
    VbLabel* Label(const char* name) {
        VbLabel* label = window->labelNamed(QString::fromLatin1(name));
        // This is an EXPECT rather than an ASSERT because gtest's ASSERT macros can only be used
        // in functions that return void. The helper records the failure and returns null; the row
        // loop checks for that null before dereferencing.
        EXPECT_NE(label, nullptr) << name;
        return label;
    }
};

// Converts a rectangle given in twips to the pixel rectangle the widgets use. Each of the four
// fields is converted on its own, so a right edge is TwipsToPixels(left) + TwipsToPixels(width),
// not the conversion of their sum.
QRect Twips(int left, int top, int width, int height) {
    return {TwipsToPixels(left), TwipsToPixels(top), TwipsToPixels(width), TwipsToPixels(height)};
}

// The window has a fixed size, with a minimise button but no maximise button. Its client area is
// 555 by 450 pixels and painted grey (212, 208, 200). The expected caption begins with a space.
TEST_F(MainWindow, FrameCaptionAndClientArea) {
    EXPECT_EQ(window->windowTitle(), " Talvo Concentration");
    EXPECT_EQ(window->clientArea()->size(), QSize(555, 450));
    EXPECT_EQ(window->minimumSize(), window->maximumSize()) << "the window cannot be resized";
    EXPECT_TRUE(window->windowFlags() & Qt::WindowMinimizeButtonHint);
    EXPECT_FALSE(window->windowFlags() & Qt::WindowMaximizeButtonHint);
    EXPECT_EQ(window->clientArea()->palette().color(QPalette::Window), QColor(212, 208, 200));
    EXPECT_GE(window->clientArea()->y(), 0) << "the client area is below the menu bar";
}

// Table-driven. Each Row holds everything a player can see of one label. The loop streams the
// row's name into every check, so a failure says which label differs.
TEST_F(MainWindow, PanelLabelsStandWhereTheyWereDesigned) {
    const QString wlt = QStringLiteral("Win, Loss & Tie for current pair of players.");
    // The header grey and the turn line's colour are given as packed values passed through
    // ToQColor. The two player colours are given directly as RGB components.
    const QColor headerGrey = ToQColor(0x00303030);
    const QColor systemText = ToQColor(kSystemWindowText);
    // The blue belongs to the left-hand column, whose labels end in (1) and stand near 600 twips.
    // The red belongs to the right-hand column, ending in (0), near 6840 twips.
    const QColor blue(36, 64, 115), red(188, 75, 55);
    struct Row {
        const char* name;
        QRect place;
        const char* caption;
        // The size is in points. It is compared with the font's pixel size through PointsToPixels,
        // so every label font is expected to be sized in pixels.
        double points;
        bool bold, underline;
        QColor color;
        QString toolTip;
    };
    // Each W, L and T header shares the wlt tool-tip with the count beneath it. The other headers
    // and counts have no tool-tip.
    const Row rows[] = {
        {"lblPlayer1Header",
         Twips(600, 1050, 870, 225),
         "Player 1",
         9.75,
         true,
         true,
         headerGrey,
         {}},
        {"lblPlayer2Header",
         Twips(6840, 1050, 870, 225),
         "Player 2",
         9.75,
         true,
         true,
         headerGrey,
         {}},
        {"lblMatches1Header",
         Twips(600, 1950, 855, 225),
         "Matches",
         9.75,
         true,
         true,
         headerGrey,
         {}},
        {"lblMatches2Header",
         Twips(6840, 1950, 855, 225),
         "Matches",
         9.75,
         true,
         true,
         headerGrey,
         {}},
        {"lblMoves1Header", Twips(645, 2850, 705, 225), "Moves", 9.75, true, true, headerGrey, {}},
        {"lblMoves2Header", Twips(6915, 2850, 705, 225), "Moves", 9.75, true, true, headerGrey, {}},
        {"lblWin1Header", Twips(435, 3750, 195, 225), "W", 8.25, true, true, systemText, wlt},
        {"lblWin2Header", Twips(6720, 3750, 195, 225), "W", 8.25, true, true, systemText, wlt},
        {"lblLoss1Header", Twips(915, 3750, 195, 225), "L", 8.25, true, true, systemText, wlt},
        {"lblLoss2Header", Twips(7200, 3750, 195, 225), "L", 8.25, true, true, systemText, wlt},
        {"lblTie1Header", Twips(1395, 3750, 195, 225), "T", 8.25, true, true, systemText, wlt},
        {"lblTie2Header", Twips(7680, 3750, 195, 225), "T", 8.25, true, true, systemText, wlt},
        {"lblPlayerTurnHeader",
         Twips(3450, 5355, 1395, 225),
         "Player's Turn",
         9.75,
         true,
         true,
         headerGrey,
         {}},
        {"lblMatchesPlayer(1)", Twips(825, 2235, 390, 225), "0", 9.75, false, false, blue, {}},
        {"lblMatchesPlayer(0)", Twips(7095, 2235, 390, 225), "0", 9.75, false, false, red, {}},
        {"lblMovesPlayer(1)", Twips(825, 3135, 390, 225), "0", 9.75, false, false, blue, {}},
        {"lblMovesPlayer(0)", Twips(7095, 3135, 390, 225), "0", 9.75, false, false, red, {}},
        {"lblWinPlayer(1)", Twips(330, 4005, 390, 225), "0", 9.75, false, false, blue, wlt},
        {"lblWinPlayer(0)", Twips(6615, 4005, 390, 225), "0", 9.75, false, false, red, wlt},
        {"lblLossPlayer(1)", Twips(810, 4005, 390, 225), "0", 9.75, false, false, blue, wlt},
        {"lblLossPlayer(0)", Twips(7095, 4005, 390, 225), "0", 9.75, false, false, red, wlt},
        {"lblTiePlayer(1)", Twips(1290, 4005, 390, 225), "0", 9.75, false, false, blue, wlt},
        {"lblTiePlayer(0)", Twips(7575, 4005, 390, 225), "0", 9.75, false, false, red, wlt},
        {"lblPlayerTurn",
         Twips(2332, 5655, 3660, 330),
         "Please select File...New Game (F5)",
         9.75,
         true,
         false,
         ToQColor(0x007C636D),
         {}},
    };
    for (const Row& row : rows) {
        VbLabel* label = Label(row.name);
        // Stops the test at the first missing label, since every later check in the loop would
        // dereference it.
        ASSERT_NE(label, nullptr);
        EXPECT_EQ(label->geometry(), row.place) << row.name;
        EXPECT_EQ(label->caption(), QString::fromLatin1(row.caption)) << row.name;
        EXPECT_EQ(label->font().pixelSize(), PointsToPixels(row.points)) << row.name;
        EXPECT_EQ(label->font().bold(), row.bold) << row.name;
        EXPECT_EQ(label->font().underline(), row.underline) << row.name;
        EXPECT_EQ(label->textColor(), row.color) << row.name;
        EXPECT_EQ(label->toolTip(), row.toolTip) << row.name;
        EXPECT_FALSE(label->background().isValid()) << row.name << " is transparent";
        EXPECT_TRUE(label->isVisible()) << row.name;
    }
    // The name labels keep their width and grow downwards with their text.
    EXPECT_EQ(Label("lblNamePlayer(1)")->geometry().topLeft(), QPoint(2, 89));
    EXPECT_EQ(Label("lblNamePlayer(1)")->width(), 137);
    EXPECT_EQ(Label("lblNamePlayer(0)")->geometry().topLeft(), QPoint(416, 89));
    EXPECT_EQ(Label("lblNamePlayer(0)")->width(), 136);
    EXPECT_EQ(Label("lblNamePlayer(0)")->textColor(), red);
    // Hidden before any deal. The F5 test shows it visible afterwards, reading "(Medium)".
    EXPECT_FALSE(Label("lblSkillLevel")->isVisible());
    EXPECT_EQ(Label("lblSkillLevel")->geometry(), Twips(6240, 1650, 2040, 225));
}

// Each picture's place and first visibility. After the first deal the centre thinker gives way to
// the two side thinkers, while the title picture stays.
TEST_F(MainWindow, PicturesBeforeAndAfterTheFirstDeal) {
    const struct {
        const char* name;
        QRect place;
        bool shownAtFirst;
    } pictures[] = {
        {"picTalvoConcentration", Twips(1537, 135, 5250, 375), true},
        {"picThinkerCenter", Twips(2512, 840, 3300, 4200), true},
        {"picThinkerLeft", Twips(270, 4635, 1200, 1785), false},
        {"picThinkerRight", Twips(6795, 4635, 1200, 1785), false},
    };
    for (const auto& p : pictures) {
        SvgPicture* picture = window->pictureNamed(QString::fromLatin1(p.name));
        ASSERT_NE(picture, nullptr) << p.name;
        EXPECT_EQ(picture->geometry(), p.place) << p.name;
        EXPECT_EQ(picture->isVisible(), p.shownAtFirst) << p.name;
        EXPECT_FALSE(picture->isEnabled()) << "clicks on pictures reach the window";
    }
    // The first deal through F5, as a player starts a game.
    DealWithF5();
    EXPECT_TRUE(window->pictureNamed("picTalvoConcentration")->isVisible());
    EXPECT_FALSE(window->pictureNamed("picThinkerCenter")->isVisible());
    EXPECT_TRUE(window->pictureNamed("picThinkerLeft")->isVisible());
    EXPECT_TRUE(window->pictureNamed("picThinkerRight")->isVisible());
}

// No squares exist before a deal. The default 4 x 4 grid deals 16.
TEST_F(MainWindow, F5DealsTheBoardAndTheTurnLine) {
    EXPECT_EQ(window->squareCount(), 0);
    DealWithF5();
    ASSERT_EQ(window->squareCount(), 16);
    const BoardLook& look = window->game().Look();
    // Squares are numbered from 1, so entry 0 of lblCard is never compared. Each square's place
    // comes from the game's look data, at 62 by 62 pixels.
    for (int i = 1; i <= 16; ++i) {
        const SquareLook& data = look.lblCard[static_cast<std::size_t>(i)];
        VbLabel* square = window->squareLabel(i);
        EXPECT_EQ(square->geometry(), QRect(data.left, data.top, 62, 62)) << i;
        EXPECT_EQ(square->caption(), "?");
        EXPECT_EQ(square->background(), QColor(192, 255, 255));
        EXPECT_EQ(square->textColor(), QColor(124, 114, 142));
        EXPECT_EQ(square->font().pixelSize(), PointsToPixels(32));
        EXPECT_TRUE(square->hasBorder());
        EXPECT_TRUE(square->isEnabled());
        EXPECT_TRUE(square->isVisible());
    }
    VbLabel* turn = Label("lblPlayerTurn");
    // After the deal, the turn line shows player 1's name, no longer bold, in the same blue as
    // player 1's column.
    EXPECT_EQ(turn->caption(), "Anonymous 1");
    EXPECT_FALSE(turn->font().bold());
    EXPECT_EQ(turn->textColor(), QColor(36, 64, 115));
    EXPECT_EQ(Label("lblNamePlayer(1)")->caption(), "Anonymous 1");
    // The default start is Human vs. Computer: slot 1 holds the person and slot 0 the computer.
    EXPECT_EQ(Label("lblNamePlayer(0)")->caption(), "Computer");
    EXPECT_TRUE(Label("lblSkillLevel")->isVisible());
    EXPECT_EQ(Label("lblSkillLevel")->caption(), "(Medium)");
    EXPECT_EQ(Label("lblSkillLevel")->toolTip(), "Computer remembers 25% of viewed cards.");
}

// Deals 8 per row (64 squares), then 3 per row. A 3 x 3 grid gives 9 - 1 = 8 squares. Counting the
// client area's children whose names start with lblCard shows the 56 extra squares were removed,
// not just hidden.
TEST_F(MainWindow, ASecondDealOnASmallerGridLeavesNoSquareBehind) {
    state.gintCardsPerRow = 8;
    DealWithF5();
    EXPECT_EQ(window->squareCount(), 64);
    state.gintCardsPerRow = 3;
    DealWithF5();
    EXPECT_EQ(window->squareCount(), 8);
    int squares = 0;
    for (const VbLabel* label : window->clientArea()->findChildren<VbLabel*>()) {
        // The bool adds as 0 or 1.
        squares += label->objectName().startsWith(QLatin1String("lblCard"));
    }
    EXPECT_EQ(squares, 8);
    // The last square of a 3 x 3 grid is 85 pixels square, larger than the 62 of the 4 x 4 grid.
    EXPECT_EQ(window->squareLabel(8)->geometry(), QRect(326, 242, 85, 85));
}

// A left click turns square 5 yellow and shows its dealt value. A right click on square 6 leaves
// its "?".
TEST_F(MainWindow, AClickedSquareTurnsUpYellowWithItsValue) {
    DealWithF5();
    VbLabel* square = window->squareLabel(5);
    QTest::mouseClick(square, Qt::LeftButton);
    EXPECT_EQ(square->background(), QColor(255, 255, 0));
    EXPECT_EQ(square->caption().toInt(), window->game().Game().mintDealtCards[5]);
    QTest::mouseClick(window->squareLabel(6), Qt::RightButton);
    EXPECT_EQ(window->squareLabel(6)->caption(), "?") << "only the left button turns a square";
}

}  // namespace
}  // namespace talvo
