#pragma once

#include <QDialog>

#include <array>
#include <functional>
#include <vector>

#include "core/program_state.h"
#include "core/statistics_table.h"
#include "platform/qt/tabbed_text.h"

class QLabel;
class QPushButton;

namespace talvo {

class Announcer;
class RecordsService;
class SpokenRecordList;
class SvgPicture;
class VbLabel;

// The Statistics window: the win, loss and tie record of every player in the
// records file, printed as a table on the window, with a click area over each
// column that sorts by it. Modeless and of fixed size. Close hides it and keeps
// its order; closing it from the title bar unloads it (it is then deleted, and
// the main window makes a new one the next time). While records are off it
// shows only a notice.
class frmStatistics : public QDialog {
    Q_OBJECT

public:
    // Loads the window: its captions, its layout and, with records on, the
    // records sorted by average. `resetMainWindow` is the main window's Reset,
    // `showHelp` shows the Help window at its Statistics topic.
    frmStatistics(scmConcentration& state, RecordsService& records, QWidget& mainWindow,
                  std::function<void()> resetMainWindow, std::function<void()> showHelp);

    // Re-reads the records, sorts them by the current column and prints them;
    // the direction stays.
    void UpDate();
    // Records were switched off after start-up: from now on only the notice.
    void ShowNoticeLayout();
    // Unloaded from the title bar or by the main window's end; deleted soon.
    bool IsUnloaded() const { return unloaded_; }

    const StatisticsTable& table() const { return table_; }
    // The lines as the window prints them now (dates in the user's locale).
    const std::vector<TabbedLine>& PrintedLines() const { return printed_; }
    // The records as a screen reader reads them, a line at a time.
    SpokenRecordList* recordList() const { return recordList_; }
    Announcer& announcer() const { return *announcer_; }

    // Client-area size and the width of one character column of the table.
    static QSize ClientSize();
    static constexpr int kColumnWidth = 5;

protected:
    void paintEvent(QPaintEvent* event) override;
    void changeEvent(QEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;
    void reject() override;

private:
    void BuildControls();
    QPushButton* AddButton(const char* name, const QString& caption, int leftTwips, int topTwips);
    void ShowRecordsLayout();
    void PrintTable();
    void SaveWindowPosition();
    void ColumnClick(std::string_view key);
    void cmdUpdate_Click();
    void cmdReset_Click();
    void cmdClose_Click();
    bool KeyUp(int key);

    scmConcentration& state_;
    RecordsService& records_;
    const QWidget& mainWindow_;
    std::function<void()> resetMainWindow_;
    std::function<void()> showHelp_;
    StatisticsTable table_;
    std::vector<TabbedLine> printed_;  // the table's lines as last printed
    std::array<VbLabel*, 6> columnLabels_{};
    SpokenRecordList* recordList_ = nullptr;
    Announcer* announcer_ = nullptr;
    QLabel* lblInstructions_ = nullptr;
    QLabel* lblNoPlayerRecords_ = nullptr;
    QPushButton* cmdUpdate_ = nullptr;
    QPushButton* cmdReset_ = nullptr;
    QPushButton* cmdClose_ = nullptr;
    SvgPicture* picThinkerLeft_ = nullptr;
    SvgPicture* picThinkerRight_ = nullptr;
    SvgPicture* picThinkerPurpleRight_ = nullptr;
    bool unloaded_ = false;
};

}  // namespace talvo
