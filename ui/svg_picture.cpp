#include "ui/svg_picture.h"

#include <QPainter>
#include <QPixmap>
#include <QSvgRenderer>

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

SvgPicture::SvgPicture(const QString& resource, QWidget* parent)
    : QWidget(parent), renderer_(nullptr) {
    RegisterArtwork();
    renderer_ = new QSvgRenderer(resource, this);
    setEnabled(false);
    setAttribute(Qt::WA_TranslucentBackground);
}

void SvgPicture::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    renderer_->render(&painter, QRectF(rect()));
}

QIcon SvgIcon(const QString& resource) {
    RegisterArtwork();
    QIcon icon;
    QSvgRenderer renderer(resource);
    for (const int size : {16, 24, 32, 48, 64}) {
        QPixmap pixmap(size, size);
        pixmap.fill(Qt::transparent);
        QPainter painter(&pixmap);
        painter.setRenderHint(QPainter::Antialiasing);
        renderer.render(&painter, QRectF(0, 0, size, size));
        icon.addPixmap(pixmap);
    }
    return icon;
}

}  // namespace talvo
