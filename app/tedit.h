#pragma once
// A one-line text field that can be limited to digits.

#include <QLineEdit>

class TEdit : public QLineEdit {
    Q_OBJECT
    Q_PROPERTY(bool numbersOnly READ numbersOnly WRITE setNumbersOnly)

public:
    // Line breaks the user types, pastes or drops are taken out: in one line they would be
    // invisible, yet still part of the text. Text set by the program is taken as it is.
    explicit TEdit(QWidget* parent = nullptr);

    // While on, typing, pasting or dropping text that would leave anything but the digits
    // 0-9 in the field (once line breaks are out) is refused.
    bool numbersOnly() const;
    void setNumbersOnly(bool on);
};
