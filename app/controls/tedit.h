#pragma once
// A one-line text field that can be limited to digits.

#include <QLineEdit>

class FieldValidator;

class TEdit : public QLineEdit {
    Q_OBJECT

public:
    // What the user types, pastes or drops is kept as the program's field rule keeps it:
    // line breaks out, and in a digits-only field nothing but the digits 0-9. Text set by the
    // program is taken as it is.
    explicit TEdit(QWidget* parent = nullptr);

    bool numbersOnly() const;
    void setNumbersOnly(bool on);

protected:
    // Shift+F10 opens the field's own menu, as the Menu key does.
    void keyPressEvent(QKeyEvent* event) override;

private:
    FieldValidator* validator_;
};
