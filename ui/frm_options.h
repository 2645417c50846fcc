#pragma once

#include <memory>

#include "core/records_service.h"
#include "ui/widgets/fixed_dialog.h"
#include "ui/widgets/setup_option_groups.h"

class QPushButton;

namespace talvo {

// The Options dialog: the default start-up settings of the settings file. It
// reads the file at every showing and writes it on OK; Cancel, Esc and the close
// box write nothing. It changes nothing in the running program: the saved
// defaults take effect at the next start.
class frmOptions : public FixedDialog {
    Q_OBJECT

public:
    frmOptions(RecordsService& records, QWidget* parent);
    ~frmOptions() override;

    // Reads the settings, shows the dialog modal where it has been placed and
    // returns when it has closed. Shows nothing when the settings cannot be read.
    void ShowModal();

    const SetupOptionGroups& options() const { return *options_; }
    QPushButton* cmdOK() const { return cmdOK_; }
    QPushButton* cmdCancel() const { return cmdCancel_; }

protected:
    void showEvent(QShowEvent* event) override;
    bool focusNextPrevChild(bool next) override;

private:
    bool Form_Activate();
    void cmdOK_Click();

    RecordsService& records_;
    std::unique_ptr<SetupOptionGroups> options_;
    QPushButton* cmdOK_ = nullptr;
    QPushButton* cmdCancel_ = nullptr;
};

}  // namespace talvo
