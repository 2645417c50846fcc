// The program's message boxes: their buttons, icon and default button by
// style number, and the answer.
#include <gtest/gtest.h>

#include <QMessageBox>
#include <QPushButton>
#include <QTest>

#include "tests/support/qt/modal_answer.h"
#include "ui/widgets/message_box.h"

namespace talvo {
namespace {

using testing::WhenModalOpens;

// Each case opens a real box. The callback given to WhenModalOpens inspects it, then answers it
// with a click on OK (key 0) or the given key. Style 48 has one button, so Enter and Esc both
// answer OK. Styles 289 and 305 have two buttons, and only the click on OK gives kAnswerOk.
TEST(MessageBox, AnswersOneForOkAndDefaultsToCancel) {
    const struct {
        int style;
        int key;  // 0: click OK
        int answer;
        QMessageBox::Icon icon;
    } cases[] = {
        {289, Qt::Key_Return, kAnswerCancel, QMessageBox::Question},
        {289, Qt::Key_Escape, kAnswerCancel, QMessageBox::Question},
        {289, 0, kAnswerOk, QMessageBox::Question},
        {305, Qt::Key_Return, kAnswerCancel, QMessageBox::Warning},
        {305, 0, kAnswerOk, QMessageBox::Warning},
        {48, Qt::Key_Return, kAnswerOk, QMessageBox::Warning},
        {48, Qt::Key_Escape, kAnswerOk, QMessageBox::Warning},  // OK alone: Esc presses it
    };
    for (const auto& c : cases) {
        // A fresh QObject for each pass is handed to WhenModalOpens with that pass's callback. It
        // is destroyed when the pass ends.
        QObject scope;
        WhenModalOpens(&scope, [&](QWidget* modal) {
            auto* box = qobject_cast<QMessageBox*>(modal);
            ASSERT_NE(box, nullptr);
            EXPECT_EQ(box->icon(), c.icon);
            EXPECT_EQ(box->windowTitle(), "Title");
            EXPECT_EQ(box->text(), "Prompt");
            EXPECT_EQ(box->buttons().size(), c.style == 48 ? 1 : 2);
            if (c.key == 0) {
                box->button(QMessageBox::Ok)->click();
            } else {
                QTest::keyClick(box, static_cast<Qt::Key>(c.key));
            }
        });
        // The callback has already answered the box by the time this returns the answer.
        const int answer = ShowMessageBox(nullptr, "Prompt", c.style, "Title");
        EXPECT_EQ(answer, c.answer) << c.style << " key " << c.key;
    }
}

}  // namespace
}  // namespace talvo
