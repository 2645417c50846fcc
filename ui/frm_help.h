#pragma once

#include <QWidget>

#include <array>

#include "core/help_layout.h"
#include "core/help_topics.h"
#include "core/program_state.h"

class QPlainTextEdit;
class QPushButton;

namespace talvo {

class Announcer;
class VbLabel;

// The Help window: ten topic labels down the left side, a divider, and a
// read-only text box that shows the chosen topic; Close hides the window.
// Modeless and resizable; it remembers its rectangle in the program-wide state
// when it loses the activation in the normal state and when it is unloaded.
class frmHelp : public QWidget {
    Q_OBJECT

public:
    // `mainWindow` lends its frame to the remembered rectangle while this
    // window is hidden.
    frmHelp(scmConcentration& state, const QWidget& mainWindow);
    ~frmHelp() override;

    // Selects the Statistics topic; the Statistics window's F1 comes here.
    void lblStatistics_Click();

    // Unloads the window as closing it from the title bar does: its rectangle
    // is stored and it hides. An unloaded window is not shown again; the next
    // showing loads a fresh one.
    void Unload();
    bool IsUnloaded() const { return unloaded_; }

    QPlainTextEdit* textBox() const { return txtHelp_; }
    QPushButton* closeButton() const { return cmdClose_; }
    VbLabel* topicLabel(HelpTopicId topic) const;
    Announcer& announcer() const { return *announcer_; }
    // The divider, in pixels of the client area.
    QLine divider() const;

protected:
    void resizeEvent(QResizeEvent* event) override;
    void showEvent(QShowEvent* event) override;
    void changeEvent(QEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    void keyReleaseEvent(QKeyEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

private:
    void Form_Load();
    void Form_Resize();
    void Form_KeyUp(int keyCode, int shift);
    void Form_Deactivate();
    void Form_Unload();
    void lblTopic_Click(HelpTopicId topic);
    void cmdClose_Click();
    void ClearTopicHighlight();
    void SaveWindowPosition();
    void KeyReleased(const QKeyEvent& event);
    WindowState State() const;
    int WidthTwips() const;
    int HeightTwips() const;
    // What the window manager's frame adds to the client area, in twips.
    HelpFrame FrameTwips() const;

    scmConcentration& state_;
    const QWidget& mainWindow_;
    std::array<VbLabel*, kHelpTopicCount> topicLabels_{};
    QPlainTextEdit* txtHelp_ = nullptr;
    QPushButton* cmdClose_ = nullptr;
    int linVerticalY2_ = 0;  // pixels
    bool unloaded_ = false;
    Announcer* announcer_ = nullptr;
};

}  // namespace talvo
