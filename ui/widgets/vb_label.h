#pragma once

#include <QColor>
#include <QString>
#include <QWidget>

#include <optional>

namespace talvo {

// A label as the program's windows use it: a caption centred across the label
// (top-aligned, or centred both ways for a square of the board), a background
// colour or none, an optional single-line border, a text colour, and grey
// embossed text while disabled. An enabled label takes its own mouse events, so
// a right-click on it does not reach the window below; a disabled one lets them
// through. A left-button release inside it emits clicked(); a double-click on
// it is one click, as on a classic desktop label: the second press of the
// double-click and its release add nothing. Screen readers read the caption,
// unless an accessible name is set; a label that takes clicks is a button to
// them (see accessibility.h).
class VbLabel : public QWidget {
    Q_OBJECT

public:
    explicit VbLabel(QWidget* parent = nullptr);

    void setCaption(const QString& caption);
    const QString& caption() const { return caption_; }
    void setTextColor(const QColor& color);
    const QColor& textColor() const { return textColor_; }
    // An invalid colour means a transparent background.
    void setBackground(const QColor& color);
    const QColor& background() const { return background_; }
    void setBorder(bool border);
    bool hasBorder() const { return border_; }
    void setAlignment(Qt::Alignment alignment);
    // Word wrap with the height following the text, the width staying fixed.
    void setAutoHeightWordWrap(bool on);
    // Word wrap inside the label's own size.
    void setWordWrap(bool on);
    // Where the caption is drawn (inside the border, if any), and how: the
    // alignment and whether words wrap.
    QRect textRect() const;
    int textFlags() const;
    // Whether the label's height follows its text.
    bool growsWithText() const { return autoHeight_; }

    // What screen readers read as the label's name and description, in place of
    // the caption and of the accessible description: read when they ask, never
    // announced as a change (the window announces what a player must hear).
    void setSpokenName(const QString& name) { spokenName_ = name; }
    const QString& spokenName() const { return spokenName_; }
    void setSpokenDescription(const QString& description) { spokenDescription_ = description; }
    const QString& spokenDescription() const { return spokenDescription_; }

    // Clicks the label as the mouse does; a disabled label takes no click.
    void click();
    // Whether anything acts on a click of this label.
    bool isClickable() const;

signals:
    void clicked();

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void changeEvent(QEvent* event) override;

private:
    void FitHeight();

    QString caption_;
    QString spokenName_;
    QString spokenDescription_;
    QColor textColor_{Qt::black};
    QColor background_;
    bool border_ = false;
    bool autoHeight_ = false;
    bool wordWrap_ = false;
    Qt::Alignment alignment_ = Qt::AlignHCenter | Qt::AlignTop;
    std::optional<quint64> lastLeftPress_;  // when the left button last went down here
    bool inDoubleClick_ = false;  // the left button is down for a double-click's second press
};

}  // namespace talvo
