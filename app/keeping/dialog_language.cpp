#include "keeping/dialog_language.h"

#include "text.h"

#include "program/dialog_texts.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QLocale>
#include <QString>
#include <QTranslator>

#include <array>
#include <utility>

namespace {

using program::DialogButton;

// Qt 6.4 looks the standard buttons' texts up under the platform theme's name, which its
// Slovak translation has no entries for. Each text as Qt writes it, and the button it is.
constexpr std::array<std::pair<const char*, DialogButton>, 11> kThemeButtons{{
    {"OK", DialogButton::Ok},
    {"Cancel", DialogButton::Cancel},
    {"Save", DialogButton::Save},
    {"Open", DialogButton::Open},
    {"Close", DialogButton::Close},
    {"&Yes", DialogButton::Yes},
    {"&No", DialogButton::No},
    {"Yes", DialogButton::Yes},
    {"No", DialogButton::No},
    {"Apply", DialogButton::Apply},
    {"Help", DialogButton::Help},
}};

class StandardButtonWords final : public QTranslator {
public:
    using QTranslator::QTranslator;

    bool isEmpty() const override { return false; }

    QString translate(const char* context, const char* sourceText, const char*,
                      int) const override {
        if (!context || !sourceText || qstrcmp(context, "QPlatformTheme") != 0) return {};
        for (const auto& [text, button] : kThemeButtons) {
            if (qstrcmp(sourceText, text) != 0) continue;
            const QString word = FromUtf8(program::DialogButtonText(button));
            // Keeps Qt's access key on the first letter.
            return text[0] == '&' ? u'&' + word : word;
        }
        return {};
    }
};

} // namespace

bool SpeakSlovakInDialogs(QCoreApplication& application) {
    // Dates, sizes and paper names in the dialogs as a Slovak user writes them.
    QLocale::setDefault(QLocale(QLocale::Slovak, QLocale::Slovakia));
    auto* qt = new QTranslator(&application);
    const bool found =
        qt->load(QStringLiteral("qtbase_sk"), QLibraryInfo::path(QLibraryInfo::TranslationsPath));
    if (found)
        QCoreApplication::installTranslator(qt);
    else
        delete qt;
    // The print dialog's words Qt's translation leaves English; searched before Qt's.
    auto* own = new QTranslator(&application);
    if (own->load(QStringLiteral(":/translations/butterflies_sk.qm")))
        QCoreApplication::installTranslator(own);
    else
        delete own;
    // Searched first: installed last.
    QCoreApplication::installTranslator(new StandardButtonWords(&application));
    return found;
}
