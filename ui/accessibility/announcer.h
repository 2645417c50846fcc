#pragma once

#include <QObject>
#include <QString>
#include <QStringList>

class QWidget;

namespace talvo {

// Says sentences to the player through the screen reader, each once: what
// changes on the board without moving the keyboard focus (a square turned up,
// cheat mode, whose turn it is). The window gets a status bar that draws
// nothing and holds a notice. With Qt 6.8 and later the notice announces each
// sentence to the screen reader, which says it as it stands; with an older Qt
// each sentence shows a new notice with the sentence as its text, and screen
// readers (Orca) speak a notice as it shows. Sighted players see nothing of it.
//
// A sentence announced while the window is not the active one (a dialog or
// pop-up has just closed) waits until the window is active again and the
// screen reader has said where the focus is: a screen reader stops speaking
// when a window loses the activation, and would cut it short.
class Announcer : public QObject {
    Q_OBJECT

public:
    // The status bar goes into `area`, a widget of `window`.
    Announcer(QWidget& window, QWidget& area);

    void Announce(const QString& sentence);
    // Forgets the sentences still waiting (a pop-up opens that says more).
    void DropWaiting();

    // Every sentence said so far, in order, and those still waiting.
    const QStringList& said() const { return said_; }
    const QStringList& waiting() const { return waiting_; }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void Say(const QString& sentence);

    QWidget& window_;
    QWidget* bar_ = nullptr;
    QWidget* notice_ = nullptr;  // the last sentence's notice, none before the first
    QStringList said_;
    QStringList waiting_;
};

}  // namespace talvo
