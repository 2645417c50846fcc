#pragma once

#include <QApplication>
#include <QPointer>
#include <QTimer>
#include <QWidget>

#include <functional>

namespace talvo::testing {

// Acts on the next modal window as soon as it is open: the action receives the
// active modal widget (a pop-up, a dialog or a message box) and answers it, so
// that the real windows can be exercised from a test. The timer fires once the
// code under test has entered the modal window's event loop. Nothing happens
// once `scope` is gone, so an action never outlives the test that set it.
inline void WhenModalOpens(QObject* scope, std::function<void(QWidget*)> action,
                           int triesLeft = 2000) {
    QTimer::singleShot(1, scope, [scope, action = std::move(action), triesLeft]() mutable {
        QWidget* modal = QApplication::activeModalWidget();
        if (modal != nullptr && modal->isVisible()) {
            action(modal);
        } else if (triesLeft > 0) {
            WhenModalOpens(scope, std::move(action), triesLeft - 1);
        }
    });
}

}  // namespace talvo::testing
