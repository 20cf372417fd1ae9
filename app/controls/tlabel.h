#pragma once
// A caption that reports clicks.

#include <QLabel>

class TLabel : public QLabel {
    Q_OBJECT

public:
    using QLabel::QLabel;

signals:
    // A left-button press and release inside the label.
    void clicked();

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    bool pressed_ = false;
};
