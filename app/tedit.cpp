#include "tedit.h"

#include <QRegularExpression>
#include <QValidator>

namespace {

// Takes line breaks out of what the user enters, and with `digitsOnly` refuses anything
// but the digits 0-9.
class FieldValidator final : public QValidator {
public:
    using QValidator::QValidator;

    bool digitsOnly = false;

    State validate(QString& input, int& pos) const override {
        static const QRegularExpression lineBreak(
            QStringLiteral("[\\r\\n\\x{85}\\x{2028}\\x{2029}]"));
        // The cursor keeps its place among the characters that stay.
        pos -= int(input.left(pos).count(lineBreak));
        input.remove(lineBreak);
        if (digitsOnly)
            for (const QChar c : input)
                if (c < u'0' || c > u'9') return Invalid;
        return Acceptable;
    }
};

} // namespace

TEdit::TEdit(QWidget* parent) : QLineEdit(parent) {
    setValidator(new FieldValidator(this));
}

bool TEdit::numbersOnly() const {
    return static_cast<const FieldValidator*>(validator())->digitsOnly;
}

void TEdit::setNumbersOnly(bool on) {
    static_cast<FieldValidator*>(const_cast<QValidator*>(validator()))->digitsOnly = on;
}
