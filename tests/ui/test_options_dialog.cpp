// The Options dialog: the default settings it reads at every showing, writes on
// OK and leaves alone on Cancel, without touching the running game.
#include <gtest/gtest.h>

#include <QGroupBox>
#include <QPushButton>
#include <QRadioButton>

#include <algorithm>
#include <fstream>
#include <iterator>

#include "platform/std/units.h"
#include "storage/default_settings.h"
#include "tests/support/qt/dialog_keys.h"
#include "tests/support/qt/window_fixture.h"
#include "ui/frm_new_game.h"
#include "ui/frm_options.h"
#include "ui/widgets/name_combo_box.h"
#include "ui/widgets/setup_option_groups.h"
#include "ui/widgets/vb_label.h"

namespace talvo {
namespace {

using Bytes = std::vector<unsigned char>;
using testing::Focused;
using testing::Press;

// Fixture for the dialog tests. WithDialog opens a dialog by its shortcut and runs a check inside
// it while it is modal; SettingsBytes reads back what the dialog wrote.
struct OptionsDialog : testing::WindowFixture {
    // The check is registered before the key is pressed because the shortcut shows a modal dialog
    // and keyClick does not return until that dialog closes; the check runs inside that modal
    // loop.
    template <typename Dialog>
    void WithDialog(Qt::Key key, Qt::KeyboardModifiers modifiers,
                    std::function<void(Dialog&)> act) {
        // Set only by the check, so a shortcut that opens no dialog fails the expectation below
        // instead of passing silently.
        bool opened = false;
        WhenModalOpens([act, &opened](QWidget* modal) {
            auto* dialog = qobject_cast<Dialog*>(modal);
            ASSERT_NE(dialog, nullptr);
            // Keys that the check sends reach only the active window, and the window system may
            // activate the dialog a moment after it shows, so the check waits for that first.
            ASSERT_TRUE(QTest::qWaitFor([dialog] { return dialog->isActiveWindow(); }));
            opened = true;
            act(*dialog);
            // If the check left the dialog open, reject closes it so the modal loop ends and
            // keyClick returns; otherwise the test would hang.
            if (dialog->isVisible()) {
                dialog->reject();
            }
        });
        QTest::keyClick(window.get(), key, modifiers);
        EXPECT_TRUE(opened);
        // The main window must be active again before the next shortcut, or that key press would
        // not reach it.
        this->WaitUntilMainWindowActive();
    }
    // Ctrl+O opens the Options dialog.
    void WithOptions(std::function<void(frmOptions&)> act) {
        WithDialog<frmOptions>(Qt::Key_O, Qt::ControlModifier, std::move(act));
    }
    // Reads the whole file in the fixture's directory. A missing file gives an empty vector, and
    // the tests that expect it unchanged compare against that.
    Bytes SettingsBytes() const {
        std::ifstream in(dir.Path() / "DefaultSettings.dat", std::ios::binary);
        return Bytes(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
    }
};

// With no stored settings, the first showing has the built-in defaults selected, the focus on OK,
// and sits 53 pixels below the main window's top, centred on it within a pixel.
TEST_F(OptionsDialog, TheFirstShowingAfterTheFirstStart) {
    const QRect main = window->frameGeometry();
    WithOptions([&](frmOptions& dialog) {
        EXPECT_EQ(dialog.windowTitle(), " Options");
        EXPECT_EQ(dialog.size(), QSize(312, 312));
        EXPECT_FALSE(dialog.isMovable());
        auto* title = dialog.findChild<VbLabel*>("lblTitle");
        ASSERT_NE(title, nullptr);
        EXPECT_EQ(title->caption(), "Default Start Up Settings");
        // Only the title's left edge is given in twips and converted; the other numbers are
        // pixels.
        EXPECT_EQ(title->geometry(), QRect(TwipsToPixels(803), 13, 205, 22));
        EXPECT_EQ(dialog.cmdOK()->geometry(), QRect(38, 257, 78, 28));
        EXPECT_EQ(dialog.cmdCancel()->geometry(), QRect(192, 257, 78, 28));
        EXPECT_EQ(dialog.cmdCancel()->text(), "Ca&ncel");
        EXPECT_TRUE(dialog.cmdOK()->isDefault());
        // The same groups as the New Game dialog, at the same places.
        EXPECT_EQ(dialog.options().fraGridSize()->geometry(), QRect(17, 113, 122, 112));
        EXPECT_EQ(dialog.options().optComputerSkillLevel(5)->text(), "&Savant");
        EXPECT_TRUE(dialog.options().optHumanComputer()->isChecked());
        EXPECT_TRUE(dialog.options().optCardsPerRow(4)->isChecked());
        EXPECT_TRUE(dialog.options().optComputerSkillLevel(3)->isChecked());
        // The skill frame is enabled because Human vs. Computer is the selected mode.
        EXPECT_TRUE(dialog.options().fraComputerSkillLevel()->isEnabled());
        EXPECT_EQ(dialog.focusWidget(), dialog.cmdOK());
        EXPECT_EQ(dialog.frameGeometry().top(), main.top() + 53);
        EXPECT_LE(std::abs(dialog.frameGeometry().center().x() - main.center().x()), 1);
    });
}

// OK changes only the file. The running state, the board and the next New Game dialog of the same
// run keep the old settings; a fresh window reads the new ones.
TEST_F(OptionsDialog, OkWritesTheFileAndChangesNothingInTheRunningProgram) {
    // A game is dealt first so there is a square count to compare after OK.
    DealWithF5();
    const int squares = window->squareCount();
    WithOptions([](frmOptions& dialog) {
        // Choosing Human vs. Human disables the whole skill frame and each of its buttons.
        dialog.options().optHumanHuman()->click();
        EXPECT_FALSE(dialog.options().fraComputerSkillLevel()->isEnabled());
        EXPECT_FALSE(dialog.options().optComputerSkillLevel(1)->isEnabled());
        dialog.options().optCardsPerRow(8)->click();
        // A disabled button ignores click(), but setChecked still selects it, and the selection is
        // saved with the rest; the restarted New Game dialog shows level 5.
        dialog.options().optComputerSkillLevel(5)->setChecked(true);  // disabled, still stored
        dialog.cmdOK()->click();
    });
    // The file content written for Human vs. Human, 8 per row and level 5.
    EXPECT_EQ(SettingsBytes(), (Bytes{0x00, 0x00, 0x08, 0x00, 0x05, 0x00}));
    // The game in progress still runs with the settings it started with.
    EXPECT_TRUE(state.gblnComputerMode);
    EXPECT_EQ(state.gintCardsPerRow, 4);
    EXPECT_EQ(state.gintSkillLevel, 3);
    EXPECT_EQ(window->squareCount(), squares);

    // The next New Game dialog of this run still shows the running settings.
    WithDialog<frmNewGame>(Qt::Key_F5, Qt::NoModifier, [](frmNewGame& dialog) {
        EXPECT_TRUE(dialog.options().optHumanComputer()->isChecked());
        EXPECT_TRUE(dialog.options().optCardsPerRow(4)->isChecked());
        EXPECT_TRUE(dialog.options().optComputerSkillLevel(3)->isChecked());
    });

    // After a restart both dialogs show the saved defaults.
    window.reset();
    // A fresh state makes the restarted window take its settings from the file alone.
    state = scmConcentration{};
    StartWindow();
    WithDialog<frmNewGame>(Qt::Key_F5, Qt::NoModifier, [](frmNewGame& dialog) {
        EXPECT_TRUE(dialog.options().optHumanHuman()->isChecked());
        EXPECT_TRUE(dialog.options().optCardsPerRow(8)->isChecked());
        EXPECT_TRUE(dialog.options().optComputerSkillLevel(5)->isChecked());
        EXPECT_FALSE(dialog.cboPlayer(0)->isHidden());
    });
    WithOptions([](frmOptions& dialog) {
        EXPECT_TRUE(dialog.options().optHumanHuman()->isChecked());
        EXPECT_FALSE(dialog.options().fraComputerSkillLevel()->isEnabled());
    });
}

// Cancel, Esc and the close box each leave the file byte for byte as before, and the next showing
// reloads the stored values rather than the discarded clicks.
TEST_F(OptionsDialog, CancelEscAndTheCloseBoxWriteNothing) {
    // Taken once; every pass is compared with it.
    const Bytes before = SettingsBytes();
    const std::function<void(frmOptions&)> ways[] = {
        [](frmOptions& d) { d.cmdCancel()->click(); },
        [](frmOptions& d) { QTest::keyClick(&d, Qt::Key_Escape); },
        [](frmOptions& d) { d.close(); },
    };
    for (const auto& leave : ways) {
        WithOptions([&](frmOptions& dialog) {
            dialog.options().optHumanHuman()->click();
            dialog.options().optCardsPerRow(7)->click();
            // Each way closes the dialog itself, so WithDialog's own reject is not needed.
            leave(dialog);
            EXPECT_FALSE(dialog.isVisible());
        });
        EXPECT_EQ(SettingsBytes(), before);
        // The next showing shows the stored values again.
        WithOptions([](frmOptions& dialog) {
            EXPECT_TRUE(dialog.options().optHumanComputer()->isChecked());
            EXPECT_TRUE(dialog.options().optCardsPerRow(4)->isChecked());
            EXPECT_TRUE(dialog.options().fraComputerSkillLevel()->isEnabled());
        });
    }
}

// Tab from OK stops once in each enabled group, at its selected button, then at the buttons. In
// Human vs. Human the disabled skill frame is left out of the cycle.
TEST_F(OptionsDialog, TabVisitsEachGroupAtItsSelectionThenTheButtons) {
    const struct {
        bool computerMode;
        QStringList cycle;  // from OK, where every showing starts
    } cases[] = {
        {true,
         {"cmdCancel", "optHumanComputer", "optCardsPerRow(7)", "optComputerSkillLevel(4)",
          "cmdOK"}},
        {false, {"cmdCancel", "optHumanHuman", "optCardsPerRow(7)", "cmdOK"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.computerMode ? "Human vs. Computer" : "Human vs. Human");
        // Stored selections away from the first button of each group, which
        // the dialog selects as it opens.
        ASSERT_TRUE(window->records().WriteSettings(
            {c.computerMode ? kHumanVsComputer : kHumanVsHuman, 7, 4}));
        // The showing reads the settings just written, so its selections start at 7 per row and
        // level 4.
        WithOptions([&](frmOptions& dialog) {
            // Every showing starts with the focus on OK.
            ASSERT_EQ(Focused(dialog), "cmdOK");
            testing::ExpectTabCycle(dialog, c.cycle);
        });
    }
}

// Clicking a radio button that is already selected leaves it selected. Each of the three groups
// always has exactly one selected button. OK then stores the last choices: Human vs. Human, 8 per
// row and the untouched level 3.
TEST_F(OptionsDialog, AClickOnTheSelectedButtonKeepsItSelected) {
    // Each group keeps exactly one button selected; the mode buttons, on the
    // dialog itself, are a group apart from the buttons in the frames.
    const auto selectedIn = [](const std::vector<QRadioButton*>& group) {
        // Counts the selected buttons in one group; anything but 1 fails.
        return std::count_if(group.begin(), group.end(),
                             [](const QRadioButton* b) { return b->isChecked(); });
    };
    WithOptions([&](frmOptions& dialog) {
        const SetupOptionGroups& options = dialog.options();
        std::vector<QRadioButton*> grid, skill;
        for (int n = 3; n <= 8; ++n) {
            grid.push_back(options.optCardsPerRow(n));
        }
        for (int level = 1; level <= 5; ++level) {
            skill.push_back(options.optComputerSkillLevel(level));
        }
        const std::vector<QRadioButton*> modes{options.optHumanComputer(), options.optHumanHuman()};
        // The defaults are clicked first, and 8 per row and Human vs. Human are each clicked
        // twice, so the second click lands on a button that is already selected.
        for (QRadioButton* button :
             {options.optHumanComputer(), options.optCardsPerRow(4),
              options.optComputerSkillLevel(3), options.optCardsPerRow(8),
              options.optCardsPerRow(8), options.optHumanHuman(), options.optHumanHuman()}) {
            SCOPED_TRACE(button->objectName().toStdString());
            QTest::mouseClick(button, Qt::LeftButton, Qt::NoModifier, QPoint(8, 8));
            EXPECT_TRUE(button->isChecked());
            EXPECT_EQ(selectedIn(modes), 1);
            EXPECT_EQ(selectedIn(grid), 1);
            EXPECT_EQ(selectedIn(skill), 1);
        }
        dialog.cmdOK()->click();
    });
    // Level 3 is stored because no click changed it.
    EXPECT_EQ(SettingsBytes(), (Bytes{0x00, 0x00, 0x08, 0x00, 0x03, 0x00}));
}

// Down and Right step forward through the skill levels, Up and Left step back, and both ends wrap.
// From 3: Down 4, Right 5, Down wraps to 1, Left wraps to 5, Up 4. Keypad arrows then go 5, 1, 5,
// 4.
TEST_F(OptionsDialog, ArrowKeysMoveTheSelectionRoundAGroup) {
    WithOptions([](frmOptions& dialog) {
        const SetupOptionGroups& options = dialog.options();
        // Focus comes with the Tab reason, as if the player had tabbed to the group.
        options.optComputerSkillLevel(3)->setFocus(Qt::TabFocusReason);
        const Qt::KeyboardModifiers keypad = Qt::KeypadModifier;
        const struct {
            Qt::Key key;
            int level;
            Qt::KeyboardModifiers modifiers = Qt::NoModifier;
        } steps[] = {{Qt::Key_Down, 4},
                     {Qt::Key_Right, 5},
                     {Qt::Key_Down, 1},
                     {Qt::Key_Left, 5},
                     {Qt::Key_Up, 4},
                     // The numeric keypad's arrows do the same.
                     {Qt::Key_Down, 5, keypad},
                     {Qt::Key_Down, 1, keypad},
                     {Qt::Key_Up, 5, keypad},
                     {Qt::Key_Left, 4, keypad}};
        for (const auto& step : steps) {
            Press(dialog, step.key, step.modifiers);
            EXPECT_EQ(Focused(dialog), QStringLiteral("optComputerSkillLevel(%1)").arg(step.level));
            EXPECT_EQ(options.SelectedSkillLevel(), step.level);
        }
        // Arrows in the skill group leave the grid group's selection alone.
        EXPECT_EQ(options.SelectedCardsPerRow(), 4);
        // Selecting Human vs. Human by an arrow key disables the skill level.
        options.optHumanComputer()->setFocus(Qt::TabFocusReason);
        Press(dialog, Qt::Key_Right);
        EXPECT_EQ(Focused(dialog), "optHumanHuman");
        EXPECT_FALSE(options.fraComputerSkillLevel()->isEnabled());
        EXPECT_FALSE(options.optComputerSkillLevel(4)->isEnabled());
        // Return presses OK. The file keeps level 4, selected before the skill frame was disabled.
        Press(dialog, Qt::Key_Return);
    });
    EXPECT_EQ(SettingsBytes(), (Bytes{0x00, 0x00, 0x04, 0x00, 0x04, 0x00}));
}

// Unmodified access letters work like Alt plus the letter. A letter whose button is disabled does
// nothing, O presses OK and N presses Cancel, so the 3 chosen in the second showing is never
// written.
TEST_F(OptionsDialog, AccessLettersAloneSelectAndPressAsTheirAltKeysDo) {
    WithOptions([](frmOptions& dialog) {
        const SetupOptionGroups& options = dialog.options();
        Press(dialog, Qt::Key_8);
        EXPECT_TRUE(options.optCardsPerRow(8)->isChecked());
        EXPECT_EQ(Focused(dialog), "optCardsPerRow(8)");
        Press(dialog, Qt::Key_H);
        EXPECT_TRUE(options.optHumanHuman()->isChecked());
        EXPECT_FALSE(options.fraComputerSkillLevel()->isEnabled());
        // S has no effect here, so level 3 stays selected.
        Press(dialog, Qt::Key_S);  // disabled in Human vs. Human
        EXPECT_TRUE(options.optComputerSkillLevel(3)->isChecked());
        // C brings back Human vs. Computer and re-enables the skill frame, so the next S reaches
        // Savant.
        Press(dialog, Qt::Key_C);
        EXPECT_TRUE(options.fraComputerSkillLevel()->isEnabled());
        Press(dialog, Qt::Key_S);
        EXPECT_TRUE(options.optComputerSkillLevel(5)->isChecked());
        // H again before O, so the stored mode is Human vs. Human with level 5 kept.
        Press(dialog, Qt::Key_H);
        Press(dialog, Qt::Key_O);
        EXPECT_FALSE(dialog.isVisible()) << "O presses OK";
    });
    EXPECT_EQ(SettingsBytes(), (Bytes{0x00, 0x00, 0x08, 0x00, 0x05, 0x00}));
    WithOptions([](frmOptions& dialog) {
        Press(dialog, Qt::Key_3);
        Press(dialog, Qt::Key_N);
        EXPECT_FALSE(dialog.isVisible()) << "N presses Cancel";
    });
    EXPECT_EQ(SettingsBytes(), (Bytes{0x00, 0x00, 0x08, 0x00, 0x05, 0x00}));
}

// Return presses the default button, OK. The file gets 3 per row with the default mode and level.
TEST_F(OptionsDialog, EnterPressesOk) {
    WithOptions([](frmOptions& dialog) {
        dialog.options().optCardsPerRow(3)->click();
        QTest::keyClick(&dialog, Qt::Key_Return);
    });
    EXPECT_EQ(SettingsBytes(), (Bytes{0xFF, 0xFF, 0x03, 0x00, 0x03, 0x00}));
}

}  // namespace
}  // namespace talvo
