#include "ui/frm_new_game.h"

#include <QCloseEvent>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>

#include "core/colors.h"
#include "core/new_game_rules.h"
#include "platform/qt/fonts.h"
#include "platform/qt/text_bridge.h"
#include "platform/qt/twips_geometry.h"
#include "platform/qt/vb_color.h"
#include "platform/std/units.h"
#include "ui/widgets/dialog_buttons.h"
#include "ui/widgets/message_box.h"
#include "ui/widgets/name_combo_box.h"
#include "ui/widgets/tab_cycle.h"
#include "ui/widgets/vb_label.h"

namespace talvo {
namespace {

constexpr int kClientWidthTwips = 4680;
constexpr int kClientHeightTwips = 5370;

// Keeps what is typed into a read-only text box as typing there, which the box
// ignores: a letter is no access key while the caret stands in it.
class TypingStaysInTheBox : public QObject {
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject*, QEvent* event) override {
        if (event->type() != QEvent::ShortcutOverride) {
            return false;
        }
        const auto* key = static_cast<QKeyEvent*>(event);
        constexpr Qt::KeyboardModifiers kCommand =
            Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier;
        if ((key->modifiers() & kCommand) || key->text().isEmpty() ||
            !key->text().at(0).isPrint()) {
            return false;
        }
        event->accept();
        return true;
    }
};

VbLabel* AddHeading(QWidget* parent, const char* name, const QString& caption, QRect place,
                    const QFont& font) {
    auto* label = new VbLabel(parent);
    label->setObjectName(QString::fromLatin1(name));
    label->setCaption(caption);
    label->setGeometry(place);
    label->setFont(font);
    return label;
}

void SetTextColor(QWidget* widget, const std::string& colorText) {
    QPalette palette = widget->palette();
    palette.setColor(QPalette::Text, ToQColor(ColorNumberFromText(colorText)));
    widget->setPalette(palette);
}

// Screen readers name a box by the label whose buddy it is: a label of no
// size, at the box, holds the caption that the window draws above the box.
void LabelForScreenReaders(QWidget& dialog, const QString& caption, QWidget& box) {
    auto* label = new QLabel(caption, &dialog);
    label->setObjectName(box.objectName() + QStringLiteral("Label"));
    label->setGeometry(box.x(), box.y(), 0, 0);
    label->setBuddy(&box);
}

}  // namespace

frmNewGame::frmNewGame(scmConcentration& state, RecordsService& records, QWidget* parent)
    : FixedDialog({TwipsToPixels(kClientWidthTwips), TwipsToPixels(kClientHeightTwips)}, false,
                  parent),
      state_(state),
      records_(records) {
    setObjectName(QStringLiteral("frmNewGame"));
    setWindowTitle(tr(" New Game"));

    AddHeading(this, "lblNewGame", tr("New Game"), TwipsToPixelRect(1493, 195, 1695, 330),
               SansSerifFont(12, true));
    options_ = std::make_unique<SetupOptionGroups>(*this);
    AddHeading(this, "lblPlayer1Header", tr("Player 1"), TwipsToPixelRect(570, 3630, 1170, 330),
               SansSerifFont(8.25, false, true));
    AddHeading(this, "lblPlayer2Header", tr("Player 2"), TwipsToPixelRect(2880, 3630, 1170, 330),
               SansSerifFont(8.25, false, true));

    cboPlayer_[kSlotPlayer1] = new NameComboBox(this);
    cboPlayer_[kSlotPlayer1]->setObjectName(QStringLiteral("cboPlayer(1)"));
    cboPlayer_[kSlotPlayer1]->setGeometry(TwipsToPixelRect(255, 3945, 1800, 315));
    cboPlayer_[kSlotPlayer2] = new NameComboBox(this);
    cboPlayer_[kSlotPlayer2]->setObjectName(QStringLiteral("cboPlayer(0)"));
    cboPlayer_[kSlotPlayer2]->setGeometry(TwipsToPixelRect(2565, 3945, 1800, 315));
    txtComputer_ = new QLineEdit(QStringLiteral("Computer"), this);
    txtComputer_->setObjectName(QStringLiteral("txtComputer"));
    txtComputer_->setReadOnly(true);
    txtComputer_->setGeometry(TwipsToPixelRect(2565, 3945, 1800, 315));
    // A click puts the caret there, as in any read-only text box; typing
    // changes nothing. Tab passes it by: nothing can be chosen there.
    txtComputer_->setFocusPolicy(Qt::ClickFocus);
    txtComputer_->installEventFilter(new TypingStaysInTheBox(txtComputer_));
    // Screen readers name each box by the caption above it.
    LabelForScreenReaders(*this, tr("Player 1"), *cboPlayer_[kSlotPlayer1]);
    LabelForScreenReaders(*this, tr("Player 2"), *cboPlayer_[kSlotPlayer2]);
    LabelForScreenReaders(*this, tr("Player 2"), *txtComputer_);

    // The letters alone work while the focus is not in a name box, which keeps
    // them as typing.
    const OkCancelButtons buttons = AddOkCancelButtons(*this, tr("&OK"), tr("Ca&ncel"), 4620);
    cmdOK_ = buttons.ok;
    cmdCancel_ = buttons.cancel;

    // The mode shows itself however it is selected, by a click or by the arrow
    // keys; only a click moves the focus on to player 1's name.
    connect(options_->optHumanComputer(), &QRadioButton::toggled, this,
            [this](bool computerMode) { ShowMode(computerMode); });
    for (QRadioButton* mode : {options_->optHumanComputer(), options_->optHumanHuman()}) {
        connect(mode, &QRadioButton::clicked, this, [this] { FocusNameBox(kSlotPlayer1); });
    }
    for (int n = SetupOptionGroups::kFewestCardsPerRow; n <= SetupOptionGroups::kMostCardsPerRow;
         ++n) {
        connect(options_->optCardsPerRow(n), &QRadioButton::clicked, this,
                [this] { FocusNameBox(kSlotPlayer1); });
    }
    for (int n = SetupOptionGroups::kLowestSkillLevel; n <= SetupOptionGroups::kHighestSkillLevel;
         ++n) {
        connect(options_->optComputerSkillLevel(n), &QRadioButton::clicked, this,
                [this] { FocusNameBox(kSlotPlayer1); });
    }
    for (NameComboBox* box : cboPlayer_) {
        connect(box, &NameComboBox::focusLeft, box, &NameComboBox::NormalizeText);
    }
    connect(cmdOK_, &QPushButton::clicked, this, &frmNewGame::cmdOK_Click);

    Form_Load();
}

