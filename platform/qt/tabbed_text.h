#pragma once

#include <QPoint>
#include <QString>

#include <vector>

class QPainter;

namespace talvo {

// One item of a printed line: its text and the character column (from 1) where
// it starts.
struct TabbedItem {
    int column = 1;
    QString text;
};
using TabbedLine = std::vector<TabbedItem>;

// Draws lines of text whose items start at character columns, one column being
// the average character width of the painter's font, lines `lineHeight` pixels
// apart, from `origin` down. An item never starts before the end of the one
// before it.
void DrawTabbedLines(QPainter& painter, QPoint origin, int lineHeight,
                     const std::vector<TabbedLine>& lines);

}  // namespace talvo
