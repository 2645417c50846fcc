#include "ui/widgets/svg_picture.h"

#include <QIconEngine>
#include <QPainter>
#include <QPixmapCache>
#include <QSvgRenderer>
#include <QtMath>

#include <utility>

// The artwork lives in a resource file of this static library; it has to be
// registered once before the first image is drawn.
static void RegisterArtwork() {
    static const bool registered = [] {
        Q_INIT_RESOURCE(artwork);
        return true;
    }();
    (void)registered;
}

namespace talvo {
namespace {

int drawCount = 0;

// The sizes a window icon offers the window system.
constexpr int kIconSizes[] = {16, 24, 32, 48, 64};

QString CacheKey(const QString& resource, QSize pixels, qreal devicePixelRatio) {
    return QStringLiteral("talvo-svg:%1:%2x%3@%4")
        .arg(resource)
        .arg(pixels.width())
        .arg(pixels.height())
        .arg(devicePixelRatio);
}

// Draws the image stretched over a pixmap of exactly `pixels` device pixels.
QPixmap Draw(const QString& resource, QSize pixels, qreal devicePixelRatio) {
    RegisterArtwork();
    ++drawCount;
    QPixmap pixmap(pixels);
    pixmap.fill(Qt::transparent);
    QSvgRenderer renderer(resource);
    QPainter painter(&pixmap);
    painter.setRenderHint(QPainter::Antialiasing);
    renderer.render(&painter, QRectF(QPointF(0, 0), QSizeF(pixels)));
    painter.end();
    pixmap.setDevicePixelRatio(devicePixelRatio);
    return pixmap;
}

// Draws a window's icon at the size the window system or a style asks for.
class SvgIconEngine : public QIconEngine {
public:
    explicit SvgIconEngine(QString resource) : resource_(std::move(resource)) {}

    QPixmap pixmap(const QSize& size, QIcon::Mode mode, QIcon::State state) override {
        QPixmap pixmap = SvgPixmap(resource_, size, 1.0);
        if (mode == QIcon::Normal || pixmap.isNull()) {
            return pixmap;
        }
        // Disabled and selected looks come from the style, as for any icon.
        return QIcon(pixmap).pixmap(size, mode, state);
    }

    void paint(QPainter* painter, const QRect& rect, QIcon::Mode mode,
               QIcon::State state) override {
        const qreal ratio =
            painter->device() != nullptr ? painter->device()->devicePixelRatioF() : 1.0;
        if (mode == QIcon::Normal) {
            painter->drawPixmap(rect.topLeft(), SvgPixmap(resource_, rect.size(), ratio));
            return;
        }
        QPixmap drawn = pixmap(rect.size() * ratio, mode, state);
        drawn.setDevicePixelRatio(ratio);
        painter->drawPixmap(rect.topLeft(), drawn);
    }

    QSize actualSize(const QSize& size, QIcon::Mode, QIcon::State) override { return size; }

    QList<QSize> availableSizes(QIcon::Mode, QIcon::State) override {
        QList<QSize> sizes;
        for (const int side : kIconSizes) {
            sizes.append(QSize(side, side));
        }
        return sizes;
    }

    QIconEngine* clone() const override { return new SvgIconEngine(resource_); }
    QString key() const override { return QStringLiteral("talvo-svg"); }

private:
    QString resource_;
};

}  // namespace

SvgPicture::SvgPicture(QString resource, QWidget* parent)
    : QWidget(parent), resource_(std::move(resource)) {
    setEnabled(false);
    setAttribute(Qt::WA_TranslucentBackground);
}

void SvgPicture::paintEvent(QPaintEvent*) {
    const QPixmap pixmap = SvgPixmap(resource_, size(), devicePixelRatioF());
    if (pixmap.isNull()) {
        return;
    }
    QPainter painter(this);
    painter.drawPixmap(QPoint(0, 0), pixmap);
}

QPixmap SvgPixmap(const QString& resource, QSize size, qreal devicePixelRatio) {
    if (size.isEmpty()) {
        return {};
    }
    const QSize pixels(qCeil(size.width() * devicePixelRatio),
                       qCeil(size.height() * devicePixelRatio));
    // The ratio is part of the key: the same pixels may serve another size at
    // another ratio, and changing a shared pixmap's ratio would copy it.
    const QString key = CacheKey(resource, pixels, devicePixelRatio);
    QPixmap pixmap;
    if (!QPixmapCache::find(key, &pixmap)) {
        pixmap = Draw(resource, pixels, devicePixelRatio);
        QPixmapCache::insert(key, pixmap);
    }
    return pixmap;
}

QIcon SvgIcon(const QString& resource) {
    return QIcon(new SvgIconEngine(resource));
}

int SvgDrawCount() {
    return drawCount;
}

}  // namespace talvo
