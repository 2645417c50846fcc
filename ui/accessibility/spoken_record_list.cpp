/*
 * Makes the record list an invisible, click-through list that only carries one line of text per
 * record for a screen reader, and swaps those lines while keeping the reader's place.
 */
#include "ui/accessibility/spoken_record_list.h"

namespace talvo {

SpokenRecordList::SpokenRecordList(QWidget* parent) : QListWidget(parent) {
    setFrameShape(QFrame::NoFrame);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setAutoFillBackground(false);
    viewport()->setAutoFillBackground(false);
    setAttribute(Qt::WA_TransparentForMouseEvents);
    viewport()->setAttribute(Qt::WA_TransparentForMouseEvents);
    setFocusPolicy(Qt::TabFocus);
    setSelectionMode(QAbstractItemView::SingleSelection);
}

void SpokenRecordList::SetLines(const QStringList& lines) {
    // The old row is clamped into the new list: with no current row (-1) it starts at 0, and row 5
    // of a list cut to 3 lines becomes row 2.
    const int current = std::max(0, currentRow());
    clear();
    addItems(lines);
    if (count() > 0) {
        setCurrentRow(std::min(current, count() - 1));
    }
}

QStringList SpokenRecordList::Lines() const {
    QStringList lines;
    for (int i = 0; i < count(); ++i) {
        lines << item(i)->text();
    }
    return lines;
}

void SpokenRecordList::paintEvent(QPaintEvent*) {
    // The window draws the records.
}

}  // namespace talvo
