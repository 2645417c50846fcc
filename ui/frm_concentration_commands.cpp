// The main window's menus and commands: the menu bar and the right-click
// pop-up menu, what each command does (New Game, Options, Print, Exit,
// Statistics, Cheat Mode, Help, About), and the keys and mouse clicks that
// reach them.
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
#include "core/design_places.h"
#include "platform/qt/print_image.h"
#include "platform/std/units.h"
#include "ui/accessibility/accessibility.h"
#include "ui/accessibility/announcer.h"
#include "ui/frm_about.h"
#include "ui/frm_concentration.h"
#include "ui/frm_help.h"
#include "ui/frm_new_game.h"
#include "ui/frm_options.h"
#include "ui/frm_statistics.h"
#include "ui/widgets/board_keyboard.h"
#include "ui/widgets/message_box.h"
#include "ui/window_placement.h"

namespace talvo {

void frmConcentration::BuildMenus() {
    InstallAccessibility();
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
// Commands

void frmConcentration::mnuFileNewGame_Click() {
    if (frmNewGame_ == nullptr) {
        frmNewGame_ = new frmNewGame(state_, records_, this);
    }
    frmNewGame_->PlaceOver(*this, kDialogBelowMainTopTwips);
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
    frmOptions_->PlaceOver(*this, kDialogBelowMainTopTwips);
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
