// The Help window: its topics and text, the yellow highlight, the resize rules,
// the key that shows or hides Programming Notes, Close against the title bar,
// the remembered rectangle, and how the main window shows and unloads it.
#include <gtest/gtest.h>

#include <QAction>
#include <QImage>
#include <QKeyEvent>
#include <QPlainTextEdit>
#include <QPushButton>

#include "core/help_topics.h"
#include "platform/qt/fonts.h"
#include "platform/std/units.h"
#include "tests/support/qt/window_fixture.h"
#include "ui/frm_help.h"
#include "ui/widgets/vb_label.h"

namespace talvo {
namespace {

const QColor kCyan(192, 255, 255);
const QColor kYellowColor(255, 255, 0);

// The order must follow HelpTopics(), because the loading test pairs kAllTopics[i] with
// HelpTopics()[i] by index; reordering either list breaks that test, not the window.
constexpr HelpTopicId kAllTopics[] = {
    HelpTopicId::Rules,        HelpTopicId::Playing,   HelpTopicId::Features,
    HelpTopicId::Options,      HelpTopicId::GridSize,  HelpTopicId::Statistics,
    HelpTopicId::ComputerMode, HelpTopicId::CheatMode, HelpTopicId::ModeInteractions,
    HelpTopicId::Programming,
};

// Converts the core's std::string topic text into a QString, so it can be compared directly with
// the text box's plain text.
QString TopicText(HelpTopicId topic) {
    return QString::fromStdString(HelpTopicText(HelpTopicOf(topic)));
}

QString IntroText() {
    return QString::fromStdString(HelpIntroText());
}

// The fixture supplies the main window as `window` and the stored settings as `state`; the Help
// window is reached only through the main window.
struct HelpWindow : testing::WindowFixture {
    // F1 on the main window.
    frmHelp* Open() {
        // The main window is activated and waited for before F1 is sent, so the key goes to it and
        // not to another window left active by an earlier step.
        window->activateWindow();
        EXPECT_TRUE(QTest::qWaitForWindowActive(window.get()));
        QTest::keyClick(window.get(), Qt::Key_F1);
        // This is null when F1 did not load the window. The test then fails here, and Open returns
        // null, so callers that go on to use the pointer assert on it first.
        frmHelp* help = window->helpWindow();
        EXPECT_NE(help, nullptr);
        if (help != nullptr) {
            EXPECT_TRUE(QTest::qWaitForWindowExposed(help));
        }
        return help;
    }
    static void Click(frmHelp* help, HelpTopicId topic) {
        QTest::mouseClick(help->topicLabel(topic), Qt::LeftButton);
    }
    // Collects the yellow labels in kAllTopics order and expects every other label to be cyan. A
    // label in any third colour fails the test rather than being skipped.
    static std::vector<HelpTopicId> Yellow(frmHelp* help) {
        std::vector<HelpTopicId> yellow;
        for (const HelpTopicId topic : kAllTopics) {
            const QColor background = help->topicLabel(topic)->background();
            if (background == kYellowColor) {
                yellow.push_back(topic);
            } else {
                EXPECT_EQ(background, kCyan);
            }
        }
        return yellow;
    }
    static QString Text(frmHelp* help) { return help->textBox()->toPlainText(); }
    // Lets a window-manager round trip of a resize or state change settle.
    static void Settle() { QTest::qWait(20); }
};

TEST_F(HelpWindow, LoadsWithTheIntroductionAndTenCyanLabels) {
    // The Help window does not exist until the first request, so the main window holds no pointer
    // yet.
    EXPECT_EQ(window->helpWindow(), nullptr) << "loaded on first use";
    frmHelp* help = Open();
    ASSERT_NE(help, nullptr);
    EXPECT_EQ(help->windowTitle(), " Help - Talvo Concentration");
    EXPECT_TRUE(help->isWindow());
    EXPECT_EQ(help->parentWidget(), nullptr) << "a window of its own";
    EXPECT_TRUE(help->windowFlags() & Qt::WindowMaximizeButtonHint);
    EXPECT_TRUE(help->windowFlags() & Qt::WindowMinimizeButtonHint);
    // This grey is the window background. It is checked again below at the divider and, in the
    // next test, inside the text box.
    EXPECT_EQ(help->palette().color(QPalette::Window), QColor(212, 208, 200));
    EXPECT_EQ(Text(help), IntroText());
    EXPECT_TRUE(Yellow(help).empty());
    // Each label's name, caption and top come from the core topic table. So a topic added there
    // must also get a label, and an entry in kAllTopics.
    for (std::size_t i = 0; i < kHelpTopicCount; ++i) {
        const HelpTopic& topic = HelpTopics()[i];
        VbLabel* label = help->topicLabel(kAllTopics[i]);
        EXPECT_EQ(label->objectName().toStdString(), topic.label);
        EXPECT_EQ(label->caption().toStdString(), topic.caption);
        // Only the top varies between labels. It is converted from twips, while x 7, width 73 and
        // height 28 are the same for every label.
        EXPECT_EQ(label->geometry(), QRect(7, TwipsToPixels(topic.topTwips), 73, 28));
        EXPECT_TRUE(label->isVisible());
        EXPECT_TRUE(label->hasBorder());
    }
    QPlainTextEdit* text = help->textBox();
    EXPECT_TRUE(text->isReadOnly());
    EXPECT_EQ(text->verticalScrollBarPolicy(), Qt::ScrollBarAlwaysOn);
    EXPECT_EQ(text->frameShape(), QFrame::NoFrame);
    EXPECT_EQ(text->font().pixelSize(), SansSerifFont(9.75).pixelSize());
    EXPECT_EQ(text->pos(), QPoint(105, 12));
    EXPECT_EQ(help->closeButton()->text(), "&Close");
    EXPECT_EQ(help->closeButton()->geometry().topLeft().x(), 7);
    EXPECT_EQ(help->closeButton()->size(), QSize(73, 22));

    // The divider is drawn down between the labels and the text.
    const QLine divider = help->divider();
    EXPECT_EQ(divider.x1(), 91);
    EXPECT_EQ(divider.y1(), 14);
    // The window is rendered to an image so that pixel colours can be read. The divider is sampled
    // halfway down its length.
    const QImage image = help->grab().toImage();
    const int middle = (divider.y1() + divider.y2()) / 2;
    EXPECT_EQ(image.pixelColor(91, middle), QColor(Qt::black));
    // Two columns right of the black line the window grey shows again, so the divider does not
    // spread that far.
    EXPECT_EQ(image.pixelColor(93, middle), QColor(212, 208, 200));
}

TEST_F(HelpWindow, TheTextBoxIsDrawnOnTheWindowsGrey) {
    frmHelp* help = Open();
    ASSERT_NE(help, nullptr);
    // Grid Size is chosen because its text is short enough to leave the sampled corners and bottom
    // of the box blank.
    Click(help, HelpTopicId::GridSize);
    const QImage image = help->grab().toImage();
    const QRect box = help->textBox()->geometry();
    // Beside, above and under the short text, the box is the window's grey.
    const QPoint blank[] = {
        {box.left() + 2, box.top() + 1},
        {box.left() + 2, box.bottom() - 2},
        {box.center().x(), box.bottom() - 2},
        {box.right() - 30, box.top() + 1},
    };
    for (const QPoint at : blank) {
        EXPECT_EQ(image.pixelColor(at), QColor(212, 208, 200)) << at.x() << ", " << at.y();
    }
}

TEST_F(HelpWindow, CloseIsDrawnAsTheDefaultButton) {
    frmHelp* help = Open();
    ASSERT_NE(help, nullptr);
    // Focus is moved to the text box so that Close is drawn without the focus. Its look then comes
    // from being the default button alone.
    help->textBox()->setFocus();
    QPushButton* close = help->closeButton();
    // The same button drawn beside it once as the default button, once not.
    QPushButton twin(close->text(), help);
    twin.setGeometry(QRect(QPoint(close->x(), 0), close->size()));
    twin.show();
    const auto drawn = [](QPushButton* button) { return button->grab().toImage(); };
    twin.setDefault(true);
    const QImage asDefault = drawn(&twin);
    twin.setDefault(false);
    const QImage asPlain = drawn(&twin);
    // If the style drew both states alike, the last comparison would prove nothing, so the test
    // stops here.
    ASSERT_NE(asDefault, asPlain) << "the style draws a default button apart";
    EXPECT_TRUE(close->isDefault());
    EXPECT_EQ(drawn(close), asDefault);
}

// F1, Help Contents and All Contents all show one and the same loaded window; none of them creates
// a second one.
TEST_F(HelpWindow, EveryWayToHelpShowsTheSameWindow) {
    frmHelp* help = Open();
    help->hide();
    window->menuAction("mnuHelpContents")->trigger();
    EXPECT_TRUE(help->isVisible());
    help->hide();
    window->menuAction("mnuAllContents")->trigger();
    EXPECT_TRUE(help->isVisible());
    EXPECT_EQ(window->helpWindow(), help);
}

// Clicking a selected label again leaves it selected rather than clearing it. Each later click
// moves the single highlight and replaces the text.
TEST_F(HelpWindow, ClickingTopicsLeavesExactlyOneYellowLabel) {
    frmHelp* help = Open();
    for (const HelpTopicId first : kAllTopics) {
        for (const HelpTopicId second : {HelpTopicId::Rules, HelpTopicId::Programming}) {
            Click(help, first);
            Click(help, first);
            EXPECT_EQ(Yellow(help), std::vector{first});
            EXPECT_EQ(Text(help), TopicText(first));
            Click(help, second);
            EXPECT_EQ(Yellow(help), std::vector{second});
            EXPECT_EQ(Text(help), TopicText(second));
        }
    }
}

TEST_F(HelpWindow, TheNormalStateSnapsTheSizeAndTheControlsFollow) {
    // Both the asked and the expected sizes in the table are client-area sizes, since resize and
    // size work on the client area.
    frmHelp* help = Open();
    // The window's Width and Height are its client area plus the frame round
    // it, here the test platform's 2 pixels on every side: 1690 twips wide is
    // 109 pixels of client area (112 2/3 outer), 7005 high is 463, 6800 high
    // is 449 1/3. The controls keep their designed margins inside the client
    // area.
    ASSERT_EQ(help->frameGeometry().size() - help->size(), QSize(4, 4));
    const struct {
        QSize asked, got;
    } cases[] = {
        {{500, 470}, {500, 470}},  // roomy: kept
        {{50, 470}, {109, 470}},   // narrower than 1690 twips: 1690
        {{108, 470}, {109, 470}},  //
        {{109, 470}, {109, 470}},  // the narrowest kept
        {{500, 450}, {500, 450}},  // 6810 twips: kept
        {{500, 449}, {500, 463}},  // 6795 twips: raised to 7005, not 6800
        {{500, 100}, {500, 463}},  //
        {{10, 10}, {109, 463}},    // both
    };
    // Each case checks that the layout is recomputed from the client size. For example, 500 x 470
    // gives a text box 395 x 456 at (105, 12), Close at y 444 and the divider ending at 466.
    for (const auto& c : cases) {
        SCOPED_TRACE(::testing::Message() << c.asked.width() << " x " << c.asked.height());
        help->resize(c.asked);
        Settle();
        EXPECT_EQ(help->size(), c.got);
        const int width = help->width();
        const int height = help->height();
        EXPECT_EQ(help->textBox()->geometry(), QRect(105, 12, width - 105, height - 14));
        EXPECT_EQ(help->closeButton()->pos(), QPoint(7, height - 26));
        EXPECT_EQ(help->divider().y2(), height - 4);
    }
    // The text box would have no width left at the smallest width in the
    // designed frame, 8 pixels wide; this one is 4 narrower.
    EXPECT_EQ(help->textBox()->width(), 4) << "at the smallest width";
}

// The window is first given a normal size of 400 x 460, so the test can check that restoring from
// maximized brings that size back.
TEST_F(HelpWindow, MaximizedTakesFixedPlacesAndRestoringAppliesTheNormalRules) {
    frmHelp* help = Open();
    help->resize(400, 460);
    Settle();
    help->showMaximized();
    Settle();
    ASSERT_TRUE(help->isMaximized());
    // 13740 x 10570 twips, the button at 10350, the divider down to 10680.
    EXPECT_EQ(help->textBox()->geometry(), QRect(105, 12, 916, 705));
    EXPECT_EQ(help->closeButton()->pos(), QPoint(7, 690));
    EXPECT_EQ(help->divider().y2(), 712);
    // After restoring, the normal rules apply to 400 x 460 again: width 400 − 105 = 295, height
    // 460 − 14 = 446, Close at 460 − 26 = 434 and the divider to 460 − 4 = 456.
    help->showNormal();
    Settle();
    ASSERT_FALSE(help->isMaximized());
    EXPECT_EQ(help->size(), QSize(400, 460));
    EXPECT_EQ(help->textBox()->geometry(), QRect(105, 12, 295, 446));
    EXPECT_EQ(help->closeButton()->pos(), QPoint(7, 434));
    EXPECT_EQ(help->divider().y2(), 456);
}

TEST_F(HelpWindow, ShiftCtrlAltEAloneTogglesProgrammingNotes) {
    frmHelp* help = Open();
    VbLabel* notes = help->topicLabel(HelpTopicId::Programming);
    // Every modifier combination other than all three together is tried below and must leave the
    // notes label alone.
    const Qt::KeyboardModifiers all = Qt::ShiftModifier | Qt::ControlModifier | Qt::AltModifier;
    // The window sees the key whichever control has the focus.
    for (QWidget* focus :
         {static_cast<QWidget*>(help->textBox()), static_cast<QWidget*>(help->closeButton())}) {
        SCOPED_TRACE(focus->objectName().toStdString());
        focus->setFocus();
        // Each focus gets two presses, so the label ends visible again before the next focus and
        // before the negative checks that follow.
        QTest::keyClick(focus, Qt::Key_E, all);
        EXPECT_FALSE(notes->isVisible());
        QTest::keyClick(focus, Qt::Key_E, all);
        EXPECT_TRUE(notes->isVisible());
    }
    const Qt::KeyboardModifiers others[] = {
        Qt::NoModifier,
        Qt::ShiftModifier,
        Qt::ControlModifier,
        Qt::AltModifier,
        Qt::ShiftModifier | Qt::ControlModifier,
        Qt::ShiftModifier | Qt::AltModifier,
        Qt::ControlModifier | Qt::AltModifier,
    };
    for (const Qt::KeyboardModifiers modifiers : others) {
        QTest::keyClick(help->closeButton(), Qt::Key_E, modifiers);
        EXPECT_TRUE(notes->isVisible()) << modifiers.toInt();
    }
    QTest::keyClick(help->closeButton(), Qt::Key_R, all);
    EXPECT_TRUE(notes->isVisible()) << "another letter";
    // A key held down repeats, but it is let go only once.
    QKeyEvent repeated(QEvent::KeyRelease, Qt::Key_E, all, QString(), true);
    QApplication::sendEvent(help->textBox(), &repeated);
    EXPECT_TRUE(notes->isVisible());
    // The key combination only toggles the label. It neither hides nor closes the window.
    EXPECT_TRUE(help->isVisible());
}

TEST_F(HelpWindow, StatisticsF1SelectsStatisticsWhateverWasSelected) {
    // Not loaded yet.
    window->ShowStatisticsHelp();
    frmHelp* help = window->helpWindow();
    ASSERT_NE(help, nullptr);
    EXPECT_TRUE(help->isVisible());
    EXPECT_EQ(Yellow(help), std::vector{HelpTopicId::Statistics});
    EXPECT_EQ(Text(help), TopicText(HelpTopicId::Statistics));
    // Shown, hidden by Close or minimized, with any topic selected before.
    const std::function<void(frmHelp*)> leave[] = {
        [](frmHelp*) {},
        [](frmHelp* h) { h->closeButton()->click(); },
        [](frmHelp* h) { h->showMinimized(); },
    };
    for (const auto& before : leave) {
        for (const HelpTopicId topic : kAllTopics) {
            Click(help, topic);
            before(help);
            Settle();
            window->ShowStatisticsHelp();
            Settle();
            EXPECT_TRUE(help->isVisible());
            EXPECT_FALSE(help->isMinimized());
            EXPECT_EQ(Yellow(help), std::vector{HelpTopicId::Statistics});
            EXPECT_EQ(Text(help), TopicText(HelpTopicId::Statistics));
        }
    }
    // After the title bar unloaded it.
    help->close();
    // Closing from the title bar destroys the window. From here the old `help` pointer is stale,
    // so the new window is read through helpWindow().
    window->ShowStatisticsHelp();
    ASSERT_NE(window->helpWindow(), nullptr);
    EXPECT_EQ(Yellow(window->helpWindow()), std::vector{HelpTopicId::Statistics});
}

TEST_F(HelpWindow, CloseKeepsTextAndHighlightTheTitleBarForgetsThem) {
    frmHelp* help = Open();
    Click(help, HelpTopicId::Features);
    help->textBox()->setFocus();
    // This hides the Programming label. The loop below checks that it stays hidden across each
    // hide and reshow, like the selected topic.
    QTest::keyClick(help->textBox(), Qt::Key_E,
                    Qt::ShiftModifier | Qt::ControlModifier | Qt::AltModifier);
    // Close, Esc and Enter hide the window and keep it loaded.
    const std::function<void()> hides[] = {
        [&] { QTest::mouseClick(help->closeButton(), Qt::LeftButton); },
        [&] { QTest::keyClick(help->textBox(), Qt::Key_Escape); },
        [&] { QTest::keyClick(help->textBox(), Qt::Key_Return); },
        [&] { QTest::keyClick(help->closeButton(), Qt::Key_Enter, Qt::KeypadModifier); },
    };
    for (std::size_t i = 0; i < std::size(hides); ++i) {
        SCOPED_TRACE(i);
        hides[i]();
        EXPECT_FALSE(help->isVisible());
        // Open must return the same object, showing that hiding kept the window loaded instead of
        // recreating it.
        EXPECT_EQ(Open(), help);
        EXPECT_EQ(Text(help), TopicText(HelpTopicId::Features));
        EXPECT_EQ(Yellow(help), std::vector{HelpTopicId::Features});
        EXPECT_FALSE(help->topicLabel(HelpTopicId::Programming)->isVisible());
    }

    // The title bar unloads it: the next showing starts afresh.
    help->close();
    // Unlike Close, the title bar unloads the window, so the main window drops its pointer.
    EXPECT_FALSE(help->isVisible());
    EXPECT_EQ(window->helpWindow(), nullptr);
    // A fresh window starts with the introduction, no highlight and the notes label visible,
    // whatever the unloaded one showed.
    frmHelp* again = Open();
    ASSERT_NE(again, nullptr);
    EXPECT_EQ(Text(again), IntroText());
    EXPECT_TRUE(Yellow(again).empty());
    EXPECT_TRUE(again->topicLabel(HelpTopicId::Programming)->isVisible());
}

TEST_F(HelpWindow, ShownAtTheRememberedRectangleWhichItStoresBack) {
    // At 15 twips per pixel this is left 200, top 100, width 500 and height 480, the outer
    // rectangle expected just below.
    state.gHelpRect = TwipsRect{1500, 3000, 7500, 7200};  // top, left, width, height
    frmHelp* help = Open();
    EXPECT_EQ(help->frameGeometry(), QRect(200, 100, 500, 480)) << "the outer rectangle";
    // Deactivated in the normal state, it stores where it is now.
    help->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(help));
    // Moving to (300, 150) should be stored back as 4500 and 2250 twips once the window loses
    // activation.
    help->move(300, 150);
    help->resize(520, 470);
    Settle();
    window->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(window.get()));
    const QRect outer = help->frameGeometry();
    EXPECT_EQ(outer.topLeft(), QPoint(300, 150));
    EXPECT_EQ(state.gHelpRect.left, 4500);
    EXPECT_EQ(state.gHelpRect.top, 2250);
    EXPECT_EQ(state.gHelpRect.width, outer.width() * 15);
    EXPECT_EQ(state.gHelpRect.height, outer.height() * 15);
    // Maximized, losing the activation stores nothing.
    help->showMaximized();
    help->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(help));
    // The rectangle is cleared first so that any store while maximized would show. A width still 0
    // afterwards means nothing was written.
    state.gHelpRect = TwipsRect{};
    window->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(window.get()));
    EXPECT_EQ(state.gHelpRect.width, 0);
}

