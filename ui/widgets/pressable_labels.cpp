/*
 * Lets a row of clickable labels be used from the keyboard through one event filter shared by
 * every label. The filter claims Space and Enter before the shortcut system can, clicks the label
 * on the key press, and moves the focus along the row with the arrow keys, consuming each arrow
 * key it handles.
 */
#include "ui/widgets/pressable_labels.h"

#include <QKeyEvent>

#include <algorithm>

#include "ui/widgets/tab_cycle.h"
#include "ui/widgets/vb_label.h"

namespace talvo {
namespace {

bool IsPressKey(const QKeyEvent& key) {
    // Keypad is the only modifier allowed, so Enter on the keypad counts as Enter.
    return (key.modifiers() & ~Qt::KeypadModifier) == Qt::NoModifier &&
           (key.key() == Qt::Key_Space || key.key() == Qt::Key_Return ||
            key.key() == Qt::Key_Enter);
}

class LabelKeys : public QObject {
public:
    LabelKeys(const std::vector<VbLabel*>& labels, QObject* parent)
        : QObject(parent), labels_(labels.begin(), labels.end()) {}

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        auto* label = qobject_cast<VbLabel*>(watched);
        if (label == nullptr) {
            return false;  // a label being destroyed
        }
        if (event->type() == QEvent::ShortcutOverride &&
            IsPressKey(*static_cast<QKeyEvent*>(event))) {
            event->accept();  // the key is the label's, not a shortcut's
            return true;
        }
        if (event->type() != QEvent::KeyPress) {
            return false;
        }
        const auto* key = static_cast<QKeyEvent*>(event);
        if (IsPressKey(*key)) {
            label->click();
            return true;
        }
        if ((key->modifiers() & ~Qt::KeypadModifier) != Qt::NoModifier) {
            return false;
        }
        bool next = true;
        switch (key->key()) {
            case Qt::Key_Down:
            case Qt::Key_Right:
                break;
            case Qt::Key_Up:
            case Qt::Key_Left:
                next = false;
                break;
            default:
                return false;
        }
        const auto at = std::find(labels_.begin(), labels_.end(), label);
        // A label not found in the row is passed as -1; a negative result leaves the focus where
        // it is, though the key is still consumed.
        const long to = StepRound(labels_, at == labels_.end() ? -1 : at - labels_.begin(), next);
        if (to >= 0) {
            labels_[static_cast<std::size_t>(to)]->setFocus(next ? Qt::TabFocusReason
                                                                 : Qt::BacktabFocusReason);
        }
        return true;
    }

private:
    std::vector<QWidget*> labels_;
};

}  // namespace

void MakeLabelsPressable(const std::vector<VbLabel*>& labels) {
    if (labels.empty()) {
        return;
    }
    // One filter serves all the labels and belongs to the first label's parent; an empty list
    // creates none.
    auto* keys = new LabelKeys(labels, labels.front()->parent());
    for (VbLabel* label : labels) {
        // TabFocus makes each label a Tab stop without letting it take the focus on a click.
        label->setFocusPolicy(Qt::TabFocus);
        label->installEventFilter(keys);
    }
}

}  // namespace talvo
