/*
 * Filters what is entered in a one-line field and opens the field's menu on Shift+F10. QLineEdit
 * hands each edited text to the validator, which rewrites it in place, so unwanted characters drop
 * out without the whole entry being refused.
 */
#include "controls/tedit.h"

#include "text.h"

#include "program/window.h"

#include <QContextMenuEvent>
#include <QKeyEvent>
#include <QValidator>

#include <optional>
#include <string>

// The field's text as the program's rule keeps it; the cursor keeps its place among the
// characters that stay.
class FieldValidator final : public QValidator {
public:
    using QValidator::QValidator;

    bool digitsOnly = false;

    State validate(QString& input, int& pos) const override {
        const std::optional<std::string> kept =
            program::FieldInsertion(input.toStdString(), digitsOnly);
        // When the rule keeps nothing to insert, Invalid makes QLineEdit undo the edit.
        if (!kept) return Invalid;
        const std::optional<std::string> before =
            program::FieldInsertion(input.left(pos).toStdString(), false);
        input = FromUtf8(*kept);
        pos = int(FromUtf8(before.value_or(std::string())).size());
        return Acceptable;
    }
};

// The validator is a child of the field, so Qt deletes it with the field.
TEdit::TEdit(QWidget* parent) : QLineEdit(parent), validator_(new FieldValidator(this)) {
    setValidator(validator_);
}

bool TEdit::numbersOnly() const {
    return validator_->digitsOnly;
}

void TEdit::setNumbersOnly(bool on) {
    // Sets the flag only: text already in the field is not checked again here.
    validator_->digitsOnly = on;
}

void TEdit::keyPressEvent(QKeyEvent* event) {
    // The modifiers must be exactly Shift; Ctrl+Shift+F10 goes to QLineEdit.
    if (event->key() != Qt::Key_F10 || event->modifiers() != Qt::ShiftModifier)
        return QLineEdit::keyPressEvent(event);
    const QPoint at = cursorRect().center();
    QContextMenuEvent menu(QContextMenuEvent::Keyboard, at, mapToGlobal(at));
    contextMenuEvent(&menu);
}
