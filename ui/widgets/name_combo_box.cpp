/*
 * Keeps an editable combo box of stored player names, each item carrying its record number in
 * Qt::UserRole data, and tracks which record the user or the program has selected. A validator on
 * the line edit composes accents and refuses characters that a stored name cannot hold. Typing
 * clears the tracked record, while text set by the program keeps it, because Qt emits textEdited
 * only for the user's edits. Opening the list empties the box, and losing the focus to anything
 * but a popup emits focusLeft.
 */
#include "ui/widgets/name_combo_box.h"

#include <QApplication>
#include <QCollator>
#include <QFocusEvent>
#include <QLineEdit>
#include <QToolTip>
#include <QValidator>

#include <algorithm>

namespace talvo {
namespace {

// Lets into the text field only what a stored name can hold. A letter typed as
// a base letter and a combining accent is composed into one character first.
class StorableNameValidator : public QValidator {
public:
    explicit StorableNameValidator(QWidget* box) : QValidator(box), box_(box) {}

    State validate(QString& input, int& pos) const override {
        // NFC composition turns a base letter and a combining accent, 2 units, into one, so the
        // cursor moves back by the difference, for example from 2 to 1, and never below 0.
        const QString composed = input.normalized(QString::NormalizationForm_C);
        if (composed != input) {
            pos = std::max(0, pos - static_cast<int>(input.size() - composed.size()));
            input = composed;
        }
        if (IsStorableNameText(input.toStdString())) {
            return Acceptable;
        }
        // Invalid makes the line edit refuse the edit; the note appears at the box's lower-left
        // corner.
        QApplication::beep();
        QToolTip::showText(
            box_->mapToGlobal(QPoint(0, box_->height())),
            QCoreApplication::translate("talvo::NameComboBox",
                                        "A player's name cannot hold this character."),
            box_);
        return Invalid;
    }

private:
    QWidget* box_;
};

constexpr int kRecordRole = Qt::UserRole;

}  // namespace

NameComboBox::NameComboBox(QWidget* parent) : QComboBox(parent) {
    setEditable(true);
    // With NoInsert, Enter never adds the typed name to the list.
    setInsertPolicy(QComboBox::NoInsert);
    setCompleter(nullptr);  // the text is what was typed, never completed
    lineEdit()->setValidator(new StorableNameValidator(this));
    // Typing over the text drops the selection: OK then looks the name up.
    connect(lineEdit(), &QLineEdit::textEdited, this, [this] { selectedRecord_.reset(); });
    connect(this, &QComboBox::activated, this, [this](int index) {
        // activated comes only from a pick by the user; when the program sets the current index,
        // it sets selectedRecord_ itself.
        selectedRecord_ = static_cast<std::int16_t>(itemData(index, kRecordRole).toInt());
    });
}

void NameComboBox::SetEntries(const std::vector<PlayerListEntry>& entries) {
    clear();
    selectedRecord_.reset();
    std::vector<PlayerListEntry> sorted = entries;
    QCollator collator;
    collator.setCaseSensitivity(Qt::CaseInsensitive);
    // stable_sort keeps names that are equal without regard to case in the order they were given.
    std::stable_sort(sorted.begin(), sorted.end(),
                     [&collator](const PlayerListEntry& a, const PlayerListEntry& b) {
                         return collator.compare(QString::fromStdString(a.name),
                                                 QString::fromStdString(b.name)) < 0;
                     });
    for (const PlayerListEntry& entry : sorted) {
        addItem(QString::fromStdString(entry.name), QVariant(static_cast<int>(entry.record)));
    }
    // No item is current after filling, so the box starts with no selection and no text.
    setCurrentIndex(-1);
}

std::vector<PlayerListEntry> NameComboBox::Entries() const {
    std::vector<PlayerListEntry> entries;
    for (int i = 0; i < count(); ++i) {
        entries.push_back({itemText(i).toStdString(),
                           static_cast<std::int16_t>(itemData(i, kRecordRole).toInt())});
    }
    return entries;
}

void NameComboBox::SelectRecord(std::optional<std::int16_t> record,
                                const QString& textWithoutSelection) {
    const int index = record ? findData(QVariant(static_cast<int>(*record)), kRecordRole) : -1;
    // findData matches the first item holding this record; an index of -1 empties the edit text,
    // hence the setEditText after it.
    setCurrentIndex(index);
    if (index < 0) {
        selectedRecord_.reset();
        setEditText(textWithoutSelection);
    } else {
        selectedRecord_ = record;
    }
}

QString NameComboBox::Text() const {
    return currentText();
}

void NameComboBox::SetText(const QString& text) {
    setEditText(text);
}

void NameComboBox::Empty() {
    selectedRecord_.reset();
    setCurrentIndex(-1);
    setEditText(QString());
}

void NameComboBox::NormalizeText() {
    const QString normalized = QString::fromStdString(NormalizeName(Text().toStdString()));
    // The text is set only when normalisation changes it.
    if (normalized != Text()) {
        SetText(normalized);
    }
}

void NameComboBox::showPopup() {
    // Until an entry is picked, the box has neither a selection nor a text.
    Empty();
    QComboBox::showPopup();
}

void NameComboBox::focusOutEvent(QFocusEvent* event) {
    QComboBox::focusOutEvent(event);
    if (event->reason() != Qt::PopupFocusReason) {
        emit focusLeft();
    }
}

}  // namespace talvo
