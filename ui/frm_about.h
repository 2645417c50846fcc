#pragma once

#include "platform/qt/url_opener.h"
#include "ui/widgets/fixed_dialog.h"

class QPushButton;

namespace talvo {

class VbLabel;
class SvgPicture;

// The About box: the program's title, version, release date and author, and a
// link to its web site that opens in the user's browser. Modal; it places
// itself over the main window when it loads, and OK (also Enter, Esc and the
// close box) unloads it.
class frmAbout : public FixedDialog {
    Q_OBJECT

public:
    // Loads the box over `mainWindow`; `openUrl` opens the web site.
    frmAbout(QWidget& mainWindow, UrlOpener openUrl);

    // The web site, as it is opened, and its address as the link shows it.
    static QUrl Website();
    static QString WebsiteAddress();
    // The day this version was released, written as the player's language
    // writes a date.
    static QString ReleaseDateText();

    VbLabel* labelNamed(const QString& name) const;
    QPushButton* okButton() const { return cmdOK_; }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    VbLabel* AddLabel(const char* name, const QString& caption, int leftTwips, int topTwips,
                      int widthTwips, int heightTwips);
    void Form_Load(const QWidget& mainWindow);
    void lblWebsite_Click();

    UrlOpener openUrl_;
    VbLabel* lblWebsite_ = nullptr;
    QPushButton* cmdOK_ = nullptr;
};

}  // namespace talvo
