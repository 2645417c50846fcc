/*
 * Builds and runs the Statistics window. The constructor places fixed controls in twips, reads the
 * records into a StatisticsTable and turns its lines into printed_. paintEvent draws printed_, and
 * a list that draws nothing repeats the same lines for screen readers. Column clicks, Update, F12
 * and Reset each re-read or re-sort the table and then call PrintTable, so printed_, the spoken
 * list and the column areas' height come from the same read. When records are off, or the
 * constructor, UpDate or Reset cannot read the records or the file, ShowNoticeLayout takes the
 * table controls away. Deactivation and a title-bar close store the window's rectangle in the
 * shared state.
 */
#include "ui/frm_statistics.h"

#include <QCloseEvent>
#include <QKeyEvent>
#include <QLabel>
#include <QLocale>
#include <QPainter>
#include <QPushButton>

#include "core/colors.h"
#include "core/records_service.h"
#include "platform/qt/fonts.h"
#include "platform/qt/general_date.h"
#include "platform/qt/twips_geometry.h"
#include "platform/qt/vb_color.h"
#include "platform/std/units.h"
#include "ui/accessibility/announcer.h"
#include "ui/accessibility/spoken_record_list.h"
#include "ui/look/program_icon.h"
#include "ui/look/window_look.h"
#include "ui/widgets/dialog_buttons.h"
#include "ui/widgets/message_box.h"
#include "ui/widgets/pressable_labels.h"
#include "ui/widgets/svg_picture.h"
#include "ui/widgets/vb_label.h"
#include "ui/window_placement.h"

