#pragma once
// Answering the program's reports and messages in tests, as a user at the screen would.

#include "unit1.h"

#include <QApplication>
#include <QEvent>
#include <QList>
#include <QMessageBox>
#include <QPushButton>
#include <QRect>
#include <QString>
#include <QTest>
#include <QTimer>

#include <functional>
#include <utility>

// What a box showed.
struct Report {
    QString title;
    QString text;
    QMessageBox::Icon icon;
    QMessageBox::StandardButtons buttons;
    QStringList buttonTexts; // in the box's order
    bool okIsDefault;
    bool plainText;
    bool windowModal; // modal to its window, which is Form1
    QRect geometry;   // where the box stood on the screen
};

// While it lives, records every box that opens and, once it is on the screen, answers it
// with `answer` (none: leaves it open for the test to answer).
class ReportAnswerer : public QObject {
public:
    explicit ReportAnswerer(std::function<void(QMessageBox&)> answer = {})
        : answer_(std::move(answer)) {
        QApplication::instance()->installEventFilter(this);
    }
    ~ReportAnswerer() override { QApplication::instance()->removeEventFilter(this); }

    QList<Report> reports;
    QList<QMessageBox*> open; // shown and not yet closed

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        auto* box = qobject_cast<QMessageBox*>(watched);
        if (!box) return false;
        if (event->type() == QEvent::Show && !event->spontaneous()) {
            open.append(box);
            // Once the box has laid itself out.
            QTimer::singleShot(0, box, [this, box] {
                Record(*box);
                if (answer_) answer_(*box);
            });
        } else if (event->type() == QEvent::Hide) {
            open.removeAll(box);
        }
        return false;
    }

private:
    void Record(QMessageBox& box) {
        QStringList texts;
        for (QAbstractButton* b : box.buttons())
            texts << b->text();
        reports.append({box.windowTitle(), box.text(), box.icon(), box.standardButtons(), texts,
                        box.defaultButton() == box.button(QMessageBox::Ok),
                        box.textFormat() == Qt::PlainText,
                        box.windowModality() == Qt::WindowModal && box.parentWidget() == Form1,
                        box.frameGeometry()});
    }

    std::function<void(QMessageBox&)> answer_;
};

// Clicks OK once it can be clicked: a report the user did not ask for starts with its
// buttons disabled.
inline void PressOk(QMessageBox& box) {
    QAbstractButton* ok = box.button(QMessageBox::Ok);
    if (!QTest::qWaitFor([ok] { return ok->isEnabled(); }, 5000)) return;
    ok->click();
}

// Waits until the program has taken the answer to its report.
inline bool ReportAnswered(const TForm1& form) {
    return QTest::qWaitFor([&] { return !form.Program().ReportOpen(); }, 10000);
}
