/*
 * Builds the mode buttons and the grid size and skill level frames on a dialog from fixed tables
 * of captions, tool tips and twip positions, and keeps pointers to every button. Each of the three
 * groups gets its own exclusive QButtonGroup, an arrow-key filter and access-letter shortcuts, and
 * the index accessors turn a grid size or a skill level into an array slot. Select, the Selected
 * getters and TabStops write and read the checked buttons, and TabStops drops the skill group
 * while its frame is disabled.
 */
#include "ui/widgets/setup_option_groups.h"

#include <QButtonGroup>
#include <QCoreApplication>
#include <QGroupBox>
#include <QKeyEvent>
#include <QRadioButton>

#include <algorithm>
#include <span>
#include <vector>

#include "platform/qt/twips_geometry.h"
#include "platform/std/units.h"
#include "ui/widgets/dialog_buttons.h"

namespace talvo {
namespace {

// The texts of the mode, grid and skill choices, shared by the New Game and
// Options dialogs, in the player's language.
QString Tr(const char* source) {
    return QCoreApplication::translate("SetupOptionGroups", source);
}

QRadioButton* AddOption(QWidget* parent, const QString& name, const char* caption,
                        const char* toolTip, QRect place) {
    // The caption and tool tip arrive as the untranslated sources from the tables and are
    // translated here.
    auto* button = new QRadioButton(Tr(caption), parent);
    button->setObjectName(name);
    button->setToolTip(Tr(toolTip));
    button->setGeometry(place);
    return button;
}

// One button's layout; its caption and tool tip are translation sources that AddOption turns into
// text.
struct OptionDesign {
    const char* caption;
    int left, top;  // twips, inside the frame
    const char* toolTip;
};

// Six grid buttons, 3 X 3 to 8 X 8, index i standing for i + 3 squares per row; the first three
// form the left column at 165 twips and the rest the right column at 990.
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

// Five skill buttons for levels 1 to 5, in one column at 285 twips, about 450 twips apart.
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

// The arrow keys on a button of an option group select the next button of the
// group (Down, Right) or the one before (Up, Left), round the group, and give it
// the focus. The selection changes as a program's selection does: the dialog's
// reactions to a click, such as New Game's move to player 1's name box, are
// for clicks only, so the focus stays in the group.
class GroupArrowKeys : public QObject {
public:
    // Each filter copies its group as QWidget pointers and watches every button of it; the parent
    // owns the filter.
    GroupArrowKeys(const std::vector<QRadioButton*>& group, QObject* parent)
        : QObject(parent), group_(group.begin(), group.end()) {
        for (QWidget* button : group_) {
            button->installEventFilter(this);
        }
    }

    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() != QEvent::KeyPress) {
            return false;
        }
        const auto* key = static_cast<QKeyEvent*>(event);
        // Only unmodified keys, with the keypad aside, move the selection; Shift with an arrow and
        // the like pass on.
        if ((key->modifiers() & ~Qt::KeypadModifier) != Qt::NoModifier) {
            return false;
        }
        int step = 0;
        switch (key->key()) {
            case Qt::Key_Down:
            case Qt::Key_Right:
                step = 1;
                break;
            case Qt::Key_Up:
            case Qt::Key_Left:
                step = -1;
                break;
            default:
                return false;
        }
        // watched is looked up by pointer; an event on an object outside the group passes on.
        const auto from = std::find(group_.begin(), group_.end(), watched);
        if (from == group_.end()) {
            return false;
        }
        const long to = StepRound(group_, from - group_.begin(), step > 0);
        // A step that lands back on the watched button changes nothing.
        if (to >= 0 && group_[static_cast<std::size_t>(to)] != watched) {
            auto* button = static_cast<QRadioButton*>(group_[static_cast<std::size_t>(to)]);
            button->setChecked(true);
            button->setFocus(step > 0 ? Qt::TabFocusReason : Qt::BacktabFocusReason);
        }
        // The arrow key is consumed even when nothing moved, so the button's own arrow handling
        // never acts on it.
        return true;
    }

private:
    std::vector<QWidget*> group_;
};

// Returns the checked button of a group, or its first button when none is checked yet, as before
// Select has run.
QRadioButton* Checked(std::span<QRadioButton* const> group) {
    const auto checked = std::find_if(group.begin(), group.end(),
                                      [](const QRadioButton* b) { return b->isChecked(); });
    return checked == group.end() ? group.front() : *checked;
}

TabStop GroupStop(std::span<QRadioButton* const> group) {
    // A Tab stop is built from that button and all the buttons of the group.
    return {Checked(group), std::vector<QWidget*>(group.begin(), group.end())};
}

}  // namespace

