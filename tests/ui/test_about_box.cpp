// The About box: its texts and layout, where it opens over the main window,
// the web-site link and what happens when no browser can open it, and the
// keys that close it.
#include <gtest/gtest.h>

#include <QDate>
#include <QImage>
#include <QLocale>
#include <QMessageBox>
#include <QPushButton>
#include <QWindow>

#include "platform/qt/fonts.h"
#include "platform/std/units.h"
#include "tests/support/qt/window_fixture.h"
#include "ui/frm_about.h"
#include "ui/widgets/vb_label.h"

namespace talvo {
namespace {

// Each test starts with the main window of WindowFixture, with the link opener replaced so that
// clicks on the web address are recorded rather than sent to a browser.
struct AboutBox : testing::WindowFixture {
    void SetUp() override {
        // The base SetUp creates `window`, so it must run before the opener can be set on it.
        WindowFixture::SetUp();
        // Never the real browser in a test.
        window->setUrlOpener([this](const QUrl& url) {
            // Each URL passed to the opener is recorded in order, so a test can count the clicks
            // that reached it.
            opened.push_back(url);
            // Returning false stands for a system with no browser; the About box then shows a
            // message box instead.
            return openerWorks;
        });
    }
    // Opens the About box from its menu item and runs `act` on it while it is
    // shown; tells whether the box had closed once the menu command returned.
    void WithAbout(const std::function<void(frmAbout*)>& act) {
        // Set only inside the modal action, so it stays false if no modal window opened while the
        // menu command ran.
        bool acted = false;
        WhenModalOpens([&](QWidget* modal) {
            acted = true;
            auto* about = qobject_cast<frmAbout*>(modal);
            ASSERT_NE(about, nullptr);
            act(about);
            // If `act` left the box open, the menu command would never return; Rejected closes it,
            // and the flag records that it had stayed open.
            if (about->isVisible()) {
                about->done(QDialog::Rejected);  // so that the test goes on
                stillOpenAfterAct = true;
            }
        });
        // The About box runs its own event loop inside this call, and the timer set above fires
        // within that loop.
        window->menuAction(QStringLiteral("mnuHelpAbout"))->trigger();
        EXPECT_TRUE(acted);
    }
    std::vector<QUrl> opened;
    bool openerWorks = true;
    bool stillOpenAfterAct = false;
};

TEST_F(AboutBox, TitleVersionDateAuthorAndLink) {
    WithAbout([](frmAbout* about) {
        EXPECT_EQ(about->windowTitle(), " About Talvo Concentration");
        EXPECT_TRUE(about->isModal());
        // Equal minimum and maximum sizes fix the box at this size, so it cannot be resized.
        EXPECT_EQ(about->size(), QSize(312, 258));
        EXPECT_EQ(about->minimumSize(), about->maximumSize());
        VbLabel* title = about->labelNamed("lblTitle");
        EXPECT_EQ(title->caption(), "Talvo Concentration");
        // 12 points at 96 dots per inch is 12 × 96 / 72 = 16 pixels.
        EXPECT_EQ(title->font().pixelSize(), 16) << "12 points";
        EXPECT_EQ(title->geometry(), QRect(63, 27, 224, 20));
        const QStringList lines = about->labelNamed("lblDescription")->caption().split('\n');
        ASSERT_EQ(lines.size(), 5);
        EXPECT_EQ(lines[0], "Version: 2.2.0");
        EXPECT_TRUE(lines[1].isEmpty());
        // The day of the build's release, written out in English.
        ASSERT_TRUE(lines[2].startsWith("Released: ")) << lines[2].toStdString();
        // "Released: " is ten characters, so mid(10) leaves only the date. It is parsed in
        // English, so month names match whatever the machine's locale is.
        EXPECT_EQ(QLocale(QLocale::English).toDate(lines[2].mid(10), "d MMMM yyyy"),
                  QDate::fromString(TALVO_RELEASE_DATE, Qt::ISODate))
            << lines[2].toStdString();
        EXPECT_TRUE(lines[3].isEmpty());
        EXPECT_FALSE(lines[4].isEmpty()) << "the author";
        VbLabel* link = about->labelNamed("lblWebsite");
        EXPECT_EQ(link->caption(), frmAbout::WebsiteAddress());
        EXPECT_EQ(link->textColor(), QColor(0, 0, 255));
        EXPECT_TRUE(link->font().underline());
        EXPECT_EQ(link->cursor().shape(), Qt::PointingHandCursor);
        for (const char* name : {"lblDisclaimer", "lblCredits"}) {
            EXPECT_FALSE(about->labelNamed(name)->caption().isEmpty()) << name;
            EXPECT_FALSE(about->labelNamed(name)->caption().contains('\n')) << name;
        }
        EXPECT_EQ(about->okButton()->text(), "&OK");
        EXPECT_TRUE(about->okButton()->isDefault());
        EXPECT_EQ(about->okButton()->geometry(), QRect(210, 204, 84, 23));
    });
}

TEST_F(AboutBox, TheEtchedSeparatorIsGreyOverWhite) {
    WithAbout([](frmAbout* about) {
        const QImage image = about->grab().toImage();
        for (const int x : {7, 150, 303}) {
            // Rows 175 and 176 form the etched line, grey above white, drawn at both edges and the
            // middle. Rows 174 and 177 show the dialog's face colour around it.
            EXPECT_EQ(image.pixelColor(x, 175), QColor(128, 128, 128)) << x;
            EXPECT_EQ(image.pixelColor(x, 176), QColor(255, 255, 255)) << x;
            EXPECT_EQ(image.pixelColor(x, 177), QColor(212, 208, 200)) << x;
        }
        EXPECT_EQ(image.pixelColor(150, 174), QColor(212, 208, 200));
    });
}

TEST_F(AboutBox, OpensCentredOnTheMainWindow1360TwipsBelowItsTop) {
    // Partly off the screen too (to the right and below: the test platform
    // nudges a window whose client area would start left of the screen).
    for (const QPoint where : {QPoint(0, 0), QPoint(250, 40), QPoint(600, 300), QPoint(700, 500)}) {
        // Labels any failure with the main window's position, since the same checks run for each
        // of the four.
        SCOPED_TRACE(::testing::Message() << where.x() << ", " << where.y());
        window->move(where);
        QTest::qWait(10);
        WithAbout([&](frmAbout* about) {
            const QRect main = window->frameGeometry();
            const QRect box = about->frameGeometry();
            // At 15 twips per pixel, 1360 twips is 90.67 pixels, rounded to 91.
            EXPECT_EQ(box.top(), main.top() + 91) << "1360 twips";
            // The gaps on either side may differ by one pixel, since an odd difference in widths
            // cannot be split evenly.
            EXPECT_LE(std::abs((box.left() - main.left()) - (main.right() - box.right())), 1)
                << "centred";
        });
    }
}

TEST_F(AboutBox, TheUserCannotMoveIt) {
    WithAbout([](frmAbout* about) {
        EXPECT_FALSE(about->windowFlags() & Qt::WindowMinimizeButtonHint);
        EXPECT_FALSE(about->windowFlags() & Qt::WindowMaximizeButtonHint);
        const QPoint placed = about->pos();
        // Dragged by its title bar: the window system moves it, and it goes
        // back to where it opened.
        for (const QPoint by : {QPoint(60, 40), QPoint(-30, 0), QPoint(0, 25)}) {
            // Moving the native window imitates a drag by the window system, which does not go
            // through the widget's own move.
            about->windowHandle()->setPosition(about->windowHandle()->position() + by);
            QTest::qWait(10);
            EXPECT_EQ(about->pos(), placed) << by.x() << ", " << by.y();
        }
        EXPECT_TRUE(about->isVisible());
    });
}

TEST_F(AboutBox, EachClickOnTheLinkAsksTheOpenerOnceAndTheBoxStaysOpen) {
    WithAbout([&](frmAbout* about) {
        VbLabel* link = about->labelNamed("lblWebsite");
        QTest::mouseClick(link, Qt::LeftButton);
        QTest::mouseClick(link, Qt::LeftButton);
        EXPECT_TRUE(about->isVisible());
    });
    // The box was still open after both clicks, so WithAbout had to close it.
    EXPECT_TRUE(stillOpenAfterAct);
    ASSERT_EQ(opened.size(), 2u);
    for (const QUrl& url : opened) {
        EXPECT_EQ(url, frmAbout::Website());
        EXPECT_EQ(url.scheme(), "https");
        EXPECT_EQ(url.host(), frmAbout::WebsiteAddress());
        EXPECT_TRUE(url.isValid());
        EXPECT_EQ(url.host(), "talvo.example.org");
    }
}

TEST_F(AboutBox, WhenNoBrowserOpensTheAddressOnePlainMessageShowsIt) {
    openerWorks = false;
    QString message;
    int messages = 0;
    WithAbout([&](frmAbout* about) {
        // The message box opens as a second modal window over the About box, so a new action must
        // wait for it inside `act`.
        testing::WhenModalOpens(scope.get(), [&](QWidget* modal) {
            auto* box = qobject_cast<QMessageBox*>(modal);
            ASSERT_NE(box, nullptr);
            ++messages;
            message = box->text();
            EXPECT_EQ(box->buttons().size(), 1);
            box->button(QMessageBox::Ok)->click();
        });
        QTest::mouseClick(about->labelNamed("lblWebsite"), Qt::LeftButton);
        EXPECT_TRUE(about->isVisible()) << "the About box stays open";
    });
    // The opener is still asked once even though it fails; the message only follows its refusal.
    EXPECT_EQ(opened.size(), 1u);
    EXPECT_EQ(messages, 1);
    EXPECT_TRUE(message.contains(frmAbout::WebsiteAddress())) << message.toStdString();
}

TEST_F(AboutBox, OkEnterEscAndTheCloseBoxCloseIt) {
    const std::function<void(frmAbout*)> closers[] = {
        [](frmAbout* a) { QTest::mouseClick(a->okButton(), Qt::LeftButton); },
        [](frmAbout* a) { QTest::keyClick(a, Qt::Key_Return); },
        [](frmAbout* a) { QTest::keyClick(a, Qt::Key_Escape); },
        [](frmAbout* a) { a->close(); },
    };
    // Runs the four closers one after another in the same test, with the About box opened fresh
    // each time.
    for (std::size_t i = 0; i < std::size(closers); ++i) {
        SCOPED_TRACE(i);
        // WithAbout only ever sets this flag to true, so it is cleared before each closer.
        stillOpenAfterAct = false;
        WithAbout(closers[i]);
        EXPECT_FALSE(stillOpenAfterAct);
        // Looking for the box among the main window's children checks that it was destroyed, not
        // just hidden.
        EXPECT_EQ(window->findChild<frmAbout*>(), nullptr) << "unloaded";
    }
    // None of the closers touches the link, so the opener is never asked.
    EXPECT_TRUE(opened.empty());
}

}  // namespace
}  // namespace talvo