frmNewGame::~frmNewGame() = default;

void frmNewGame::Form_Load() {
    SetTextColor(cboPlayer_[kSlotPlayer1], state_.gstrPlayerColor[kSlotPlayer1]);
    SetTextColor(cboPlayer_[kSlotPlayer2], state_.gstrPlayerColor[kSlotPlayer2]);
    SetTextColor(txtComputer_, state_.gstrPlayerColor[kSlotPlayer2]);
}

void frmNewGame::FocusNameBox(int slot) {
    // The name is selected, so that typing replaces it.
    NameComboBox* box = cboPlayer_[static_cast<std::size_t>(slot)];
    box->setFocus();
    box->lineEdit()->selectAll();
}

void frmNewGame::ShowModal() {
    unloadRequested_ = false;
    Form_Activate();
    ExecWherePlaced();
}

void frmNewGame::Form_Activate() {
    options_->Select(state_.gblnComputerMode, state_.gintCardsPerRow, state_.gintSkillLevel);
    ShowMode(state_.gblnComputerMode);
    FillPlayerLists();
    state_.gblnNewGame = false;
}

void frmNewGame::showEvent(QShowEvent* event) {
    FixedDialog::showEvent(event);
    // Every showing starts in player 1's name box.
    FocusNameBox(kSlotPlayer1);
}

bool frmNewGame::focusNextPrevChild(bool next) {
    // Tab: the mode, the grid size, the skill level while it is enabled, the
    // name boxes that show, OK and Cancel.
    std::vector<TabStop> stops = options_->TabStops();
    for (NameComboBox* box : {cboPlayer_[kSlotPlayer1], cboPlayer_[kSlotPlayer2]}) {
        stops.push_back({box, {box}});
    }
    stops.push_back({cmdOK_, {cmdOK_}});
    stops.push_back({cmdCancel_, {cmdCancel_}});
    MoveAlongTabCycle(stops, focusWidget(), next);
    return true;
}

void frmNewGame::FillPlayerLists() {
    // With records off the lists stay empty and the boxes show the current names.
    const std::array<PlayerList, 2> lists = talvo::FillPlayerLists(state_, records_);
    for (const int slot : kSlotsInOrder) {
        NameComboBox* box = cboPlayer_[static_cast<std::size_t>(slot)];
        const PlayerList& list = lists[static_cast<std::size_t>(slot)];
        box->SetEntries(list.entries);
        box->SelectRecord(list.selectedRecord, Q(list.text));
    }
}

void frmNewGame::ShowMode(bool computerMode) {
    options_->EnableSkillLevel(computerMode);
    cboPlayer_[kSlotPlayer2]->setVisible(!computerMode);
    txtComputer_->setVisible(computerMode);
}

bool frmNewGame::ValidNames() {
    const bool player2BoxShown = !cboPlayer_[kSlotPlayer2]->isHidden();
    const NameCheck check =
        talvo::ValidNames(cboPlayer_[kSlotPlayer1]->Text().toStdString(),
                          cboPlayer_[kSlotPlayer2]->Text().toStdString(), player2BoxShown);
    if (check.valid) {
        return true;
    }
    NameComboBox* box = cboPlayer_[static_cast<std::size_t>(check.focusBox)];
    ShowMessageBox(this, Q(check.message), kStyleOkWarning, Q(check.title));
    if (check.emptyBox) {
        box->Empty();
    }
    FocusNameBox(check.focusBox);
    return false;
}

void frmNewGame::cmdOK_Click() {
    cboPlayer_[kSlotPlayer1]->NormalizeText();
    cboPlayer_[kSlotPlayer2]->NormalizeText();
    if (!ValidNames()) {
        return;
    }
    NewGameChoices choices;
    choices.computerMode = options_->ComputerModeSelected();
    choices.cardsPerRow = options_->SelectedCardsPerRow();
    choices.skillLevel = options_->SelectedSkillLevel();
    for (const int slot : kSlotsInOrder) {
        const NameComboBox* box = cboPlayer_[static_cast<std::size_t>(slot)];
        choices.boxes[static_cast<std::size_t>(slot)] = {box->Text().toStdString(),
                                                         box->SelectedRecord(), box->Entries()};
    }
    const auto foundByName = ConfirmNewGame(state_, records_, choices);
    for (const int slot : kSlotsInOrder) {
        if (const auto record = foundByName[static_cast<std::size_t>(slot)]) {
            NameComboBox* box = cboPlayer_[static_cast<std::size_t>(slot)];
            box->SelectRecord(record, box->Text());
        }
    }
    accept();
}

void frmNewGame::closeEvent(QCloseEvent* event) {
    // The close box is Cancel, and unloads the dialog.
    unloadRequested_ = true;
    FixedDialog::closeEvent(event);
}

}  // namespace talvo
