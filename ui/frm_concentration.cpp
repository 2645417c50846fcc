#include "ui/frm_concentration.h"

#include <QAction>
#include <QCloseEvent>
#include <QLayout>
#include <QScreen>

#include <utility>

#include "core/board_speech.h"
#include "core/colors.h"
#include "core/design_places.h"
#include "platform/qt/fonts.h"
#include "platform/qt/text_bridge.h"
#include "platform/qt/twips_geometry.h"
#include "platform/qt/vb_color.h"
#include "platform/std/units.h"
#include "ui/accessibility/accessibility.h"
#include "ui/accessibility/announcer.h"
#include "ui/frm_help.h"
#include "ui/frm_statistics.h"
#include "ui/look/program_icon.h"
#include "ui/result_popup_dialog.h"
#include "ui/widgets/board_keyboard.h"
#include "ui/widgets/message_box.h"
#include "ui/widgets/svg_picture.h"
#include "ui/widgets/vb_label.h"
#include "ui/window_placement.h"

namespace talvo {
frmConcentration::frmConcentration(scmConcentration& state, RandomSource& random,
                                   std::filesystem::path programDirectory, const Clock& clock,
                                   QWidget* parent)
    : QMainWindow(parent, Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                              Qt::WindowSystemMenuHint | Qt::WindowMinimizeButtonHint |
                              Qt::WindowCloseButtonHint),
      state_(state),
      records_(state, std::move(programDirectory), clock, [this] { OnRecordsLost(); }),
      game_(state, random, *this, records_) {
    setObjectName(QStringLiteral("frmConcentration"));
    setWindowTitle(tr(" Talvo Concentration"));
    setWindowIcon(ProgramIcon());

    client_ = new QWidget(this);
    client_->setObjectName(QStringLiteral("client"));
    client_->setFixedSize(kMainClientWidthPixels, kMainClientHeightPixels);
    QPalette background = client_->palette();
    background.setColor(QPalette::Window, ToQColor(kWindowBackground));
    background.setColor(QPalette::WindowText, ToQColor(kBlack));
    client_->setPalette(background);
    client_->setAutoFillBackground(true);
    client_->setFont(SansSerifFont(8.25));
    setCentralWidget(client_);
    client_->installEventFilter(this);

    BuildMenus();
    BuildPanels();
    keyboard_ = new BoardKeyboard(*this);
    announcer_ = new Announcer(*this, *client_);
    layout()->setSizeConstraint(QLayout::SetFixedSize);
    Render();
}

frmConcentration::~frmConcentration() = default;

// ---------------------------------------------------------------------------
// Start-up and end

void frmConcentration::Form_Load() {
    // The random source was seeded from the clock when the program started.
    const QSize screenSize = screen()->size();
    SetStartUpValues(state_, PixelsToTwips(screenSize.width()), PixelsToTwips(screenSize.height()));
    // The board starts with only the large picture and the prompt, which the
    // game's look holds until the first deal.
    if (!records_.StartUp()) {
        mnuFileOptions_->setEnabled(false);
    }
    Render();
    // Said once the window is active: how to deal.
    announcer_->Announce(QString::fromStdString(NoGameSpoken()));
}

void frmConcentration::showEvent(QShowEvent* event) {
    QMainWindow::showEvent(event);
    if (!placedOnScreen_) {
        // Centred on the screen when it first shows (and again as soon as the
        // window manager has framed it).
        placedOnScreen_ = true;
        CentreOnScreen(*this);
    }
}

void frmConcentration::closeEvent(QCloseEvent* event) {
    // Closing from the title bar unloads at once, without the exit question.
    Form_Unload();
    event->accept();
}

void frmConcentration::Form_Unload() {
    if (unloaded_) {
        return;
    }
    unloaded_ = true;
    records_.CloseAtProgramEnd();  // closes both files while records are on
    // The Help window stores its rectangle as it goes, and the program can end.
    if (frmHelp* help = helpWindow()) {
        help->Unload();
    }
    if (statistics_ != nullptr) {
        statistics_->close();  // stores its rectangle
    }
}

void frmConcentration::OnRecordsLost() {
    // A records or settings file failed after start-up: from now on the game
    // runs as if they had never opened. Tell the player once. In the middle of
    // a deal or a scored pair the board is only half drawn, so the warning
    // waits until the step has drawn it.
    mnuFileOptions_->setEnabled(false);
    if (frmStatistics* statistics = statisticsWindow()) {
        statistics->ShowNoticeLayout();
    }
    recordsLostWarningDue_ = true;
    if (stepsRunning_ == 0) {
        ShowRecordsLostWarningIfDue();
    }
}

void frmConcentration::ShowRecordsLostWarningIfDue() {
    if (!std::exchange(recordsLostWarningDue_, false)) {
        return;
    }
    ShowMessageBox(this,
                   tr("The player records can no longer be saved.\n\nRecords, statistics and the "
                      "Options dialog are switched off until Concentration is started again."),
                   kStyleOkWarning, tr("Player Records"));
}

VbLabel* frmConcentration::AddLabel(const QString& name, const QString& caption, int leftTwips,
                                    int topTwips, int widthTwips, int heightTwips) {
    auto* label = new VbLabel(client_);
    label->setObjectName(name);
    label->setCaption(caption);
    label->setGeometry(TwipsToPixelRect(leftTwips, topTwips, widthTwips, heightTwips));
    return label;
}

SvgPicture* frmConcentration::AddPicture(const QString& name, const QString& resource,
                                         int leftTwips, int topTwips, int widthTwips,
                                         int heightTwips) {
    auto* picture = new SvgPicture(resource, client_);
    picture->setObjectName(name);
    picture->setGeometry(TwipsToPixelRect(leftTwips, topTwips, widthTwips, heightTwips));
    return picture;
}

void frmConcentration::BuildPanels() {
    AddPicture(QStringLiteral("picTalvoConcentration"),
               QStringLiteral(":/artwork/title_banner.svg"), 1537, 135, 5250, 375);
    picThinkerCenter_ = AddPicture(QStringLiteral("picThinkerCenter"),
                                   QStringLiteral(":/artwork/thinker.svg"), 2512, 840, 3300, 4200);
    picThinkerLeft_ = AddPicture(QStringLiteral("picThinkerLeft"),
                                 QStringLiteral(":/artwork/thinker.svg"), 270, 4635, 1200, 1785);
    picThinkerRight_ =
        AddPicture(QStringLiteral("picThinkerRight"),
                   QStringLiteral(":/artwork/thinker_left_facing.svg"), 6795, 4635, 1200, 1785);

    // Headers of the two score panels.
    struct Header {
        const char* name1;
        const char* name2;
        int left1, left2, top, width;
        const char* caption;
        bool large;  // 9.75 points in dark grey; else 8.25 in the system text colour
    };
    static constexpr Header kHeaders[] = {
        {"lblPlayer1Header", "lblPlayer2Header", 600, 6840, 1050, 870, QT_TR_NOOP("Player 1"),
         true},
        {"lblMatches1Header", "lblMatches2Header", 600, 6840, 1950, 855, QT_TR_NOOP("Matches"),
         true},
        {"lblMoves1Header", "lblMoves2Header", 645, 6915, 2850, 705, QT_TR_NOOP("Moves"), true},
        {"lblWin1Header", "lblWin2Header", 435, 6720, 3750, 195, QT_TR_NOOP("W"), false},
        {"lblLoss1Header", "lblLoss2Header", 915, 7200, 3750, 195, QT_TR_NOOP("L"), false},
        {"lblTie1Header", "lblTie2Header", 1395, 7680, 3750, 195, QT_TR_NOOP("T"), false},
    };
    const QString wltTip = tr("Win, Loss & Tie for current pair of players.");
    for (const Header& header : kHeaders) {
        for (int side = 0; side < 2; ++side) {
            const bool player2 = side == 1 && header.caption == std::string_view("Player 1");
            const QString caption = player2 ? tr("Player 2") : tr(header.caption);
            VbLabel* label =
                AddLabel(QString::fromLatin1(side == 0 ? header.name1 : header.name2), caption,
                         side == 0 ? header.left1 : header.left2, header.top, header.width, 225);
            label->setFont(SansSerifFont(header.large ? 9.75 : 8.25, true, true));
            label->setTextColor(ToQColor(header.large ? kHeaderText : kSystemWindowText));
            if (!header.large) {
                label->setToolTip(wltTip);
            }
        }
    }

    // Name and count labels, per slot: element 1 on the left, element 0 on the right.
    const std::array<QColor, 2> slotColors{ToQColor(kPlayer2Color), ToQColor(kPlayer1Color)};
    struct SlotRow {
        const char* name;
        std::array<VbLabel*, 2>* labels;
        int left1, left0, top, width1, width0, height;
        const char* caption;
        bool tip;
    };
    const SlotRow rows[] = {
        {"lblNamePlayer", &lblNamePlayer_, 30, 6240, 1335, 2055, 2040, 225, "Name", false},
        {"lblMatchesPlayer", &lblMatchesPlayer_, 825, 7095, 2235, 390, 390, 225, "0", false},
        {"lblMovesPlayer", &lblMovesPlayer_, 825, 7095, 3135, 390, 390, 225, "0", false},
        {"lblWinPlayer", &lblWinPlayer_, 330, 6615, 4005, 390, 390, 225, "0", true},
        {"lblLossPlayer", &lblLossPlayer_, 810, 7095, 4005, 390, 390, 225, "0", true},
        {"lblTiePlayer", &lblTiePlayer_, 1290, 7575, 4005, 390, 390, 225, "0", true},
    };
    for (const SlotRow& row : rows) {
        for (const int slot : kSlotsInOrder) {
            const bool left = slot == kSlotPlayer1;
            VbLabel* label =
                AddLabel(QStringLiteral("%1(%2)").arg(QLatin1String(row.name)).arg(slot),
                         QString::fromLatin1(row.caption), left ? row.left1 : row.left0, row.top,
                         left ? row.width1 : row.width0, row.height);
            label->setFont(SansSerifFont(9.75));
            label->setTextColor(slotColors[static_cast<std::size_t>(slot)]);
            if (row.tip) {
                label->setToolTip(wltTip);
            }
            (*row.labels)[static_cast<std::size_t>(slot)] = label;
        }
    }
    for (VbLabel* name : lblNamePlayer_) {
        name->setAutoHeightWordWrap(true);
    }

    lblSkillLevel_ = AddLabel(QStringLiteral("lblSkillLevel"), QString(), 6240, 1650, 2040, 225);
    lblSkillLevel_->setTextColor(ToQColor(kPlayer2Color));

    VbLabel* turnHeader =
        AddLabel(QStringLiteral("lblPlayerTurnHeader"), tr("Player's Turn"), 3450, 5355, 1395, 225);
    turnHeader->setFont(SansSerifFont(9.75, true, true));
    turnHeader->setTextColor(ToQColor(kHeaderText));

    lblPlayerTurn_ = AddLabel(QStringLiteral("lblPlayerTurn"), QString(), 2332, 5655, 3660, 330);
}

VbLabel* frmConcentration::squareLabel(int square) const {
    if (square < 1 || square > static_cast<int>(squares_.size())) {
        return nullptr;
    }
    return squares_[static_cast<std::size_t>(square - 1)];
}

VbLabel* frmConcentration::labelNamed(const QString& name) const {
    return client_->findChild<VbLabel*>(name, Qt::FindDirectChildrenOnly);
}

SvgPicture* frmConcentration::pictureNamed(const QString& name) const {
    return client_->findChild<SvgPicture*>(name, Qt::FindDirectChildrenOnly);
}

void frmConcentration::Render() {
    const BoardLook& look = game_.Look();
    RenderSquares();
    for (const int slot : kSlotsInOrder) {
        const auto s = static_cast<std::size_t>(slot);
        lblNamePlayer_[s]->setCaption(Q(look.lblNamePlayer[s]));
        lblMatchesPlayer_[s]->setCaption(Q(look.lblMatchesPlayer[s]));
        lblMovesPlayer_[s]->setCaption(Q(look.lblMovesPlayer[s]));
        lblWinPlayer_[s]->setCaption(Q(look.lblWinPlayer[s]));
        lblLossPlayer_[s]->setCaption(Q(look.lblLossPlayer[s]));
        lblTiePlayer_[s]->setCaption(Q(look.lblTiePlayer[s]));
    }
    lblPlayerTurn_->setCaption(Q(look.lblPlayerTurn.caption));
    lblPlayerTurn_->setTextColor(ToQColor(look.lblPlayerTurn.textColor));
    lblPlayerTurn_->setFont(SansSerifFont(9.75, look.lblPlayerTurn.bold));
    lblSkillLevel_->setVisible(look.lblSkillLevel.visible);
    lblSkillLevel_->setCaption(Q(look.lblSkillLevel.caption));
    lblSkillLevel_->setToolTip(Q(look.lblSkillLevel.toolTip));
    picThinkerCenter_->setVisible(look.picThinkerCenterVisible);
    picThinkerLeft_->setVisible(look.picThinkerLeftVisible);
    picThinkerRight_->setVisible(look.picThinkerRightVisible);
    mnuViewCheatMode_->setChecked(look.mnuViewCheatModeChecked);
    mnuAllCheatMode_->setChecked(look.mnuAllCheatModeChecked);
    RenderSpokenTexts();
    keyboard_->Sync();
}

void frmConcentration::RenderSpokenTexts() {
    // Read when the screen reader asks (the square reached by the arrow keys),
    // never announced as a change: the game announces what a player must hear.
    const BoardLook& look = game_.Look();
    for (std::size_t i = 0; i < squares_.size(); ++i) {
        const int square = static_cast<int>(i) + 1;
        squares_[i]->setSpokenName(Q(SquareSpokenName(look, square)));
        squares_[i]->setSpokenDescription(Q(SquareSpokenDescription(look, square)));
    }
    // The names and counts of the score panels say whose they are.
    for (const int slot : kSlotsInOrder) {
        const auto s = static_cast<std::size_t>(slot);
        const QString who = Q(look.lblNamePlayer[s]);
        lblNamePlayer_[s]->setSpokenDescription(slot == kSlotPlayer1 ? tr("Player 1")
                                                                     : tr("Player 2"));
        lblMatchesPlayer_[s]->setSpokenDescription(tr("Matches of %1").arg(who));
        lblMovesPlayer_[s]->setSpokenDescription(tr("Moves of %1").arg(who));
        lblWinPlayer_[s]->setSpokenDescription(tr("Wins of %1").arg(who));
        lblLossPlayer_[s]->setSpokenDescription(tr("Losses of %1").arg(who));
        lblTiePlayer_[s]->setSpokenDescription(tr("Ties of %1").arg(who));
    }
    lblPlayerTurn_->setSpokenDescription(computerTurnSpoken_);
}

void frmConcentration::RenderSquares() {
    const std::vector<SquareLook>& cards = game_.Look().lblCard;
    const auto wanted = cards.empty() ? std::size_t{0} : cards.size() - 1;
    // A deal replaces the whole board: the old squares go, new ones are made.
    while (squares_.size() > wanted) {
        // Removed from the window now, destroyed once the event that led here
        // (perhaps a click on this very square) has been handled.
        VbLabel* square = squares_.back();
        squares_.pop_back();
        square->hide();
        square->setParent(nullptr);
        square->deleteLater();
    }
    while (squares_.size() < wanted) {
        auto* square = new VbLabel(client_);
        const int number = static_cast<int>(squares_.size()) + 1;
        square->setObjectName(QStringLiteral("lblCard(%1)").arg(number));
        square->setAlignment(Qt::AlignCenter);
        connect(square, &VbLabel::clicked, this, [this, number] { OnSquareClicked(number); });
        squares_.push_back(square);
    }
    for (std::size_t i = 0; i < squares_.size(); ++i) {
        const SquareLook& look = cards[i + 1];
        VbLabel* square = squares_[i];
        square->setGeometry(look.left, look.top, look.width, look.height);
        square->setFont(DesignFont(QStringLiteral("Microsoft Sans Serif"), look.fontSize));
        square->setBackground(ToQColor(look.background));
        square->setTextColor(ToQColor(look.textColor));
        square->setBorder(look.border);
        square->setCaption(Q(look.caption));
        square->setEnabled(look.enabled);
        square->setVisible(look.visible);
    }
}

void frmConcentration::OnSquareClicked(int square) {
    PlayStep([this, square] { game_.lblCard_Click(square); });
}

void frmConcentration::PlayStep(const std::function<void()>& step) {
    struct Running {
        int& steps;
        explicit Running(int& count) : steps(count) { ++steps; }
        ~Running() { --steps; }
        Running(const Running&) = delete;
        Running& operator=(const Running&) = delete;
    };
    {
        const Running running(stepsRunning_);
        step();
    }
    if (state_.gblnNewGame) {
        // A new game was dealt, from the New Game dialog or a pop-up.
        keyboard_->ForgetSquare();
        computerTurnSpoken_.clear();
    }
    Render();
    ShowRecordsLostWarningIfDue();
}

ResultPopupDialog* frmConcentration::popupDialog(ResultPopup popup) {
    auto& dialog = popups_[popup];
    if (dialog == nullptr) {
        dialog = new ResultPopupDialog(popup, this);
    }
    return dialog;
}

PopupButton frmConcentration::ShowResultPopup(ResultPopup popup, const PopupMessage& message) {
    Render();  // everything the pop-up announces is on the board before it opens
    ShowRecordsLostWarningIfDue();
    // The pop-up says what the player must hear; what waited is past.
    announcer_->DropWaiting();
    ResultPopupDialog* dialog = popupDialog(popup);
    if (state_.gblnComputerMode && !state_.gblnPlayer1) {
        // The computer's pair is scored: the turn label keeps what it did
        // for screen readers, with the no-more-squares pop-up that may follow.
        computerTurnSpoken_ = popup == ResultPopup::EmptyGrid && !computerTurnSpoken_.isEmpty()
                                  ? computerTurnSpoken_ + QLatin1Char(' ') + Q(message.text)
                                  : Q(message.spoken) + QLatin1Char(' ') + Q(message.text);
        lblPlayerTurn_->setSpokenDescription(computerTurnSpoken_);
    }
    dialog->PlaceOver(*this, kPopupBelowMainTopTwips);
    return dialog->Ask(message);
}

void frmConcentration::Announce(const std::string& sentence) {
    announcer_->Announce(Q(sentence));
}

}  // namespace talvo
