#pragma once

#include <gtest/gtest.h>

#include <QApplication>
#include <QDialog>
#include <QMessageBox>
#include <QPointer>
#include <QTimer>
#include <QWidget>

#include <algorithm>
#include <chrono>
#include <functional>
#include <vector>

namespace talvo::testing {

// How many answers to modal windows the test has planned and not yet given.
inline int& PlannedAnswers() {
    static int planned = 0;
    return planned;
}

// The modal windows whose answers are running now (an answer may take its
// time, and may open another modal window from inside).
inline std::vector<QPointer<QWidget>>& ModalsBeingAnswered() {
    static std::vector<QPointer<QWidget>> answering;
    return answering;
}

// A modal window that no answer was planned for would keep the test in its
// event loop until the test's time limit: once the test has planned an answer
// at all, such a window fails the test at once, naming the window and what it
// says, and is closed, so that the test ends with the fault in plain words.
inline void WatchForUnplannedModals() {
    static QPointer<QTimer> watchdog;
    if (watchdog != nullptr) {
        return;
    }
    watchdog = new QTimer(qApp);
    watchdog->setInterval(100);
    QObject::connect(watchdog, &QTimer::timeout, [] {
        static QPointer<QWidget> seen;
        static std::chrono::steady_clock::time_point since;
        QWidget* modal = QApplication::activeModalWidget();
        const std::vector<QPointer<QWidget>>& answering = ModalsBeingAnswered();
        if (modal == nullptr || !modal->isVisible() || PlannedAnswers() > 0 ||
            std::find(answering.begin(), answering.end(), modal) != answering.end()) {
            seen = nullptr;
            return;
        }
        if (seen != modal) {
            seen = modal;
            since = std::chrono::steady_clock::now();
            return;
        }
        if (std::chrono::steady_clock::now() - since < std::chrono::seconds(1)) {
            return;
        }
        const auto* box = qobject_cast<QMessageBox*>(modal);
        ADD_FAILURE() << "a modal window opened that the test planned no answer for: \""
                      << modal->windowTitle().toStdString() << "\""
                      << (box != nullptr ? ", saying \"" + box->text().toStdString() + "\"" : "");
        seen = nullptr;
        if (auto* dialog = qobject_cast<QDialog*>(modal)) {
            dialog->reject();
        } else {
            modal->close();
        }
    });
    watchdog->start();
}

// One planned answer, counted in PlannedAnswers() until it is given, given up,
// or its test's scope is gone.
class PlannedAnswer : public QObject {
public:
    explicit PlannedAnswer(QObject* scope) : QObject(scope) { ++PlannedAnswers(); }
    ~PlannedAnswer() override { Done(); }
    void Done() {
        if (!done_) {
            done_ = true;
            --PlannedAnswers();
        }
    }

private:
    bool done_ = false;
};

// Acts on the next modal window as soon as it is open: the action receives the
// active modal widget (a pop-up, a dialog or a message box) and answers it, so
// that the real windows can be exercised from a test. The timer fires once the
// code under test has entered the modal window's event loop. Nothing happens
// once the test's scope is gone, so an action never outlives the test that set
// it. The wait is measured on the clock, not in timer rounds: on a loaded
// machine a round takes far longer than its millisecond, and a window that
// opens late must still be answered rather than left open for good.
inline void WhenModalOpensBefore(PlannedAnswer* plan, std::function<void(QWidget*)> action,
                                 std::chrono::steady_clock::time_point giveUpAt) {
    QTimer::singleShot(1, plan, [plan, action = std::move(action), giveUpAt]() mutable {
        QWidget* modal = QApplication::activeModalWidget();
        if (modal != nullptr && modal->isVisible()) {
            plan->Done();
            plan->deleteLater();
            ModalsBeingAnswered().push_back(modal);
            action(modal);
            ModalsBeingAnswered().pop_back();
        } else if (std::chrono::steady_clock::now() < giveUpAt) {
            WhenModalOpensBefore(plan, std::move(action), giveUpAt);
        } else {
            plan->Done();
            plan->deleteLater();
        }
    });
}

// The same for a window expected within `patience` (a minute by default).
inline void WhenModalOpens(QObject* scope, std::function<void(QWidget*)> action,
                           std::chrono::milliseconds patience = std::chrono::minutes(1)) {
    WatchForUnplannedModals();
    WhenModalOpensBefore(new PlannedAnswer(scope), std::move(action),
                         std::chrono::steady_clock::now() + patience);
}

}  // namespace talvo::testing