TEST_F(HelpWindow, ClosedMinimizedOrMaximizedItIsRememberedWithItsNormalRectangle) {
    const std::function<void(frmHelp*)> states[] = {
        [](frmHelp* h) { h->showMaximized(); },
        [](frmHelp* h) { h->showMinimized(); },
    };
    // Each run starts from the same remembered rectangle. The move to (240, 60) is the only change
    // made in the normal state.
    for (const auto& setState : states) {
        state.gHelpRect = TwipsRect{1500, 3000, 7500, 7200};
        frmHelp* help = Open();
        help->move(240, 60);
        Settle();
        setState(help);
        Settle();
        ASSERT_TRUE(help->isMaximized() || help->isMinimized());
        help->close();
        // 240 and 60 pixels give 3600 and 900 twips. Width and height keep 7500 and 7200 because
        // the normal size never changed, even though the maximized or minimized window did.
        EXPECT_EQ(state.gHelpRect.left, 3600);
        EXPECT_EQ(state.gHelpRect.top, 900);
        EXPECT_EQ(state.gHelpRect.width, 7500);
        EXPECT_EQ(state.gHelpRect.height, 7200);
    }
}

// This closes the main window while Help is maximized. Help must then go too, and store its normal
// rectangle, not its maximized one.
TEST_F(HelpWindow, UnloadingTheMainWindowUnloadsHelpAndTheProgramEnds) {
    state.gHelpRect = TwipsRect{1500, 3000, 7500, 7200};
    frmHelp* help = Open();
    help->move(240, 60);
    Settle();
    help->showMaximized();
    Settle();
    window->close();
    EXPECT_FALSE(help->isVisible());
    EXPECT_EQ(window->helpWindow(), nullptr);
    EXPECT_EQ(state.gHelpRect.left, 3600) << "stored with its normal rectangle";
    EXPECT_EQ(state.gHelpRect.top, 900);
    EXPECT_EQ(state.gHelpRect.width, 7500);
    // The program ends when its last window closes: none may be left open.
    for (QWidget* top : QApplication::topLevelWidgets()) {
        // Any top-level window still visible would keep the program from ending, so each one is
        // checked.
        EXPECT_FALSE(top->isVisible()) << top->objectName().toStdString();
    }
}

TEST_F(HelpWindow, UnloadingTheMainWindowWithHelpHiddenStillStoresTheRectangle) {
    frmHelp* help = Open();
    help->move(240, 60);
    Settle();
    help->closeButton()->click();
    // Clearing the rectangle after Close hid the window shows that the store happens when the main
    // window unloads, not when Help is hidden.
    state.gHelpRect = TwipsRect{};
    window->close();
    EXPECT_EQ(state.gHelpRect.left, 3600);
    EXPECT_EQ(state.gHelpRect.top, 900);
}

}  // namespace
}  // namespace talvo
