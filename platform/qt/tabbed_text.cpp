#include "platform/qt/tabbed_text.h"

#include <QFontMetrics>
#include <QPainter>

#include <algorithm>

namespace talvo {

void DrawTabbedLines(QPainter& painter, QPoint origin, int lineHeight,
                     const std::vector<TabbedLine>& lines) {
    const QFontMetrics metrics(painter.font());
    const int columnWidth = std::max(1, metrics.averageCharWidth());
    int top = origin.y();
    for (const TabbedLine& line : lines) {
        int x = origin.x();
        for (const TabbedItem& item : line) {
            x = std::max(x, origin.x() + (std::max(item.column, 1) - 1) * columnWidth);
            painter.drawText(x, top + metrics.ascent(), item.text);
            x += metrics.horizontalAdvance(item.text);
        }
        top += lineHeight;
    }
}

}  // namespace talvo
