// The main window's shell: start-up and unload, the menus and their keys, the
// right-click pop-up menu, exit, printing and cheat mode.
#include <QAction>
#include <QCloseEvent>
#include <QCursor>
#include <QKeyEvent>
#include <QMenu>
#include <QMenuBar>
#include <QMouseEvent>
#include <QScreen>

#include <utility>

#include "core/board_speech.h"
#include "platform/qt/message_box.h"
#include "platform/qt/print_image.h"
#include "platform/std/units.h"
#include "ui/announcer.h"
#include "ui/board_keyboard.h"
#include "ui/frm_about.h"
#include "ui/frm_concentration.h"
#include "ui/frm_help.h"
#include "ui/frm_new_game.h"
#include "ui/frm_options.h"
#include "ui/frm_statistics.h"
#include "ui/menu_item_accessible.h"
#include "ui/window_placement.h"

namespace talvo {

void frmConcentration::BuildMenus() {
    InstallMenuItemAccessibility();
    QMenu* mnuFile = menuBar()->addMenu(tr("&File"));
    mnuFile->setObjectName(QStringLiteral("mnuFile"));
    AddCommand(mnuFile, "mnuFileNewGame", tr("&New Game..."),
               &frmConcentration::mnuFileNewGame_Click, QKeySequence(Qt::Key_F5));
    mnuFileOptions_ =
        AddCommand(mnuFile, "mnuFileOptions", tr("&Options..."),
                   &frmConcentration::mnuFileOptions_Click, QKeySequence(Qt::CTRL | Qt::Key_O));
    AddCommand(mnuFile, "mnuFilePrint", tr("&Print"), &frmConcentration::mnuFilePrint_Click,
               QKeySequence(Qt::CTRL | Qt::Key_P));
    mnuFile->addSeparator()->setObjectName(QStringLiteral("mnuFileDash"));
    AddCommand(mnuFile, "mnuFileExit", tr("E&xit"), &frmConcentration::mnuFileExit_Click,
               QKeySequence(Qt::CTRL | Qt::Key_Q));

    QMenu* mnuView = menuBar()->addMenu(tr("&View"));
    mnuView->setObjectName(QStringLiteral("mnuView"));
    AddCommand(mnuView, "mnuViewStatistics", tr("&Statistics..."),
               &frmConcentration::mnuViewStatistics_Click, QKeySequence(Qt::Key_F9));
    mnuViewCheatMode_ =
        AddCommand(mnuView, "mnuViewCheatMode", tr("Cheat &Mode"),
                   &frmConcentration::mnuViewCheatMode_Click, QKeySequence(Qt::Key_F12));

    QMenu* mnuHelp = menuBar()->addMenu(tr("&Help"));
    mnuHelp->setObjectName(QStringLiteral("mnuHelp"));
    AddCommand(mnuHelp, "mnuHelpContents", tr("&Contents..."),
               &frmConcentration::mnuHelpContents_Click, QKeySequence(Qt::Key_F1));
    AddCommand(mnuHelp, "mnuHelpAbout", tr("&About Concentration..."),
               &frmConcentration::mnuHelpAbout_Click);

    // The pop-up menu is not on the menu bar and has no shortcut keys; each item
    // does what its twin on the menu bar does.
    mnuAll_ = new QMenu(tr("All"), this);
    mnuAll_->setObjectName(QStringLiteral("mnuAll"));
    AddCommand(mnuAll_, "mnuAllNewGame", tr("&New Game..."),
               &frmConcentration::mnuFileNewGame_Click);
    AddCommand(mnuAll_, "mnuAllPrint", tr("&Print"), &frmConcentration::mnuFilePrint_Click);
    mnuAll_->addSeparator()->setObjectName(QStringLiteral("mnuAllDash1"));
    AddCommand(mnuAll_, "mnuAllStatistics", tr("&Statistics..."),
               &frmConcentration::mnuViewStatistics_Click);
    mnuAllCheatMode_ = AddCommand(mnuAll_, "mnuAllCheatMode", tr("Cheat &Mode"),
                                  &frmConcentration::mnuViewCheatMode_Click);
    mnuAll_->addSeparator()->setObjectName(QStringLiteral("mnuAllDash2"));
    AddCommand(mnuAll_, "mnuAllContents", tr("Help &Contents..."),
               &frmConcentration::mnuHelpContents_Click);
    AddCommand(mnuAll_, "mnuAllAbout", tr("&About Concentration..."),
               &frmConcentration::mnuHelpAbout_Click);
    mnuAll_->addSeparator()->setObjectName(QStringLiteral("mnuAllDash3"));
    AddCommand(mnuAll_, "mnuAllExit", tr("E&xit"), &frmConcentration::mnuFileExit_Click);

    mnuViewCheatMode_->setCheckable(true);
    mnuAllCheatMode_->setCheckable(true);
}

QAction* frmConcentration::AddCommand(QMenu* menu, const char* name, const QString& caption,
                                      void (frmConcentration::*command)(),
                                      const QKeySequence& key) {
    QAction* action = menu->addAction(caption);
    action->setObjectName(QString::fromLatin1(name));
    if (!key.isEmpty()) {
        action->setShortcut(key);
        action->setShortcutContext(Qt::WindowShortcut);
    }
    connect(action, &QAction::triggered, this, [this, command] { (this->*command)(); });
    return action;
}

QAction* frmConcentration::menuAction(const QString& name) const {
    return findChild<QAction*>(name);
}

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

// ---------------------------------------------------------------------------
// Commands

namespace {
// The New Game and Options dialogs open this far below the main window's top.
constexpr int kDialogOffsetTwips = 800;
}  // namespace

void frmConcentration::mnuFileNewGame_Click() {
    if (frmNewGame_ == nullptr) {
        frmNewGame_ = new frmNewGame(state_, records_, this);
    }
    frmNewGame_->PlaceOver(*this, kDialogOffsetTwips);
    frmNewGame_->ShowModal();
    if (frmNewGame_->UnloadRequested()) {
        frmNewGame_->deleteLater();
        frmNewGame_ = nullptr;
    }
    if (state_.gblnNewGame) {
        // What waited to be said is of the game before: the deal says it all.
        announcer_->DropWaiting();
        PlayStep([this] { game_.StartNewGame(); });
    }
}

frmNewGame* frmConcentration::newGameDialog() const {
    return frmNewGame_;
}

void frmConcentration::mnuFileOptions_Click() {
    if (!mnuFileOptions_->isEnabled()) {
        return;  // greyed while records are off
    }
    if (frmOptions_ == nullptr) {
        frmOptions_ = new frmOptions(records_, this);
    }
    frmOptions_->PlaceOver(*this, kDialogOffsetTwips);
    frmOptions_->ShowModal();
}

void frmConcentration::mnuFilePrint_Click() {
    if (ShowMessageBox(this, tr("Do you really want to print?          "),
                       kStyleOkCancelQuestionCancelDefault, tr("Print ?")) != kAnswerOk) {
        return;
    }
    const QImage image = client_->grab().toImage();
    const std::unique_ptr<QPaintDevice> printer =
        printerFactory_ ? printerFactory_() : DefaultPrinter();
    if (printer != nullptr) {
        PrintImageOnOnePage(*printer, image);  // a failure to print is ignored
    }
}

void frmConcentration::setPrinterFactory(std::function<std::unique_ptr<QPaintDevice>()> factory) {
    printerFactory_ = std::move(factory);
}

void frmConcentration::mnuFileExit_Click() {
    if (ShowMessageBox(this, tr(" Do you really want to quit Concentration?     "),
                       kStyleOkCancelQuestionCancelDefault,
                       tr("Quit Concentration?")) == kAnswerOk) {
        close();
    }
}

void frmConcentration::mnuViewStatistics_Click() {
    // Loaded on first use, and again after it was closed from its title bar.
    if (statisticsWindow() == nullptr) {
        statistics_ = new frmStatistics(
            state_, records_, *this, [this] { Reset(); }, [this] { ShowStatisticsHelp(); });
    }
    ShowAtRememberedRect(*statistics_, state_.gStatsRect, *this);
    if (state_.gblnRecordsEnabled) {
        statistics_->UpDate();
    }
}

frmStatistics* frmConcentration::statisticsWindow() const {
    return statistics_ != nullptr && !statistics_->IsUnloaded() ? statistics_.data() : nullptr;
}

void frmConcentration::mnuViewCheatMode_Click() {
    game_.ToggleCheatMode();
    Render();
}

void frmConcentration::mnuHelpContents_Click() {
    // Loaded on first use, shown where it was last; the main window stays usable.
    ShowAtRememberedRect(LoadHelpWindow(), state_.gHelpRect, *this);
}

void frmConcentration::ShowStatisticsHelp() {
    mnuHelpContents_Click();
    help_->lblStatistics_Click();
}

frmHelp& frmConcentration::LoadHelpWindow() {
    // A window unloaded from its title bar starts again from its introduction.
    if (helpWindow() == nullptr) {
        help_ = std::make_unique<frmHelp>(state_, *this);
    }
    return *help_;
}

frmHelp* frmConcentration::helpWindow() const {
    return help_ != nullptr && !help_->IsUnloaded() ? help_.get() : nullptr;
}

void frmConcentration::mnuHelpAbout_Click() {
    // Loaded afresh by every showing; it places itself over this window.
    frmAbout about(*this, urlOpener_);
    about.ExecWherePlaced();
}

void frmConcentration::setUrlOpener(UrlOpener opener) {
    urlOpener_ = std::move(opener);
}

void frmConcentration::Reset() {
    game_.Reset();
    Render();
}

// ---------------------------------------------------------------------------
// Keys and the mouse

void frmConcentration::keyPressEvent(QKeyEvent* event) {
    if (event->key() == Qt::Key_Escape) {
        mnuFileExit_Click();
        return;
    }
    // F8 says the scores and whose turn it is; F10 opens the File menu, as in
    // most desktop programs.
    if (event->key() == Qt::Key_F8 && event->modifiers() == Qt::NoModifier) {
        announcer_->Announce(QString::fromStdString(ScoresSpoken(game_.Look(), state_)));
        return;
    }
    if (event->key() == Qt::Key_F10 && event->modifiers() == Qt::NoModifier) {
        menuBar()->setActiveAction(menuBar()->actions().constFirst());
        return;
    }
    if (keyboard_->HandleKey(*event)) {
        return;
    }
    QMainWindow::keyPressEvent(event);
}

bool frmConcentration::eventFilter(QObject* watched, QEvent* event) {
    // The right button released over the window itself (or over a picture or a
    // square out of play, which let the mouse through) opens the pop-up menu.
    if (watched == client_ && (event->type() == QEvent::MouseButtonPress ||
                               event->type() == QEvent::MouseButtonRelease)) {
        const auto* mouse = static_cast<QMouseEvent*>(event);
        if (mouse->button() == Qt::RightButton) {
            if (event->type() == QEvent::MouseButtonRelease) {
                mnuAll_->popup(mouse->globalPosition().toPoint());
            }
            return true;
        }
    }
    return QMainWindow::eventFilter(watched, event);
}

}  // namespace talvo
