// The help texts and the Help window's resize rules.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

#include "core/help_layout.h"
#include "core/help_topics.h"
#include "platform/std/data_directory.h"
#include "storage/player_records_file.h"
#include "storage/settings_file.h"

namespace talvo {
namespace {

// What a topic's text must hold, item by item: an exact line, or a paragraph
// in the program's own words (P: one line, not indented; IP: one line
// indented by exactly seven blanks), with the number of line breaks after it.
constexpr std::string_view P = "\x01paragraph";
// Both markers are compared with the expected text by value, so an exact line that equalled either
// of them would be checked only for its shape, as a paragraph.
constexpr std::string_view IP = "\x01indented paragraph";

// One line of a topic as the test expects it. The default of two breaks means the line is followed
// by a blank line, and one break means the next line follows at once.
struct Expected {
    std::string_view text;
    int breaks = 2;  // 1 for an item marked "one break"; the last item gets none
};

// One line as Parse found it, with the count of newline characters counted after it.
struct Item {
    std::string text;
    int breaks = 0;
};

// Splits a topic's text back into the heading and its items with the number
// of line breaks after each. Paragraphs hold no line break, so every line is
// one item and every empty line one more break.
bool Parse(const std::string& text, std::string& heading, std::vector<Item>& items) {
    std::vector<std::string> lines;
    std::size_t start = 0;
    for (std::size_t end; (end = text.find('\n', start)) != std::string::npos; start = end + 1) {
        lines.push_back(text.substr(start, end - start));
    }
    lines.push_back(text.substr(start));
    // The text needs a heading, an empty second line and at least one line after that. Anything
    // shorter, or a heading that runs on to a second line, fails.
    if (lines.size() < 3 || !lines[1].empty()) {
        return false;
    }
    heading = lines[0];
    items.clear();
    for (std::size_t i = 2; i < lines.size(); ++i) {
        if (lines[i].empty()) {
            if (items.empty()) {
                return false;  // more than one blank line after the heading
            }
            ++items.back().breaks;
        } else {
            if (!items.empty()) {
                ++items.back().breaks;  // the break that ended the line before
            }
            items.push_back({lines[i], 0});
        }
    }
    if (!text.empty() && text.back() == '\n') {
        ++items.back().breaks;
    }
    return true;
}

// The Playing and Computer Mode topics share this block. Each level name has a single break before
// its description, and each description has a blank line after it.
const std::vector<Expected> kSkillLevels = {
    {"       Amnestic:", 1},  {"       Computer remembers the value of none of the viewed squares"},
    {"       Easy:", 1},      {"       Computer remembers the value of 10% of the viewed squares"},
    {"       Medium:", 1},    {"       Computer remembers the value of 25% of the viewed squares"},
    {"       Difficult:", 1}, {"       Computer remembers the value of 50% of the viewed squares"},
    {"       Savant:", 1},    {"       Computer remembers the value of all of the viewed squares"},
};

// Concatenates the parts in the order given, so a topic's list can splice the shared skill block
// between its own items.
std::vector<Expected> Join(std::initializer_list<std::vector<Expected>> parts) {
    std::vector<Expected> all;
    for (const auto& part : parts) {
        all.insert(all.end(), part.begin(), part.end());
    }
    return all;
}

// One expected topic: the enum value, the label name, the caption, the top position in twips, the
// heading line and the items in order.
struct TopicCase {
    HelpTopicId id;
    std::string_view label;
    std::string_view caption;
    int top;
    std::string_view heading;
    std::vector<Expected> items;
};

// The order of this list must match HelpTopics(), because the first test below compares the two
// index by index.
std::vector<TopicCase> TopicCases() {
    return {
        {HelpTopicId::Rules,
         "lblRules",
         "Rules of Concentration",
         210,
         "RULES OF CONCENTRATION",
         {{P}, {P}, {P}}},
        {HelpTopicId::Playing, "lblPlaying", "Playing Concentration", 795, "PLAYING CONCENTRATION",
         Join({{{P}, {"If playing against the computer, select the desired skill level:"}},
               kSkillLevels,
               {{P}, {P}, {P}, {P}, {P}, {P}}})},
        {HelpTopicId::Features,
         "lblFeatures",
         "Features",
         1380,
         "FEATURES",
         {{"1) Variable Grid Size"},
          {"Players can choose from six different grid sizes:"},
          {"       3 X 3  -    8 squares                     6 X 6  -  36 squares"},
          {"       4 X 4  -  16 squares                     7 X 7  -  48 squares"},
          {"       5 X 5  -  24 squares                     8 X 8  -  64 squares"},
          {"2) Random Number Assignment"},
          {P},
          {"3) Random Computer Play Mode"},
          {P},
          {P},
          {"4) Variable Computer Skill Level"},
          {P},
          {"5) Cheat Mode (F12)"},
          {P},
          {"6) Statistics (F9)"},
          {P},
          {"7) Options (CTRL O)"},
          {P},
          {"       Grid Size            Computer Mode            Computer Skill Level"},
          {"8) New Game Displays Current Settings (F5)"},
          {P},
          {"9) Help and Statistics Window Position and Size is Retained (F1)"},
          {P}}},
        {HelpTopicId::Options, "lblOptions", "Options", 1965, "OPTIONS", {{P}, {P}, {P}}},
        {HelpTopicId::GridSize,
         "lblGridSize",
         "Grid Size",
         2550,
         "GRID SIZE",
         {{P},
          {"       3 X 3  -    8 squares"},
          {"       4 X 4  -  16 squares"},
          {"       5 X 5  -  24 squares"},
          {"       6 X 6  -  36 squares"},
          {"       7 X 7  -  48 squares"},
          {"       8 X 8  -  64 squares"}}},
        {HelpTopicId::Statistics,
         "lblStatistics",
         "Statistics",
         3135,
         "STATISTICS",
         {{P}, {P}, {P}, {P}, {P}, {P}, {P}, {P}}},
        {HelpTopicId::ComputerMode, "lblComputerMode", "Computer Mode", 3720, "COMPUTER MODE",
         Join({{{P}}, kSkillLevels, {{P}, {P}, {P}, {P}}})},
        {HelpTopicId::CheatMode,
         "lblCheatMode",
         "Cheat Mode",
         4305,
         "CHEAT MODE",
         {{P}, {P}, {P}, {P}}},
        {HelpTopicId::ModeInteractions,
         "lblModeInteractions",
         "Mode Interactions",
         4890,
         "INTERACTION OF CHEAT MODE AND COMPUTER PLAY MODE",
         {{P}, {P}}},
        {HelpTopicId::Programming,
         "lblProgramming",
         "Programming Notes",
         5475,
         "PROGRAMMING",
         {
             {P},  // the note
             {"1) Assigning Random Numbers to the 8 X 8 Grid of Squares"},
             {P},
             {"       intCardDeck()"},
             {"       mintDealtCards()"},
             {"       intRemainingDeckSize"},
             {P},
             {P},
             {P},
             {P},
             {"2) Playing Against the Computer"},
             {P},
             {"       mintComputerMemorizedCards()"},
             {"       mintUnknownCardsLocation()"},
             {"       mintUnknownCardsCount"},
             {P},
             {"       -1             Card is out of play"},
             {"        0             Card's value has not been memorized by the computer"},
             {"        1, ... , 32 Card's value has been memorized by the computer and remains in "
              "play"},
             {P},
             {P},
             {P},
             {"       mintUnknownCardsLocation(1)   = 1"},
             {"       mintUnknownCardsLocation(2)   = 2", 1},
             {"       .", 1},
             {"       .", 1},
             {"       .", 1},
             {"       mintUnknownCardsLocation(64) = 64"},
             {"and mintUnknownCardsCount is initialized to 64."},
             {P},
             {P},
             {P},
             {P},
             {"3) Player Data Array Access"},
             {P},
             {P},
             {P},
             {P},
             {"4) Control Arrays"},
             {"       lblCard()", 1},
             {IP},
             {"       lblNamePlayer()", 1},
             {"       A 2 element label array which displays the names of the two players."},
             {"       lblMatchesPlayer()", 1},
             {"       A 2 element label array which displays how many matches (points) the "
              "players have accumulated."},
             {"       lblMovesPlayer()", 1},
             {"       A 2 element label array which displays how many moves each player has "
              "made."},
             {"       lblWinPlayer()", 1},
             {"       A 2 element label array which displays how many wins each player has "
              "acquired."},
             {"       lblLossPlayer()", 1},
             {"       A 2 element label array which displays how many losses each player has "
              "acquired."},
             {"       lblTiePlayer()", 1},
             {"       A 2 element label array which displays how many ties each player has "
              "acquired."},
             {"       lblPlayerTurn()", 1},
             {"       A 2 element label array which displays who's turn it is."},
             {"       optCardsPerRow()", 1},
             {"       A group of option buttons for selecting the grid size."},
             {"       optComputerSkillLevel()", 1},
             {"       A group of option buttons for selecting the computer's skill level."},
             {"       cboPlayer()", 1},
             {"       A pair of dropdown combo boxes for selecting two human player names."},
         }},
    };
}

// HelpTopicOf must return a reference into the HelpTopics() table itself, which is checked by
// address. The tops must also step evenly: topic i sits at 210 + 585·i, so the tenth (i = 9) sits
// at 5475.
TEST(HelpTopics, TenLabelsTopToBottomWithTheirCaptions) {
    const auto cases = TopicCases();
    ASSERT_EQ(HelpTopics().size(), cases.size());
    for (std::size_t i = 0; i < cases.size(); ++i) {
        const HelpTopic& topic = HelpTopics()[i];
        EXPECT_EQ(&HelpTopicOf(cases[i].id), &topic);
        EXPECT_EQ(topic.label, cases[i].label);
        EXPECT_EQ(topic.caption, cases[i].caption);
        EXPECT_EQ(topic.topTwips, cases[i].top);
        EXPECT_EQ(topic.topTwips, 210 + 585 * static_cast<int>(i)) << "585 twips apart";
    }
}

// Builds each topic's text and parses it back. The heading, the number of items, the exact lines,
// the shape of each paragraph and the breaks after each item must all agree with TopicCases().
TEST(HelpTopics, EveryTopicHasItsHeadingExactLinesParagraphsAndBreaks) {
    for (const TopicCase& c : TopicCases()) {
        SCOPED_TRACE(c.label);
        const std::string text = HelpTopicText(HelpTopicOf(c.id));
        std::string heading;
        std::vector<Item> items;
        ASSERT_TRUE(Parse(text, heading, items)) << "heading, then one blank line";
        EXPECT_EQ(heading, c.heading);
        ASSERT_EQ(items.size(), c.items.size());
        for (std::size_t i = 0; i < items.size(); ++i) {
            SCOPED_TRACE("item " + std::to_string(i + 1) + ": " + items[i].text);
            const Expected& want = c.items[i];
            // A paragraph is checked only for its shape. It must start at the margin and hold at
            // least 20 characters.
            if (want.text == P) {
                EXPECT_NE(items[i].text.front(), ' ') << "a paragraph starts at the margin";
                EXPECT_GE(items[i].text.size(), 20u);
            } else if (want.text == IP) {
                // A result of 7 from find_first_not_of means exactly seven blanks come before the
                // first other character.
                EXPECT_EQ(items[i].text.find_first_not_of(' '), 7u);
                EXPECT_GE(items[i].text.size(), 40u);
            } else {
                EXPECT_EQ(items[i].text, want.text);
            }
            // The last item always expects zero breaks, whatever its Expected entry says, because
            // the text ends right after it.
            const int breaks = i + 1 == items.size() ? 0 : want.breaks;
            EXPECT_EQ(items[i].breaks, breaks)
                << (breaks == 0 ? "nothing after the last item" : "breaks after the item");
        }
    }
}

TEST(HelpTopics, TheSeparatorRuleOnASmallTopicOfItsOwn) {
    // One break after a marked item, a blank line after any other, nothing
    // after the last, even a marked one.
    const HelpItem items[] = {{"a"}, {"b", After::OneBreak}, {"c"}, {"d", After::OneBreak}};
    // Tracing the rule: a gets "\n\n", b is marked and gets "\n", c gets "\n\n", and d is last, so
    // nothing follows it even though it is marked.
    EXPECT_EQ(HelpTopicText({"lblX", "X", 0, "HEAD", items}), "HEAD\n\na\n\nb\nc\n\nd");
    // With no items the heading and its blank line are still written.
    EXPECT_EQ(HelpTopicText({"lblX", "X", 0, "HEAD", {}}), "HEAD\n\n");
}

TEST(HelpTopics, OptionsAndStatisticsSayWhereEitherKindOfGameKeepsItsFiles) {
    // A game run from its build folder keeps the two files beside its
    // executable; an installed one in the user's data folder, whose place the
    // sentences give as the game works it out, with and without XDG_DATA_HOME.
    namespace fs = std::filesystem;
    // These paths are made up. Only the parts relative to them are compared, so no real home or
    // data folder is read.
    const fs::path home = "/home/player";
    const fs::path dataHome = "/data/player";
    // An empty first field stands for an unset XDG_DATA_HOME, so the folder falls under home.
    // Stripping home leaves the part that the sentence must show after "~/".
    const std::string withoutXdg =
        "~/" + UserDataFolder({"", home.string()})->lexically_relative(home).string();
    // With XDG_DATA_HOME set, the folder falls under it, and the sentence must show the rest after
    // "$XDG_DATA_HOME/".
    const std::string withXdg =
        "$XDG_DATA_HOME/" +
        UserDataFolder({dataHome.string(), home.string()})->lexically_relative(dataHome).string();
    // Pins the spelling without XDG, so a change to UserDataFolder shows up here rather than only
    // as a sentence that no longer matches.
    ASSERT_EQ(withoutXdg, "~/.local/share/talvo-concentration");
    const struct {
        HelpTopicId topic;
        std::string_view file;
    } cases[] = {
        {HelpTopicId::Options, kSettingsFileName},
        {HelpTopicId::Statistics, kPlayerRecordsFileName},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.file);
        std::string heading;
        std::vector<Item> items;
        ASSERT_TRUE(Parse(HelpTopicText(HelpTopicOf(c.topic)), heading, items));
        // Takes the first item that names the file. That one sentence must cover both kinds of
        // game and both spellings of the data folder.
        const auto naming = std::find_if(items.begin(), items.end(), [&c](const Item& item) {
            return item.text.find(c.file) != std::string::npos;
        });
        ASSERT_NE(naming, items.end()) << "a sentence names the file";
        const std::string& sentence = naming->text;
        EXPECT_NE(sentence.find("executable"), std::string::npos) << sentence;
        EXPECT_NE(sentence.find("built in"), std::string::npos) << sentence;
        EXPECT_NE(sentence.find("installed"), std::string::npos) << sentence;
        EXPECT_NE(sentence.find(withoutXdg), std::string::npos) << sentence;
        EXPECT_NE(sentence.find(withXdg), std::string::npos) << sentence;
    }
}

TEST(HelpTopics, TheIntroductoryText) {
    EXPECT_EQ(HelpIntroText(),
              "CONCENTRATION  HELP  FILE\n\n"
              "Please select a subject by clicking on a topic in the left column.");
}

// In the normal state a width below 1690 snaps to 1690. A height below 6800 goes back to the
// designed 7005, not to the minimum. The controls are then derived from the result: for 8000 x
// 9000 the divider ends at 8530, the text box is 8380 high and 6310 wide, and Close sits at 8200.
TEST(HelpLayout, NormalStateSnapsTheSizeAndTheControlsFollowIt) {
    const struct {
        int width, height;  // given
        int wantWidth, wantHeight;
    } cases[] = {
        {6870, 7005, 6870, 7005},  // as designed
        {8000, 9000, 8000, 9000},  // larger is kept
        {1690, 7005, 1690, 7005},  // the narrowest kept
        {1689, 7005, 1690, 7005},  // narrower snaps to 1690
        {0, 7005, 1690, 7005},     //
        {6870, 6800, 6870, 6800},  // the lowest kept
        {6870, 6900, 6870, 6900},  // between 6800 and 7005 is kept
        {6870, 7004, 6870, 7004},  //
        {6870, 6799, 6870, 7005},  // lower is raised to 7005, not to 6800
        {6870, 405, 6870, 7005},   //
        {1000, 1000, 1690, 7005},  // both at once
        {-30, -30, 1690, 7005},    //
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.width << " x " << c.height);
        const auto layout = HelpLayoutFor(WindowState::Normal, c.width, c.height);
        ASSERT_TRUE(layout.has_value());
        EXPECT_EQ(layout->width, c.wantWidth);
        EXPECT_EQ(layout->height, c.wantHeight);
        // Each control keeps a fixed distance from the bottom or right edge of the outer size.
        EXPECT_EQ(layout->linVerticalY2, c.wantHeight - 470);
        EXPECT_EQ(layout->txtHelpHeight, c.wantHeight - 620);
        EXPECT_EQ(layout->txtHelpWidth, c.wantWidth - 1690);
        EXPECT_EQ(layout->cmdCloseTop, c.wantHeight - 800);
    }
    // At the smallest width the text box has no width left.
    EXPECT_EQ(HelpLayoutFor(WindowState::Normal, 100, 7005)->txtHelpWidth, 0);
}

