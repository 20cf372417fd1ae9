#include "tedit.h"

#include <QRegularExpression>
#include <QRegularExpressionValidator>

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
