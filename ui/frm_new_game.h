#pragma once

#include <array>
#include <memory>

#include "core/program_state.h"
#include "core/records_service.h"
#include "ui/widgets/fixed_dialog.h"
#include "ui/widgets/setup_option_groups.h"

class QLineEdit;
class QPushButton;

namespace talvo {

class NameComboBox;
class VbLabel;

// The New Game dialog: mode, grid size, the computer's skill level and the two
// players' names. Shown modal by the main window; OK leaves the choices in the
// program-wide state and sets gblnNewGame, Cancel, Esc and the close box leave
// everything as it was. The close box also unloads the dialog, so the next
// showing loads it afresh.
class frmNewGame : public FixedDialog {
    Q_OBJECT

public:
    frmNewGame(scmConcentration& state, RecordsService& records, QWidget* parent);
    ~frmNewGame() override;

    // Rebuilds everything shown from the program-wide state (and the records
    // file), shows the dialog modal where it has been placed and returns when it
    // has closed; gblnNewGame then tells whether a game was asked for.
    void ShowModal();
    // The close box closed the last showing: the owner unloads the dialog once
    // its modal loop is over, so the next showing loads it afresh.
    bool UnloadRequested() const { return unloadRequested_; }

    const SetupOptionGroups& options() const { return *options_; }
    // cboPlayer(1) is player 1's box, cboPlayer(0) player 2's.
    NameComboBox* cboPlayer(int slot) const { return cboPlayer_[static_cast<std::size_t>(slot)]; }
    QLineEdit* txtComputer() const { return txtComputer_; }
    QPushButton* cmdOK() const { return cmdOK_; }
    QPushButton* cmdCancel() const { return cmdCancel_; }

protected:
    void showEvent(QShowEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    bool focusNextPrevChild(bool next) override;

private:
    void Form_Load();
    void Form_Activate();
    void FillPlayerLists();
    void ShowMode(bool computerMode);
    void FocusNameBox(int slot);
    bool ValidNames();
    void cmdOK_Click();

    scmConcentration& state_;
    RecordsService& records_;
    std::unique_ptr<SetupOptionGroups> options_;
    std::array<NameComboBox*, 2> cboPlayer_{};
    QLineEdit* txtComputer_ = nullptr;
    QPushButton* cmdOK_ = nullptr;
    QPushButton* cmdCancel_ = nullptr;
    bool unloadRequested_ = false;
};

}  // namespace talvo
