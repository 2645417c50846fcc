// What screen readers find on the game's windows, walked through Qt's
// accessibility interfaces, and what the game announces to them: every square
// a button named once by its row, column and state; the announcements of play,
// each once; the pop-ups with the pair they score; the menus with their keys;
// the New Game name boxes with their captions; the Statistics records a line at
// a time; the Help topics from the keyboard.
#include <gtest/gtest.h>

#include <QAccessible>
#include <QLineEdit>
#include <QMenuBar>
#include <QPlainTextEdit>
#include <QTest>

#include <algorithm>
#include <map>

#include "core/board_speech.h"
#include "core/translated_text.h"
#include "tests/support/qt/window_fixture.h"
#include "ui/accessibility/announcer.h"
#include "ui/accessibility/spoken_record_list.h"
#include "ui/frm_help.h"
#include "ui/frm_new_game.h"
#include "ui/frm_statistics.h"
#include "ui/program_language.h"
#include "ui/result_popup_dialog.h"
#include "ui/widgets/board_keyboard.h"
#include "ui/widgets/name_combo_box.h"
#include "ui/widgets/vb_label.h"

namespace talvo {
namespace {

using testing::Pairs;

// "row 3, column 4" for square i of a 5 X 5 board, counted here on its own:
// the centre cell, the 13th, holds no square.
QString PlaceOn5x5(int square) {
    const int cell = square <= 12 ? square : square + 1;
    return QStringLiteral("row %1, column %2").arg((cell - 1) / 5 + 1).arg((cell - 1) % 5 + 1);
}

QString Capitalised(QString text) {
    text[0] = text[0].toUpper();
    return text;
}

// Whether Qt sends accessibility events at all: only where a screen reader
// could hear them, on a window system with the desktop's accessibility bus
// (the offscreen platform has none). The test command runs these tests once
// more on an X server of their own with that bus, and says so; there the
// events must flow.
bool ScreenReaderCanListen() {
    const bool live = QAccessible::isActive();
    if (qEnvironmentVariableIsSet("TALVO_ACCESSIBILITY_BUS")) {
        EXPECT_TRUE(live) << "accessibility is not active on the accessibility bus";
    }
    return live;
}

// The accessibility events sent while it lives: by the object they are
// about, and what the screen reader is told to say (the message of each
// announcement with Qt 6.8 and later, the name of each notice that shows with
// an older Qt).
class EventLog {
public:
    EventLog() {
        current = this;
        previous_ = QAccessible::installUpdateHandler(&EventLog::Record);
    }
    ~EventLog() {
        QAccessible::installUpdateHandler(previous_);
        current = nullptr;
    }
    int Count(QObject* object, QAccessible::Event type) const {
        return static_cast<int>(
            std::count(events_.begin(), events_.end(), std::make_pair(object, type)));
    }

