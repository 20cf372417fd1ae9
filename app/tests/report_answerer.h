#pragma once
// Answering the program's error reports in tests, as a user at the screen would.

#include <QApplication>
#include <QEvent>
#include <QList>
#include <QMessageBox>
#include <QPushButton>
#include <QRect>
#include <QString>
#include <QTimer>

#include <functional>
#include <utility>

// What an error report showed.
struct Report {
    QString title;
    QString text;
    QMessageBox::Icon icon;
    QMessageBox::StandardButtons buttons;
    bool okIsDefault;
    bool modal;
    QRect geometry; // where the box stood on the screen
};

// While it lives, records every error report that opens and answers it with `answer`, from
// inside the box's own modal loop. A report that opens while another is being answered is
// recorded too, and let go with OK: tests count it as the fault it is.
class ReportAnswerer : public QObject {
public:
    explicit ReportAnswerer(std::function<void(QMessageBox&)> answer) : answer_(std::move(answer)) {
        QApplication::instance()->installEventFilter(this);
    }
    ~ReportAnswerer() override { QApplication::instance()->removeEventFilter(this); }

    QList<Report> reports;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        auto* box = qobject_cast<QMessageBox*>(watched);
        if (box && event->type() == QEvent::Show && !event->spontaneous())
            QTimer::singleShot(0, box, [this, box] { Answer(*box); });
        return false;
    }

private:
    void Answer(QMessageBox& box) {
        reports.append({box.windowTitle(), box.text(), box.icon(), box.standardButtons(),
                        box.defaultButton() == box.button(QMessageBox::Ok),
                        box.isModal() && QApplication::activeModalWidget() == &box,
                        box.frameGeometry()});
        if (answering_) {
            box.button(QMessageBox::Ok)->click();
            return;
        }
        answering_ = true;
        answer_(box);
        answering_ = false;
    }

    std::function<void(QMessageBox&)> answer_;
    bool answering_ = false;
};

inline void PressOk(QMessageBox& box) {
    box.button(QMessageBox::Ok)->click();
}