TEST(HelpLayout, TheLimitsCountTheWindowManagersFrameAndTheControlsStayInTheClientArea) {
    // Frames in twips (width, height): the designed one, a 41-pixel title bar
    // without borders, a 20-pixel title bar with 1-pixel borders, none at all.
    const HelpFrame frames[] = {kHelpDesignFrame, {0, 615}, {30, 315}, {0, 0}};
    for (const HelpFrame frame : frames) {
        SCOPED_TRACE(testing::Message() << "frame " << frame.width << " x " << frame.height);
        // The window as it first opens, 8000 x 7005 outer, keeps its size
        // whatever the frame round it.
        const auto opened = HelpLayoutFor(WindowState::Normal, 8000, 7005, frame);
        ASSERT_TRUE(opened.has_value());
        EXPECT_EQ(opened->width, 8000);
        EXPECT_EQ(opened->height, 7005);
        // The limits are those of the outer size.
        EXPECT_EQ(HelpLayoutFor(WindowState::Normal, 8000, 6800, frame)->height, 6800);
        EXPECT_EQ(HelpLayoutFor(WindowState::Normal, 8000, 6799, frame)->height, 7005);
        EXPECT_EQ(HelpLayoutFor(WindowState::Normal, 1689, 7005, frame)->width, 1690);
        // The text box (from 1575, 180), the Close button (330 high) and the
        // divider keep the margins they were designed with in the client area
        // (the text box reaches 5 twips past its right edge, as designed).
        const int clientWidth = opened->width - frame.width;
        const int clientHeight = opened->height - frame.height;
        // With no frame, for example, 8000 − (1575 + width) = −5 gives a text box 6430 wide.
        EXPECT_EQ(clientWidth - (1575 + opened->txtHelpWidth), -5);
        EXPECT_EQ(clientHeight - (180 + opened->txtHelpHeight), 35);
        EXPECT_EQ(clientHeight - (opened->cmdCloseTop + 330), 65);
        EXPECT_EQ(clientHeight - opened->linVerticalY2, 65);
    }
}

// Maximized, the controls take the same places whatever the size. Minimized, no layout is
// returned, so nothing is moved.
TEST(HelpLayout, MaximizedTakesFixedPlacesWhateverTheSizeAndMinimizedNothing) {
    for (const auto& [width, height] : {std::pair{19200, 15360}, {12000, 9000}, {1000, 1000}}) {
        const auto layout = HelpLayoutFor(WindowState::Maximized, width, height);
        ASSERT_TRUE(layout.has_value());
        EXPECT_EQ(layout->width, width) << "the size is the window manager's";
        EXPECT_EQ(layout->height, height);
        EXPECT_EQ(layout->linVerticalY2, 10680);
        EXPECT_EQ(layout->txtHelpHeight, 10570);
        EXPECT_EQ(layout->txtHelpWidth, 13740);
        EXPECT_EQ(layout->cmdCloseTop, 10350);
        EXPECT_FALSE(HelpLayoutFor(WindowState::Minimized, width, height).has_value());
    }
    // Restored, the normal rules hold again.
    EXPECT_EQ(HelpLayoutFor(WindowState::Normal, 12000, 9000)->txtHelpWidth, 12000 - 1690);
}

}  // namespace
}  // namespace talvo