    QStringList spoken;
    int noticesShown = 0;
    int announcementsFromOtherThanANotice = 0;

private:
    static void Record(QAccessibleEvent* event) {
        if (current != nullptr) {
            current->events_.emplace_back(event->object(), event->type());
            current->RecordSpoken(event);
        }
    }
    void RecordSpoken(QAccessibleEvent* event) {
        QAccessibleInterface* source = event->accessibleInterface();
        const bool fromNotice = source != nullptr && source->role() == QAccessible::Notification;
#if QT_VERSION >= QT_VERSION_CHECK(6, 8, 0)
        if (event->type() == QAccessible::Announcement) {
            spoken << static_cast<QAccessibleAnnouncementEvent*>(event)->message();
            announcementsFromOtherThanANotice += fromNotice ? 0 : 1;
        }
#endif
        if (event->type() == QAccessible::ObjectShow && fromNotice) {
            ++noticesShown;
#if QT_VERSION < QT_VERSION_CHECK(6, 8, 0)
            spoken << source->text(QAccessible::Name);
#endif
        }
    }
    static inline EventLog* current = nullptr;
    QAccessible::UpdateHandler previous_ = nullptr;
    std::vector<std::pair<QObject*, QAccessible::Event>> events_;
};

struct Accessibility : testing::WindowFixture {
    void SetUp() override {
        WindowFixture::SetUp();
        EXPECT_TRUE(testing::ActivateWindow(window.get()));
    }
    // Every interface below the given one, by the object it stands for.
    static void Walk(QAccessibleInterface* node, std::map<QObject*, QAccessibleInterface*>& found,
                     int depth = 0) {
        ASSERT_LT(depth, 20);
        if (node->object() != nullptr) {
            found[node->object()] = node;
        }
        for (int i = 0; i < node->childCount(); ++i) {
            QAccessibleInterface* child = node->child(i);
            ASSERT_NE(child, nullptr);
            EXPECT_EQ(child->parent()->object(), node->object());
            Walk(child, found, depth + 1);
        }
    }
    // The interface of a widget, found from its window down.
    static QAccessibleInterface* Find(QWidget& top, QObject* object) {
        std::map<QObject*, QAccessibleInterface*> found;
        Walk(QAccessible::queryAccessibleInterface(&top), found);
        const auto it = found.find(object);
        return it == found.end() ? nullptr : it->second;
    }
    QAccessibleInterface* Square(int square) {
        QAccessibleInterface* node = Find(*window, window->squareLabel(square));
        EXPECT_NE(node, nullptr) << "square " << square << " is in the tree";
        return node;
    }
    QString Value(int square) const {
        return QString::number(
            window->game().Game().mintDealtCards[static_cast<std::size_t>(square)]);
    }
    // What the main window has said, once what waited for its activation is
    // said too.
    const QStringList& Said() const {
        EXPECT_TRUE(QTest::qWaitFor([this] { return window->announcer().waiting().isEmpty(); }));
        return window->announcer().said();
    }
};

TEST_F(Accessibility, EverySquareIsAButtonNamedOnceByItsRowColumnAndState) {
    DealFiveByFive();
    for (int i = 1; i <= 24; ++i) {
        QAccessibleInterface* square = Square(i);
        ASSERT_NE(square, nullptr);
        EXPECT_EQ(square->role(), QAccessible::Button) << i;
        EXPECT_EQ(square->text(QAccessible::Name), Capitalised(PlaceOn5x5(i)) + ", face down");
        EXPECT_EQ(square->text(QAccessible::Description), "") << "nothing said twice";
        EXPECT_TRUE(square->state().focusable) << i;
        EXPECT_EQ(square->parent()->object(), window->clientArea());
        ASSERT_NE(square->actionInterface(), nullptr);
        EXPECT_TRUE(square->actionInterface()->actionNames().contains(
            QAccessibleActionInterface::pressAction()));
    }
    EXPECT_EQ(Square(13)->text(QAccessible::Name), "Row 3, column 4, face down");
    // The deal is said once the window is active, with whose turn it is and
    // the keys that play.
    ASSERT_FALSE(Said().isEmpty());
    EXPECT_EQ(Said().back(),
              "New game on the 5 X 5 grid. Anonymous 1's turn. The arrow keys move over the "
              "squares, Space or Enter turns one up, and F8 says the scores.");
}

// Each sentence reaches the screen reader once, as it stands, even when it is
// the same as an earlier one; one said while another window is active waits
// for the main window, and what waited is said together, once.
TEST_F(Accessibility, EachSentenceReachesTheScreenReaderOnceAsItStands) {
    if (!ScreenReaderCanListen()) {
        GTEST_SKIP() << "no accessibility bus: run on an X server with one";
    }
    DealFiveByFive();
    Said();  // the deal
    Announcer& announcer = window->announcer();
    {
        EventLog events;
        for (const char* sentence : {"Cheat mode off.", "Row 1, column 2: 7.", "Cheat mode off."}) {
            announcer.Announce(QString::fromLatin1(sentence));
        }
        EXPECT_EQ(events.spoken,
                  QStringList({"Cheat mode off.", "Row 1, column 2: 7.", "Cheat mode off."}));
        // From a notice, which screen readers do not drop when the sentences
        // come fast, and (where the sentence is announced) without showing it,
        // which would have its kind read before every sentence.
        EXPECT_EQ(events.announcementsFromOtherThanANotice, 0);
#if QT_VERSION >= QT_VERSION_CHECK(6, 8, 0)
        EXPECT_EQ(events.noticesShown, 0);
#endif
    }
    QWidget other;
    other.resize(100, 100);
    other.show();
    ASSERT_TRUE(testing::ActivateWindow(&other));
    EventLog events;
    announcer.Announce(QStringLiteral("Both squares are taken."));
    announcer.Announce(QStringLiteral("Anonymous 2's turn."));
    EXPECT_TRUE(events.spoken.isEmpty()) << "nothing is said to another window";
    ASSERT_TRUE(testing::ActivateWindow(window.get()));
    EXPECT_TRUE(QTest::qWaitFor([&] { return announcer.waiting().isEmpty(); }));
    EXPECT_EQ(events.spoken, QStringList({"Both squares are taken. Anonymous 2's turn."}));
}

// Turning up the square in the keyboard frame changes its name silently (a
// screen reader that spoke the change would say it twice) and says it once.
TEST_F(Accessibility, TheSquareTurnedUpIsSaidOnceWithItsNumber) {
    DealFiveByFive();
    QTest::keyClick(window->windowHandle(), Qt::Key_Right);
    QTest::keyClick(window->windowHandle(), Qt::Key_Right);
    ASSERT_EQ(window->keyboard().square(), 2);
    EXPECT_TRUE(Square(2)->state().focused);
    EventLog events;
    const qsizetype saidBefore = Said().size();
    QTest::keyClick(window->windowHandle(), Qt::Key_Space);
    EXPECT_EQ(Square(2)->text(QAccessible::Name), "Row 1, column 2: " + Value(2));
    if (ScreenReaderCanListen()) {
        EXPECT_EQ(events.Count(window->squareLabel(2), QAccessible::NameChanged), 0);
        EXPECT_EQ(events.Count(window->squareLabel(2), QAccessible::DescriptionChanged), 0);
    }
    ASSERT_EQ(Said().size(), saidBefore + 1);
    EXPECT_EQ(Said().back(), "Row 1, column 2: " + Value(2) + ".");
}

TEST_F(Accessibility, APopUpSaysItsSentenceAndThePairOnceAndThenTheTurnIsSaid) {
    DealFiveByFive();
    const auto [first, second] = pairs[0];
    QTest::mouseClick(window->squareLabel(first), Qt::LeftButton);
    QString description, message;
    std::map<QObject*, QAccessibleInterface*> inPopup;
    WhenModalOpens([&](QWidget* modal) {
        QAccessibleInterface* node = QAccessible::queryAccessibleInterface(modal);
        description = node->text(QAccessible::Description);
        Walk(node, inPopup);
        message = static_cast<ResultPopupDialog*>(modal)->messageLabel()->caption();
        QTest::keyClick(modal, Qt::Key_Return);
    });
    QTest::mouseClick(window->squareLabel(second), Qt::LeftButton);
    EXPECT_EQ(message, "Congratulations, Anonymous 1, you have a match!");
    // The pop-up's label says the sentence and the pair; the pop-up itself
    // has no description, which a screen reader would read in its place.
    EXPECT_EQ(description, "");
    const QString spoken = message + " Anonymous 1 turned up " + PlaceOn5x5(first) + ": " +
                           Value(first) + ", and " + PlaceOn5x5(second) + ": " + Value(second) +
                           ".";
    int withSentence = 0;
    int withPair = 0;
    for (const auto& [object, node] : inPopup) {
        for (const QString& text :
             {node->text(QAccessible::Name), node->text(QAccessible::Description)}) {
            withSentence += text.contains(message) ? 1 : 0;
            withPair += text.contains(QStringLiteral("turned up")) ? 1 : 0;
        }
    }
    EXPECT_EQ(withSentence, 1) << "the sentence is in the pop-up's tree once";
    EXPECT_EQ(withPair, 1) << "the pair is in the pop-up's tree once";
    const auto label = std::find_if(inPopup.begin(), inPopup.end(), [&](const auto& entry) {
        return entry.second->text(QAccessible::Name).contains(message);
    });
    ASSERT_NE(label, inPopup.end());
    EXPECT_EQ(label->second->text(QAccessible::Name), spoken);
    for (const int square : {first, second}) {
        EXPECT_EQ(Square(square)->text(QAccessible::Name),
                  Capitalised(PlaceOn5x5(square)) + ", taken");
        EXPECT_TRUE(Square(square)->state().disabled);
    }
    // Said once the main window is active again.
    ASSERT_TRUE(testing::ActivateWindow(window.get()));
    EXPECT_TRUE(QTest::qWaitFor([this] { return window->announcer().waiting().isEmpty(); }));
    EXPECT_EQ(Said().back(), "Both squares are taken. Anonymous 2's turn.");
    EXPECT_EQ(Said().count("Both squares are taken. Anonymous 2's turn."), 1);
}

TEST_F(Accessibility, TheComputersTurnIsSaidWithItsSquaresInItsPopUp) {
    DealFiveByFive(/*computer=*/true);
    std::vector<QString> descriptions;
    for (int k = 0; k < 2; ++k) {
        WhenModalOpens([&](QWidget* modal) {
            const VbLabel* label = static_cast<ResultPopupDialog*>(modal)->messageLabel();
            descriptions.push_back(
                QAccessible::queryAccessibleInterface(const_cast<VbLabel*>(label))
                    ->text(QAccessible::Name)
                    .mid(label->caption().size() + 1));
            QTest::keyClick(modal, Qt::Key_Return);
        });
    }
    QTest::mouseClick(window->squareLabel(pairs[0].first), Qt::LeftButton);
    QTest::mouseClick(window->squareLabel(pairs[1].first), Qt::LeftButton);  // a miss
    ASSERT_EQ(descriptions.size(), 2u) << "the person's pop-up, then the computer's";
    EXPECT_TRUE(descriptions[0].startsWith("Anonymous 1 turned up " + PlaceOn5x5(pairs[0].first)));
    EXPECT_TRUE(descriptions[1].startsWith("Computer's turn. Computer turned up "))
        << descriptions[1].toStdString();
    ASSERT_TRUE(testing::ActivateWindow(window.get()));
    EXPECT_TRUE(QTest::qWaitFor([this] { return window->announcer().waiting().isEmpty(); }));
    EXPECT_TRUE(Said().back().endsWith("Anonymous 1's turn.")) << Said().back().toStdString();
}

TEST_F(Accessibility, CheatModeAndTheScoresAreSaidAndF10OpensTheFileMenu) {
    DealFiveByFive();
    Said();  // the deal
    QTest::keyClick(window.get(), Qt::Key_F12);
    EXPECT_EQ(Said().back(), "Cheat mode on: every square shows its number.");
    QTest::keyClick(window.get(), Qt::Key_F12);
    EXPECT_EQ(Said().back(), "Cheat mode off.");
    QTest::keyClick(window.get(), Qt::Key_F8);
    EXPECT_EQ(Said().back(),
              "Anonymous 1: matches 0, moves 0, wins 0, losses 0, ties 0. Anonymous 2: matches 0, "
              "moves 0, wins 0, losses 0, ties 0. Anonymous 1's turn.");
    QTest::keyClick(window.get(), Qt::Key_F10);
    ASSERT_NE(window->menuBar()->activeAction(), nullptr);
    EXPECT_EQ(window->menuBar()->activeAction()->menu()->objectName(), "mnuFile");
}

// A menu title says the key that opens it, a menu command its access letter,
// the keys that reach it from the window and its shortcut key, and one that
// can be ticked whether it is; a command of the right-click menu its letter.
TEST_F(Accessibility, MenuCommandsSayTheirKeysAndCheatModeItsState) {
    const struct {
        const char* action;
        const char* name;
        const char* binding;  // mnemonic;full path;accelerator
    } kCommands[] = {
        {"mnuFile", "File", "<Alt>f;;"},
        {"mnuView", "View", "<Alt>v;;"},
        {"mnuHelp", "Help", "<Alt>h;;"},
        {"mnuFileNewGame", "New Game...", "n;<Alt>f:n;F5"},
        {"mnuFileOptions", "Options...", "o;<Alt>f:o;<Control>o"},
        {"mnuFilePrint", "Print", "p;<Alt>f:p;<Control>p"},
        {"mnuFileExit", "Exit", "x;<Alt>f:x;<Control>q"},
        {"mnuViewStatistics", "Statistics...", "s;<Alt>v:s;F9"},
        {"mnuViewCheatMode", "Cheat Mode", "m;<Alt>v:m;F12"},
        {"mnuHelpContents", "Contents...", "c;<Alt>h:c;F1"},
        {"mnuHelpAbout", "About Concentration...", "a;<Alt>h:a;"},
        {"mnuAllNewGame", "New Game...", "n;;"},
        {"mnuAllCheatMode", "Cheat Mode", "m;;"},
        {"mnuAllContents", "Help Contents...", "c;;"},
    };
    for (const auto& command : kCommands) {
        QAction* action = window->menuAction(command.action);
        if (action == nullptr) {
            const auto* menu = window->findChild<QMenu*>(command.action);
            ASSERT_NE(menu, nullptr) << command.action;
            action = menu->menuAction();
        }
        QAccessibleInterface* item = QAccessible::queryAccessibleInterface(action);
        ASSERT_NE(item, nullptr) << command.action;
        EXPECT_EQ(item->role(), QAccessible::MenuItem) << command.action;
        EXPECT_EQ(item->text(QAccessible::Name), command.name);
        const QStringList actions = item->actionInterface()->actionNames();
        ASSERT_FALSE(actions.isEmpty()) << command.action;
        EXPECT_EQ(item->actionInterface()->keyBindingsForAction(actions.front()).join(u';'),
                  command.binding)
            << command.action;
    }
    QAccessibleInterface* cheat =
        QAccessible::queryAccessibleInterface(window->menuAction("mnuViewCheatMode"));
    EXPECT_EQ(cheat->text(QAccessible::Description), "not checked");
    EXPECT_FALSE(cheat->state().checked);
    QTest::keyClick(window.get(), Qt::Key_F12);
    EXPECT_EQ(cheat->text(QAccessible::Description), "");
    EXPECT_TRUE(cheat->state().checked);
}

TEST_F(Accessibility, PressingASquareThroughItsInterfaceIsAClick) {
    DealFiveByFive(/*computer=*/true);
    const int draws = random.draws;
    Square(5)->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
    EXPECT_EQ(window->squareLabel(5)->background(), QColor(255, 255, 0));
    EXPECT_EQ(window->squareLabel(5)->caption(), Value(5));
    EXPECT_EQ(random.draws, draws + 1) << "with its memory test, as a click";
}

TEST_F(Accessibility, HelpTopicsAreReachedAndOpenedFromTheKeyboardAndTheirTextIsSaid) {
    QTest::keyClick(window.get(), Qt::Key_F1);
    frmHelp* help = window->helpWindow();
    ASSERT_NE(help, nullptr);
    ASSERT_TRUE(testing::ActivateWindow(help));
    help->topicLabel(HelpTopicId::Rules)->setFocus();
    // Tab and the arrow keys move over the topics, Space or Enter opens one.
    QTest::keyClick(help->windowHandle(), Qt::Key_Tab);
    EXPECT_EQ(help->focusWidget(), help->topicLabel(HelpTopicId::Playing));
    QTest::keyClick(help->windowHandle(), Qt::Key_Down);
    EXPECT_EQ(help->focusWidget(), help->topicLabel(HelpTopicId::Features));
    QTest::keyClick(help->windowHandle(), Qt::Key_Up);
    QTest::keyClick(help->windowHandle(), Qt::Key_Up);
    EXPECT_EQ(help->focusWidget(), help->topicLabel(HelpTopicId::Rules));
    QTest::keyClick(help->windowHandle(), Qt::Key_Return);
    EXPECT_TRUE(help->isVisible()) << "Enter opened the topic, not Close";
    EXPECT_TRUE(help->textBox()->toPlainText().startsWith("RULES OF CONCENTRATION"));
    ASSERT_FALSE(help->announcer().said().isEmpty());
    EXPECT_EQ(help->announcer().said().back(), help->textBox()->toPlainText());
    QAccessibleInterface* topic = Find(*help, help->topicLabel(HelpTopicId::Features));
    ASSERT_NE(topic, nullptr);
    EXPECT_EQ(topic->text(QAccessible::Name), "Features");
    EXPECT_TRUE(topic->state().focusable);
}

// The same in English and in German: the names of the New Game boxes, the
// Statistics records and their sort areas, the scores.
class SpokenInLanguage : public Accessibility, public ::testing::WithParamInterface<const char*> {
protected:
    void SetUp() override {
        ASSERT_TRUE(InstallLanguage(Language()));
        Accessibility::SetUp();
    }
    void TearDown() override {
        Accessibility::TearDown();
        window.reset();
        InstallLanguage(QString());
    }
    QString Language() const {
        return QLatin1String(GetParam()) == QLatin1String("en") ? QString()
                                                                : QString::fromLatin1(GetParam());
    }
    QString Tr(const char* context, const char* source) const {
        return QCoreApplication::translate(context, source);
    }
};

TEST_P(SpokenInLanguage, TheNameBoxesAreLabelledByTheirCaptions) {
    state.gblnComputerMode = false;
    state.gstrPlayerName[0] = "Anonymous 2";
    WhenModalOpens([&](QWidget* modal) {
        auto* dialog = qobject_cast<frmNewGame*>(modal);
        ASSERT_NE(dialog, nullptr);
        const std::pair<QWidget*, const char*> boxes[] = {
            {dialog->cboPlayer(1), "Player 1"},
            {dialog->cboPlayer(0), "Player 2"},
            {static_cast<QWidget*>(dialog->txtComputer()), "Player 2"},
        };
        for (const auto& [box, caption] : boxes) {
            QAccessibleInterface* node = QAccessible::queryAccessibleInterface(box);
            const auto labels = node->relations(QAccessible::Label);
            ASSERT_EQ(labels.size(), 1) << caption;
            EXPECT_EQ(labels.front().first->text(QAccessible::Name),
                      Tr("talvo::frmNewGame", caption));
        }
        dialog->cmdCancel()->click();
    });
    QTest::keyClick(window.get(), Qt::Key_F5);
}

TEST_P(SpokenInLanguage, StatisticsRecordsAreReadALineAtATimeAndItsSortAreasByTheirColumns) {
    QTest::keyClick(window.get(), Qt::Key_F9);
    frmStatistics* statistics = window->statisticsWindow();
    ASSERT_NE(statistics, nullptr);
    SpokenRecordList* list = statistics->recordList();
    ASSERT_NE(list, nullptr);
    const QStringList lines = list->Lines();
    ASSERT_EQ(lines.size(), 3) << lines.join(u'|').toStdString();
    const QString format =
        Tr("StatisticsTable", "%1: wins %2, losses %3, ties %4, average %5, last game %6.");
    for (const QString& line : lines) {
        // "<name>: wins 0, losses 0, ties 0, average ..." in the language.
        const QString name = line.section(u':', 0, 0);
        EXPECT_TRUE(QStringList({"Anonymous 1", "Anonymous 2", "Computer"}).contains(name))
            << line.toStdString();
        const QString start =
            format.arg(name, QStringLiteral("0"), QStringLiteral("0"), QStringLiteral("0"));
        EXPECT_TRUE(line.startsWith(start.left(start.indexOf(QStringLiteral("%5")))))
            << line.toStdString() << " / " << start.toStdString();
    }
    QAccessibleInterface* node = Find(*statistics, list);
    ASSERT_NE(node, nullptr);
    EXPECT_EQ(node->text(QAccessible::Name), Tr("talvo::frmStatistics", "Records"));
    ASSERT_EQ(node->childCount(), 3);
    EXPECT_EQ(node->child(0)->text(QAccessible::Name), lines[0]);

    // The six sort areas are buttons named by their columns; Space sorts.
    const char* const areas[] = {"lblName", "lblWin", "lblLoss", "lblTie", "lblAvg", "lblAge"};
    const char* const columns[] = {"Name", "Wins", "Losses", "Ties", "Average", "Last game date"};
    for (std::size_t i = 0; i < std::size(areas); ++i) {
        auto* area = statistics->findChild<VbLabel*>(QString::fromLatin1(areas[i]));
        ASSERT_NE(area, nullptr);
        QAccessibleInterface* button = Find(*statistics, area);
        ASSERT_NE(button, nullptr);
        EXPECT_EQ(button->role(), QAccessible::Button);
        EXPECT_EQ(button->text(QAccessible::Name), Tr("talvo::frmStatistics", columns[i]));
        EXPECT_EQ(area->focusPolicy() & Qt::TabFocus, Qt::TabFocus);
    }
    ASSERT_TRUE(testing::ActivateWindow(statistics));
    auto* name = statistics->findChild<VbLabel*>(QStringLiteral("lblName"));
    name->setFocus();
    QTest::keyClick(statistics->windowHandle(), Qt::Key_Space);
    EXPECT_EQ(statistics->table().SortKey(), "Name");
    const QString first =
        QString::fromStdString(statistics->table().Player(statistics->table().Listed()[0]).strName)
            .trimmed();
    EXPECT_TRUE(list->Lines().front().startsWith(first + QStringLiteral(": ")))
        << list->Lines().front().toStdString();
    EXPECT_FALSE(first.isEmpty());
    EXPECT_EQ(statistics->announcer().said().back(),
              Tr("talvo::frmStatistics", "Sorted by %1.").arg(Tr("talvo::frmStatistics", "Name")));
}

TEST_P(SpokenInLanguage, TheScorePanelIsSaidWithThePlayersNames) {
    DealFiveByFive();
    Said();  // the deal
    QTest::keyClick(window.get(), Qt::Key_F8);
    const QString player =
        Tr("BoardSpeech", "%1: matches %2, moves %3, wins %4, losses %5, ties %6.");
    const QString expected =
        player.arg(QStringLiteral("Anonymous 1"), QStringLiteral("0"), QStringLiteral("0"),
                   QStringLiteral("0"), QStringLiteral("0"), QStringLiteral("0")) +
        u' ' +
        player.arg(QStringLiteral("Anonymous 2"), QStringLiteral("0"), QStringLiteral("0"),
                   QStringLiteral("0"), QStringLiteral("0"), QStringLiteral("0")) +
        u' ' + Tr("BoardSpeech", "%1's turn.").arg(QStringLiteral("Anonymous 1"));
    EXPECT_EQ(Said().back(), expected);
    EXPECT_EQ(Said().back().startsWith(QStringLiteral("Anonymous 1: matches 0")),
              Language().isEmpty())
        << "in the player's language: " << Said().back().toStdString();
}

INSTANTIATE_TEST_SUITE_P(EnglishAndGerman, SpokenInLanguage, ::testing::Values("en", "de"),
                         [](const auto& info) { return std::string(info.param); });

}  // namespace
}  // namespace talvo
