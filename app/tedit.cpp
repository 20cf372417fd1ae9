#include "tedit.h"

#include <QRegularExpression>
#include <QRegularExpressionValidator>

TEdit::TEdit(QWidget* parent) : QLineEdit(parent) {
    connect(this, &QLineEdit::textEdited, this, &TEdit::DropLineBreaks);
}

void TEdit::setNumbersOnly(bool on) {
    if (on == numbersOnly()) return;
    if (!on) {
        delete validator();
        setValidator(nullptr);
        return;
    }
    static const QRegularExpression digits(QStringLiteral("[0-9]*"));
    setValidator(new QRegularExpressionValidator(digits, this));
}

void TEdit::DropLineBreaks() {
    static const QRegularExpression lineBreaks(QStringLiteral("[\\r\\n\\x{85}\\x{2028}\\x{2029}]"));
    QString t = text();
    if (!t.contains(lineBreaks)) return;
    // The cursor keeps its place among the characters that stay.
    const int cursor = cursorPosition() - int(t.left(cursorPosition()).count(lineBreaks));
    t.remove(lineBreaks);
    setText(t);
    setCursorPosition(cursor);
}
