#pragma once

#include <QIcon>
#include <QPixmap>
#include <QSize>
#include <QString>
#include <QWidget>

namespace talvo {

// A borderless picture drawn from one of the program's SVG images, scaled to
// the widget. The image is read and drawn only when the picture is first
// painted, at the widget's size in device pixels, so it is sharp at any screen
// scale; that drawing is kept and reused by every later paint. Pictures are
// disabled, so they take no input and clicks on them reach the window.
class SvgPicture : public QWidget {
    Q_OBJECT

public:
    explicit SvgPicture(QString resource, QWidget* parent = nullptr);

    const QString& resource() const { return resource_; }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QString resource_;
};

// The image drawn at `size` (in device-independent pixels) for a screen of the
// given device pixel ratio. Drawings are kept in the application's pixmap
// cache, so an image is read and drawn once for each size and ratio however
// many windows show it.
QPixmap SvgPixmap(const QString& resource, QSize size, qreal devicePixelRatio);

// An icon drawn from one of the program's SVG images at whatever size it is
// asked for, when it is asked for.
QIcon SvgIcon(const QString& resource);

// How many times an SVG image has been drawn in this process.
int SvgDrawCount();

}  // namespace talvo
