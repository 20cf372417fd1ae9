#include "report_box.h"

#include "text.h"

#include "program/report.h"

#include <QAbstractButton>
#include <QApplication>
#include <QEvent>
#include <QIcon>
#include <QMessageBox>
#include <QPushButton>
#include <QString>
#include <QTimer>

#include <cstdio>
#include <cstdlib>
#include <utility>

namespace {

void KillNow() {
    std::fflush(nullptr);
    std::_Exit(0);
}

KillProgramFn killProgram = &KillNow;

// A box of `parent`'s window that deletes itself once closed; `finished` runs first.
QMessageBox* NewBox(QWidget& parent, QMessageBox::Icon icon, const std::string& caption,
                    const std::string& text, QMessageBox::StandardButtons buttons) {
    auto* box = new QMessageBox(icon, FromUtf8(caption), FromUtf8(text), buttons, &parent);
    // The text may quote the user's input or name a file: never let it be read as markup.
    box->setTextFormat(Qt::PlainText);
    // Desktop styles give every new box new button icons, and Qt's pixmap cache keeps a key
    // for every icon it has drawn, even after evicting its pixmap: each box would keep about
    // 0.5 KB for good.
    for (QAbstractButton* button : box->buttons())
        button->setIcon(QIcon());
    return box;
}

// Keeps keys, clicks and closing away from a box for its first moments, its buttons disabled
// meanwhile, so a key or click meant for what was there before cannot answer it.
class QuietStart : public QObject {
public:
    QuietStart(QMessageBox& box, int quietMs) : QObject(&box), box_(box) {
        SetButtonsEnabled(false);
        QApplication::instance()->installEventFilter(this);
        QTimer::singleShot(quietMs, this, [this] {
            QApplication::instance()->removeEventFilter(this);
            SetButtonsEnabled(true);
            if (QAbstractButton* ok = box_.defaultButton()) ok->setFocus();
            deleteLater();
        });
    }
    ~QuietStart() override { QApplication::instance()->removeEventFilter(this); }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        switch (event->type()) {
        case QEvent::KeyPress:
        case QEvent::KeyRelease:
        case QEvent::ShortcutOverride:
        case QEvent::MouseButtonPress:
        case QEvent::MouseButtonRelease:
        case QEvent::MouseButtonDblClick:
        case QEvent::TouchBegin:
        case QEvent::Close:
            break;
        default:
            return false;
        }
        if (!watched->isWidgetType()) return false;
        auto* widget = static_cast<QWidget*>(watched);
        if (widget != &box_ && !box_.isAncestorOf(widget)) return false;
        event->ignore();
        return true;
    }

private:
    void SetButtonsEnabled(bool enabled) {
        for (QAbstractButton* button : box_.buttons())
            button->setEnabled(enabled);
    }

    QMessageBox& box_;
};

} // namespace

void OpenReportBox(QWidget& parent, const program::Report& report,
                   std::function<void(program::ReportAnswer)> answered) {
    QMessageBox* box = NewBox(parent, QMessageBox::Critical, report.Caption, report.Text,
                              QMessageBox::Ok | QMessageBox::Cancel);
    // The text tells the user to press OK or Cancel: the buttons say so in any language.
    box->button(QMessageBox::Ok)->setText(FromUtf8(program::kReportOk));
    box->button(QMessageBox::Cancel)->setText(FromUtf8(program::kReportCancel));
    box->setDefaultButton(QMessageBox::Ok);
    box->setEscapeButton(QMessageBox::Cancel);
    QObject::connect(box, &QDialog::finished, box, [box, answered = std::move(answered)] {
        const bool ok = box->clickedButton() == box->button(QMessageBox::Ok);
        box->deleteLater();
        answered(ok ? program::ReportAnswer::Ok : program::ReportAnswer::Other);
    });
    if (report.QuietMs > 0) new QuietStart(*box, static_cast<int>(report.QuietMs));
    box->open();
}

void OpenMessageBox(QWidget& parent, const program::Message& message,
                    std::function<void()> closed) {
    QMessageBox* box =
        NewBox(parent, QMessageBox::Warning, message.Caption, message.Text, QMessageBox::Ok);
    QObject::connect(box, &QDialog::finished, box, [box, closed = std::move(closed)] {
        box->deleteLater();
        closed();
    });
    box->open();
}

void KillProgram() {
    killProgram();
}

KillProgramFn SetKillProgram(KillProgramFn kill) {
    const KillProgramFn previous = killProgram;
    killProgram = kill;
    return previous;
}