namespace talvo {
namespace {

// The fixed client area in twips, the same unit as every position below; ClientSize converts it
// for setFixedSize.
constexpr int kClientWidthTwips = 7485;
constexpr int kClientHeightTwips = 5520;

// The click areas over the six columns: left and width in twips. Their edges
// fall between the table's character columns (75 twips each).
struct ColumnArea {
    const char* name;
    std::string_view key;
    int leftTwips;
    int widthTwips;
};
// Each area starts where the one before it ends: 0+1350=1350, 1350+750=2100, then 2850, 3525 and
// 4200. The widths are 18, 10, 10, 9, 9 and 24 character columns of 75 twips. BuildControls pairs
// entry i with spokenColumns[i] and columnLabels_[i], and ColumnClick finds a label by the same
// index, so the order must stay the same in all three.
constexpr ColumnArea kColumnAreas[] = {
    {"lblName", StatisticsTable::kName, 0, 1350},   {"lblWin", StatisticsTable::kWin, 1350, 750},
    {"lblLoss", StatisticsTable::kLoss, 2100, 750}, {"lblTie", StatisticsTable::kTie, 2850, 675},
    {"lblAvg", StatisticsTable::kAvg, 3525, 675},   {"lblAge", StatisticsTable::kAge, 4200, 1800},
};

}  // namespace

QSize frmStatistics::ClientSize() {
    return {TwipsToPixels(kClientWidthTwips), TwipsToPixels(kClientHeightTwips)};
}

// A Qt::Window with these custom hints gets a title bar with a system menu, minimize and close,
// but no maximize box. It is not modal, so the main window stays usable while it is open.
frmStatistics::frmStatistics(scmConcentration& state, RecordsService& records, QWidget& mainWindow,
                             std::function<void()> resetMainWindow, std::function<void()> showHelp)
    : QDialog(&mainWindow, Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                               Qt::WindowSystemMenuHint | Qt::WindowMinimizeButtonHint |
                               Qt::WindowCloseButtonHint),
      state_(state),
      records_(records),
      mainWindow_(mainWindow),
      resetMainWindow_(std::move(resetMainWindow)),
      showHelp_(std::move(showHelp)) {
    setObjectName(QStringLiteral("frmStatistics"));
    setWindowTitle(tr(" Statistics"));
    setWindowIcon(ProgramIcon());
    setModal(false);
    setFixedSize(ClientSize());
    ApplyWindowLook(*this);
    // Set after ApplyWindowLook, on the dialog's own palette. paintEvent takes its pen from
    // WindowText, so the table is drawn in black.
    QPalette text = palette();
    text.setColor(QPalette::WindowText, ToQColor(kBlack));
    setPalette(text);

    BuildControls();
    // Key preview: F12 and F1 reach the window whichever control has the focus.
    installEventFilter(this);
    // Only the children that exist now get the filter, so BuildControls must run first. A control
    // added later would let F12 and F1 pass it by.
    for (QWidget* child : findChildren<QWidget*>()) {
        child->installEventFilter(this);
    }

    // Load.
    lblNoPlayerRecords_->setText(
        tr("Sorry, there are no player statistics available.\n\n"
           "Player records are kept only if Concentration is run from a rewritable disk such as "
           "a hard drive or floppy disk.\n\n"
           "This game session was probably started from a CDROM or some other write protected "
           "disk , which does not permit the storing of a player record file."));
    lblInstructions_->setText(
        tr("Click 'Update' or F12 to view the latest records.\n"
           "Click in each column to sort the records.\n\n"
           "Click 'Reset' to reset the three default player's\n"
           "Win | Loss | Tie scores to 0 | 0 | 0 , and delete all the custom name records. See "
           "Help (F1)."));
    // The averages in the player's language's decimal sign (",667" in German).
    table_.SetDecimalSign(QLocale().decimalPoint().toStdString());
    // With records off nothing is read and the records layout is never shown.
    if (!state_.gblnRecordsEnabled) {
        ShowNoticeLayout();
        return;
    }
    ShowRecordsLayout();
    // If the first read fails, the window falls back to the notice; ShowNoticeLayout hides the
    // parts that ShowRecordsLayout has just shown.
    if (!table_.ReadRecords(records_)) {
        ShowNoticeLayout();
        return;
    }
    // The first printing is sorted by average. After that, UpDate keeps whatever column the user
    // has picked.
    table_.SortForward(StatisticsTable::kAvg);
    PrintTable();
}

void frmStatistics::BuildControls() {
    // The records as a screen reader reads them, a line at a time: a list that
    // draws nothing and takes no clicks, under the column areas.
    recordList_ = new SpokenRecordList(this);
    recordList_->setObjectName(QStringLiteral("lstRecords"));
    recordList_->setAccessibleName(tr("Records"));
    announcer_ = new Announcer(*this, *this);
    // The columns as a screen reader names them, in words.
    const QString spokenColumns[] = {tr("Name"), tr("Wins"),    tr("Losses"),
                                     tr("Ties"), tr("Average"), tr("Last game date")};
    for (std::size_t i = 0; i < std::size(kColumnAreas); ++i) {
        const ColumnArea& area = kColumnAreas[i];
        auto* label = new VbLabel(this);
        label->setObjectName(QString::fromLatin1(area.name));
        // Each area starts 3600 twips tall. PrintTable then resizes each one to the table's
        // ColumnAreaHeight.
        label->setGeometry(TwipsToPixelRect(area.leftTwips, 0, area.widthTwips, 3600));
        // The key is copied into each lambda, so each area sorts by its own column.
        connect(label, &VbLabel::clicked, this, [this, key = area.key] { ColumnClick(key); });
        // Named by its column for screen readers, and pressed with Space or
        // Enter.
        label->setSpokenName(spokenColumns[i]);
        label->setSpokenDescription(tr("Sorts the records by this column."));
        columnLabels_[i] = label;
    }
    MakeLabelsPressable({columnLabels_.begin(), columnLabels_.end()});

    // The captions let mouse clicks pass through to whatever lies beneath them.
    const auto addCaptionLabel = [this](const char* name, int left, int top, int width,
                                        int height) {
        auto* label = new QLabel(this);
        label->setObjectName(QString::fromLatin1(name));
        label->setGeometry(TwipsToPixelRect(left, top, width, height));
        label->setFont(SansSerifFont(9.75));
        label->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
        label->setWordWrap(true);
        label->setFrameShape(QFrame::NoFrame);
        label->setAttribute(Qt::WA_TransparentForMouseEvents);
        return label;
    };
    lblInstructions_ = addCaptionLabel("lblInstructions", 1530, 4065, 4425, 1455);
    lblNoPlayerRecords_ = addCaptionLabel("lblNoPlayerRecords", 1492, 1680, 4500, 2640);

    cmdUpdate_ = AddButton("cmdUpdate", tr("&Update"), 6150, 4320);
    cmdReset_ = AddButton("cmdReset", tr("&Reset"), 150, 4950);
    cmdClose_ = AddButton("cmdClose", tr("&Close"), 6150, 4950);
    // Every button is also auto-default (see AddButton), so Enter presses the focused button, and
    // Update when no button has the focus.
    cmdUpdate_->setDefault(true);
    // Tab: the column areas, the records, then the buttons.
    QWidget* previous = columnLabels_.back();
    // The chain goes on from the last column area, so the areas keep their own order ahead of the
    // list and the buttons.
    for (QWidget* next : {static_cast<QWidget*>(recordList_), static_cast<QWidget*>(cmdUpdate_),
                          static_cast<QWidget*>(cmdReset_), static_cast<QWidget*>(cmdClose_)}) {
        setTabOrder(previous, next);
        previous = next;
    }
    connect(cmdUpdate_, &QPushButton::clicked, this, [this] { cmdUpdate_Click(); });
    connect(cmdReset_, &QPushButton::clicked, this, [this] { cmdReset_Click(); });
    connect(cmdClose_, &QPushButton::clicked, this, [this] { cmdClose_Click(); });

    // All three pictures share the same top and size. The two right-hand ones, at 6090 and 6210,
    // belong to different layouts, and the show and hide methods never show both.
    const auto addPicture = [this](const char* name, const char* resource, int left) {
        auto* picture = new SvgPicture(QString::fromLatin1(resource), this);
        picture->setObjectName(QString::fromLatin1(name));
        picture->setGeometry(TwipsToPixelRect(left, 210, 1200, 1785));
        return picture;
    };
    picThinkerLeft_ = addPicture("picThinkerLeft", ":/artwork/thinker.svg", 210);
    picThinkerRight_ = addPicture("picThinkerRight", ":/artwork/thinker_left_facing.svg", 6090);
    picThinkerPurpleRight_ =
        addPicture("picThinkerPurpleRight", ":/artwork/thinker_purple_left_facing.svg", 6210);
}

// All the buttons are 1170 by 435 twips; only their position differs.
QPushButton* frmStatistics::AddButton(const char* name, const QString& caption, int leftTwips,
                                      int topTwips) {
    QPushButton* button =
        AddPushButton(*this, name, caption, TwipsToPixelRect(leftTwips, topTwips, 1170, 435));
    button->setAutoDefault(true);
    PressOnAccessLetter(*button, *this);
    return button;
}

// Swaps only the captions and the pictures. The buttons, the column areas and the list stay as
// BuildControls made them.
void frmStatistics::ShowRecordsLayout() {
    lblNoPlayerRecords_->hide();
    picThinkerLeft_->hide();
    picThinkerRight_->hide();
    lblInstructions_->show();
    picThinkerPurpleRight_->show();
}

// Hides everything that works on records, so Close is the only button left. Nothing in this file
// shows those controls again, so the notice stays for the life of this window.
void frmStatistics::ShowNoticeLayout() {
    lblInstructions_->hide();
    picThinkerPurpleRight_->hide();
    cmdUpdate_->hide();
    cmdReset_->hide();
    for (VbLabel* label : columnLabels_) {
        label->hide();
    }
    recordList_->hide();
    lblNoPlayerRecords_->show();
    picThinkerLeft_->show();
    picThinkerRight_->show();
    update();
}

// ---------------------------------------------------------------------------
// The table

void frmStatistics::UpDate() {
    // A failed re-read switches to the notice layout at once.
    if (!table_.ReadRecords(records_)) {
        ShowNoticeLayout();  // the file failed: records are off from now on
        return;
    }
    // Keeps both the column and the direction, unlike the constructor and Reset, which each pick a
    // fixed column.
    table_.SortByCurrentKey();
    PrintTable();
}

void frmStatistics::ColumnClick(std::string_view key) {
    // The table decides the new column and direction; this method only prints and announces the
    // result.
    table_.ColumnClick(key);
    PrintTable();
    // The key is matched back to its area to find that label's spoken name, so the announcement
    // names the column that was clicked.
    for (std::size_t i = 0; i < std::size(kColumnAreas); ++i) {
        if (kColumnAreas[i].key == key) {
            announcer_->Announce(tr("Sorted by %1.").arg(columnLabels_[i]->spokenName()));
        }
    }
}

void frmStatistics::PrintTable() {
    const int height = table_.ColumnAreaHeight();
    for (VbLabel* label : columnLabels_) {
        // Only the height changes; the left edge and the width keep the values from kColumnAreas.
        label->resize(label->width(), height);
    }
    // The lines are made once here; every paint draws them.
    const std::vector<TableLine> lines =
        table_.Lines([](double date) { return GeneralDateText(date).toStdString(); });
    printed_.clear();
    printed_.reserve(lines.size());
    for (const TableLine& line : lines) {
        TabbedLine& out = printed_.emplace_back();
        for (const TableItem& item : line) {
            out.push_back({item.column, QString::fromStdString(item.text), item.alignEnd});
        }
    }
    QStringList spoken;
    for (const std::string& line :
         table_.SpokenLines([](double date) { return GeneralDateText(date).toStdString(); })) {
        spoken << QString::fromStdString(line);
    }
    recordList_->SetLines(spoken);
    // The list lies over the record lines. It starts three table lines down, is one line tall for
    // each record, and reaches from the left edge to the Age area's right edge.
    recordList_->setGeometry(0, 3 * StatisticsTable::kLineHeight,
                             columnLabels_.back()->geometry().right(),
                             StatisticsTable::kLineHeight * table_.RecordCount());
    update();
}

void frmStatistics::paintEvent(QPaintEvent* event) {
    // Only printed_ is drawn here; painting never reads or sorts, so each repaint shows what the
    // last PrintTable left.
    QDialog::paintEvent(event);
    if (!state_.gblnRecordsEnabled) {
        return;
    }
    QPainter painter(this);
    painter.setFont(font());
    painter.setPen(palette().color(QPalette::WindowText));
    DrawTabbedLines(painter, QPoint(0, 0), StatisticsTable::kLineHeight, kColumnWidth, printed_);
}

// ---------------------------------------------------------------------------
// Buttons and keys

void frmStatistics::cmdUpdate_Click() {
    // With records off the button is hidden, and this check keeps a click from reading anyway.
    if (state_.gblnRecordsEnabled) {
        UpDate();
    }
}

void frmStatistics::cmdReset_Click() {
    if (!state_.gblnRecordsEnabled) {
        return;  // no file to reset; the button is hidden then
    }
    const QString warning =
        tr("WARNING:\n\n"
           "This will reset the computer's record and delete the records for all other players.\n\n"
           "Do you really want to delete all the player records?\n");
    // Any answer other than OK leaves the records as they are, including Cancel, which this style
    // makes the default.
    if (ShowMessageBox(this, warning, kStyleOkCancelWarningCancelDefault,
                       tr("Delete All Records")) != kAnswerOk) {
        return;
    }
    // If deleting fails, the main window is not reset.
    if (!records_.DeleteAllRecords()) {
        ShowNoticeLayout();  // records are off: the players keep their names
        return;
    }
    // After a reset the list is sorted by name. The main window is reset below even when this
    // re-read fails.
    if (table_.ReadRecords(records_)) {
        table_.SortForward(StatisticsTable::kName);
        PrintTable();
    } else {
        ShowNoticeLayout();
    }
    // The callback may be empty, so it is checked before it is called.
    if (resetMainWindow_) {
        resetMainWindow_();
    }
}

void frmStatistics::cmdClose_Click() {
    // Hiding keeps the object, so the sort column, the direction and printed_ are still there when
    // the window is shown again.
    hide();  // stays loaded with its column, direction and order
}

void frmStatistics::reject() {
    // Esc presses Close.
    cmdClose_Click();
}

// Returns true for F12 and F1 even when there is nothing to do, so those keys go no further. Any
// other key returns false and goes on as usual.
bool frmStatistics::KeyUp(int key) {
    if (key == Qt::Key_F12) {
        if (state_.gblnRecordsEnabled) {
            UpDate();
        }
        return true;
    }
    if (key == Qt::Key_F1) {
        if (showHelp_) {
            showHelp_();
        }
        return true;
    }
    return false;
}

bool frmStatistics::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() == QEvent::KeyRelease) {
        const auto* key = static_cast<QKeyEvent*>(event);
        // Acts on release rather than press and skips auto-repeat, so holding F12 down reads the
        // records only once.
        if (!key->isAutoRepeat() && KeyUp(key->key())) {
            return true;
        }
    }
    return QDialog::eventFilter(watched, event);
}

// ---------------------------------------------------------------------------
// Deactivate and unload

void frmStatistics::changeEvent(QEvent* event) {
    QDialog::changeEvent(event);
    // Saves the rectangle only when the window loses the focus while it is shown in its normal
    // state, so a minimized or maximized rectangle is never stored.
    if (event->type() == QEvent::ActivationChange && !isActiveWindow() && isVisible() &&
        !isMinimized() && !isMaximized()) {
        SaveWindowPosition();
    }
}

void frmStatistics::closeEvent(QCloseEvent* event) {
    // Closed from the title bar or unloaded at the program's end: the window
    // goes, and remembers its normal rectangle for the next one.
    if (!unloaded_) {
        unloaded_ = true;
        SaveWindowPosition();
        deleteLater();
    }
    event->accept();
}

void frmStatistics::SaveWindowPosition() {
    // Stored in the shared state_, so the rectangle outlives this window after deleteLater deletes
    // it.
    state_.gStatsRect = RememberedRectOf(*this, mainWindow_);
}

}  // namespace talvo
