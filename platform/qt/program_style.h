#pragma once

#include <QIcon>
#include <QProxyStyle>

namespace talvo {

// The program's widget style: the one Qt would choose (the desktop's, or the
// one named with -style), unchanged, except that the arrow icons of the
// extension buttons of menu bars and tool bars are only loaded when one is
// first drawn. A menu bar asks for that icon when it is made, although the
// button shows only when the bar is too narrow for its menus, which the main
// window's fixed width never is; loading it at once would load every image
// format plug-in of Qt (and the JPEG library) before the first window shows.
// And the caption of an option button starts 4 pixels after its round box, as
// on the classic desktop the windows were designed for, rather than 6: the
// grid choices of the New Game and Options dialogs are 45 pixels wide, and
// their captions need that room. A menu command that can be ticked shows a
// tick while it is ticked and nothing while it is not, as the classic
// desktop's menus do, rather than an empty box.
class ProgramStyle : public QProxyStyle {
    Q_OBJECT

public:
    ProgramStyle() = default;

    QIcon standardIcon(StandardPixmap standardIcon, const QStyleOption* option = nullptr,
                       const QWidget* widget = nullptr) const override;
    int pixelMetric(PixelMetric metric, const QStyleOption* option = nullptr,
                    const QWidget* widget = nullptr) const override;
    void drawControl(ControlElement element, const QStyleOption* option, QPainter* painter,
                     const QWidget* widget = nullptr) const override;
};

}  // namespace talvo
