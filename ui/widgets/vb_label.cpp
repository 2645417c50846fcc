/*
 * Draws a caption label and turns left-button releases into clicks. Setters store a value and
 * repaint. FitHeight resizes the label to its wrapped caption when the caption or font changes.
 * The press, double-click and release handlers share the last press time and a double-click flag,
 * so that a double-click emits clicked once.
 */
#include "ui/widgets/vb_label.h"

#include <QAccessible>
#include <QGuiApplication>
#include <QMetaMethod>
#include <QMouseEvent>
#include <QPainter>
#include <QStyleHints>

#include <utility>

#include "ui/accessibility/accessibility.h"

namespace talvo {

VbLabel::VbLabel(QWidget* parent) : QWidget(parent) {
    setAttribute(Qt::WA_OpaquePaintEvent, false);
    InstallAccessibility();
}

void VbLabel::setCaption(const QString& caption) {
    if (caption_ == caption) {
        return;
    }
    caption_ = caption;
    FitHeight();
    update();
    // An accessible or spoken name hides the caption from screen readers, so a caption change is
    // announced only when neither is set.
    if (accessibleName().isEmpty() && spokenName_.isEmpty()) {
        // The caption is what screen readers read as the label's name.
        QAccessibleEvent event(this, QAccessible::NameChanged);
        QAccessible::updateAccessibility(&event);
    }
}

void VbLabel::click() {
    if (isEnabled()) {
        emit clicked();
    }
}

bool VbLabel::isClickable() const {
    // Clickable just when some receiver is connected to clicked(); click() emits regardless.
    return isSignalConnected(QMetaMethod::fromSignal(&VbLabel::clicked));
}

void VbLabel::setTextColor(const QColor& color) {
    if (textColor_ != color) {
        textColor_ = color;
        update();
    }
}

void VbLabel::setBackground(const QColor& color) {
    if (background_ != color) {
        background_ = color;
        update();
    }
}

void VbLabel::setBorder(bool border) {
    if (border_ != border) {
        border_ = border;
        update();
    }
}

void VbLabel::setAlignment(Qt::Alignment alignment) {
    alignment_ = alignment;
    update();
}

void VbLabel::setAutoHeightWordWrap(bool on) {
    autoHeight_ = on;
    FitHeight();
    update();
}

void VbLabel::setWordWrap(bool on) {
    wordWrap_ = on;
    update();
}

QRect VbLabel::textRect() const {
    // A one-pixel inset keeps the text off the border line.
    const int inset = border_ ? 1 : 0;
    return rect().adjusted(inset, inset, -inset, -inset);
}

int VbLabel::textFlags() const {
    // Auto-height wraps too, as FitHeight measures the caption wrapped.
    return static_cast<int>(alignment_) | (autoHeight_ || wordWrap_ ? Qt::TextWordWrap : 0);
}

void VbLabel::changeEvent(QEvent* event) {
    if (event->type() == QEvent::FontChange) {
        FitHeight();
    }
    QWidget::changeEvent(event);
}

void VbLabel::FitHeight() {
    if (!autoHeight_) {
        return;
    }
    // The 10000-pixel-tall box leaves the height free. For example, two wrapped lines of a
    // 15-pixel font measure 30. The floor of one line keeps an empty caption one line high.
    const QRect bounds = fontMetrics().boundingRect(
        QRect(0, 0, width(), 10000), static_cast<int>(alignment_) | Qt::TextWordWrap, caption_);
    resize(width(), std::max(bounds.height(), fontMetrics().height()));
}

void VbLabel::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    if (background_.isValid()) {
        painter.fillRect(rect(), background_);
    }
    if (border_) {
        painter.setPen(QColor(0, 0, 0));
        // The -1 adjustment keeps the one-pixel pen's right and bottom edges inside the widget.
        painter.drawRect(rect().adjusted(0, 0, -1, -1));
    }
    if (caption_.isEmpty()) {
        return;
    }
    painter.setFont(font());
    const QRect text = textRect();
    const int flags = textFlags();
    if (isEnabled()) {
        painter.setPen(textColor_);
        painter.drawText(text, flags, caption_);
    } else {
        // Disabled text is drawn grey and embossed, whatever its colour.
        painter.setPen(QColor(255, 255, 255));
        // The white copy, shifted by (1, 1) and covered by the grey one drawn after it, makes the
        // emboss.
        painter.drawText(text.translated(1, 1), flags, caption_);
        painter.setPen(QColor(128, 128, 128));
        painter.drawText(text, flags, caption_);
    }
}

void VbLabel::mousePressEvent(QMouseEvent* event) {
    // Accepting every press, not only the left button's, keeps the press from reaching the window
    // below.
    event->accept();
    if (event->button() == Qt::LeftButton) {
        lastLeftPress_ = event->timestamp();
        inDoubleClick_ = false;
    }
}

void VbLabel::mouseDoubleClickEvent(QMouseEvent* event) {
    // Qt sends this instead of the second press of a double-click. When the
    // first press was on this label too, its click has been made already.
    // When it was elsewhere (just beside the label), this press starts a click
    // of its own.
    event->accept();
    if (event->button() != Qt::LeftButton) {
        return;
    }
    const auto interval =
        static_cast<quint64>(QGuiApplication::styleHints()->mouseDoubleClickInterval());
    // Timestamps are in milliseconds. With a 400 ms interval, a first press at 1000 and this one
    // at 1300 give true, and the coming release emits nothing. The >= test keeps the unsigned
    // subtraction from wrapping when the clock steps back.
    inDoubleClick_ = lastLeftPress_.has_value() && event->timestamp() >= *lastLeftPress_ &&
                     event->timestamp() - *lastLeftPress_ <= interval;
    lastLeftPress_ = event->timestamp();
}

void VbLabel::mouseReleaseEvent(QMouseEvent* event) {
    event->accept();
    if (event->button() != Qt::LeftButton) {
        return;
    }
    // Clearing the flag lets the next release click normally.
    if (std::exchange(inDoubleClick_, false)) {
        return;  // the end of a double-click, which has clicked once already
    }
    // Releasing outside the label cancels the click.
    if (rect().contains(event->position().toPoint())) {
        emit clicked();
    }
}

}  // namespace talvo
