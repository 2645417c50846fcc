#pragma once

#include <QMainWindow>

#include <array>
#include <map>
#include <memory>
#include <vector>

#include "core/concentration_game.h"
#include "core/game_view.h"

namespace talvo {

class VbLabel;
class SvgPicture;
class ResultPopupDialog;

// The main window: the board, the two score panels, the turn line, the title
// banner and the thinker pictures. The rules live in ConcentrationGame; this
// window draws their look and passes clicks and keys on.
class frmConcentration : public QMainWindow, public GameView {
    Q_OBJECT

public:
    frmConcentration(scmConcentration& state, RandomSource& random, PlayerRecordsAccess& records,
                     QWidget* parent = nullptr);
    ~frmConcentration() override;

    ConcentrationGame& game() { return game_; }
    // Redraws every control from the game's look.
    void Render();
    // The New Game command: deals at once on the current settings.
    void NewGameCommand();

    // The client area below the menu bar: 555 x 450 pixels.
    QWidget* clientArea() const { return client_; }
    VbLabel* squareLabel(int square) const;
    int squareCount() const { return static_cast<int>(squares_.size()); }
    VbLabel* labelNamed(const QString& name) const;
    SvgPicture* pictureNamed(const QString& name) const;

    // GameView: places the pop-up 5600 twips below the window's top, centred on
    // it, and shows it modal.
    PopupButton ShowResultPopup(ResultPopup popup, const PopupMessage& message) override;
    ResultPopupDialog* popupDialog(ResultPopup popup);

protected:
    void keyPressEvent(QKeyEvent* event) override;

private:
    VbLabel* AddLabel(const QString& name, const QString& caption, int leftTwips, int topTwips,
                      int widthTwips, int heightTwips);
    SvgPicture* AddPicture(const QString& name, const QString& resource, int leftTwips,
                           int topTwips, int widthTwips, int heightTwips, bool mirrored = false);
    void BuildPanels();
    void RenderSquares();
    void OnSquareClicked(int square);

    scmConcentration& state_;
    ConcentrationGame game_;
    QWidget* client_ = nullptr;
    std::vector<VbLabel*> squares_;  // squares 1 to N; the template is only data
    std::array<VbLabel*, 2> lblNamePlayer_{};
    std::array<VbLabel*, 2> lblMatchesPlayer_{};
    std::array<VbLabel*, 2> lblMovesPlayer_{};
    std::array<VbLabel*, 2> lblWinPlayer_{};
    std::array<VbLabel*, 2> lblLossPlayer_{};
    std::array<VbLabel*, 2> lblTiePlayer_{};
    VbLabel* lblPlayerTurn_ = nullptr;
    VbLabel* lblSkillLevel_ = nullptr;
    SvgPicture* picThinkerCenter_ = nullptr;
    SvgPicture* picThinkerLeft_ = nullptr;
    SvgPicture* picThinkerRight_ = nullptr;
    std::map<ResultPopup, ResultPopupDialog*> popups_;  // owned as child windows
};

}  // namespace talvo
