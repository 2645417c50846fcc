#include "ui/frm_about.h"

#include <QDate>
#include <QMoveEvent>
#include <QPainter>
#include <QPushButton>

#include "core/colors.h"
#include "core/design_places.h"
#include "platform/qt/fonts.h"
#include "platform/qt/twips_geometry.h"
#include "platform/qt/vb_color.h"
#include "platform/std/units.h"
#include "ui/program_language.h"
#include "ui/program_release.h"
#include "ui/widgets/dialog_buttons.h"
#include "ui/widgets/message_box.h"
#include "ui/widgets/svg_picture.h"
#include "ui/widgets/vb_label.h"
#include "ui/window_placement.h"

namespace talvo {
namespace {

constexpr int kClientWidthTwips = 4680;
constexpr int kClientHeightTwips = 3870;

constexpr ColorNumber kLinkBlue = 0x00FF0000;
constexpr ColorNumber kEtchGrey = 0x00808080;
constexpr ColorNumber kEtchWhite = 0x00FFFFFF;

}  // namespace

QUrl frmAbout::Website() {
    return QUrl(QString::fromLatin1(kHomepage));
}

QString frmAbout::WebsiteAddress() {
    return Website().host();
}

frmAbout::frmAbout(QWidget& mainWindow, UrlOpener openUrl)
    : FixedDialog({TwipsToPixels(kClientWidthTwips), TwipsToPixels(kClientHeightTwips)}, false,
                  &mainWindow),
      openUrl_(std::move(openUrl)) {
    setObjectName(QStringLiteral("frmAbout"));
    setWindowTitle(tr(" About Talvo Concentration"));

    // The thinker keeps its proportions inside its 630 x 975 twip box.
    auto* picThinker = new SvgPicture(QStringLiteral(":/artwork/thinker.svg"), this);
    picThinker->setObjectName(QStringLiteral("picThinker"));
    const QRect box = TwipsToPixelRect(180, 465, 630, 975);
    const int pictureHeight = box.width() * 280 / 220;  // the drawing is 220 x 280
    picThinker->setGeometry(box.left(), box.top() + (box.height() - pictureHeight) / 2, box.width(),
                            pictureHeight);

    VbLabel* title = AddLabel("lblTitle", tr("Talvo Concentration"), 945, 405, 3360, 300);
    title->setFont(SansSerifFont(12));
    AddLabel("lblDescription", QString(), 945, 915, 3360, 1095);

    lblWebsite_ = AddLabel("lblWebsite", WebsiteAddress(), 945, 2100, 1950, 270);
    lblWebsite_->setTextColor(ToQColor(kLinkBlue));
    lblWebsite_->setFont(SansSerifFont(8.25, false, true));
    lblWebsite_->setCursor(Qt::PointingHandCursor);
    connect(lblWebsite_, &VbLabel::clicked, this, [this] { lblWebsite_Click(); });

    AddLabel("lblDisclaimer", tr("Free to play, with no warranty."), 165, 2955, 2820, 210);
    AddLabel("lblCredits", tr("Thinker logo drawn for Talvo."), 165, 3360, 2820, 210);

    cmdOK_ = AddPushButton(*this, "cmdOK", tr("&OK"), TwipsToPixelRect(3150, 3060, 1260, 345));
    // OK is the default button (Enter); Esc and the close box close the box too.
    cmdOK_->setDefault(true);
    connect(cmdOK_, &QPushButton::clicked, this, &QDialog::accept);

    Form_Load(mainWindow);
}

VbLabel* frmAbout::AddLabel(const char* name, const QString& caption, int leftTwips, int topTwips,
                            int widthTwips, int heightTwips) {
    auto* label = new VbLabel(this);
    label->setObjectName(QString::fromLatin1(name));
    label->setCaption(caption);
    label->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    label->setTextColor(ToQColor(kBlack));
    label->setGeometry(TwipsToPixelRect(leftTwips, topTwips, widthTwips, heightTwips));
    return label;
}

VbLabel* frmAbout::labelNamed(const QString& name) const {
    return findChild<VbLabel*>(name, Qt::FindDirectChildrenOnly);
}

void frmAbout::Form_Load(const QWidget& mainWindow) {
    labelNamed(QStringLiteral("lblDescription"))
        ->setCaption(QStringLiteral("%1\n\n%2\n\n%3")
                         .arg(tr("Version: %1").arg(QLatin1String(kProgramVersion)),
                              tr("Released: %1").arg(ReleaseDateText()),
                              tr("Written by the Talvo Concentration team")));
    // Centred on the main window's width, 1360 twips below its top.
    PlaceOver(mainWindow, kAboutBelowMainTopTwips);
}

QString frmAbout::ReleaseDateText() {
    //: How the About box writes the release day, in the date format of Qt's
    //: QLocale::toString (d day, MMMM month name, yyyy year); the month's name
    //: comes from the language.
    const QString format = tr("d MMMM yyyy");
    return ProgramLocale().toString(QDate(kReleaseYear, kReleaseMonth, kReleaseDay), format);
}

void frmAbout::lblWebsite_Click() {
    // The box stays open whatever the browser does. The link shows the site's
    // name and opens the site, over a secure connection.
    const QString address = lblWebsite_->caption();
    if (!openUrl_(Website())) {
        ShowMessageBox(
            this, tr("No web browser could be started to open the web site:\n\n%1").arg(address),
            kStyleOkWarning, tr("Talvo Concentration"));
    }
}

void frmAbout::paintEvent(QPaintEvent* event) {
    FixedDialog::paintEvent(event);
    // The etched separator: a grey line over a white one two pixels wide.
    QPainter painter(this);
    const int top = TwipsToPixels(2625);
    const int left = TwipsToPixels(105);
    painter.fillRect(QRect(QPoint(left, top), QPoint(TwipsToPixels(4552), top + 1)),
                     ToQColor(kEtchWhite));
    painter.fillRect(QRect(QPoint(left, top), QPoint(TwipsToPixels(4560), top)),
                     ToQColor(kEtchGrey));
}

}  // namespace talvo
