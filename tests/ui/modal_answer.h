#pragma once

#include <QApplication>
#include <QPointer>
#include <QTimer>
#include <QWidget>

#include <chrono>
#include <functional>

namespace talvo::testing {

// Acts on the next modal window as soon as it is open: the action receives the
// active modal widget (a pop-up, a dialog or a message box) and answers it, so
// that the real windows can be exercised from a test. The timer fires once the
// code under test has entered the modal window's event loop. Nothing happens
// once `scope` is gone, so an action never outlives the test that set it. The
// wait is measured on the clock, not in timer rounds: on a loaded machine a
// round takes far longer than its millisecond, and a window that opens late
// must still be answered rather than left open for good.
inline void WhenModalOpensBefore(QObject* scope, std::function<void(QWidget*)> action,
                                 std::chrono::steady_clock::time_point giveUpAt) {
    QTimer::singleShot(1, scope, [scope, action = std::move(action), giveUpAt]() mutable {
        QWidget* modal = QApplication::activeModalWidget();
        if (modal != nullptr && modal->isVisible()) {
            action(modal);
        } else if (std::chrono::steady_clock::now() < giveUpAt) {
            WhenModalOpensBefore(scope, std::move(action), giveUpAt);
        }
    });
}

// The same for a window expected within `patience` (a minute by default).
inline void WhenModalOpens(QObject* scope, std::function<void(QWidget*)> action,
                           std::chrono::milliseconds patience = std::chrono::minutes(1)) {
    WhenModalOpensBefore(scope, std::move(action), std::chrono::steady_clock::now() + patience);
}

}  // namespace talvo::testing
