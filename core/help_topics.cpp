// The help texts. Lines in double quotes that begin with blanks are shown as
// they stand: the blanks indent them and line up their columns in the text box.
#include "core/help_topics.h"

#include <algorithm>
#include <array>
#include <iterator>

#include "core/translated_text.h"

namespace talvo {
namespace {

// Marks an item followed by a single line break rather than a blank line; HelpTopicText adds the
// second break only for After::BlankLine. The skill names and the control names use it to sit
// directly above their descriptions, and the dotted rows of the lookup table use it to stay
// together as one block.
constexpr After kOne = After::OneBreak;

// Items one after the other, as one topic's items.
template <std::size_t... Counts>
constexpr std::array<HelpItem, (Counts + ...)> Join(const HelpItem (&... parts)[Counts]) {
    // The result's size is the sum of the part sizes, so parts of 2, 10 and 6 items give 18. It is
    // value-initialised first and then filled.
    std::array<HelpItem, (Counts + ...)> joined{};
    // at is the offset of the next part. Each part is copied to joined.begin() + at, and at then
    // grows by that part's count. The comma fold runs left to right, so the parts keep the order
    // of the arguments.
    std::size_t at = 0;
    ((std::copy(std::begin(parts), std::end(parts), joined.begin() + at), at += Counts), ...);
    // The joined arrays are constexpr variables, so kPlaying and kComputerMode are complete at
    // compile time and need no work at start-up.
    return joined;
}

// The five skill levels, as both Playing Concentration and Computer Mode list
// them.
constexpr HelpItem kSkillLevels[] = {
    {TALVO_TEXT("HelpTopics", "       Amnestic:"), kOne},
    {TALVO_TEXT("HelpTopics", "       Computer remembers the value of none of the viewed squares")},
    {TALVO_TEXT("HelpTopics", "       Easy:"), kOne},
    {TALVO_TEXT("HelpTopics", "       Computer remembers the value of 10% of the viewed squares")},
    {TALVO_TEXT("HelpTopics", "       Medium:"), kOne},
    {TALVO_TEXT("HelpTopics", "       Computer remembers the value of 25% of the viewed squares")},
    {TALVO_TEXT("HelpTopics", "       Difficult:"), kOne},
    {TALVO_TEXT("HelpTopics", "       Computer remembers the value of 50% of the viewed squares")},
    {TALVO_TEXT("HelpTopics", "       Savant:"), kOne},
    {TALVO_TEXT("HelpTopics", "       Computer remembers the value of all of the viewed squares")},
};

// The rules topic, three paragraphs long. Its numbers agree with GridSpecFor for n = 8: 64
// squares, 32 pairs, a win at 17 matches and a tie at 16 each. The grey squares that can no longer
// be chosen are the ones RemoveCards disables and IsSquareInPlay then rejects.
constexpr HelpItem kRules[] = {
    {TALVO_TEXT(
        "HelpTopics",
        "Two players take turns choosing two squares, one at a time. A chosen square turns "
        "from cyan to yellow and shows its number. A player who remembers where the partner of "
        "the first square lies can choose it; otherwise the second square is a guess.")},
    {TALVO_TEXT(
        "HelpTopics",
        "A matching pair scores one point and leaves play: both squares turn from yellow to "
        "grey and can no longer be chosen. A pair that does not match turns back to question "
        "marks on cyan, and either player may choose those squares again.")},
    {TALVO_TEXT(
        "HelpTopics",
        "On the 8 X 8 grid there are 64 squares and 32 matches. The first player to collect 17 "
        "matches wins; when each player has 16, no squares are left and the game is a draw (a "
        "tie).")},
};

// The part of Playing Concentration that comes before the shared skill list. It ends on the
// sentence that introduces that list, so the skill names follow it directly.
constexpr HelpItem kPlayingBeforeSkills[] = {
    {TALVO_TEXT("HelpTopics",
                "A new game can be started at any time with File...New Game... or F5, or with New "
                "Game... on the pop-up menu that a right click anywhere on the game opens. The New "
                "Game window offers two modes, 'Human vs. Human' and 'Human vs. Computer'.")},
    {TALVO_TEXT("HelpTopics", "If playing against the computer, select the desired skill level:")},
};
// The part after the skill list covers naming the players, choosing squares, the computer's turn,
// playing on after a win, and cheat mode. Its account of a click matches lblCard_Click: a second
// click on the first square leaves the pair open. Each pair adds one move whether or not it
// matches, as CheckPair counts it.
constexpr HelpItem kPlayingAfterSkills[] = {
    {TALVO_TEXT(
        "HelpTopics",
        "Type the players' names and click OK. Cancel, or the window's close box, leaves the "
        "New Game window without starting a game.")},
    {TALVO_TEXT(
        "HelpTopics",
        "When a name is changed while the game runs from a disk that cannot hold the records "
        "file, the win, loss and tie totals of both players start again from zero with the new "
        "game. Otherwise the stored records of names already known are fetched and shown on "
        "the board.")},
    {TALVO_TEXT(
        "HelpTopics",
        "To play, click two squares; the same square cannot be chosen twice in one turn. A "
        "pop-up then tells whether the two squares match, and the move count goes up by one "
        "(and the match count too, for a match). Click OK to go on.")},
    {TALVO_TEXT(
        "HelpTopics",
        "When playing against the computer, the computer then chooses its two squares at once, "
        "highlights them so that they can be looked over, and announces whether it found a "
        "match. Click OK to go on.")},
    {TALVO_TEXT(
        "HelpTopics",
        "When a match wins the game while squares are still left, the winner may start a new "
        "game or keep playing; when play goes on, a pop-up offers a new game once every square "
        "has been used.")},
    {TALVO_TEXT(
        "HelpTopics",
        "To cheat and see every value, choose View...Cheat Mode (F12). Cheat mode can be "
        "switched on and off at any time while the game waits for a player to choose a square.")},
};
// Playing Concentration in full: 2 items, the 10 skill items, then 6, so 18 items in that order.
constexpr auto kPlaying = Join(kPlayingBeforeSkills, kSkillLevels, kPlayingAfterSkills);

// The features topic, in nine numbered parts. The numbered headings carry no kOne, so each is set
// off from its text like any other item. The square counts listed agree with n * n - n % 2 in
// GridSpecFor. The blanks inside the count lines line up two columns in the text box, so they have
// to be kept as they stand when the text changes.
constexpr HelpItem kFeatures[] = {
    {TALVO_TEXT("HelpTopics", "1) Variable Grid Size")},
    {TALVO_TEXT("HelpTopics", "Players can choose from six different grid sizes:")},
    {TALVO_TEXT("HelpTopics",
                "       3 X 3  -    8 squares                     6 X 6  -  36 squares")},
    {TALVO_TEXT("HelpTopics",
                "       4 X 4  -  16 squares                     7 X 7  -  48 squares")},
    {TALVO_TEXT("HelpTopics",
                "       5 X 5  -  24 squares                     8 X 8  -  64 squares")},
    {TALVO_TEXT("HelpTopics", "2) Random Number Assignment")},
    {TALVO_TEXT("HelpTopics",
                "Every new game deals the numbers to the squares in a new random order.")},
    {TALVO_TEXT("HelpTopics", "3) Random Computer Play Mode")},
    {TALVO_TEXT(
        "HelpTopics",
        "On its turn the computer first looks among the squares it has memorized for a pair. "
        "Failing that, it picks a square at random and looks in its memory for that square's "
        "partner; failing that too, it picks the second square at random.")},
    {TALVO_TEXT(
        "HelpTopics",
        "Squares the computer picks at random show the usual grey text; squares it picks from "
        "memory show red text.")},
    {TALVO_TEXT("HelpTopics", "4) Variable Computer Skill Level")},
    {TALVO_TEXT(
        "HelpTopics",
        "The computer can remember 0, 10, 25, 50 or 100 % of the values turned up in either "
        "player's turns. At the middle levels, which values it keeps is left to chance and "
        "differs from game to game.")},
    {TALVO_TEXT("HelpTopics", "5) Cheat Mode (F12)")},
    {TALVO_TEXT(
        "HelpTopics",
        "Cheat mode shows or hides all values. Against the computer, the squares still in play "
        "that the computer has memorized show red text.")},
    {TALVO_TEXT("HelpTopics", "6) Statistics (F9)")},
    {TALVO_TEXT("HelpTopics",
                "When the game runs from a rewritable disk (not a CD), it keeps win, loss and tie "
                "records for up to 15 players and shows them together in a table that sorts by any "
                "column you click.")},
    {TALVO_TEXT("HelpTopics", "7) Options (CTRL O)")},
    {TALVO_TEXT("HelpTopics",
                "A default start-up configuration can be stored; it is used each time the program "
                "starts and is made of:")},
    {TALVO_TEXT("HelpTopics",
                "       Grid Size            Computer Mode            Computer Skill Level")},
    {TALVO_TEXT("HelpTopics", "8) New Game Displays Current Settings (F5)")},
    {TALVO_TEXT(
        "HelpTopics",
        "The New Game window opens with the current mode and player names. Changes abandoned "
        "with Cancel or the close box are discarded, and the current settings appear again the "
        "next time the window opens.")},
    {TALVO_TEXT("HelpTopics", "9) Help and Statistics Window Position and Size is Retained (F1)")},
    {TALVO_TEXT("HelpTopics",
                "A Help or Statistics window that was moved or resized before it was closed opens "
                "again at the same place and in the same size.")},
};

// The options topic: where the default settings file is kept, how the New Game window uses it, and
// which three settings the Options window stores.
constexpr HelpItem kOptions[] = {
    {TALVO_TEXT(
        "HelpTopics",
        "When the game runs from a writable disk, it keeps a default configuration file that "
        "can be changed. Its settings are loaded into the New Game window for the first game "
        "after the program starts, and only for that game.")},
    {TALVO_TEXT("HelpTopics",
                "The Options window opens from File...Options or CTRL O and sets the default grid "
                "size, computer mode and computer skill level.")},
    {TALVO_TEXT("HelpTopics",
                "The settings file, DefaultSettings.dat, lies in the same directory as the "
                "program's executable, TalvoConcentration, when the game runs from the folder it "
                "was built in. An installed game keeps it in the user's data folder instead: "
                "~/.local/share/talvo-concentration, or $XDG_DATA_HOME/talvo-concentration when "
                "XDG_DATA_HOME is set.")},
};

// The grid sizes topic. With 3 rows the grid has 9 - 1 = 8 squares, with 5 rows 24 and with 7 rows
// 48, because CellOfSquare leaves the centre cell empty; even sizes keep all n * n squares. The
// leading blanks indent each count line in the text box.
constexpr HelpItem kGridSize[] = {
    {TALVO_TEXT(
        "HelpTopics",
        "There are six grid sizes. Every square needs a partner, so the number of squares must "
        "be even; the grids with an odd number of rows leave out their centre square.")},
    {TALVO_TEXT("HelpTopics", "       3 X 3  -    8 squares")},
    {TALVO_TEXT("HelpTopics", "       4 X 4  -  16 squares")},
    {TALVO_TEXT("HelpTopics", "       5 X 5  -  24 squares")},
    {TALVO_TEXT("HelpTopics", "       6 X 6  -  36 squares")},
    {TALVO_TEXT("HelpTopics", "       7 X 7  -  48 squares")},
    {TALVO_TEXT("HelpTopics", "       8 X 8  -  64 squares")},
};

// The statistics topic: how names are stored and replaced, which three records are kept for good,
// how names are normalised and cut, what the statistics window's buttons do, and where the records
// file lies.
constexpr HelpItem kStatistics[] = {
    {TALVO_TEXT(
        "HelpTopics",
        "When a new game starts (F5), each player picks a name from the list of players or "
        "types a new one. Up to 15 different names are stored; when 15 exist and a new name is "
        "entered, the name used least recently is deleted to make room.")},
    {TALVO_TEXT(
        "HelpTopics",
        "Three names are never deleted: 'Computer', 'Anonymous 1' and 'Anonymous 2'. The two "
        "anonymous records start again at zero every time the program starts, while the "
        "computer's scores carry over from one run to the next.")},
    {TALVO_TEXT(
        "HelpTopics",
        "Names are put into title case (the first letter of each word a capital), so that "
        "names differing only in case are not taken for different players, and they are cut to "
        "15 characters.")},
    {TALVO_TEXT(
        "HelpTopics",
        "View...Statistics (F9) shows the statistics of all players. Clicking a column sorts "
        "the table by that column, and clicking the same column again reverses the order.")},
    {TALVO_TEXT(
        "HelpTopics",
        "Update loads the latest statistics. A new name enters the records file as soon as a "
        "game starts with it, so it can appear in the table before its first game ends.")},
    {TALVO_TEXT("HelpTopics",
                "Reset deletes the records of all players except 'Computer', 'Anonymous 1' and "
                "'Anonymous 2', and sets their W | L | T totals to 0.")},
    {TALVO_TEXT(
        "HelpTopics",
        "Statistics for a set of players need a rewritable disk. From a CD or another "
        "write-protected disk only the two current players are counted, and changing either "
        "name sets both players' W | L | T scores to 0.")},
    {TALVO_TEXT("HelpTopics",
                "The records file, PlayerRecords.dat, lies in the same directory as the settings "
                "file: beside the program's executable when the game runs from the folder it was "
                "built in, and in the user's data folder for an installed game, "
                "~/.local/share/talvo-concentration, or $XDG_DATA_HOME/talvo-concentration when "
                "XDG_DATA_HOME is set.")},
};

// The single opening item of Computer Mode, leading into the shared skill list.
constexpr HelpItem kComputerModeBeforeSkills[] = {
    {TALVO_TEXT(
        "HelpTopics",
        "Player 1 can play against the computer, which plays at one of five skill levels:")},
};
// The rest of Computer Mode: the order in which the computer looks for a pair, the text colours of
// its picks, and how the middle levels choose which values to keep.
constexpr HelpItem kComputerModeAfterSkills[] = {
    {TALVO_TEXT(
        "HelpTopics",
        "On its turn the computer first looks among its memorized values for a pair. Failing "
        "that, it picks a random square from the squares still in play whose values it does "
        "not know, and looks in its memory for that square's partner; failing that too, it "
        "picks a second unknown square.")},
    {TALVO_TEXT("HelpTopics",
                "Squares the computer chooses at random show the default grey text; squares chosen "
                "from memory show red text.")},
    {TALVO_TEXT(
        "HelpTopics",
        "At Easy, Medium and Difficult the computer remembers only 10 %, 25 % and 50 % of the "
        "squares it sees. The share is fixed for each level, but which squares are remembered "
        "is left to chance and differs from game to game.")},
    {TALVO_TEXT(
        "HelpTopics",
        "Unknown squares are chosen at random, in a pattern that differs from game to game, so "
        "that the computer plays more like a person.")},
};
// Computer Mode in full: 1 item, the 10 skill items, then 4, so 15 items.
constexpr auto kComputerMode =
    Join(kComputerModeBeforeSkills, kSkillLevels, kComputerModeAfterSkills);

// The cheat mode topic. Its first item follows the board code: RemoveCards clears a matched
// square's caption, and ShowAllCards walks every square, matched ones included, so switching cheat
// mode off and on fills the matched captions again. Its last item relies on a declined new game
// leaving the board as it was.
constexpr HelpItem kCheatMode[] = {
    {TALVO_TEXT(
        "HelpTopics",
        "View...Cheat Mode (F12) reveals every value. A pair matched while cheat mode is on "
        "has its values hidden and its background greyed, but switching cheat mode off and on "
        "again shows the values of the matched squares as well.")},
    {TALVO_TEXT(
        "HelpTopics",
        "Against the computer, a square still in play whose value the computer has memorized "
        "shows red text; the other squares in play show grey text.")},
    {TALVO_TEXT("HelpTopics",
                "Cheat mode is most fun against the computer at Easy, Medium or Difficult: you can "
                "watch which squares it memorizes (red) and which it forgets, and whether it picks "
                "from memory or at random.")},
    {TALVO_TEXT(
        "HelpTopics",
        "Cheat mode is also a way to look over the board after a win or a tie: declining the "
        "new game on the pop-up that announces a winner, a tie or an empty grid keeps the "
        "board, and cheat mode then shows every value.")},
};

// The interaction topic. Its first item follows the order in CheckPair: the Match = No pop-up is
// answered before HideCards turns remembered squares red in cheat mode.
constexpr HelpItem kModeInteractions[] = {
    {TALVO_TEXT(
        "HelpTopics",
        "Whether the computer memorizes a square is decided when the square is chosen, but its "
        "text turns red only when the computer's turn ends, as the player clicks 'OK' on the "
        "'Match = No' pop-up. In cheat mode this shows whether the computer took its pair from "
        "memory or at random.")},
    {TALVO_TEXT(
        "HelpTopics",
        "Squares out of play are disabled: their values are hidden and their background is "
        "grey. Cheat mode shows their values again, but a disabled square always draws its "
        "text grey, so memorized squares among them cannot be told apart; only squares still "
        "in play show red.")},
};

// A note, then four sections; the last item of each section is followed by a
// blank line like any other unmarked item, which separates the sections.
constexpr HelpItem kProgramming[] = {
    {TALVO_TEXT("HelpTopics",
                "These notes speak of the 8 X 8 grid, but everything in them holds for every grid "
                "size. 'Square' and 'card' mean the same thing here.")},

    {TALVO_TEXT("HelpTopics", "1) Assigning Random Numbers to the 8 X 8 Grid of Squares")},
    {TALVO_TEXT("HelpTopics", "Two arrays and one variable deal the deck:")},
    {TALVO_TEXT("HelpTopics", "       intCardDeck()")},
    {TALVO_TEXT("HelpTopics", "       mintDealtCards()")},
    {TALVO_TEXT("HelpTopics", "       intRemainingDeckSize")},
    {TALVO_TEXT(
        "HelpTopics",
        "intCardDeck has 64 elements, holding the numbers 1 to 32 and then 1 to 32 again.")},
    {TALVO_TEXT(
        "HelpTopics",
        "First card: intRemainingDeckSize is set to 64. A random number from 1 to 64 picks an "
        "element of intCardDeck, whose value goes to element 64 of mintDealtCards; the picked "
        "element is then overwritten with element 64, and intRemainingDeckSize drops to 63.")},
    {TALVO_TEXT("HelpTopics",
                "Second card: a random number from 1 to 63 picks one of the first 63 elements. Its "
                "value goes to element 63 of mintDealtCards, the picked element takes the value of "
                "element 63, and the deck size drops to 62.")},
    {TALVO_TEXT(
        "HelpTopics",
        "And so on for every card: each picked element is replaced by the last element of the "
        "shrinking deck, until the last card has been dealt.")},

    {TALVO_TEXT("HelpTopics", "2) Playing Against the Computer")},
    {TALVO_TEXT("HelpTopics",
                "In computer mode two arrays and one variable keep track of the cards in play:")},
    {TALVO_TEXT("HelpTopics", "       mintComputerMemorizedCards()")},
    {TALVO_TEXT("HelpTopics", "       mintUnknownCardsLocation()")},
    {TALVO_TEXT("HelpTopics", "       mintUnknownCardsCount")},
    {TALVO_TEXT("HelpTopics",
                "Each element of mintComputerMemorizedCards is in one of three states:")},
    {TALVO_TEXT("HelpTopics", "       -1             Card is out of play")},
    {TALVO_TEXT("HelpTopics",
                "        0             Card's value has not been memorized by the computer")},
    {TALVO_TEXT(
        "HelpTopics",
        "        1, ... , 32 Card's value has been memorized by the computer and remains in "
        "play")},
    {TALVO_TEXT(
        "HelpTopics",
        "Whenever either player selects a card, a random number from 0 up to (but not "
        "including) 1 is compared with the rate of the skill level. If it is smaller, the "
        "card's value is stored in the card's element; otherwise the element stays 0. A card "
        "that is matched and taken out of play gets -1.")},
    {TALVO_TEXT(
        "HelpTopics",
        "On its turn the computer first searches mintComputerMemorizedCards for a pair and "
        "takes it if there is one; otherwise it picks at random from the unknown cards listed "
        "in mintUnknownCardsLocation.")},
    {TALVO_TEXT("HelpTopics",
                "mintUnknownCardsLocation is a lookup table of the cards in play whose values the "
                "computer has not memorized. Every new game sets it to:")},
    {TALVO_TEXT("HelpTopics", "       mintUnknownCardsLocation(1)   = 1")},
    {TALVO_TEXT("HelpTopics", "       mintUnknownCardsLocation(2)   = 2"), kOne},
    {TALVO_TEXT("HelpTopics", "       ."), kOne},
    {TALVO_TEXT("HelpTopics", "       ."), kOne},
    {TALVO_TEXT("HelpTopics", "       ."), kOne},
    {TALVO_TEXT("HelpTopics", "       mintUnknownCardsLocation(64) = 64")},
    {TALVO_TEXT("HelpTopics", "and mintUnknownCardsCount is initialized to 64.")},
    {TALVO_TEXT(
        "HelpTopics",
        "Worked example: when card 7 is the first card to be memorized or taken out of play, "
        "element 7 is made to point to the card that the last element points to, and the count "
        "drops from 64 to 63, so the next random pick draws from 1 to 63.")},
    {TALVO_TEXT("HelpTopics",
                "A second card, say 24, is handled the same way with element 63, which leaves 62 "
                "unknown cards.")},
    {TALVO_TEXT(
        "HelpTopics",
        "Once elements no longer point to their own cards, removing card i first searches "
        "elements 1 to the count for the one that points to card i, and only then moves the "
        "last counted element into it.")},
    {TALVO_TEXT(
        "HelpTopics",
        "A random unknown card is therefore always the element at a random position from 1 to "
        "the count.")},

    {TALVO_TEXT("HelpTopics", "3) Player Data Array Access")},
    {TALVO_TEXT(
        "HelpTopics",
        "The data of the two players sit in variable and control arrays that are reached "
        "through the Boolean gblnPlayer1: True (-1) for player 1 and False (0) for player 2.")},
    {TALVO_TEXT(
        "HelpTopics",
        "Control arrays cannot have negative indices, so the index used is the negated flag: "
        "lblWinPlayer(-gblnPlayer1) is element 1 for player 1 and element 0 for player 2, and "
        "every two-element player array is reached the same way.")},
    {TALVO_TEXT("HelpTopics",
                "The procedure SwitchPlayer changes players by toggling gblnPlayer1.")},
    {TALVO_TEXT("HelpTopics", "An enumerated type could have served instead of the Boolean.")},

    {TALVO_TEXT("HelpTopics", "4) Control Arrays")},
    {TALVO_TEXT("HelpTopics", "       lblCard()"), kOne},
    {TALVO_TEXT(
        "HelpTopics",
        "       A 64 element label array laid out as an 8 X 8 grid; the caption of lblCard(i) "
        "is the value of mintDealtCards(i), and a click on any square passes its index to one "
        "click handler.")},
    {TALVO_TEXT("HelpTopics", "       lblNamePlayer()"), kOne},
    {TALVO_TEXT("HelpTopics",
                "       A 2 element label array which displays the names of the two players.")},
    {TALVO_TEXT("HelpTopics", "       lblMatchesPlayer()"), kOne},
    {TALVO_TEXT(
        "HelpTopics",
        "       A 2 element label array which displays how many matches (points) the players "
        "have accumulated.")},
    {TALVO_TEXT("HelpTopics", "       lblMovesPlayer()"), kOne},
    {TALVO_TEXT(
        "HelpTopics",
        "       A 2 element label array which displays how many moves each player has made.")},
    {TALVO_TEXT("HelpTopics", "       lblWinPlayer()"), kOne},
    {TALVO_TEXT(
        "HelpTopics",
        "       A 2 element label array which displays how many wins each player has acquired.")},
    {TALVO_TEXT("HelpTopics", "       lblLossPlayer()"), kOne},
    {TALVO_TEXT("HelpTopics",
                "       A 2 element label array which displays how many losses each player has "
                "acquired.")},
    {TALVO_TEXT("HelpTopics", "       lblTiePlayer()"), kOne},
    {TALVO_TEXT(
        "HelpTopics",
        "       A 2 element label array which displays how many ties each player has acquired.")},
    {TALVO_TEXT("HelpTopics", "       lblPlayerTurn()"), kOne},
    {TALVO_TEXT("HelpTopics", "       A 2 element label array which displays who's turn it is.")},
    {TALVO_TEXT("HelpTopics", "       optCardsPerRow()"), kOne},
    {TALVO_TEXT("HelpTopics", "       A group of option buttons for selecting the grid size.")},
    {TALVO_TEXT("HelpTopics", "       optComputerSkillLevel()"), kOne},
    {TALVO_TEXT("HelpTopics",
                "       A group of option buttons for selecting the computer's skill level.")},
    {TALVO_TEXT("HelpTopics", "       cboPlayer()"), kOne},
    {TALVO_TEXT("HelpTopics",
                "       A pair of dropdown combo boxes for selecting two human player names.")},
};

// One entry per topic, each with its title and the upper-case heading that HelpTopicText puts
// above the items. HelpTopicOf indexes this array by the numeric value of a HelpTopicId, so an
// entry's position in the list is its id.
constexpr std::array<HelpTopic, kHelpTopicCount> kTopics{{
    {"lblRules", TALVO_TEXT("HelpTopics", "Rules of Concentration"), 210,
     TALVO_TEXT("HelpTopics", "RULES OF CONCENTRATION"), kRules},
    {"lblPlaying", TALVO_TEXT("HelpTopics", "Playing Concentration"), 795,
     TALVO_TEXT("HelpTopics", "PLAYING CONCENTRATION"), kPlaying},
    {"lblFeatures", TALVO_TEXT("HelpTopics", "Features"), 1380,
     TALVO_TEXT("HelpTopics", "FEATURES"), kFeatures},
    {"lblOptions", TALVO_TEXT("HelpTopics", "Options"), 1965, TALVO_TEXT("HelpTopics", "OPTIONS"),
     kOptions},
    {"lblGridSize", TALVO_TEXT("HelpTopics", "Grid Size"), 2550,
     TALVO_TEXT("HelpTopics", "GRID SIZE"), kGridSize},
    {"lblStatistics", TALVO_TEXT("HelpTopics", "Statistics"), 3135,
     TALVO_TEXT("HelpTopics", "STATISTICS"), kStatistics},
    {"lblComputerMode", TALVO_TEXT("HelpTopics", "Computer Mode"), 3720,
     TALVO_TEXT("HelpTopics", "COMPUTER MODE"), kComputerMode},
    {"lblCheatMode", TALVO_TEXT("HelpTopics", "Cheat Mode"), 4305,
     TALVO_TEXT("HelpTopics", "CHEAT MODE"), kCheatMode},
    {"lblModeInteractions", TALVO_TEXT("HelpTopics", "Mode Interactions"), 4890,
     TALVO_TEXT("HelpTopics", "INTERACTION OF CHEAT MODE AND COMPUTER PLAY MODE"),
     kModeInteractions},
    {"lblProgramming", TALVO_TEXT("HelpTopics", "Programming Notes"), 5475,
     TALVO_TEXT("HelpTopics", "PROGRAMMING"), kProgramming},
}};

}  // namespace

// All topics in id order, as a fixed-size span over the static table, valid for the whole run of
// the program.
std::span<const HelpTopic, kHelpTopicCount> HelpTopics() {
    return kTopics;
}

// Indexes the table by the id's numeric value. The id must name one of the kHelpTopicCount
// entries.
const HelpTopic& HelpTopicOf(HelpTopicId id) {
    return kTopics[static_cast<std::size_t>(id)];
}

// The text shown before any topic is chosen: a heading, a blank line made of two breaks, then the
// prompt.
std::string HelpIntroText() {
    // The context is written out: the translation tools read it here.
    std::string text = TranslatedText("HelpTopics", "CONCENTRATION  HELP  FILE");
    text += kHelpLineBreak;
    text += kHelpLineBreak;
    text += TranslatedText("HelpTopics",
                           "Please select a subject by clicking on a topic in the left column.");
    return text;
}

// Builds a topic's text: the heading, two breaks, then each item. Items are separated by one
// break, plus a second after an item marked BlankLine. For items A (BlankLine), B (kOne) and C the
// text is heading, break, break, A, break, break, B, break, C.
std::string HelpTopicText(const HelpTopic& topic) {
    // The heading and the items are translated in the kHelpTopicsContext context when the text is
    // built, not when the table is made, so a change of language shows on the next topic chosen.
    std::string text = TranslatedText(kHelpTopicsContext, topic.heading);
    text += kHelpLineBreak;
    text += kHelpLineBreak;
    // Walked by index so that the last item can be told apart.
    for (std::size_t i = 0; i < topic.items.size(); ++i) {
        const HelpItem& item = topic.items[i];
        text += TranslatedText(kHelpTopicsContext, item.text);
        // Stops before the separator, so nothing follows the last item and its own After value is
        // never used.
        if (i + 1 == topic.items.size()) {
            break;
        }
        text += kHelpLineBreak;
        // A kOne item stops after the first break, so the next item starts on the very next line.
        if (item.after == After::BlankLine) {
            text += kHelpLineBreak;
        }
    }
    return text;
}

}  // namespace talvo
