#include "ui/frm_options.h"

#include <QPushButton>
#include <QRadioButton>

#include "platform/qt/fonts.h"
#include "platform/qt/twips_geometry.h"
#include "platform/std/units.h"
#include "storage/default_settings.h"
#include "ui/widgets/dialog_buttons.h"
#include "ui/widgets/tab_cycle.h"
#include "ui/widgets/vb_label.h"

namespace talvo {
namespace {

constexpr int kClientSizeTwips = 4680;

}  // namespace

frmOptions::frmOptions(RecordsService& records, QWidget* parent)
    : FixedDialog({TwipsToPixels(kClientSizeTwips), TwipsToPixels(kClientSizeTwips)}, false,
                  parent),
      records_(records) {
    setObjectName(QStringLiteral("frmOptions"));
    setWindowTitle(tr(" Options"));

    auto* title = new VbLabel(this);
    title->setObjectName(QStringLiteral("lblTitle"));
    title->setCaption(tr("Default Start Up Settings"));
    title->setGeometry(TwipsToPixelRect(803, 195, 3075, 330));
    title->setFont(SansSerifFont(12, true));

    options_ = std::make_unique<SetupOptionGroups>(*this);

    // As in the result pop-ups, a letter alone presses OK or Cancel: the dialog
    // has no text box to type it into.
    const OkCancelButtons buttons = AddOkCancelButtons(*this, tr("&OK"), tr("Ca&ncel"), 3855);
    cmdOK_ = buttons.ok;
    cmdCancel_ = buttons.cancel;

    // The mode enables the skill level however it is selected, by a click or
    // by the arrow keys.
    connect(options_->optHumanComputer(), &QRadioButton::toggled, this,
            [this](bool computerMode) { options_->EnableSkillLevel(computerMode); });
    connect(cmdOK_, &QPushButton::clicked, this, &frmOptions::cmdOK_Click);
}

frmOptions::~frmOptions() = default;

void frmOptions::ShowModal() {
    if (Form_Activate()) {
        ExecWherePlaced();
    }
}

bool frmOptions::Form_Activate() {
    const std::optional<DefaultSettings> settings = records_.ReadSettings();
    if (!settings) {
        return false;  // the records have just failed; the main window says so
    }
    options_->Select(settings->blnComputerMode != kHumanVsHuman, settings->intCardsPerRow,
                     settings->intSkillLevel);
    return true;
}

void frmOptions::showEvent(QShowEvent* event) {
    FixedDialog::showEvent(event);
    cmdOK_->setFocus();  // every showing starts on OK
}

bool frmOptions::focusNextPrevChild(bool next) {
    // Tab: the mode, the grid size, the skill level while it is enabled, OK and
    // Cancel.
    std::vector<TabStop> stops = options_->TabStops();
    stops.push_back({cmdOK_, {cmdOK_}});
    stops.push_back({cmdCancel_, {cmdCancel_}});
    MoveAlongTabCycle(stops, focusWidget(), next);
    return true;
}

void frmOptions::cmdOK_Click() {
    DefaultSettings settings;
    settings.intCardsPerRow = static_cast<std::int16_t>(options_->SelectedCardsPerRow());
    settings.intSkillLevel = static_cast<std::int16_t>(options_->SelectedSkillLevel());
    settings.blnComputerMode = options_->ComputerModeSelected() ? kHumanVsComputer : kHumanVsHuman;
    records_.WriteSettings(settings);
    accept();
}

}  // namespace talvo
