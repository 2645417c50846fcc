#pragma once

#include <QObject>
#include <QPointer>

#include <cstdint>
#include <deque>
#include <filesystem>
#include <memory>
#include <ostream>
#include <random>
#include <string>

#include "core/program_state.h"
#include "platform/std/ole_date.h"
#include "platform/std/random_source.h"

class QMenu;
class QMessageBox;
class QWidget;
class QWindow;

namespace talvo {
class frmAbout;
class frmConcentration;
class frmHelp;
class frmNewGame;
class frmOptions;
class frmStatistics;
class ResultPopupDialog;
}  // namespace talvo

namespace talvo::monkey {

// What a run did, for its report.
struct Tally {
    int events = 0;        // everything the monkey did, answers to modal windows included
    int answers = 0;       // of them, acts on a modal window
    int starts = 0;        // program starts (the first, and one after each end)
    int popups = 0;        // result pop-ups answered
    int endings = 0;       // winner, tie and empty-grid pop-ups among them
    int prints = 0;        // pages printed to the PDF file
    int filesDeleted = 0;  // times the records file was deleted behind the program
};

// A seeded monkey on the real windows, offscreen: clicks on squares and on the
// background (both buttons), every shortcut key, the pop-up menu, the
// Statistics and Help windows, and answers to every modal window (the result
// pop-ups, the New Game and Options dialogs with odd names, the About box,
// message boxes and questions), windows closed from their title bars. When the
// program ends (Exit, or the main window closed) it is started again on the
// same directory. After every event it checks what must always hold.
//
// The same seed makes the same run: chance is drawn only for an act, never
// while waiting for a window.
class Monkey : public QObject {
public:
    Monkey(std::uint64_t seed, std::filesystem::path directory);
    ~Monkey() override;

    // Makes about `events` events; gives the first broken property with the
    // seed and the last events before it, or an empty text.
    std::string Run(int events);
    const Tally& tally() const { return tally_; }
    // Writes every event, one a line, to `log` as well.
    void setLog(std::ostream* log) { log_ = log; }

private:
    // Program runs.
    void PrepareFiles();
    void StartProgram();
    void EndProgram();

    // Events at the top, with no modal window open.
    void TopLevelEvent();
    void ClickSquare(bool helpful, bool twice);
    void ClickBackground();
    void PressKey();
    void ActOnPopupMenu(QMenu& menu);
    void ActOnStatistics(frmStatistics& statistics);
    void ActOnHelp(frmHelp& help);
    void DeleteRecordsFile();
    void Settle();

    // Answers to modal windows, from a chain of zero-time timers that runs in
    // every modal window's event loop.
    void Drive();
    void Answer(QWidget& modal);
    void AnswerNewGame(frmNewGame& dialog);
    void AnswerOptions(frmOptions& dialog);
    void AnswerPopup(ResultPopupDialog& popup);
    void AnswerMessageBox(QMessageBox& box);
    void AnswerAbout(frmAbout& about);
    void TypeName(QWidget& box);

    // Input as the window system delivers it.
    void Click(QWidget& widget, QPoint at, Qt::MouseButton button = Qt::LeftButton,
               bool twice = false);
    void Key(QWidget& window, Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::NoModifier);
    void Activate(QWidget& window);

    // Chance.
    int Pick(int count);
    bool Chance(double probability);

    void Note(std::string what);
    void Check(bool betweenEvents);
    void Fail(const std::string& what);

    std::uint64_t seed_;
    std::filesystem::path directory_;
    std::mt19937_64 chance_;
    FixedClock clock_;
    std::unique_ptr<scmConcentration> state_;
    std::unique_ptr<SeededRandomSource> random_;
    std::unique_ptr<frmConcentration> window_;
    Tally tally_;
    std::string failure_;
    std::deque<std::string> recent_;
    std::ostream* log_ = nullptr;
    bool recordsFileDeleted_ = false;
    bool running_ = false;
    QPointer<QWidget> lastModal_;
    int answersToLastModal_ = 0;
    int waitedForActivation_ = 0;
};

}  // namespace talvo::monkey
