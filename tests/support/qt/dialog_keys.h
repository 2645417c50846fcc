#pragma once

#include <gtest/gtest.h>

#include <QComboBox>
#include <QStringList>
#include <QTest>
#include <QWidget>
#include <QWindow>

namespace talvo::testing {

// A key as the player presses it: through the window system to the control
// with the focus.
inline void Press(QWidget& dialog, Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::NoModifier) {
    QTest::keyClick(dialog.windowHandle(), key, modifiers);
}

// The control that has the focus, by its name (an editable box's text field
// counts as the box).
inline QString Focused(const QWidget& dialog) {
    const QWidget* focus = dialog.focusWidget();
    if (focus == nullptr) {
        return QString();
    }
    if (const auto* box = qobject_cast<const QComboBox*>(focus->parentWidget())) {
        return box->objectName();
    }
    return focus->objectName();
}

// Tab pressed round the whole cycle visits `cycle`, the stops after the one
// with the focus, ending on it; Shift+Tab pressed as often then visits them
// the other way round.
inline void ExpectTabCycle(QWidget& dialog, const QStringList& cycle) {
    QStringList forward;
    for (qsizetype i = 0; i < cycle.size(); ++i) {
        Press(dialog, Qt::Key_Tab);
        forward << Focused(dialog);
    }
    EXPECT_EQ(forward, cycle) << "Tab";
    QStringList backward;
    for (qsizetype i = 0; i < cycle.size(); ++i) {
        Press(dialog, Qt::Key_Backtab, Qt::ShiftModifier);
        backward.prepend(Focused(dialog));
    }
    QStringList expected = cycle;
    expected.prepend(expected.takeLast());
    EXPECT_EQ(backward, expected) << "Shift+Tab";
}

}  // namespace talvo::testing
