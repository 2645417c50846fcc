// The New Game dialog as a player meets it: its controls, the names it lists,
// the checks and messages of OK, and what OK leaves in the records file and on
// the board.
#include <gtest/gtest.h>

#include <QAbstractItemView>
#include <QGroupBox>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QRadioButton>

#include <fstream>
#include <iterator>

#include "platform/qt/fonts.h"
#include "platform/std/units.h"
#include "storage/player_record.h"
#include "tests/support/qt/dialog_keys.h"
#include "tests/support/qt/window_fixture.h"
#include "ui/frm_new_game.h"
#include "ui/widgets/name_combo_box.h"
#include "ui/widgets/setup_option_groups.h"
#include "ui/widgets/vb_label.h"
#include "ui/window_placement.h"

namespace talvo {
namespace {

namespace fs = std::filesystem;
using Bytes = std::vector<char>;

// Converts each of the four fields on its own. Grid and skill buttons are given relative to their
// frames, as the parent checks further down confirm.
QRect Twips(int left, int top, int width, int height) {
    return {TwipsToPixels(left), TwipsToPixels(top), TwipsToPixels(width), TwipsToPixels(height)};
}

// The dialog and every message box are modal. So each test registers what to do inside them with
// WhenModalOpens before the step that opens them. Every message box answered that way is stored in
// messages.
struct NewGameDialog : testing::WindowFixture {
    // Opens the dialog with F5 and runs `act` on it. Whatever `act` leaves open
    // is cancelled, so a test never hangs on a dialog it did not expect.
    void WithDialog(std::function<void(frmNewGame&)> act) {
        // The callback is registered before F5 is pressed, because the dialog opens modally as a
        // result of that press.
        WhenModalOpens([act](QWidget* modal) {
            auto* dialog = qobject_cast<frmNewGame*>(modal);
            ASSERT_NE(dialog, nullptr);
            // Waits until the dialog is active, so that the keys sent by act reach it and not the
            // main window.
            ASSERT_TRUE(QTest::qWaitFor([dialog] { return dialog->isActiveWindow(); }));
            act(*dialog);
            // Cancel is clicked only while the dialog is still shown and is the active modal
            // widget. A dialog that act already closed is left alone, as is one lying beneath a
            // message box.
            if (dialog->isVisible() && QApplication::activeModalWidget() == dialog) {
                dialog->cmdCancel()->click();
            }
        });
        // After the dialog has closed, the test waits for the main window to be active again. The
        // next step then acts on the main window.
        QTest::keyClick(window.get(), Qt::Key_F5);
        WaitUntilMainWindowActive();
    }
    // Presses OK, answering each message box it opens with OK and noting it.
    void PressOk(frmNewGame& dialog) {
        // The box that OK opens is modal, so the answer is set up before the click. Modal widgets
        // other than message boxes are ignored.
        WhenModalOpens([this](QWidget* modal) {
            if (auto* box = qobject_cast<QMessageBox*>(modal)) {
                // Title, text and icon are stored before the click closes the box.
                messages.push_back({box->windowTitle(), box->text(), box->icon()});
                box->button(QMessageBox::Ok)->click();
            }
        });
        dialog.cmdOK()->click();
    }
    // The text is selected and deleted first, so the typed text replaces the name rather than
    // being added to it.
    static void Type(NameComboBox* box, const QString& text) {
        box->setFocus();
        box->lineEdit()->selectAll();
        QTest::keyClick(box->lineEdit(), Qt::Key_Delete);
        // One key per character, as a keyboard sends letters outside ASCII.
        for (const QChar c : text) {
            // Each character is sent as event text with no key code. A character outside ASCII has
            // no Qt::Key of its own.
            QTest::sendKeyEvent(QTest::Click, box->lineEdit(), Qt::Key_unknown, QString(c),
                                Qt::NoModifier);
        }
    }
    // Reads the whole records file as raw bytes. Tests compare two reads to prove nothing was
    // written in between.
    Bytes RecordsBytes() const {
        std::ifstream in(dir.Path() / "PlayerRecords.dat", std::ios::binary);
        return Bytes(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
    }
    // Writes these named players after the three fixed ones, then starts again.
    void RestartWithPlayers(const std::vector<std::string>& named, double date = 40000.0) {
        // The running window is destroyed before the file is rewritten. A fresh window is then
        // started on the new file.
        window.reset();
        std::ofstream out(dir.Path() / "PlayerRecords.dat", std::ios::binary | std::ios::trunc);
        // The three fixed names always come first, so the named players become records 4, 5 and so
        // on. With {"Zoe", "Bob"}, Bob is record 5, which the reuse test expects.
        std::vector<std::string> names{"Anonymous 1", "Anonymous 2", "Computer"};
        names.insert(names.end(), named.begin(), named.end());
        for (const std::string& name : names) {
            // Every record gets the same numbers 2, 1 and 0 and the same date. The reuse test
            // later expects the win label to read "2" from these records.
            const PlayerRecordBytes bytes = EncodePlayerRecord({name, 2, 1, 0, date});
            out.write(reinterpret_cast<const char*>(bytes.data()), bytes.size());
        }
        out.close();
        // Resets the shared state to its defaults, so changes made earlier in the test do not
        // carry into the new window.
        state = scmConcentration{};
        StartWindow();
    }

    // Answers each message box that `act` opens with OK, noting it.
    void AnswerMessages(const std::function<void()>& act) {
        // The same answering as PressOk, but around any action. It is used where OK is reached by
        // Enter or by a separate mouse press and release.
        WhenModalOpens([this](QWidget* modal) {
            if (auto* box = qobject_cast<QMessageBox*>(modal)) {
                messages.push_back({box->windowTitle(), box->text(), box->icon()});
                box->button(QMessageBox::Ok)->click();
            }
        });
        act();
    }

    // What a player saw in one answered message box.
    struct Message {
        QString title, text;
        QMessageBox::Icon icon;
    };
    std::vector<Message> messages;
};

using testing::Focused;
using testing::Press;

// Items are returned in list order, so the expected lists also check the sorting.
QStringList Items(const NameComboBox* box) {
    QStringList items;
    for (int i = 0; i < box->count(); ++i) {
        items << box->itemText(i);
    }
    return items;
}

// Checks each control's place, tool-tip and caption against the designed layout. The tool-tips are
// compared exactly as written, including their spelling.
TEST_F(NewGameDialog, ControlsStandWhereTheyWereDesigned) {
    WithDialog([](frmNewGame& dialog) {
        EXPECT_EQ(dialog.windowTitle(), " New Game");
        EXPECT_EQ(dialog.size(), QSize(312, 358));
        EXPECT_FALSE(dialog.isMovable());
        EXPECT_FALSE(dialog.windowFlags() & Qt::WindowMinimizeButtonHint);
        EXPECT_FALSE(dialog.windowFlags() & Qt::WindowMaximizeButtonHint);
        const struct {
            const char* name;
            QRect place;
            const char* caption;
            const char* toolTip;
        } controls[] = {
            {"lblNewGame", Twips(1493, 195, 1695, 330), "New Game", ""},
            {"optHumanComputer", Twips(240, 810, 1905, 240), "Human vs. &Computer",
             "Computer will first seach for a matched pair among memorized square(s), then "
             "select fresh square(s) at random if necessary."},
            {"optHumanHuman", Twips(240, 1245, 1905, 240), "Human vs. &Human",
             "Two people take turns selecting pairs of squares."},
            {"fraComputerSkillLevel", Twips(2565, 705, 1815, 2670), "Computer Skill Level", ""},
            {"fraGridSize", Twips(255, 1695, 1830, 1680), "Grid Size", ""},
            {"optCardsPerRow(3)", Twips(165, 360, 675, 240), "&3 X 3", "8 squares"},
            {"optCardsPerRow(4)", Twips(165, 810, 675, 240), "&4 X 4", "16 squares"},
            {"optCardsPerRow(5)", Twips(165, 1260, 675, 240), "&5 X 5", "24 squares"},
            {"optCardsPerRow(6)", Twips(990, 360, 675, 240), "&6 X 6", "36 squares"},
            {"optCardsPerRow(7)", Twips(990, 810, 675, 240), "&7 X 7", "48 squares"},
            {"optCardsPerRow(8)", Twips(990, 1275, 675, 240), "&8 X 8", "64 squares"},
            {"optComputerSkillLevel(1)", Twips(285, 405, 1095, 240), "&Amnestic",
             "Computer remembers 0% of viewed squares."},
            {"optComputerSkillLevel(2)", Twips(285, 855, 1095, 240), "&Easy",
             "Computer remembers 10% of viewed squares."},
            {"optComputerSkillLevel(3)", Twips(285, 1290, 1095, 240), "&Medium",
             "Computer remembers 25% of viewed squares."},
            {"optComputerSkillLevel(4)", Twips(285, 1740, 1095, 240), "&Difficult",
             "Computer remembers 50% of viewed squares."},
            {"optComputerSkillLevel(5)", Twips(285, 2190, 1095, 240), "&Savant",
             "Computer remembers 100% of viewed squares."},
            {"lblPlayer1Header", Twips(570, 3630, 1170, 330), "Player 1", ""},
            {"lblPlayer2Header", Twips(2880, 3630, 1170, 330), "Player 2", ""},
            {"cboPlayer(1)", Twips(255, 3945, 1800, 315), "", ""},
            {"cboPlayer(0)", Twips(2565, 3945, 1800, 315), "", ""},
            {"txtComputer", Twips(2565, 3945, 1800, 315), "Computer", ""},
            {"cmdOK", Twips(570, 4620, 1170, 420), "&OK", ""},
            {"cmdCancel", Twips(2880, 4620, 1170, 420), "Ca&ncel", ""},
        };
        // SCOPED_TRACE adds the control's name to every failure. An ASSERT inside the lambda
        // returns from the lambda, so a missing control ends the checks of the controls after it.
        for (const auto& c : controls) {
            SCOPED_TRACE(c.name);
            auto* widget = dialog.findChild<QWidget*>(QString::fromLatin1(c.name));
            ASSERT_NE(widget, nullptr);
            EXPECT_EQ(widget->geometry(), c.place);
            EXPECT_EQ(widget->toolTip(), QString::fromLatin1(c.toolTip));
            QString caption;
            // The caption is read according to the kind of widget. A kind not listed keeps an
            // empty caption.
            if (auto* button = qobject_cast<QAbstractButton*>(widget)) {
                caption = button->text();
            } else if (auto* frame = qobject_cast<QGroupBox*>(widget)) {
                caption = frame->title();
            } else if (auto* label = qobject_cast<VbLabel*>(widget)) {
                caption = label->caption();
            } else if (auto* text = qobject_cast<QLineEdit*>(widget)) {
                caption = text->text();
            }
            // A name box's text is a player's name, not a caption. The name boxes are checked by
            // the tests below instead.
            if (!qobject_cast<NameComboBox*>(widget)) {
                EXPECT_EQ(caption, QString::fromLatin1(c.caption));
            }
        }
        // Grid and skill buttons sit inside their frames.
        EXPECT_EQ(dialog.options().optCardsPerRow(8)->parentWidget(),
                  dialog.options().fraGridSize());
        EXPECT_EQ(dialog.options().optComputerSkillLevel(5)->parentWidget(),
                  dialog.options().fraComputerSkillLevel());
        EXPECT_EQ(dialog.findChild<VbLabel*>("lblNewGame")->font().pixelSize(), PointsToPixels(12));
        EXPECT_TRUE(dialog.findChild<VbLabel*>("lblNewGame")->font().bold());
        EXPECT_TRUE(dialog.findChild<VbLabel*>("lblPlayer1Header")->font().underline());
        EXPECT_TRUE(dialog.cmdOK()->isDefault());
        // Player 1's box is blue, and player 2's box and the Computer box are red, as on the main
        // window.
        EXPECT_EQ(dialog.cboPlayer(1)->palette().color(QPalette::Text), QColor(36, 64, 115));
        EXPECT_EQ(dialog.cboPlayer(0)->palette().color(QPalette::Text), QColor(188, 75, 55));
        EXPECT_EQ(dialog.txtComputer()->palette().color(QPalette::Text), QColor(188, 75, 55));
        EXPECT_TRUE(dialog.txtComputer()->isReadOnly());
    });
}

// The first showing after a default start is Human vs. Computer, 4 x 4, Medium, with Anonymous 1
// in player 1's box. Player 2's hidden box already holds Anonymous 2. Each list holds only its own
// slot's anonymous name.
TEST_F(NewGameDialog, TheFirstShowingAfterADefaultStart) {
    const QRect main = window->frameGeometry();
    WithDialog([&](frmNewGame& dialog) {
        EXPECT_TRUE(dialog.options().optHumanComputer()->isChecked());
        EXPECT_TRUE(dialog.options().optCardsPerRow(4)->isChecked());
        EXPECT_TRUE(dialog.options().optComputerSkillLevel(3)->isChecked());
        EXPECT_TRUE(dialog.options().fraComputerSkillLevel()->isEnabled());
        EXPECT_EQ(dialog.cboPlayer(1)->Text(), "Anonymous 1");
        EXPECT_EQ(dialog.cboPlayer(1)->SelectedRecord(), 1);
        EXPECT_TRUE(dialog.cboPlayer(0)->isHidden());
        EXPECT_EQ(dialog.cboPlayer(0)->Text(), "Anonymous 2");
        EXPECT_FALSE(dialog.txtComputer()->isHidden());
        EXPECT_EQ(Items(dialog.cboPlayer(1)), QStringList{"Anonymous 1"});
        EXPECT_EQ(Items(dialog.cboPlayer(0)), QStringList{"Anonymous 2"});
        EXPECT_EQ(dialog.focusWidget(), dialog.cboPlayer(1));
        // Centred over the main window, 800 twips below its top.
        EXPECT_EQ(dialog.frameGeometry().top(), main.top() + 53);
        // A difference of one pixel is allowed for rounding when the two widths differ by an odd
        // number.
        EXPECT_LE(std::abs(dialog.frameGeometry().center().x() - main.center().x()), 1);
        // Opening the dialog does not set gblnNewGame.
        EXPECT_FALSE(window->game().Program().gblnNewGame);
    });
}

// The named players are stored as records 4 to 7 in the order zed, Bob, anna, Carl. Sorted without
// regard to case, "anna" comes before "Anonymous 1" because n comes before o at the third letter.
// The Computer record is not listed.
TEST_F(NewGameDialog, ListsAreSortedWithoutRegardToCase) {
    RestartWithPlayers({"zed", "Bob", "anna", "Carl"});
    WithDialog([](frmNewGame& dialog) {
        EXPECT_EQ(Items(dialog.cboPlayer(1)),
                  (QStringList{"anna", "Anonymous 1", "Bob", "Carl", "zed"}));
        EXPECT_EQ(Items(dialog.cboPlayer(0)),
                  (QStringList{"anna", "Anonymous 2", "Bob", "Carl", "zed"}));
    });
}

// The focus is put on OK first, to show that choosing a mode moves it to player 1's box with the
// name selected.
TEST_F(NewGameDialog, ModeButtonsSwapThePlayer2BoxAndTheSkillFrame) {
    WithDialog([](frmNewGame& dialog) {
        dialog.cmdOK()->setFocus();
        dialog.options().optHumanHuman()->click();
        EXPECT_TRUE(dialog.cboPlayer(1)->lineEdit()->hasSelectedText()) << "typing replaces it";
        EXPECT_FALSE(dialog.cboPlayer(0)->isHidden());
        EXPECT_TRUE(dialog.txtComputer()->isHidden());
        EXPECT_FALSE(dialog.options().fraComputerSkillLevel()->isEnabled());
        EXPECT_FALSE(dialog.options().optComputerSkillLevel(3)->isEnabled());
        EXPECT_EQ(dialog.focusWidget(), dialog.cboPlayer(1));
        dialog.cmdCancel()->setFocus();
        // A grid click from Cancel also sends the focus to player 1's box.
        dialog.options().optCardsPerRow(6)->click();
        EXPECT_EQ(dialog.focusWidget(), dialog.cboPlayer(1));
        dialog.options().optHumanComputer()->click();
        EXPECT_TRUE(dialog.cboPlayer(0)->isHidden());
        EXPECT_TRUE(dialog.options().optComputerSkillLevel(3)->isEnabled());
        // A click on the mode that is selected keeps it.
        QTest::mouseClick(dialog.options().optHumanComputer(), Qt::LeftButton, Qt::NoModifier,
                          QPoint(8, 8));
        EXPECT_TRUE(dialog.options().optHumanComputer()->isChecked());
        EXPECT_TRUE(dialog.options().ComputerModeSelected());
        EXPECT_TRUE(dialog.cboPlayer(0)->isHidden());
        EXPECT_FALSE(dialog.txtComputer()->isHidden());
        EXPECT_TRUE(dialog.options().optCardsPerRow(6)->isChecked());
    });
}

// The read-only "Computer" box takes the focus when clicked, as a read-only
// text box does on every desktop; what is typed there changes nothing, and no
// letter acts as an access key.
TEST_F(NewGameDialog, AClickOnTheComputerBoxTakesTheFocusAndTypingThereChangesNothing) {
    // The keys include the access letters H, C, 6, S and N and two editing keys. After all of
    // them, every control still holds its first value and the dialog stays open.
    WithDialog([](frmNewGame& dialog) {
        QTest::mouseClick(dialog.txtComputer(), Qt::LeftButton, Qt::NoModifier, QPoint(30, 8));
        EXPECT_EQ(dialog.focusWidget(), dialog.txtComputer());
        for (const Qt::Key key : {Qt::Key_Z, Qt::Key_H, Qt::Key_C, Qt::Key_6, Qt::Key_S,
                                  Qt::Key_Backspace, Qt::Key_Delete, Qt::Key_N}) {
            Press(dialog, key);
        }
        EXPECT_EQ(dialog.txtComputer()->text(), "Computer");
        EXPECT_EQ(dialog.cboPlayer(1)->Text(), "Anonymous 1");
        EXPECT_EQ(dialog.cboPlayer(0)->Text(), "Anonymous 2");
        EXPECT_TRUE(dialog.options().optHumanComputer()->isChecked());
        EXPECT_TRUE(dialog.options().optCardsPerRow(4)->isChecked());
        EXPECT_TRUE(dialog.options().optComputerSkillLevel(3)->isChecked());
        EXPECT_TRUE(dialog.isVisible()) << "Cancel's letter did nothing either";
        EXPECT_EQ(dialog.focusWidget(), dialog.txtComputer());
    });
}

// The Computer box is no stop of the Tab cycle: from it, Tab goes on to the
// cycle's first stop, the mode, and Shift+Tab back to its last, Cancel.
TEST_F(NewGameDialog, TabFromTheClickedComputerBoxGoesOnToTheMode) {
    WithDialog([](frmNewGame& dialog) {
        for (const bool forward : {true, false}) {
            // The box is clicked again on each pass, so both directions start from it.
            QTest::mouseClick(dialog.txtComputer(), Qt::LeftButton, Qt::NoModifier, QPoint(30, 8));
            ASSERT_EQ(dialog.focusWidget(), dialog.txtComputer());
            if (forward) {
                Press(dialog, Qt::Key_Tab);
                EXPECT_EQ(Focused(dialog), "optHumanComputer");
            } else {
                Press(dialog, Qt::Key_Backtab, Qt::ShiftModifier);
                EXPECT_EQ(Focused(dialog), "cmdCancel");
            }
        }
    });
}

// Eleven buttons in all: six grid sizes and five skill levels.
TEST_F(NewGameDialog, AClickOnAnyGridOrSkillButtonMovesTheFocusToPlayer1) {
    WithDialog([](frmNewGame& dialog) {
        std::vector<QRadioButton*> buttons;
        for (int n = 3; n <= 8; ++n) {
            buttons.push_back(dialog.options().optCardsPerRow(n));
        }
        for (int level = 1; level <= 5; ++level) {
            buttons.push_back(dialog.options().optComputerSkillLevel(level));
        }
        // Each button twice: first the click that selects it, then a click on
        // the button that is already selected.
        for (QRadioButton* button : buttons) {
            for (int click = 0; click < 2; ++click) {
                SCOPED_TRACE(button->objectName().toStdString() + (click ? ", again" : ""));
                // The focus goes to Cancel before each click, so the check shows that the click
                // itself moved it.
                dialog.cmdCancel()->setFocus();
                QTest::mouseClick(button, Qt::LeftButton, Qt::NoModifier, QPoint(8, 8));
                EXPECT_TRUE(button->isChecked());
                EXPECT_EQ(Focused(dialog), "cboPlayer(1)");
                EXPECT_TRUE(dialog.cboPlayer(1)->lineEdit()->hasSelectedText())
                    << "typing replaces the name";
            }
        }
    });
}

// Each cycle lists the stops that Tab reaches in turn from player 1's box. An option group is one
// stop, at its selected button: 6 x 6 and skill 2 here. In Human vs. Human the disabled skill
// group drops out and player 2's box comes in.
TEST_F(NewGameDialog, TabVisitsEachGroupAtItsSelectionThenTheNamesAndTheButtons) {
    const struct {
        bool computerMode;
        QStringList cycle;  // from player 1's box, where every showing starts
    } cases[] = {
        {true,
         {"cmdOK", "cmdCancel", "optHumanComputer", "optCardsPerRow(6)", "optComputerSkillLevel(2)",
          "cboPlayer(1)"}},
        {false,
         {"cboPlayer(0)", "cmdOK", "cmdCancel", "optHumanHuman", "optCardsPerRow(6)",
          "cboPlayer(1)"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.computerMode ? "Human vs. Computer" : "Human vs. Human");
        if (c.computerMode) {
            state.gblnComputerMode = true;
        } else {
            TwoPeopleOnThreeByThree();
        }
        // These are set after the mode, so both cases open with the 6 x 6 grid and skill 2
        // selected.
        state.gintCardsPerRow = 6;
        state.gintSkillLevel = 2;
        WithDialog([&](frmNewGame& dialog) {
            ASSERT_EQ(Focused(dialog), "cboPlayer(1)");
            testing::ExpectTabCycle(dialog, c.cycle);
            // A name box reached by Tab has its name selected, so typing replaces it.
            Press(dialog, Qt::Key_Tab);
            ASSERT_EQ(Focused(dialog), c.cycle.front());
            Press(dialog, Qt::Key_Backtab, Qt::ShiftModifier);
            EXPECT_TRUE(dialog.cboPlayer(1)->lineEdit()->hasSelectedText());
        });
    }
}

// Down and Right both move to the next button in the order 3 to 8, and Up and Left to the previous
// one. At an end the selection wraps: Down from 8 selects 3.
TEST_F(NewGameDialog, ArrowKeysMoveTheSelectionRoundAGroupAndKeepTheFocusThere) {
    WithDialog([](frmNewGame& dialog) {
        const SetupOptionGroups& options = dialog.options();
        // The focus is set with the Tab reason, as a keyboard user reaches the button.
        options.optCardsPerRow(4)->setFocus(Qt::TabFocusReason);
        const Qt::KeyboardModifiers keypad = Qt::KeypadModifier;
        const struct {
            Qt::Key key;
            const char* focus;
            Qt::KeyboardModifiers modifiers = Qt::NoModifier;
        } steps[] = {
            {Qt::Key_Down, "optCardsPerRow(5)"},
            {Qt::Key_Right, "optCardsPerRow(6)"},
            {Qt::Key_Down, "optCardsPerRow(7)"},
            {Qt::Key_Down, "optCardsPerRow(8)"},
            {Qt::Key_Down, "optCardsPerRow(3)"},  // round the group
            {Qt::Key_Up, "optCardsPerRow(8)"},
            {Qt::Key_Left, "optCardsPerRow(7)"},
            // The numeric keypad's arrows do the same.
            {Qt::Key_Right, "optCardsPerRow(8)", keypad},
            {Qt::Key_Down, "optCardsPerRow(3)", keypad},
            {Qt::Key_Up, "optCardsPerRow(8)", keypad},
            {Qt::Key_Left, "optCardsPerRow(7)", keypad},
        };
        for (const auto& step : steps) {
            Press(dialog, step.key, step.modifiers);
            EXPECT_EQ(Focused(dialog), step.focus);
            EXPECT_TRUE(dialog.findChild<QRadioButton*>(step.focus)->isChecked()) << step.focus;
        }
        // After the last step, Left from 8, the grid selection is 7.
        EXPECT_EQ(options.SelectedCardsPerRow(), 7);
        EXPECT_EQ(options.SelectedSkillLevel(), 3) << "the other groups keep their selection";
        EXPECT_TRUE(options.optHumanComputer()->isChecked());

        // The mode shows itself when an arrow key selects it.
        options.optHumanComputer()->setFocus(Qt::TabFocusReason);
        Press(dialog, Qt::Key_Down);
        EXPECT_EQ(Focused(dialog), "optHumanHuman");
        EXPECT_FALSE(dialog.cboPlayer(0)->isHidden());
        EXPECT_TRUE(dialog.txtComputer()->isHidden());
        EXPECT_FALSE(options.fraComputerSkillLevel()->isEnabled());
        Press(dialog, Qt::Key_Up);
        EXPECT_EQ(Focused(dialog), "optHumanComputer");
        EXPECT_TRUE(dialog.cboPlayer(0)->isHidden());
        EXPECT_TRUE(options.optComputerSkillLevel(3)->isEnabled());
        EXPECT_EQ(options.SelectedCardsPerRow(), 7);
    });
}

// Without Alt, 6 selects 6 x 6 and sends the focus to player 1's box, as a click would. There the
// next 8 and S are typed as the name "8s" and select nothing.
TEST_F(NewGameDialog, AccessLettersAloneWorkWhileTheFocusIsNotInANameBox) {
    WithDialog([](frmNewGame& dialog) {
        const SetupOptionGroups& options = dialog.options();
        dialog.cmdCancel()->setFocus();
        Press(dialog, Qt::Key_6);
        EXPECT_TRUE(options.optCardsPerRow(6)->isChecked());
        ASSERT_EQ(Focused(dialog), "cboPlayer(1)") << "as a click on the button";
        // In the name box the letters are typing.
        Press(dialog, Qt::Key_8);
        Press(dialog, Qt::Key_S);
        EXPECT_EQ(dialog.cboPlayer(1)->Text(), "8s");
        EXPECT_TRUE(options.optCardsPerRow(6)->isChecked());
        EXPECT_TRUE(options.optComputerSkillLevel(3)->isChecked());
        EXPECT_TRUE(dialog.isVisible());

        options.optCardsPerRow(6)->setFocus(Qt::TabFocusReason);
        Press(dialog, Qt::Key_H);
        EXPECT_TRUE(options.optHumanHuman()->isChecked());
        EXPECT_FALSE(dialog.cboPlayer(0)->isHidden());
        options.optCardsPerRow(6)->setFocus(Qt::TabFocusReason);
        Press(dialog, Qt::Key_S);  // Savant is disabled in Human vs. Human
        EXPECT_TRUE(options.optComputerSkillLevel(3)->isChecked());
        Press(dialog, Qt::Key_C);
        EXPECT_TRUE(options.optHumanComputer()->isChecked());
        dialog.cmdOK()->setFocus();
        // A selects Amnestic, skill level 1.
        Press(dialog, Qt::Key_A);
        EXPECT_TRUE(options.optComputerSkillLevel(1)->isChecked());
        dialog.cmdCancel()->setFocus();
        // O presses OK. The dialog closes and deals 6 x 6 with 36 squares, and player 1's name is
        // stored normalised.
        Press(dialog, Qt::Key_O);
        EXPECT_FALSE(dialog.isVisible()) << "O presses OK";
    });
    // Compared with NormalizeName's result, so the check follows whatever normalising makes of
    // "8s".
    EXPECT_EQ(state.gstrPlayerName[kSlotPlayer1], NormalizeName("8s"));
    EXPECT_EQ(state.gintCardsPerRow, 6);
    EXPECT_EQ(state.gintSkillLevel, 1);
    EXPECT_EQ(window->squareCount(), 36);

    WithDialog([](frmNewGame& dialog) {
        dialog.options().optCardsPerRow(3)->setFocus(Qt::TabFocusReason);
        // N is Cancel's access letter, so the 6 x 6 chosen before is kept.
        Press(dialog, Qt::Key_N);
        EXPECT_FALSE(dialog.isVisible()) << "N presses Cancel";
    });
    EXPECT_EQ(state.gintCardsPerRow, 6);
}

// Leaving the box trims the name, capitalises each word and cuts it to fifteen characters.
// "abcdefghijklmnopqrst", twenty letters, becomes "Abcdefghijklmno".
TEST_F(NewGameDialog, NamesAreNormalisedOnLeavingTheBox) {
    WithDialog([](frmNewGame& dialog) {
        Type(dialog.cboPlayer(1), "  mary ANN ");
        dialog.cmdCancel()->setFocus();
        EXPECT_EQ(dialog.cboPlayer(1)->Text(), "Mary Ann");
        Type(dialog.cboPlayer(1), "abcdefghijklmnopqrst");
        dialog.options().optCardsPerRow(5)->setFocus();
        EXPECT_EQ(dialog.cboPlayer(1)->Text(), "Abcdefghijklmno");
    });
}

TEST_F(NewGameDialog, ANameBoxTakesOnlyWhatTheRecordsFileCanKeep) {
    WithDialog([](frmNewGame& dialog) {
        NameComboBox* box = dialog.cboPlayer(1);
        // The character between o and e is dropped, leaving "Zoe".
        Type(box, QString::fromUtf8("Zo字e"));
        EXPECT_EQ(box->Text(), "Zoe");
        // An accent typed after its letter is composed with it.
        Type(box, QString::fromUtf8("Rene\u0301"));
        EXPECT_EQ(box->Text(), QString::fromUtf8("Ren\u00e9"));
    });
}

// "computer" is refused without regard to case. The box is emptied, the focus returns to it and
// nothing is dealt.
TEST_F(NewGameDialog, ComputerAsAPersonsNameIsRefusedAndEmptied) {
    WithDialog([this](frmNewGame& dialog) {
        Type(dialog.cboPlayer(1), "computer");
        PressOk(dialog);
        ASSERT_EQ(messages.size(), 1u);
        EXPECT_EQ(messages[0].text, "Human player can not use 'Computer' name.");
        EXPECT_EQ(messages[0].title, "Illegal Name");
        EXPECT_EQ(messages[0].icon, QMessageBox::Warning);
        EXPECT_EQ(dialog.cboPlayer(1)->Text(), "");
        EXPECT_TRUE(dialog.isVisible()) << "the dialog stays open";
        EXPECT_EQ(dialog.focusWidget(), dialog.cboPlayer(1));
    });
    EXPECT_EQ(window->squareCount(), 0) << "nothing is dealt";
}

TEST_F(NewGameDialog, AFixedNameThatNormalisingLeavesWithSpacesIsRefusedByEnterAndByOk) {
    // Sixteen characters: cut to fifteen, the name keeps spaces at its end,
    // and the records file would keep it as the fixed player's name.
    const struct {
        int slot;
        const char* typed;
        const char* message;
        bool emptied;
    } cases[] = {
        {1, "computer       x", "Human player can not use 'Computer' name.", true},
        {1, "anonymous 2    x", "Player 1 can't be 'Anonymous 2'.", false},
        {0, "computer       x", "Human player can not use 'Computer' name.", true},
        {0, "anonymous 1    x", "Player 2 can't be 'Anonymous 1'.", false},
    };
    const Bytes records = RecordsBytes();
    for (const auto& c : cases) {
        // With Enter, the name is tested while the box still holds sixteen characters. With OK,
        // the press moves the focus and cuts the name to fifteen before the release. Both paths
        // must give one message.
        for (const bool byEnter : {true, false}) {
            SCOPED_TRACE(::testing::Message()
                         << c.slot << " " << c.typed << (byEnter ? ", Enter in the box" : ", OK"));
            messages.clear();
            WithDialog([&](frmNewGame& dialog) {
                // Player 2's box is shown only in Human vs. Human.
                if (c.slot == kSlotPlayer2) {
                    dialog.options().optHumanHuman()->click();
                }
                NameComboBox* box = dialog.cboPlayer(c.slot);
                Type(box, c.typed);
                ASSERT_EQ(box->Text().size(), 16);
                AnswerMessages([&] {
                    if (byEnter) {
                        ASSERT_EQ(Focused(dialog), box->objectName());
                        Press(dialog, Qt::Key_Return);
                    } else {
                        // The box loses the focus to OK and is normalised then.
                        QTest::mousePress(dialog.cmdOK(), Qt::LeftButton);
                        ASSERT_EQ(Focused(dialog), "cmdOK");
                        // The press and the release are sent apart so that the cut text can be
                        // checked in between.
                        ASSERT_EQ(box->Text().size(), 15);
                        QTest::mouseRelease(dialog.cmdOK(), Qt::LeftButton);
                    }
                });
                ASSERT_EQ(messages.size(), 1u);
                EXPECT_EQ(messages[0].text, c.message);
                EXPECT_EQ(messages[0].title, "Illegal Name");
                EXPECT_EQ(messages[0].icon, QMessageBox::Warning);
                EXPECT_TRUE(dialog.isVisible()) << "the dialog stays open";
                EXPECT_EQ(Focused(dialog), box->objectName());
                // Only the Computer name empties the box. An anonymous name is left in place.
                EXPECT_EQ(box->Text().isEmpty(), c.emptied) << box->Text().toStdString();
            });
            // Every pass compares with the bytes read once before the loop.
            EXPECT_EQ(RecordsBytes(), records) << "no second record of a fixed player";
            EXPECT_EQ(window->squareCount(), 0) << "nothing is dealt";
        }
    }
}

// Each case gives exactly one message. The focus number is a slot: 1 is player 1's box and 0 is
// player 2's. "Bob" and "bob" count as the same name.
TEST_F(NewGameDialog, EachBadNameGetsItsOneMessage) {
    const struct {
        const char* player1;
        const char* player2;  // nullptr: Human vs. Computer
        const char* message;
        const char* title;
        int focus;
    } cases[] = {
        {"anonymous 2", nullptr, "Player 1 can't be 'Anonymous 2'.", "Illegal Name", 1},
        {"", "Anonymous 1", "Please select or enter a new name.", "Missing Name", 1},
        {"Bob", "bob", "Players can't have the same name.", "Duplicate Names", 1},
        {"Bob", "anonymous 1", "Player 2 can't be 'Anonymous 1'.", "Illegal Name", 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.player1);
        messages.clear();
        WithDialog([&](frmNewGame& dialog) {
            if (c.player2 != nullptr) {
                dialog.options().optHumanHuman()->click();
                Type(dialog.cboPlayer(0), c.player2);
            }
            Type(dialog.cboPlayer(1), c.player1);
            PressOk(dialog);
            ASSERT_EQ(messages.size(), 1u);
            EXPECT_EQ(messages[0].text, c.message);
            EXPECT_EQ(messages[0].title, c.title);
            EXPECT_EQ(dialog.focusWidget(), dialog.cboPlayer(c.focus));
        });
    }
}

// In Human vs. Computer the hidden box is not tested, though it still holds "Computer". The game
// starts with "Computer" in slot 0 and "Bob" in slot 1, and deals 16 squares.
TEST_F(NewGameDialog, InHumanVsComputerTheHiddenBoxIsNotTested) {
    WithDialog([this](frmNewGame& dialog) {
        dialog.options().optHumanHuman()->click();
        Type(dialog.cboPlayer(0), "Computer");
        dialog.options().optHumanComputer()->click();
        Type(dialog.cboPlayer(1), "Bob");
        PressOk(dialog);
        EXPECT_TRUE(messages.empty());
    });
    EXPECT_EQ(state.gstrPlayerName, (std::array<std::string, 2>{"Computer", "Bob"}));
    EXPECT_EQ(window->squareCount(), 16);
}

// Changing only the grid and the skill leaves the records file byte for byte as before, and
// gblnPlayersChanged false.
TEST_F(NewGameDialog, ChangingOnlyGridAndSkillWritesNoRecordAndDeals) {
    const Bytes before = RecordsBytes();
    clock.Set(clock.Now() + 1);
    WithDialog([this](frmNewGame& dialog) {
        dialog.options().optCardsPerRow(6)->click();
        dialog.options().optComputerSkillLevel(5)->click();
        PressOk(dialog);
    });
    EXPECT_EQ(RecordsBytes(), before);
    EXPECT_FALSE(state.gblnPlayersChanged);
    EXPECT_EQ(state.gintCardsPerRow, 6);
    EXPECT_EQ(state.gintSkillLevel, 5);
    EXPECT_EQ(window->squareCount(), 36);
}

// Typed "bob" finds the stored Bob, record 5, and shows its stored win total. The file stays at
// five records of 29 bytes, 145 bytes in all.
TEST_F(NewGameDialog, ATypedStoredNameReusesItsRecord) {
    RestartWithPlayers({"Zoe", "Bob"});
    WithDialog([this](frmNewGame& dialog) {
        Type(dialog.cboPlayer(1), "bob");
        PressOk(dialog);
    });
    EXPECT_EQ(state.gintPlayerRecord[1], 5);
    EXPECT_EQ(window->labelNamed("lblWinPlayer(1)")->caption(), "2") << "the stored totals";
    EXPECT_EQ(fs::file_size(dir.Path() / "PlayerRecords.dat"), 5u * 29u) << "no new record";
}

// Opening the list empties the box and its record, so OK reports the missing name. Picking Zoe
// selects record 4. Typing "y" then drops that record, so OK stores "Zoey" as a new record 5.
TEST_F(NewGameDialog, OpeningTheListEmptiesTheBoxUntilAnEntryIsPicked) {
    RestartWithPlayers({"Zoe"});
    WithDialog([this](frmNewGame& dialog) {
        NameComboBox* box = dialog.cboPlayer(1);
        box->showPopup();
        EXPECT_EQ(box->Text(), "");
        EXPECT_FALSE(box->SelectedRecord());
        box->hidePopup();
        PressOk(dialog);
        ASSERT_EQ(messages.size(), 1u);
        EXPECT_EQ(messages[0].text, "Please select or enter a new name.");

        // Picking an entry selects it; typing over it drops the selection.
        box->showPopup();
        QAbstractItemView* list = box->view();
        const QModelIndex zoe = list->model()->index(box->findText("Zoe"), 0);
        list->setCurrentIndex(zoe);
        QTest::keyClick(list, Qt::Key_Return);
        EXPECT_EQ(box->Text(), "Zoe");
        EXPECT_EQ(box->SelectedRecord(), 4);
        box->setFocus();
        QTest::keyClicks(box->lineEdit(), "y");
        EXPECT_FALSE(box->SelectedRecord());
        PressOk(dialog);
    });
    EXPECT_EQ(state.gstrPlayerName[1], "Zoey");
    EXPECT_EQ(state.gintPlayerRecord[1], 5) << "a new record, not Zoe's";
}

// Cancel, Esc and the close box are each tried after changing the mode, the grid and both names.
// State, records file and board all keep their earlier values.
TEST_F(NewGameDialog, CancelEscAndTheCloseBoxChangeNothing) {
    const scmConcentration before = state;
    const Bytes file = RecordsBytes();
    const std::function<void(frmNewGame&)> ways[] = {
        [](frmNewGame& d) { d.cmdCancel()->click(); },
        [](frmNewGame& d) { QTest::keyClick(&d, Qt::Key_Escape); },
        [](frmNewGame& d) { d.close(); },
    };
    for (const auto& leave : ways) {
        WithDialog([&](frmNewGame& dialog) {
            dialog.options().optHumanHuman()->click();
            dialog.options().optCardsPerRow(8)->click();
            Type(dialog.cboPlayer(1), "Nova");
            Type(dialog.cboPlayer(0), "Vega");
            leave(dialog);
            EXPECT_FALSE(dialog.isVisible());
        });
        EXPECT_FALSE(state.gblnNewGame);
        EXPECT_EQ(state.gstrPlayerName, before.gstrPlayerName);
        EXPECT_EQ(state.gintCardsPerRow, before.gintCardsPerRow);
        EXPECT_EQ(state.gblnComputerMode, before.gblnComputerMode);
        EXPECT_EQ(state.gintPlayerRecord, before.gintPlayerRecord);
        EXPECT_EQ(RecordsBytes(), file);
        EXPECT_EQ(window->squareCount(), 0);
    }
    // The close box unloads the dialog; the next showing loads it afresh.
    QTest::qWait(10);
    EXPECT_EQ(window->newGameDialog(), nullptr);
    WithDialog([](frmNewGame& dialog) { EXPECT_EQ(dialog.cboPlayer(1)->Text(), "Anonymous 1"); });
}

TEST_F(NewGameDialog, TheCloseBoxMayUnloadTheDialogBeforeItsModalLoopEnds) {
    // The close box unloads the dialog. Even where pending deletions are handed
    // over while it is still shown modal, nothing deletes it before its modal
    // loop is over and the main window has let it go (a use after free before).
    WhenModalOpens([](QWidget* modal) {
        ASSERT_NE(qobject_cast<frmNewGame*>(modal), nullptr);
        modal->close();
        // Delivers pending deletions while the dialog's modal loop may still be running.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    });
    QTest::keyClick(window.get(), Qt::Key_F5);
    WaitUntilMainWindowActive();
    EXPECT_EQ(window->newGameDialog(), nullptr);
    EXPECT_FALSE(state.gblnNewGame);
    EXPECT_EQ(window->squareCount(), 0);
    DealWithF5();  // a fresh dialog deals
    EXPECT_EQ(window->squareCount(), 16);
}

// Enter in player 1's box acts as OK: Nova becomes player 1 and 16 squares are dealt.
TEST_F(NewGameDialog, EnterInANameBoxPressesOk) {
    WithDialog([](frmNewGame& dialog) {
        Type(dialog.cboPlayer(1), "Nova");
        QTest::keyClick(dialog.cboPlayer(1)->lineEdit(), Qt::Key_Return);
    });
    EXPECT_EQ(state.gstrPlayerName[1], "Nova");
    EXPECT_EQ(window->squareCount(), 16);
}

// Three fixed records and twelve named ones make fifteen. After two new names the file is still 15
// x 29 = 435 bytes, and the two players hold different records.
TEST_F(NewGameDialog, WithFifteenRecordsTwoNewNamesEndOnTwoRecords) {
    RestartWithPlayers(
        {"P4", "P5", "P6", "P7", "P8", "P9", "P10", "P11", "P12", "P13", "P14", "P15"});
    WithDialog([this](frmNewGame& dialog) {
        dialog.options().optHumanHuman()->click();
        Type(dialog.cboPlayer(1), "Nova");
        Type(dialog.cboPlayer(0), "Vega");
        PressOk(dialog);
    });
    EXPECT_NE(state.gintPlayerRecord[0], state.gintPlayerRecord[1]);
    EXPECT_EQ(fs::file_size(dir.Path() / "PlayerRecords.dat"), 15u * 29u);
    EXPECT_EQ(window->labelNamed("lblNamePlayer(1)")->caption(), "Nova");
    EXPECT_EQ(window->labelNamed("lblNamePlayer(0)")->caption(), "Vega");
}

struct NewGameDialogWithoutRecords : NewGameDialog {
    void SetUp() override {
        // A directory at the records file's path means the file cannot be opened as a file.
        fs::create_directories(dir.Path() / "PlayerRecords.dat");  // cannot be opened
        StartWindow();
    }
};

// Without records, both lists are empty and the names are free text. Afterwards slot 0 holds
// Anonymous 2 on record 3, and slot 1 holds Nova on record 1.
TEST_F(NewGameDialogWithoutRecords, ListsAreEmptyAndNamesAreFreeText) {
    WithDialog([this](frmNewGame& dialog) {
        EXPECT_EQ(dialog.cboPlayer(1)->count(), 0);
        EXPECT_EQ(dialog.cboPlayer(0)->count(), 0);
        EXPECT_EQ(dialog.cboPlayer(1)->Text(), "Anonymous 1");
        EXPECT_EQ(dialog.cboPlayer(0)->Text(), "Anonymous 2") << "in place of Computer";
        dialog.options().optHumanHuman()->click();
        Type(dialog.cboPlayer(1), "Nova");
        PressOk(dialog);
    });
    EXPECT_EQ(state.gstrPlayerName, (std::array<std::string, 2>{"Anonymous 2", "Nova"}));
    EXPECT_EQ(state.gintPlayerRecord, (std::array<std::int16_t, 2>{3, 1}));
    EXPECT_TRUE(state.gblnPlayersChanged);
    EXPECT_EQ(window->squareCount(), 16);
}

}  // namespace
}  // namespace talvo
