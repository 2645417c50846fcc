#pragma once

#include <QListWidget>
#include <QStringList>

namespace talvo {

// The Statistics window's records for a screen reader: a list with a line of
// text per record, which the screen reader reads one at a time as the arrow
// keys move through it. The window draws the records itself; the list draws
// nothing and lets every click through to what lies under it.
class SpokenRecordList : public QListWidget {
    Q_OBJECT

public:
    explicit SpokenRecordList(QWidget* parent);

    // Replaces the lines, keeping the current line where there still is one.
    void SetLines(const QStringList& lines);
    QStringList Lines() const;

protected:
    void paintEvent(QPaintEvent* event) override;
};

}  // namespace talvo
