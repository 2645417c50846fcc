#pragma once

#include <QIcon>
#include <QString>
#include <QWidget>

class QSvgRenderer;

namespace talvo {

// A borderless picture drawn from one of the program's SVG images, scaled to
// the widget. Pictures are disabled, so they take no
// input and clicks on them reach the window.
class SvgPicture : public QWidget {
    Q_OBJECT

public:
    explicit SvgPicture(const QString& resource, QWidget* parent = nullptr);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QSvgRenderer* renderer_;
};

// An icon drawn from one of the program's SVG images, sharp at every size.
QIcon SvgIcon(const QString& resource);

}  // namespace talvo
