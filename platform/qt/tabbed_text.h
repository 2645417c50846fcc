#pragma once

#include <QPoint>
#include <QString>

#include <vector>

class QPainter;

namespace talvo {

// One item of a printed line: its text and the character column (from 1) where
// it starts. An item anchored at its end is drawn so that it ends where its
// last column ends (its start column plus its length, less one): in a
// proportional font the last digits of a column of numbers then stand flush.
struct TabbedItem {
    int column = 1;
    QString text;
    bool alignEnd = false;
};
using TabbedLine = std::vector<TabbedItem>;

// Draws lines of text whose items stand at character columns `columnWidth`
// pixels wide, lines `lineHeight` pixels apart, from `origin` down. An item
// never starts before the end of the one before it.
void DrawTabbedLines(QPainter& painter, QPoint origin, int lineHeight, int columnWidth,
                     const std::vector<TabbedLine>& lines);

// The same with columns as wide as the average character of the painter's font.
void DrawTabbedLines(QPainter& painter, QPoint origin, int lineHeight,
                     const std::vector<TabbedLine>& lines);

}  // namespace talvo