SetupOptionGroups::SetupOptionGroups(QWidget& dialog) {
    // The mode buttons stand on the dialog itself, not in a frame.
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

    // The frames are children of the dialog; their buttons are placed in twips inside them.
    fraComputerSkillLevel_ =
        new QGroupBox(Tr(QT_TRANSLATE_NOOP("SetupOptionGroups", "Computer Skill Level")), &dialog);
    fraComputerSkillLevel_->setObjectName(QStringLiteral("fraComputerSkillLevel"));
    fraComputerSkillLevel_->setGeometry(TwipsToPixelRect(2565, 705, 1815, 2670));
    fraGridSize_ = new QGroupBox(Tr(QT_TRANSLATE_NOOP("SetupOptionGroups", "Grid Size")), &dialog);
    fraGridSize_->setObjectName(QStringLiteral("fraGridSize"));
    fraGridSize_->setGeometry(TwipsToPixelRect(255, 1695, 1830, 1680));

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
    // Filled after both mode buttons exist, because the group loop below spans this array.
    modeButtons_ = {optHumanComputer_, optHumanHuman_};

    for (const std::span<QRadioButton* const> group :
         {std::span<QRadioButton* const>(modeButtons_),
          std::span<QRadioButton* const>(optCardsPerRow_),
          std::span<QRadioButton* const>(optComputerSkillLevel_)}) {
        // One button of each group is selected, whatever the others hold: a
        // button group of its own keeps the mode buttons, which stand on the
        // dialog itself, apart from the buttons in the two frames. Without it a
        // click on the selected mode button could leave no mode selected.
        auto* exclusive = new QButtonGroup(&dialog);
        // The dialog owns the arrow-key filter; its pointer is not kept.
        new GroupArrowKeys(std::vector<QRadioButton*>(group.begin(), group.end()), &dialog);
        for (QRadioButton* button : group) {
            exclusive->addButton(button);
            // Each button of the group also gets its access letter alone as a shortcut on the
            // dialog.
            PressOnAccessLetter(*button, dialog);
        }
    }
}

QRadioButton* SetupOptionGroups::optCardsPerRow(int cardsPerRow) const {
    if (cardsPerRow < kFewestCardsPerRow || cardsPerRow > kMostCardsPerRow) {
        return nullptr;
    }
    // optCardsPerRow(5) reads slot 5 - 3 = 2; a value outside 3 to 8 has already returned nullptr
    // above.
    return optCardsPerRow_[static_cast<std::size_t>(cardsPerRow - kFewestCardsPerRow)];
}

QRadioButton* SetupOptionGroups::optComputerSkillLevel(int skillLevel) const {
    if (skillLevel < kLowestSkillLevel || skillLevel > kHighestSkillLevel) {
        return nullptr;
    }
    // A skill level of 3 reads slot 3 - 1 = 2.
    return optComputerSkillLevel_[static_cast<std::size_t>(skillLevel - kLowestSkillLevel)];
}

void SetupOptionGroups::Select(bool computerMode, int cardsPerRow, int skillLevel) {
    // A value out of range finds no button and leaves that group as it was.
    if (QRadioButton* grid = optCardsPerRow(cardsPerRow)) {
        grid->setChecked(true);
    }
    if (QRadioButton* skill = optComputerSkillLevel(skillLevel)) {
        skill->setChecked(true);
    }
    (computerMode ? optHumanComputer_ : optHumanHuman_)->setChecked(true);
    // Checking a mode button from code emits no click, so the skill frame's state is set here.
    EnableSkillLevel(computerMode);
}

void SetupOptionGroups::EnableSkillLevel(bool enabled) {
    // Both the frame and each of its buttons are disabled, not the frame alone.
    fraComputerSkillLevel_->setEnabled(enabled);
    for (QRadioButton* skill : optComputerSkillLevel_) {
        skill->setEnabled(enabled);
    }
}

bool SetupOptionGroups::ComputerModeSelected() const {
    return optHumanComputer_->isChecked();
}

int SetupOptionGroups::SelectedCardsPerRow() const {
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
    // The lowest level is the answer when no skill button is checked.
    return kLowestSkillLevel;
}

std::vector<TabStop> SetupOptionGroups::TabStops() const {
    std::vector<TabStop> stops{GroupStop(modeButtons_), GroupStop(optCardsPerRow_)};
    // While EnableSkillLevel(false) holds, the skill group is no Tab stop.
    if (fraComputerSkillLevel_->isEnabled()) {
        stops.push_back(GroupStop(optComputerSkillLevel_));
    }
    return stops;
}

}  // namespace talvo
