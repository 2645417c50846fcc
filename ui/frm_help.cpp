#include "ui/frm_help.h"

#include <QCloseEvent>
#include <QKeyEvent>
#include <QPainter>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QShortcut>

#include "core/colors.h"
#include "core/translated_text.h"
#include "platform/qt/fonts.h"
#include "platform/qt/twips_geometry.h"
#include "platform/qt/vb_color.h"
#include "platform/std/units.h"
#include "ui/accessibility/announcer.h"
#include "ui/look/program_icon.h"
#include "ui/look/window_look.h"
#include "ui/widgets/pressable_labels.h"
#include "ui/widgets/vb_label.h"
#include "ui/window_placement.h"

namespace talvo {
namespace {

// The client area the window is designed with (6750 x 6600 twips).
constexpr int kDesignClientWidth = 450;
constexpr int kDesignClientHeight = 440;

// Fixed controls, twips.
constexpr int kLabelLeft = 105;
constexpr int kLabelWidth = 1095;
constexpr int kLabelHeight = 420;
constexpr int kTextLeft = 1575;
constexpr int kTextTop = 180;
constexpr int kDividerX = 1365;
constexpr int kDividerY1 = 210;
constexpr int kCloseLeft = 105;
constexpr int kCloseWidth = 1100;
constexpr int kCloseHeight = 330;

// The shift state of a key event: 1 Shift, 2 Ctrl, 4 Alt.
int ShiftState(Qt::KeyboardModifiers modifiers) {
    return (modifiers & Qt::ShiftModifier ? 1 : 0) | (modifiers & Qt::ControlModifier ? 2 : 0) |
           (modifiers & Qt::AltModifier ? 4 : 0);
}

constexpr int kKeyE = 69;
constexpr int kShiftCtrlAlt = 7;

}  // namespace

frmHelp::frmHelp(scmConcentration& state, const QWidget& mainWindow)
    : QWidget(nullptr, Qt::Window), state_(state), mainWindow_(mainWindow) {
    setObjectName(QStringLiteral("frmHelp"));
    setWindowTitle(tr(" Help - Talvo Concentration"));
    setWindowIcon(ProgramIcon());
    ApplyWindowLook(*this);

    txtHelp_ = new QPlainTextEdit(this);
    txtHelp_->setObjectName(QStringLiteral("txtHelp"));
    txtHelp_->setReadOnly(true);
    txtHelp_->setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
    txtHelp_->setFrameShape(QFrame::NoFrame);
    txtHelp_->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    txtHelp_->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    txtHelp_->setLineWrapMode(QPlainTextEdit::WidgetWidth);
    txtHelp_->setFont(SansSerifFont(9.75));
    QPalette text = txtHelp_->palette();
    text.setColor(QPalette::Base, ToQColor(kWindowBackground));
    text.setColor(QPalette::Text, ToQColor(kBlack));
    txtHelp_->setPalette(text);
    txtHelp_->move(TwipsToPixels(kTextLeft), TwipsToPixels(kTextTop));
    txtHelp_->installEventFilter(this);

    for (const HelpTopic& topic : HelpTopics()) {
        auto* label = new VbLabel(this);
        label->setObjectName(QString::fromUtf8(topic.label.data(), topic.label.size()));
        label->setCaption(
            QString::fromStdString(TranslatedText(kHelpTopicsContext, topic.caption)));
        label->setGeometry(TwipsToPixelRect(kLabelLeft, topic.topTwips, kLabelWidth, kLabelHeight));
        label->setBackground(ToQColor(kLightCyan));
        label->setBorder(true);
        label->setWordWrap(true);
        label->setTextColor(ToQColor(kSystemWindowText));
        const auto id = static_cast<HelpTopicId>(&topic - HelpTopics().data());
        connect(label, &VbLabel::clicked, this, [this, id] { lblTopic_Click(id); });
        topicLabels_[static_cast<std::size_t>(id)] = label;
    }

    cmdClose_ = new QPushButton(tr("&Close"), this);
    cmdClose_->setObjectName(QStringLiteral("cmdClose"));
    cmdClose_->resize(TwipsToPixels(kCloseWidth), TwipsToPixels(kCloseHeight));
    cmdClose_->move(TwipsToPixels(kCloseLeft), 0);
    cmdClose_->installEventFilter(this);
    connect(cmdClose_, &QPushButton::clicked, this, [this] { cmdClose_Click(); });
    // Close is both the default and the cancel button: Enter and Esc press it,
    // and it is drawn as the default button.
    cmdClose_->setDefault(true);
    for (const int key : {Qt::Key_Return, Qt::Key_Enter, Qt::Key_Escape}) {
        auto* shortcut = new QShortcut(QKeySequence(key), this);
        connect(shortcut, &QShortcut::activated, cmdClose_, &QPushButton::click);
    }
    // Tab: the topics, top to bottom, then the text and Close; the arrow keys
    // move between the topics, Space or Enter opens one.
    MakeLabelsPressable({topicLabels_.begin(), topicLabels_.end()});
    QWidget* previous = topicLabels_.front();
    for (std::size_t i = 1; i < topicLabels_.size(); ++i) {
        setTabOrder(previous, topicLabels_[i]);
        previous = topicLabels_[i];
    }
    setTabOrder(previous, txtHelp_);
    setTabOrder(txtHelp_, cmdClose_);
    announcer_ = new Announcer(*this, *this);

    resize(kDesignClientWidth, kDesignClientHeight);
    Form_Load();
}

frmHelp::~frmHelp() = default;

VbLabel* frmHelp::topicLabel(HelpTopicId topic) const {
    return topicLabels_[static_cast<std::size_t>(topic)];
}

QLine frmHelp::divider() const {
    const int x = TwipsToPixels(kDividerX);
    return {x, TwipsToPixels(kDividerY1), x, linVerticalY2_};
}

// ---------------------------------------------------------------------------
// Load, topics and Close

void frmHelp::Form_Load() {
    txtHelp_->setPlainText(QString::fromStdString(HelpIntroText()));
    Form_Resize();
}

void frmHelp::lblTopic_Click(HelpTopicId topic) {
    ClearTopicHighlight();
    topicLabel(topic)->setBackground(ToQColor(kYellow));
    const QString text = QString::fromStdString(HelpTopicText(HelpTopicOf(topic)));
    txtHelp_->setPlainText(text);
    // A screen reader reads the topic that opened, from its heading on.
    announcer_->Announce(text);
}

void frmHelp::lblStatistics_Click() {
    lblTopic_Click(HelpTopicId::Statistics);
}

void frmHelp::ClearTopicHighlight() {
    for (VbLabel* label : topicLabels_) {
        label->setBackground(ToQColor(kLightCyan));
    }
}

void frmHelp::cmdClose_Click() {
    // Hidden, not unloaded: the text and the highlight wait for the next showing.
    hide();
}

// ---------------------------------------------------------------------------
// Size and state

WindowState frmHelp::State() const {
    if (isMinimized()) {
        return WindowState::Minimized;
    }
    if (isMaximized() || isFullScreen()) {
        return WindowState::Maximized;
    }
    return WindowState::Normal;
}

// Width and Height are the outer size, with the frame that the window manager
// draws round the window, whatever its size.
int frmHelp::WidthTwips() const {
    return PixelsToTwips(width()) + FrameTwips().width;
}

int frmHelp::HeightTwips() const {
    return PixelsToTwips(height()) + FrameTwips().height;
}

HelpFrame frmHelp::FrameTwips() const {
    const QMargins frame = FrameOf(*this, mainWindow_);
    return {PixelsToTwips(frame.left() + frame.right()),
            PixelsToTwips(frame.top() + frame.bottom())};
}

void frmHelp::Form_Resize() {
    const HelpFrame frame = FrameTwips();
    const std::optional<HelpLayout> layout =
        HelpLayoutFor(State(), WidthTwips(), HeightTwips(), frame);
    if (!layout) {
        return;
    }
    if (layout->width != WidthTwips() || layout->height != HeightTwips()) {
        // The window manager answers with another resize, which then finds the
        // size within the limits.
        resize(TwipsToPixels(layout->width - frame.width),
               TwipsToPixels(layout->height - frame.height));
    }
    txtHelp_->resize(TwipsToPixels(layout->txtHelpWidth), TwipsToPixels(layout->txtHelpHeight));
    cmdClose_->move(cmdClose_->x(), TwipsToPixels(layout->cmdCloseTop));
    linVerticalY2_ = TwipsToPixels(layout->linVerticalY2);
    update();
}

void frmHelp::resizeEvent(QResizeEvent* event) {
    QWidget::resizeEvent(event);
    Form_Resize();
}

void frmHelp::showEvent(QShowEvent* event) {
    QWidget::showEvent(event);
    Form_Resize();
}

void frmHelp::changeEvent(QEvent* event) {
    QWidget::changeEvent(event);
    if (event->type() == QEvent::WindowStateChange) {
        Form_Resize();
    } else if (event->type() == QEvent::ActivationChange && !isActiveWindow()) {
        Form_Deactivate();
    }
}

void frmHelp::paintEvent(QPaintEvent* event) {
    QWidget::paintEvent(event);
    QPainter painter(this);
    painter.setPen(ToQColor(kSystemWindowText));
    painter.drawLine(divider());
}

// ---------------------------------------------------------------------------
// Remembering the rectangle

void frmHelp::Form_Deactivate() {
    if (!unloaded_ && State() == WindowState::Normal) {
        SaveWindowPosition();
    }
}

void frmHelp::closeEvent(QCloseEvent* event) {
    Form_Unload();
    event->accept();
}

void frmHelp::Unload() {
    Form_Unload();
    hide();
}

void frmHelp::Form_Unload() {
    if (unloaded_) {
        return;
    }
    // A minimized or maximized window is remembered with its normal rectangle.
    SaveWindowPosition();
    unloaded_ = true;
}

void frmHelp::SaveWindowPosition() {
    state_.gHelpRect = RememberedRectOf(*this, mainWindow_);
}

// ---------------------------------------------------------------------------
// Keys: the window sees every key release before its controls do.

void frmHelp::KeyReleased(const QKeyEvent& event) {
    // Holding a key repeats it; it is let go once.
    if (!event.isAutoRepeat()) {
        Form_KeyUp(event.key(), ShiftState(event.modifiers()));
    }
}

void frmHelp::Form_KeyUp(int keyCode, int shift) {
    // Shift+Ctrl+Alt+E shows or hides the Programming Notes topic.
    if (keyCode == kKeyE && shift == kShiftCtrlAlt) {
        VbLabel* notes = topicLabel(HelpTopicId::Programming);
        notes->setHidden(!notes->isHidden());
    }
}

void frmHelp::keyReleaseEvent(QKeyEvent* event) {
    // A release the text box or the button let through has been seen already.
    QWidget* focus = focusWidget();
    if (focus != txtHelp_ && focus != cmdClose_) {
        KeyReleased(*event);
    }
    QWidget::keyReleaseEvent(event);
}

bool frmHelp::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() == QEvent::KeyRelease && (watched == txtHelp_ || watched == cmdClose_)) {
        KeyReleased(*static_cast<QKeyEvent*>(event));
    }
    return QWidget::eventFilter(watched, event);
}

}  // namespace talvo
