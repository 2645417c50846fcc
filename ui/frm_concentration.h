#pragma once

#include <QMainWindow>
#include <QPointer>

#include <array>
#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <vector>

#include "core/concentration_game.h"
#include "core/game_view.h"
#include "core/records_service.h"
#include "platform/qt/url_opener.h"

class QAction;
class QMenu;
class QPaintDevice;

namespace talvo {

class VbLabel;
class SvgPicture;
class Announcer;
class BoardKeyboard;
class ResultPopupDialog;
class frmNewGame;
class frmOptions;
class frmHelp;
class frmStatistics;

// The main window: the board, the two score panels, the turn line, the title
// banner and the thinker pictures, the menus and the right-click pop-up menu.
// The rules live in ConcentrationGame; this window draws their look and passes
// clicks, keys and menu commands on.
class frmConcentration : public QMainWindow, public GameView {
    Q_OBJECT

public:
    // `programDirectory` holds the records and settings files.
    frmConcentration(scmConcentration& state, RandomSource& random,
                     std::filesystem::path programDirectory, const Clock& clock,
                     QWidget* parent = nullptr);
    ~frmConcentration() override;

    // The start-up sequence: the program-wide start-up values, then the records
    // and settings files. When the files fail, the game runs without records and
    // File > Options is greyed; no message is shown.
    void Form_Load();

    // Menu commands, shared by the menu bar, the shortcut keys and the pop-up menu.
    void mnuFileNewGame_Click();
    void mnuFileOptions_Click();
    void mnuFilePrint_Click();
    void mnuFileExit_Click();
    void mnuViewStatistics_Click();
    void mnuViewCheatMode_Click();
    void mnuHelpContents_Click();
    void mnuHelpAbout_Click();

    // Shows the Help window as Help Contents does, then selects its Statistics
    // topic: F1 in the Statistics window.
    void ShowStatisticsHelp();

    // After all player records were deleted: the current players become the
    // anonymous defaults with no wins, losses or ties.
    void Reset();

    // Redraws every control from the game's look.
    void Render();

    ConcentrationGame& game() { return game_; }
    // Arrow keys, Space and Enter on the board.
    BoardKeyboard& keyboard() const { return *keyboard_; }
    RecordsService& records() { return records_; }
    QWidget* clientArea() const { return client_; }
    VbLabel* squareLabel(int square) const;
    int squareCount() const { return static_cast<int>(squares_.size()); }
    VbLabel* labelNamed(const QString& name) const;
    SvgPicture* pictureNamed(const QString& name) const;
    QAction* menuAction(const QString& name) const;
    QMenu* popupMenu() const { return mnuAll_; }
    ResultPopupDialog* popupDialog(ResultPopup popup);
    // The New Game and Options dialogs, loaded on first use; nullptr before.
    frmNewGame* newGameDialog() const;
    frmOptions* optionsDialog() const { return frmOptions_; }
    // The Statistics window while it is loaded, else nullptr.
    frmStatistics* statisticsWindow() const;

    // Where Print sends the page; by default the system's default printer.
    void setPrinterFactory(std::function<std::unique_ptr<QPaintDevice>()> factory);
    // How the About box opens its web site; by default the user's browser.
    void setUrlOpener(UrlOpener opener);
    // The Help window while it is loaded, else null.
    frmHelp* helpWindow() const;

    // GameView: places the pop-up 5600 twips below the window's top, centred on
    // it, and shows it modal.
    PopupButton ShowResultPopup(ResultPopup popup, const PopupMessage& message) override;
    // GameView: says the sentence through the screen reader, once the window
    // is active.
    void Announce(const std::string& sentence) override;
    // What the window has said to a screen reader.
    Announcer& announcer() const { return *announcer_; }

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    void showEvent(QShowEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    VbLabel* AddLabel(const QString& name, const QString& caption, int leftTwips, int topTwips,
                      int widthTwips, int heightTwips);
    SvgPicture* AddPicture(const QString& name, const QString& resource, int leftTwips,
                           int topTwips, int widthTwips, int heightTwips);
    void BuildPanels();
    void BuildMenus();
    QAction* AddCommand(QMenu* menu, const char* name, const QString& caption,
                        void (frmConcentration::*command)(), const QKeySequence& key = {});
    void RenderSquares();
    void RenderSpokenTexts();
    // What screen readers hear when the pop-up opens: the pair just turned up
    // and the pop-up's message.
    void OnSquareClicked(int square);
    // Runs one step of the rules, then draws the board it leaves and only then
    // warns that the records were lost, if the step lost them.
    void PlayStep(const std::function<void()>& step);
    void OnRecordsLost();
    void ShowRecordsLostWarningIfDue();
    void Form_Unload();
    frmHelp& LoadHelpWindow();

    scmConcentration& state_;
    RecordsService records_;
    ConcentrationGame game_;
    QWidget* client_ = nullptr;
    std::vector<VbLabel*> squares_;  // squares 1 to N; the template is only data
    std::array<VbLabel*, 2> lblNamePlayer_{};
    std::array<VbLabel*, 2> lblMatchesPlayer_{};
    std::array<VbLabel*, 2> lblMovesPlayer_{};
    std::array<VbLabel*, 2> lblWinPlayer_{};
    std::array<VbLabel*, 2> lblLossPlayer_{};
    std::array<VbLabel*, 2> lblTiePlayer_{};
    VbLabel* lblPlayerTurn_ = nullptr;
    VbLabel* lblSkillLevel_ = nullptr;
    BoardKeyboard* keyboard_ = nullptr;  // a child object
    // The computer's last turn as screen readers hear it; the turn label's
    // description until the next deal.
    QString computerTurnSpoken_;
    Announcer* announcer_ = nullptr;
    SvgPicture* picThinkerCenter_ = nullptr;
    SvgPicture* picThinkerLeft_ = nullptr;
    SvgPicture* picThinkerRight_ = nullptr;
    QAction* mnuFileOptions_ = nullptr;
    QAction* mnuViewCheatMode_ = nullptr;
    QAction* mnuAllCheatMode_ = nullptr;
    QMenu* mnuAll_ = nullptr;
    std::map<ResultPopup, ResultPopupDialog*> popups_;  // owned as child windows
    QPointer<frmNewGame> frmNewGame_;                   // a child window; its close box unloads it
    frmOptions* frmOptions_ = nullptr;                  // a child window
    QPointer<frmStatistics> statistics_;                // a child window once loaded
    std::function<std::unique_ptr<QPaintDevice>()> printerFactory_;
    UrlOpener urlOpener_ = OpenInDefaultBrowser;
    // A window of its own, not a child: it may stand behind the main window.
    std::unique_ptr<frmHelp> help_;
    int stepsRunning_ = 0;  // steps of the rules under way (PlayStep)
    bool recordsLostWarningDue_ = false;
    bool placedOnScreen_ = false;
    bool unloaded_ = false;
};

}  // namespace talvo
