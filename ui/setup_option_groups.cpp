/*
 * Builds the play-mode, grid-size and computer-skill radio buttons on a dialog, and sets and reads
 * which ones are checked. The two mode buttons sit directly on the dialog, while the grid and
 * skill buttons each sit in their own group box, because Qt lets only one radio button per parent
 * be checked. Buttons are looked up by the value they stand for, offset from the lowest grid size
 * or skill level. Select fills the choices in, the Selected methods read them back, and
 * EnableSkillLevel greys out the skill group when the computer does not play.
 */
#include "ui/setup_option_groups.h"

#include <QCoreApplication>
#include <QGroupBox>
#include <QRadioButton>

#include "platform/qt/twips_geometry.h"
#include "platform/std/units.h"

namespace talvo {
namespace {

// The texts of the mode, grid and skill choices, shared by the New Game and
// Options dialogs, in the player's language.
QString Tr(const char* source) {
    // The context must match the one used by the QT_TRANSLATE_NOOP marks below, so that the marked
    // texts are found in the catalogue.
    return QCoreApplication::translate("SetupOptionGroups", source);
}

// Makes one radio button on parent with a translated caption and tooltip; the parent decides which
// buttons exclude one another.
QRadioButton* AddOption(QWidget* parent, const QString& name, const char* caption,
                        const char* toolTip, QRect place) {
    auto* button = new QRadioButton(Tr(caption), parent);
    button->setObjectName(name);
    button->setToolTip(Tr(toolTip));
    button->setGeometry(place);
    return button;
}

// Where one grid or skill button sits. Width and height are the same for the whole group and are
// given where the buttons are made.
struct OptionDesign {
    const char* caption;
    int left, top;  // twips, inside the frame
    const char* toolTip;
};

constexpr OptionDesign kGridButtons[] = {
    {QT_TRANSLATE_NOOP("SetupOptionGroups", "&3 X 3"), 165, 360,
     QT_TRANSLATE_NOOP("SetupOptionGroups", "8 squares")},
    {QT_TRANSLATE_NOOP("SetupOptionGroups", "&4 X 4"), 165, 810,
     QT_TRANSLATE_NOOP("SetupOptionGroups", "16 squares")},
    {QT_TRANSLATE_NOOP("SetupOptionGroups", "&5 X 5"), 165, 1260,
     QT_TRANSLATE_NOOP("SetupOptionGroups", "24 squares")},
    {QT_TRANSLATE_NOOP("SetupOptionGroups", "&6 X 6"), 990, 360,
     QT_TRANSLATE_NOOP("SetupOptionGroups", "36 squares")},
    {QT_TRANSLATE_NOOP("SetupOptionGroups", "&7 X 7"), 990, 810,
     QT_TRANSLATE_NOOP("SetupOptionGroups", "48 squares")},
    {QT_TRANSLATE_NOOP("SetupOptionGroups", "&8 X 8"), 990, 1275,
     QT_TRANSLATE_NOOP("SetupOptionGroups", "64 squares")},
};

constexpr OptionDesign kSkillButtons[] = {
    {QT_TRANSLATE_NOOP("SetupOptionGroups", "&Amnestic"), 285, 405,
     QT_TRANSLATE_NOOP("SetupOptionGroups", "Computer remembers 0% of viewed squares.")},
    {QT_TRANSLATE_NOOP("SetupOptionGroups", "&Easy"), 285, 855,
     QT_TRANSLATE_NOOP("SetupOptionGroups", "Computer remembers 10% of viewed squares.")},
    {QT_TRANSLATE_NOOP("SetupOptionGroups", "&Medium"), 285, 1290,
     QT_TRANSLATE_NOOP("SetupOptionGroups", "Computer remembers 25% of viewed squares.")},
    {QT_TRANSLATE_NOOP("SetupOptionGroups", "&Difficult"), 285, 1740,
     QT_TRANSLATE_NOOP("SetupOptionGroups", "Computer remembers 50% of viewed squares.")},
    {QT_TRANSLATE_NOOP("SetupOptionGroups", "&Savant"), 285, 2190,
     QT_TRANSLATE_NOOP("SetupOptionGroups", "Computer remembers 100% of viewed squares.")},
};

}  // namespace

SetupOptionGroups::SetupOptionGroups(QWidget& dialog) {
    optHumanComputer_ =
        AddOption(&dialog, QStringLiteral("optHumanComputer"),
                  QT_TRANSLATE_NOOP("SetupOptionGroups", "Human vs. &Computer"),
                  QT_TRANSLATE_NOOP("SetupOptionGroups",
                                    "Computer will first seach for a matched pair among memorized "
                                    "square(s), then select fresh square(s) at random if "
                                    "necessary."),
                  TwipsToPixelRect(240, 810, 1905, 240));
    optHumanHuman_ = AddOption(
        &dialog, QStringLiteral("optHumanHuman"),
        QT_TRANSLATE_NOOP("SetupOptionGroups", "Human vs. &Human"),
        QT_TRANSLATE_NOOP("SetupOptionGroups", "Two people take turns selecting pairs of squares."),
        TwipsToPixelRect(240, 1245, 1905, 240));

    // Each group box becomes the parent of its buttons below, so a check in the grid group does
    // not uncheck a skill button or a mode button.
    fraComputerSkillLevel_ =
        new QGroupBox(Tr(QT_TRANSLATE_NOOP("SetupOptionGroups", "Computer Skill Level")), &dialog);
    fraComputerSkillLevel_->setObjectName(QStringLiteral("fraComputerSkillLevel"));
    fraComputerSkillLevel_->setGeometry(TwipsToPixelRect(2565, 705, 1815, 2670));
    fraGridSize_ = new QGroupBox(Tr(QT_TRANSLATE_NOOP("SetupOptionGroups", "Grid Size")), &dialog);
    fraGridSize_->setObjectName(QStringLiteral("fraGridSize"));
    fraGridSize_->setGeometry(TwipsToPixelRect(255, 1695, 1830, 1680));

    // The object name carries the value the button stands for, not its index: index 0 is named
    // after kFewestCardsPerRow.
    for (int i = 0; i < static_cast<int>(optCardsPerRow_.size()); ++i) {
        const OptionDesign& design = kGridButtons[i];
        optCardsPerRow_[static_cast<std::size_t>(i)] = AddOption(
            fraGridSize_, QStringLiteral("optCardsPerRow(%1)").arg(i + kFewestCardsPerRow),
            design.caption, design.toolTip, TwipsToPixelRect(design.left, design.top, 675, 240));
    }
    for (int i = 0; i < static_cast<int>(optComputerSkillLevel_.size()); ++i) {
        const OptionDesign& design = kSkillButtons[i];
        optComputerSkillLevel_[static_cast<std::size_t>(i)] = AddOption(
            fraComputerSkillLevel_,
            QStringLiteral("optComputerSkillLevel(%1)").arg(i + kLowestSkillLevel), design.caption,
            design.toolTip, TwipsToPixelRect(design.left, design.top, 1095, 240));
    }
}

// Maps a grid size to its button with index = cardsPerRow - kFewestCardsPerRow. A size outside
// kFewestCardsPerRow..kMostCardsPerRow gives null instead of an index off the array.
QRadioButton* SetupOptionGroups::optCardsPerRow(int cardsPerRow) const {
    if (cardsPerRow < kFewestCardsPerRow || cardsPerRow > kMostCardsPerRow) {
        return nullptr;
    }
    return optCardsPerRow_[static_cast<std::size_t>(cardsPerRow - kFewestCardsPerRow)];
}

QRadioButton* SetupOptionGroups::optComputerSkillLevel(int skillLevel) const {
    if (skillLevel < kLowestSkillLevel || skillLevel > kHighestSkillLevel) {
        return nullptr;
    }
    return optComputerSkillLevel_[static_cast<std::size_t>(skillLevel - kLowestSkillLevel)];
}

void SetupOptionGroups::Select(bool computerMode, int cardsPerRow, int skillLevel) {
    // A grid size or skill level out of range leaves that group's check as it was. The mode is
    // always set, and the skill group is enabled only in computer mode.
    if (QRadioButton* grid = optCardsPerRow(cardsPerRow)) {
        grid->setChecked(true);
    }
    if (QRadioButton* skill = optComputerSkillLevel(skillLevel)) {
        skill->setChecked(true);
    }
    (computerMode ? optHumanComputer_ : optHumanHuman_)->setChecked(true);
    EnableSkillLevel(computerMode);
}

void SetupOptionGroups::EnableSkillLevel(bool enabled) {
    // Switches the frame and each skill button together. setEnabled leaves the checked skill as it
    // was, so turning computer mode back on shows the earlier choice again.
    fraComputerSkillLevel_->setEnabled(enabled);
    for (QRadioButton* skill : optComputerSkillLevel_) {
        skill->setEnabled(enabled);
    }
}

bool SetupOptionGroups::ComputerModeSelected() const {
    return optHumanComputer_->isChecked();
}

int SetupOptionGroups::SelectedCardsPerRow() const {
    // Every value in range has a button, so the lookup never returns null here. When no button is
    // checked yet, for example before the first Select, the fewest cards per row is reported.
    for (int n = kFewestCardsPerRow; n <= kMostCardsPerRow; ++n) {
        if (optCardsPerRow(n)->isChecked()) {
            return n;
        }
    }
    return kFewestCardsPerRow;  // one button of the group is always selected
}

int SetupOptionGroups::SelectedSkillLevel() const {
    for (int n = kLowestSkillLevel; n <= kHighestSkillLevel; ++n) {
        if (optComputerSkillLevel(n)->isChecked()) {
            return n;
        }
    }
    // As for the grid, when no skill button is checked the lowest level is reported.
    return kLowestSkillLevel;
}

}  // namespace talvo
