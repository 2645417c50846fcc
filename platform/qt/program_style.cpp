/*
 * ProgramStyle is a QProxyStyle over the default style that changes only three things and passes
 * everything else to it. Extension-button icons asked for without an option come back wrapped in
 * DeferredStandardIcon, an icon engine that keeps a guarded pointer to the base style and fetches
 * and caches the real icon on first use. Unticked checkable menu items are drawn as if they could
 * not be ticked, and radio-button label spacing is capped at 4 pixels.
 */
#include "platform/qt/program_style.h"

#include <QIconEngine>
#include <QPainter>
#include <QPointer>
#include <QStyleOptionMenuItem>

#include <algorithm>

namespace talvo {
namespace {

// An icon of the style that is made from the underlying style when it is first
// drawn or measured.
class DeferredStandardIcon : public QIconEngine {
public:
    DeferredStandardIcon(QStyle* style, QStyle::StandardPixmap which)
        : style_(style), which_(which) {}

    void paint(QPainter* painter, const QRect& rect, QIcon::Mode mode,
               QIcon::State state) override {
        Icon().paint(painter, rect, Qt::AlignCenter, mode, state);
    }
    QPixmap pixmap(const QSize& size, QIcon::Mode mode, QIcon::State state) override {
        return Icon().pixmap(size, mode, state);
    }
    QPixmap scaledPixmap(const QSize& size, QIcon::Mode mode, QIcon::State state,
                         qreal scale) override {
        // The engine's size is in device pixels, so it is divided by the scale: 32x32 at scale 2
        // asks the icon for 16x16 at ratio 2.
        return Icon().pixmap(size / scale, scale, mode, state);
    }
    QSize actualSize(const QSize& size, QIcon::Mode mode, QIcon::State state) override {
        return Icon().actualSize(size, mode, state);
    }
    QList<QSize> availableSizes(QIcon::Mode mode, QIcon::State state) override {
        return Icon().availableSizes(mode, state);
    }
    // Asking whether there is an icon must not load it: the styles always
    // have these two.
    bool isNull() override { return false; }
    // The cached icon and flag are copied so that a copy made after loading does not load again; a
    // copy made before loading loads on its own.
    QIconEngine* clone() const override {
        auto* copy = new DeferredStandardIcon(style_, which_);
        copy->icon_ = icon_;
        copy->loaded_ = loaded_;
        return copy;
    }
    QString key() const override { return QStringLiteral("talvo-deferred-standard"); }

private:
    // The flag is set before asking, so the style is asked once even if it gives an empty icon; if
    // the style is gone, an empty icon is given and nothing is cached.
    const QIcon& Icon() {
        if (!loaded_ && style_ != nullptr) {
            loaded_ = true;
            icon_ = style_->standardIcon(which_);
        }
        return icon_;
    }

    QPointer<QStyle> style_;
    QStyle::StandardPixmap which_;
    QIcon icon_;
    bool loaded_ = false;
};

}  // namespace

QIcon ProgramStyle::standardIcon(StandardPixmap standardIcon, const QStyleOption* option,
                                 const QWidget* widget) const {
    if ((standardIcon == SP_ToolBarHorizontalExtensionButton ||
         standardIcon == SP_ToolBarVerticalExtensionButton) &&
        option == nullptr) {
        // The base style is asked later, not this one, so loading does not come back here and
        // defer once more.
        return QIcon(new DeferredStandardIcon(baseStyle(), standardIcon));
    }
    return QProxyStyle::standardIcon(standardIcon, option, widget);
}

void ProgramStyle::drawControl(ControlElement element, const QStyleOption* option,
                               QPainter* painter, const QWidget* widget) const {
    const auto* item = qstyleoption_cast<const QStyleOptionMenuItem*>(option);
    // Only ticked items and other elements keep their option; an unticked checkable item is drawn
    // from a copy marked NotCheckable, so no empty box appears.
    if (element == CE_MenuItem && item != nullptr &&
        item->checkType != QStyleOptionMenuItem::NotCheckable && !item->checked) {
        QStyleOptionMenuItem unticked = *item;
        unticked.checkType = QStyleOptionMenuItem::NotCheckable;
        QProxyStyle::drawControl(element, &unticked, painter, widget);
        return;
    }
    QProxyStyle::drawControl(element, option, painter, widget);
}

int ProgramStyle::pixelMetric(PixelMetric metric, const QStyleOption* option,
                              const QWidget* widget) const {
    if (metric == PM_RadioButtonLabelSpacing) {
        // A base style with smaller spacing keeps it: 6 becomes 4, 3 stays 3.
        return std::min(4, QProxyStyle::pixelMetric(metric, option, widget));
    }
    return QProxyStyle::pixelMetric(metric, option, widget);
}

}  // namespace talvo
