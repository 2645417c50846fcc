/*
 * Draws lines of TabbedItems at character-column positions, one line per lineHeight from the
 * origin down. Each item starts at the later of its column's position and the end of the item
 * before it on the same line. The four-argument overload takes the column width from the font's
 * average character width.
 */
#include "platform/qt/tabbed_text.h"

#include <QFontMetrics>
#include <QPainter>

#include <algorithm>

namespace talvo {

void DrawTabbedLines(QPainter& painter, QPoint origin, int lineHeight, int columnWidth,
                     const std::vector<TabbedLine>& lines) {
    const QFontMetrics metrics(painter.font());
    columnWidth = std::max(1, columnWidth);
    int top = origin.y();
    for (const TabbedLine& line : lines) {
        int x = origin.x();
        for (const TabbedItem& item : line) {
            // Columns below 1 are treated as column 1.
            const int column = std::max(item.column, 1);
            const int advance = metrics.horizontalAdvance(item.text);
            // End-anchored example: column 3, text "42", width 7 px: the right edge is origin + (3
            // - 1 + 2) * 7 = origin + 28, and the text starts its advance before that.
            const int start =
                item.alignEnd
                    ? origin.x() + (column - 1 + static_cast<int>(item.text.size())) * columnWidth -
                          advance
                    : origin.x() + (column - 1) * columnWidth;
            x = std::max(x, start);
            painter.drawText(x, top + metrics.ascent(), item.text);
            x += advance;
        }
        top += lineHeight;
    }
}

void DrawTabbedLines(QPainter& painter, QPoint origin, int lineHeight,
                     const std::vector<TabbedLine>& lines) {
    DrawTabbedLines(painter, origin, lineHeight, QFontMetrics(painter.font()).averageCharWidth(),
                    lines);
}

}  // namespace talvo
