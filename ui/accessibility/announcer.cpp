#include "ui/accessibility/announcer.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QEvent>
#include <QTimer>
#include <QWidget>

#include "ui/accessibility/accessibility.h"
#include "ui/accessibility/accessible_makers.h"

namespace talvo {
namespace {

// The status bar and its notice: widgets that draw nothing and take no
// clicks, of no size, in the top left corner of their area.
class SpokenStatusBar : public QWidget {
    Q_OBJECT

public:
    using QWidget::QWidget;
};

class SpokenNotice : public QWidget {
    Q_OBJECT

public:
    using QWidget::QWidget;
    QString sentence;
};

class SpokenNoticeAccessible : public QAccessibleWidget {
public:
    explicit SpokenNoticeAccessible(SpokenNotice* notice)
        : QAccessibleWidget(notice, QAccessible::Notification) {}
    QString text(QAccessible::Text t) const override {
        return t == QAccessible::Name ? static_cast<SpokenNotice*>(widget())->sentence : QString();
    }
};

// A notice of no size in the top left corner of the status bar.
SpokenNotice* MakeNotice(QWidget& bar, const QString& sentence) {
    auto* notice = new SpokenNotice(&bar);
    notice->setGeometry(0, 0, 0, 0);
    notice->sentence = sentence;
    return notice;
}

}  // namespace

QAccessibleInterface* AnnouncementAccessibleFor(const QString& className, QObject* object) {
    if (object == nullptr || !object->isWidgetType()) {
        return nullptr;
    }
    if (className == QLatin1String(SpokenStatusBar::staticMetaObject.className())) {
        return new QAccessibleWidget(static_cast<QWidget*>(object), QAccessible::StatusBar);
    }
    if (className == QLatin1String(SpokenNotice::staticMetaObject.className())) {
        return new SpokenNoticeAccessible(static_cast<SpokenNotice*>(object));
    }
    return nullptr;
}

Announcer::Announcer(QWidget& window, QWidget& area) : QObject(&area), window_(window) {
    InstallAccessibility();
    bar_ = new SpokenStatusBar(&area);
    bar_->setObjectName(QStringLiteral("announcements"));
    bar_->setGeometry(0, 0, 0, 0);
    bar_->setAttribute(Qt::WA_TransparentForMouseEvents);
    window_.installEventFilter(this);
}

void Announcer::Announce(const QString& sentence) {
    if (sentence.isEmpty()) {
        return;
    }
    if (window_.isActiveWindow() && waiting_.isEmpty()) {
        Say(sentence);
    } else {
        waiting_ << sentence;
    }
}

void Announcer::DropWaiting() {
    waiting_.clear();
}

bool Announcer::eventFilter(QObject*, QEvent* event) {
    if (event->type() == QEvent::WindowActivate && !waiting_.isEmpty()) {
        // After the window has told the screen reader of its activation and
        // its focus, which the screen reader says first.
        QTimer::singleShot(0, this, [this] {
            if (window_.isActiveWindow() && !waiting_.isEmpty()) {
                Say(waiting_.join(QLatin1Char(' ')));
                waiting_.clear();
            }
        });
    }
    return false;
}

void Announcer::Say(const QString& sentence) {
    said_ << sentence;
#if QT_VERSION >= QT_VERSION_CHECK(6, 8, 0)
    // This Qt tells the screen reader a sentence to say as it stands: the
    // notice stays hidden and only gives the sentence its source, of a kind
    // that screen readers never drop (Orca drops a second event of the same
    // kind from the same program within a tenth of a second unless its source
    // is a notice or has the focus). A notice shown instead would be read
    // with its kind before it ("notification") every time.
    if (notice_ == nullptr) {
        notice_ = MakeNotice(*bar_, sentence);
        notice_->hide();
    }
    static_cast<SpokenNotice*>(notice_)->sentence = sentence;
    QAccessibleAnnouncementEvent announcement(notice_, sentence);
    QAccessible::updateAccessibility(&announcement);
#else
    // Each sentence is a notice of its own: a screen reader that keeps what
    // it learnt of an object (Orca 45 and later) would read a notice shown
    // again with its first sentence.
    if (notice_ != nullptr) {
        notice_->hide();
        notice_->deleteLater();
    }
    notice_ = MakeNotice(*bar_, sentence);
    notice_->show();
#endif
}

}  // namespace talvo

#include "announcer.moc"
