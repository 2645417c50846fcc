#pragma once

#include <array>
#include <vector>

#include "ui/widgets/tab_cycle.h"

class QGroupBox;
class QRadioButton;
class QWidget;

namespace talvo {

// The three option groups that the New Game and Options dialogs share, built by
// one piece of code so that both look and act alike: the two mode buttons, the
// grid size frame with "&3 X 3" to "&8 X 8" and the computer skill level frame
// with "&Amnestic" to "&Savant". A grid button's index is the number of squares
// per row, a skill button's the skill level.
//
// From the keyboard each group is one stop of the dialog's Tab cycle, reached
// on its selected button; the arrow keys move the selection round inside the
// group (Down and Right to the next button, Up and Left to the one before), and
// the access letter of a button alone selects it as its Alt key does.
class SetupOptionGroups {
public:
    static constexpr int kFewestCardsPerRow = 3;
    static constexpr int kMostCardsPerRow = 8;
    static constexpr int kLowestSkillLevel = 1;
    static constexpr int kHighestSkillLevel = 5;

    // Builds the groups on the dialog, at their places.
    explicit SetupOptionGroups(QWidget& dialog);
    SetupOptionGroups(const SetupOptionGroups&) = delete;
    SetupOptionGroups& operator=(const SetupOptionGroups&) = delete;

    QRadioButton* optHumanComputer() const { return optHumanComputer_; }
    QRadioButton* optHumanHuman() const { return optHumanHuman_; }
    QGroupBox* fraComputerSkillLevel() const { return fraComputerSkillLevel_; }
    QGroupBox* fraGridSize() const { return fraGridSize_; }
    // optCardsPerRow(3) to optCardsPerRow(8); nullptr for any other index.
    QRadioButton* optCardsPerRow(int cardsPerRow) const;
    // optComputerSkillLevel(1) to optComputerSkillLevel(5); nullptr otherwise.
    QRadioButton* optComputerSkillLevel(int skillLevel) const;

    // Selects the buttons of these values, and enables the skill frame and its
    // buttons exactly in Human vs. Computer.
    void Select(bool computerMode, int cardsPerRow, int skillLevel);
    void EnableSkillLevel(bool enabled);

    bool ComputerModeSelected() const;
    int SelectedCardsPerRow() const;
    int SelectedSkillLevel() const;

    // The groups' stops of the Tab cycle, in order: the mode, the grid size and,
    // while it is enabled, the skill level, each at its selected button.
    std::vector<TabStop> TabStops() const;

private:
    std::array<QRadioButton*, 2> modeButtons_{};
    QRadioButton* optHumanComputer_ = nullptr;
    QRadioButton* optHumanHuman_ = nullptr;
    QGroupBox* fraComputerSkillLevel_ = nullptr;
    QGroupBox* fraGridSize_ = nullptr;
    std::array<QRadioButton*, kMostCardsPerRow - kFewestCardsPerRow + 1> optCardsPerRow_{};
    std::array<QRadioButton*, kHighestSkillLevel - kLowestSkillLevel + 1> optComputerSkillLevel_{};
};

}  // namespace talvo
