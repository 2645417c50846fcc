#pragma once

#include <QComboBox>

#include <cstdint>
#include <optional>
#include <vector>

#include "core/new_game_rules.h"

namespace talvo {

// A name box of the New Game dialog: an editable text field with a drop-down
// list of the stored players, sorted alphabetically without regard to case,
// each entry carrying its record number.
//
// The box knows which entry is selected: one picked from the list (or selected
// by the program) stays selected only while its text has not been typed over,
// and opening the list clears the selection and the text until an entry is
// picked. It accepts only characters that the records file can keep; letters
// typed as a letter and an accent are composed first, and any other character
// is refused at the keyboard with a short note under the box.
class NameComboBox : public QComboBox {
    Q_OBJECT

public:
    explicit NameComboBox(QWidget* parent = nullptr);

    // Replaces the list; an entry's position follows the sort, not its record.
    void SetEntries(const std::vector<PlayerListEntry>& entries);
    // The entries in the list's order, for the search by name.
    std::vector<PlayerListEntry> Entries() const;

    // Selects the first entry of this record number, or, when there is none,
    // selects nothing and shows `textWithoutSelection`.
    void SelectRecord(std::optional<std::int16_t> record, const QString& textWithoutSelection);
    std::optional<std::int16_t> SelectedRecord() const { return selectedRecord_; }

    // The text field. Setting it from the program keeps the selection;
    // emptying it drops the selection too.
    QString Text() const;
    void SetText(const QString& text);
    void Empty();

    // Name normalisation of the text field.
    void NormalizeText();

    void showPopup() override;

signals:
    // The box lost the focus to another control (not to its own list).
    void focusLeft();

protected:
    void focusOutEvent(QFocusEvent* event) override;

private:
    std::optional<std::int16_t> selectedRecord_;
};

}  // namespace talvo
